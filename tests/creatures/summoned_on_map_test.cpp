// Each summoned creature picked in the palette on a built-in map and used as its touch mode
// says, by a script: it is counted, does its act, and leaves nothing behind; a reset while all
// of them are out leaves none of them in the scene.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "creatures/creature_stats.hpp"
#include "creatures/worm.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/input/input_system.hpp"
#include "engine/input/script_timeline.hpp"
#include "engine/render/camera.hpp"
#include "engine/storage/player_prefs.hpp"
#include "engine/ui/joystick.hpp"
#include "engine/ui/ui_system.hpp"
#include "frame/control_titan_ui.hpp"
#include "frame/main_game.hpp"
#include "frame/pool_mgr.hpp"
#include "frontend/ui_main.hpp"
#include "game/game_scene.hpp"
#include "skills/managers/creature_managers.hpp"
#include "skills/skill_id.hpp"
#include "skills/skill_manager_core.hpp"
#include "skills/skill_script_actions.hpp"
#include "skills/skills_toggle.hpp"
#include "weapons/titan_stats.hpp"
#include "weapons/weapon_stats.hpp"
#include "world/map/map_report.hpp"

using namespace eng;

namespace {

struct CreatureCase {
    // Looked up through SkillIDs::FromName, and also the suffix of the generated test's name.
    const char* skill;
    // A bare JSON key and value without outer braces, because Use splices it into a timeline entry
    // after the time.
    const char* use;
    // The name CreatureStats counts under, which can differ from the skill: Dragon is counted as
    // FireDragon.
    const char* kind;
    float seconds;  // the whole act
    // Least growth in broken plus cracked blocks; 0 asks only that the count does not fall.
    int minWrecked;
};

// Map 1's city stands between x = -40 and 100 on ground at y = -22.
const CreatureCase kCases[] = {
    {"SkibidiMotherShip", R"("tap": {"world": [30, -15]})", "ToiletMotherShip", 16, 3},
    {"KamikazeSkibidi", R"("drag": {"from": {"world": [10, 20]}, "to": {"world": [30, -15]}, "duration": 0.5})", "KamikazeSkibidi", 4, 3},
    {"Dragon", R"("tap": {"world": [30, -15]})", "FireDragon", 22, 3},
    {"DragonDance", R"("path": {"world": [[0, 0], [15, 10], [30, -5], [45, 8]], "duration": 1.0})", "DragonDance", 7, 0},
    {"MonsterPlant", R"("tap": {"world": [20, -15]})", "MonsterPlant", 18, 3},
    {"Worm", R"("tap": {"world": [30, -15]})", "Worm", 17, 1},
};

struct CreaturesOnMap : ::testing::TestWithParam<CreatureCase> {
    std::unique_ptr<Scene> scene;
    void SetUp() override {
        PlayerPrefs::OpenInMemory();
        Input::Reset();
        Camera::SetScreenSize(1280, 720);
        Time::Reset();
        Random::InitState(7);
        Log::Clear();
        MainGame::currenMap = 0;
        WeaponStats::Reset();
        TitanStats::Reset();
        SkillManagerCore::ClearReleaseCounts();
        // These spawn times are static and outlive a scene, while the clock restarts for each
        // test. A value near the lowest float puts the last spawn far in the past, so one test's
        // summon cannot hold back the next test's.
        ToiletMotherShipManager::lastTimeSpawnToiletMotherShip = -3.4e38f;
        FireDragonManager::lastTimeSpawnDragon = -3.4e38f;
        scene = std::make_unique<Scene>();
        // GameScene::Build is given no scene, so this one has to be current before the map is
        // built.
        Scene::SetCurrent(scene.get());
        scene->AddSystem<InputSystem>();
        UISystem::Ensure(*scene);
        SkillScriptActions::Register();
        Joystick::RegisterScriptAction({ControlTitanUI::kMoveJoystick, ControlTitanUI::kAttackJoystick});
        GameScene::Build(1);
        // Runs 180 frames so the new map can settle before a test takes its baseline from Wrecked.
        Seconds(3);
    }
    void TearDown() override {
        // Cleared while still current, so code that runs as objects go can still reach the scene.
        scene->Clear();
        Scene::SetCurrent(nullptr);
        Input::Reset();
    }
    void Seconds(float s) {
        // Adding a half before the cast rounds to the nearest frame instead of dropping one to
        // float error: 1.6 gives 96 ticks.
        for (int n = static_cast<int>(s * 60.0f + 0.5f); n > 0; --n) scene->Tick(1.0f / 60.0f);
    }
    // Only schedules the input: the skill is picked 0.05 s from now and used at 0.3 s, as absolute
    // times on the unscaled clock. Nothing happens until the caller runs Seconds. A script that
    // fails to load ends this helper with a fatal failure, but not the test that called it.
    void Use(const CreatureCase& c) {
        const float t = Time::unscaledTime();
        auto timeline = std::make_unique<ScriptTimeline>();
        std::string error;
        ASSERT_TRUE(timeline->Load("[{\"t\": " + std::to_string(t + 0.05f) + ", \"skill\": \"" + c.skill + "\"}, {\"t\": " +
                                       std::to_string(t + 0.3f) + ", " + c.use + "}]",
                                   error))
            << error;
        scene->GetSystem<InputSystem>()->SetTimeline(std::move(timeline));
    }
    // Reads a fresh report at each call, so tests compare two calls rather than trust one total. A
    // count absent from the report would throw, not pass as zero.
    static int Wrecked() {
        nlohmann::json r;
        MapReport::Add(r);
        return r["blocks"]["broken"].get<int>() + r["blocks"]["cracked"].get<int>();
    }
    // Sums the active copies over the pools of every case, not just the one under test. Two kinds
    // also own a pool under another name, Dragon and KamikazeSkibidiSon. The kinds are distinct,
    // so no pool is added twice.
    int SkillCopiesOut() const {
        int n = 0;
        for (const auto& [name, s] : PoolMgr::instance()->PoolStats())
            for (const CreatureCase& c : kCases)
                if (name == c.kind || (std::string(c.kind) == "FireDragon" && name == "Dragon") ||
                    (std::string(c.kind) == "KamikazeSkibidi" && name == "KamikazeSkibidiSon"))
                    n += s.active;
        return n;
    }
};

TEST_P(CreaturesOnMap, PickedInThePaletteItDoesItsActAndLeavesNothingBehind) {
    const CreatureCase& c = GetParam();
    // The result is dereferenced at once, so kCases may hold only names that SkillIDs knows.
    const SkillID id = *SkillIDs::FromName(c.skill);
    const int before = Wrecked();
    Use(c);
    // Covers the longest gesture: the DragonDance path starts at 0.3 s and lasts 1 s, ending at
    // 1.3 s.
    Seconds(1.5f);
    EXPECT_EQ(SkillManagerCore::ReleaseCount(id), 1);
    EXPECT_EQ(CreatureStats::spawnedOf(c.kind), 1);
    EXPECT_EQ(CreatureStats::aliveOf(c.kind), 1);
    Seconds(c.seconds);
    EXPECT_GE(Wrecked() - before, c.minWrecked);
    EXPECT_EQ(CreatureStats::aliveOf(c.kind), 0) << "its act ended and it left";
    EXPECT_EQ(SkillCopiesOut(), 0);
    EXPECT_TRUE(scene->FindObjectsOfType<Worm>().empty());
    // The log was cleared before the map was built, so errors from building and settling count
    // here too.
    EXPECT_EQ(Log::Count(LogLevel::Error), 0);
}

// GoogleTest needs unique parameter names made of letters, digits and underscores, which limits
// what a skill in the table can be called.
INSTANTIATE_TEST_SUITE_P(EveryCreature, CreaturesOnMap, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<CreatureCase>& i) { return std::string(i.param.skill); });

// A suite of its own lets TEST_F reuse the scene setup. Its tests have no parameter, so they must
// not call GetParam.
struct ResetWhileSummoned : CreaturesOnMap {};

TEST_F(ResetWhileSummoned, ResetAndMapChangeLeaveNoCreatureBehind) {
    for (bool home : {false, true}) {
        SCOPED_TRACE(home ? "home" : "reset");
        // GoogleTest has already run SetUp once, so each pass first undoes the scene it finds and
        // builds a new one. The last one built is left to the framework's own TearDown.
        TearDown();
        SetUp();
        for (const CreatureCase& c : kCases) {
            Use(c);
            // Each use must finish before the next call replaces the timeline; 1.6 s outlasts the
            // longest gesture.
            Seconds(1.6f);
        }
        // The six uses take 9.6 s. The kamikaze, used second, has had 8 s by then, more than the
        // 5.5 s its own case allows it, so the floor is five and not six.
        ASSERT_GE(CreatureStats::alive(), 5);
        if (home) UIMain::instance()->OnButtonHome();
        else UIMain::instance()->OnButtonResetMap();
        Seconds(0.2f);
        EXPECT_EQ(SkillCopiesOut(), 0);
        EXPECT_TRUE(scene->FindObjectsOfType<Worm>().empty());
        EXPECT_EQ(CreatureStats::alive(), 0);
        // Counted after the reset and compared six seconds later, so a delayed blast from a
        // creature that was removed would show up.
        const int booms = WeaponStats::explosions().size();
        Seconds(6);
        EXPECT_EQ(SkillCopiesOut(), 0) << "nothing comes back";
        EXPECT_EQ(static_cast<int>(WeaponStats::explosions().size()), booms);
    }
}

}  // namespace

namespace {

// Shares the map setup but writes its own timeline, since Use schedules just one gesture per pick.
struct ManagerLimits : CreaturesOnMap {};

// Taps within the worm's half second summon one worm; a kamikaze tap that never became a drag
// summons nothing.
TEST_F(ManagerLimits, QuickTapsMakeOneWormAndATapIsNoKamikaze) {
    const float t = Time::unscaledTime();
    auto timeline = std::make_unique<ScriptTimeline>();
    std::string error;
    ASSERT_TRUE(timeline->Load("[{\"t\": " + std::to_string(t + 0.05f) + ", \"skill\": \"Worm\"}," +
                                   "{\"t\": " + std::to_string(t + 0.3f) + ", \"tap\": {\"world\": [20, -15]}}," +
                                   "{\"t\": " + std::to_string(t + 0.45f) + ", \"tap\": {\"world\": [30, -15]}}," +
                                   "{\"t\": " + std::to_string(t + 0.6f) + ", \"tap\": {\"world\": [40, -15]}}," +
                                   "{\"t\": " + std::to_string(t + 1.0f) + ", \"skill\": \"KamikazeSkibidi\"}," +
                                   "{\"t\": " + std::to_string(t + 1.3f) + ", \"tap\": {\"world\": [30, -15]}}]",
                               error))
        << error;
    scene->GetSystem<InputSystem>()->SetTimeline(std::move(timeline));
    // Ends 0.7 s after the last tap, while the worm from the first is still out.
    Seconds(2);
    EXPECT_EQ(scene->FindObjectsOfType<Worm>().size(), 1u);
    EXPECT_EQ(CreatureStats::spawnedOf("Worm"), 1);
    EXPECT_EQ(CreatureStats::spawnedOf("KamikazeSkibidi"), 0);
}

}  // namespace

namespace {

struct FlyersOnMap : CreaturesOnMap {};

// Each flyer picked, summoned with a tap, flown and fired on the panel's sticks, then closed:
// it climbs away and hands the screen back.
TEST_F(FlyersOnMap, SummonedFlownFiredAndSentAway) {
    for (const char* skill : {"AstroToilet", "AstroDuchess"}) {
        SCOPED_TRACE(skill);
        // A new scene per flyer zeroes the counts, so the second one is also expected to give 1
        // and not 2.
        TearDown();
        SetUp();
        const int before = Wrecked();
        const float t = Time::unscaledTime();
        // Turns an offset from the start into the absolute time the timeline takes.
        auto at = [t](float dt) { return std::to_string(t + dt); };
        auto timeline = std::make_unique<ScriptTimeline>();
        std::string error;
        ASSERT_TRUE(timeline->Load("[{\"t\": " + at(0.05f) + ", \"skill\": \"" + skill + "\"}," + "{\"t\": " + at(0.3f) +
                                       ", \"tap\": {\"world\": [10, -5]}}," + "{\"t\": " + at(0.8f) +
                                       ", \"stick\": {\"name\": \"moveJoystick\", \"dir\": [0.8, -0.2], \"duration\": 1.5}}," +
                                       "{\"t\": " + at(1.0f) +
                                       ", \"stick\": {\"name\": \"attackJoystick\", \"dir\": [1, -0.4], \"duration\": 4}}," +
                                       "{\"t\": " + at(6.0f) + ", \"press\": \"CloseControlTitanUI\"}]",
                                   error))
            << error;
        scene->GetSystem<InputSystem>()->SetTimeline(std::move(timeline));
        // Stops 0.7 s after the tap, just as the attack stick begins, to check the arrival before
        // any firing.
        Seconds(1.0f);
        EXPECT_EQ(CreatureStats::aliveOf(skill), 1);
        EXPECT_EQ(TitanStats::landed(), 1);
        // Reaches 6.5 s: the attack stick was held from 1 to 5 s and the close button pressed at 6
        // s, so all the firing is behind this count.
        Seconds(5.5f);
        EXPECT_GE(Wrecked() - before, 1) << "the beams or the hole did their work";
        // Leaves the flyer 4.5 s in all after the close press to get away.
        Seconds(4);
        EXPECT_EQ(CreatureStats::aliveOf(skill), 0) << "it left";
        EXPECT_EQ(TitanStats::left(), 1);
        EXPECT_EQ(TitanStats::alive(), 0);
        EXPECT_TRUE(UIMain::instance()->InGamePanel && UIMain::instance()->InGamePanel->activeSelf()) << "the display is back";
        EXPECT_TRUE(SkillsToggle::instance()->gameObject()->activeSelf()) << "and the skills";
        EXPECT_EQ(Log::Count(LogLevel::Error), 0);
    }
}

}  // namespace
