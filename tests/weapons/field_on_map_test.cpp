// Each field skill picked in the palette and used on the first built-in map as its touch mode
// says, through the whole game scene: what it did to the city. Then a reset and a trip home
// stop every one of them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/input/input_system.hpp"
#include "engine/input/script_timeline.hpp"
#include "engine/render/camera.hpp"
#include "engine/storage/player_prefs.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_system.hpp"
#include "frame/main_game.hpp"
#include "frame/pool_mgr.hpp"
#include "frontend/ui_main.hpp"
#include "game/game_scene.hpp"
#include "skills/skill_script_actions.hpp"
#include "weapons/weapon_stats.hpp"
#include "world/map/map_report.hpp"
#include "world/vines/vines_spear_auto_manager.hpp"

using namespace eng;

namespace {

// Each test plays the built game through scripted input and fixed 1/60 s ticks, then reads the
// result from the map report, the pool counts and the weapon statistics. The tests also call
// TearDown and SetUp themselves, to give each pass of a loop a new city.
struct FieldOnMap : ::testing::Test {
    std::unique_ptr<Scene> scene;
    void SetUp() override {
        PlayerPrefs::OpenInMemory();
        Input::Reset();
        Camera::SetScreenSize(1280, 720);
        Time::Reset();
        // A fixed seed repeats the same random draws on each run; the thresholds in the tests are
        // still lower bounds, not exact results.
        Random::InitState(1);
        // Cleared here so that the error counts checked later cover this scene alone.
        Log::Clear();
        MainGame::currenMap = 0;
        WeaponStats::Reset();
        SkillScriptActions::Register();
        scene = std::make_unique<Scene>();
        // Build is handed no scene, so the new one has to be current before it runs.
        Scene::SetCurrent(scene.get());
        scene->AddSystem<InputSystem>();
        UISystem::Ensure(*scene);
        GameScene::Build(1);
    }
    // The scene is cleared while it is still current, and the current pointer is dropped before
    // the scene is freed, so it never dangles. It needs a live scene: a second call without SetUp
    // in between would dereference null.
    void TearDown() override {
        scene->Clear();
        Scene::SetCurrent(nullptr);
        scene.reset();
        Input::Reset();
    }
    void Seconds(float s) {
        // Adding 0.5 rounds to the nearest tick, so a product just under a whole number loses no
        // frame: 2.9 s gives 174 ticks.
        for (int n = static_cast<int>(s * 60.0f + 0.5f); n > 0; --n) scene->Tick(1.0f / 60.0f);
    }
    // Called right after SetUp, so the script's times and Seconds count from the same start. A
    // script that does not parse fails the test, but the assertion leaves only this function and
    // the caller runs on without a timeline.
    void Play(const std::string& script) {
        auto timeline = std::make_unique<ScriptTimeline>();
        std::string error;
        ASSERT_TRUE(timeline->Load(script, error)) << error;
        scene->GetSystem<InputSystem>()->SetTimeline(std::move(timeline));
    }
    static nlohmann::json Blocks() {
        nlohmann::json r;
        MapReport::Add(r);
        return r["blocks"];
    }
    // A pool with no entry in the statistics counts as zero active copies.
    static int Active(PrefabsSkillName id) {
        auto stats = PoolMgr::instance()->PoolStats();
        auto it = stats.find(std::string(PoolIdName(id)));
        return it == stats.end() ? 0 : it->second.active;
    }
};

// The city of map 1 stands between x = 0 and 60 on ground at about y = -22.
TEST_F(FieldOnMap, EachFieldSkillDoesItsThingToTheCity) {
    struct Case {
        const char* skill;
        const char* touches;  // after the pick at 2.5 s
        // Counted from the snapshot at 2.9 s, not from the touch: the black hole's 5 s end at 7.9
        // s.
        float seconds;
        PrefabsSkillName object;
        std::function<void(const nlohmann::json& before, const nlohmann::json& after)> check;
    };
    const Case cases[] = {
        {"BlackHole", R"({"t": 3.0, "tap": {"world": [28, -10]}})", 5, PrefabsSkillName::BlackHole,
         [](const nlohmann::json& b, const nlohmann::json& a) {
             EXPECT_GE(a["broken"].get<int>() - b["broken"].get<int>(), 10) << "swallowed";
         }},
        {"TeleportGate", R"({"t": 3.0, "tap": {"world": [28, -10]}}, {"t": 3.4, "tap": {"world": [60, -12]}},
                           {"t": 4.2, "skill": "ShockWave"}, {"t": 4.5, "tap": {"world": [56, -18]}})",
         4, PrefabsSkillName::TeleportGate,
         [](const nlohmann::json&, const nlohmann::json& a) {
             // No subtraction is needed here, because the loop has already checked that nothing
             // was displaced before the touch.
             EXPECT_GE(a["displaced"].get<int>(), 5);
             // The shock wave alone would displace blocks too: some went through a gate.
             EXPECT_GE(WeaponStats::teleports(), 1);
         }},
        {"ShockWave", R"({"t": 3.0, "tap": {"world": [28, -15]}})", 2, PrefabsSkillName::ShockWaveExplode,
         [](const nlohmann::json&, const nlohmann::json& a) {
             EXPECT_GE(a["displaced"].get<int>(), 20);
             EXPECT_EQ(WeaponStats::explosions().at("ShockWaveExplode"), 1);
         }},
        {"GravityWeapon", R"({"t": 3.0, "tap": {"world": [28, 0]}})", 8, PrefabsSkillName::GravityWeapon,
         [](const nlohmann::json&, const nlohmann::json& a) {
             // A block may end up moved or broken, so the two are added: 9 displaced and 6 broken
             // would just pass.
             EXPECT_GE(a["displaced"].get<int>() + a["broken"].get<int>(), 15) << "lifted and smashed";
             EXPECT_GE(WeaponStats::craters(), 1);
         }},
        {"NutOfVines", R"({"t": 3.0, "tap": {"world": [22, -20]}})", 10, PrefabsSkillName::NutOfVines,
         [](const nlohmann::json& b, const nlohmann::json& a) {
             EXPECT_EQ(b["vined"].get<int>(), 0);
             // How far the roots reach is drawn at random: 7 to 47 blocks over the first seeds.
             EXPECT_GE(a["vined"].get<int>(), 5) << "the vines crept over the block";
         }},
        {"Magnet", R"({"t": 3.0, "tap": {"world": [55, 0]}})", 6, PrefabsSkillName::Magnet,
         [](const nlohmann::json&, const nlohmann::json& a) {
             EXPECT_GE(a["displaced"].get<int>(), 3) << "metal pulled out of place";
         }},
        {"Yo_Yo", R"({"t": 3.0, "tap": {"world": [28, 5]}})", 6, PrefabsSkillName::Yo_Yo,
         [](const nlohmann::json&, const nlohmann::json& a) {
             EXPECT_GE(a["displaced"].get<int>(), 10) << "the ball swung through the city";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skill);
        // The framework has already run SetUp once, so the first pass discards that scene. Without
        // the rebuild, damage and counters from one skill would leak into the next; the last scene
        // is left for the framework's own TearDown.
        TearDown();
        SetUp();
        // The touches are spliced in as bare, comma-separated objects, so Magnet becomes an array
        // of its pick at 2.5 s and its tap at 3.0 s.
        Play(std::string(R"([{"t": 2.5, "skill": ")") + c.skill + R"("}, )" + c.touches + "]");
        // Stops between the pick at 2.5 s and the first touch at 3.0 s, so the snapshot shows an
        // untouched city.
        Seconds(2.9f);
        const nlohmann::json before = Blocks();
        ASSERT_GT(before["alive"].get<int>(), 200) << "map 1 loaded";
        EXPECT_EQ(before["displaced"].get<int>(), 0);
        Seconds(c.seconds);
        // The shock wave is judged by its explosion count instead of by a copy still in play.
        if (c.object != PrefabsSkillName::ShockWaveExplode) {
            EXPECT_GE(Active(c.object), 1);
        }
        c.check(before, Blocks());
        EXPECT_EQ(Log::Count(LogLevel::Error), 0);
    }
}

// Reset and home return every field object (and what the hole keeps) and stop the vines.
TEST_F(FieldOnMap, ResetAndHomeStopEveryFieldObject) {
    const PrefabsSkillName ids[] = {PrefabsSkillName::BlackHole, PrefabsSkillName::TeleportGate,
                                    PrefabsSkillName::GravityWeapon, PrefabsSkillName::Magnet,
                                    PrefabsSkillName::Yo_Yo, PrefabsSkillName::NutOfVines};
    for (const char* button : {"ResetMapButton", "HomeButton"}) {
        SCOPED_TRACE(button);
        TearDown();
        SetUp();
        // Each pick comes before its own taps, since a tap goes to the skill chosen last. The
        // final tap at 5.1 s leaves 0.4 s before the check.
        Play(R"([{"t": 2.5, "skill": "NutOfVines"}, {"t": 2.7, "tap": {"world": [22, -20]}},
                 {"t": 2.8, "skill": "BlackHole"}, {"t": 2.85, "tap": {"world": [58, 5]}},
                 {"t": 2.9, "skill": "GravityWeapon"}, {"t": 3.1, "tap": {"world": [45, 0]}},
                 {"t": 3.3, "skill": "Magnet"}, {"t": 3.5, "tap": {"world": [2, 0]}},
                 {"t": 3.7, "skill": "Yo_Yo"}, {"t": 3.9, "tap": {"world": [36, 5]}},
                 {"t": 4.5, "skill": "TeleportGate"}, {"t": 4.7, "tap": {"world": [5, 0]}},
                 {"t": 4.9, "tap": {"world": [50, 0]}}, {"t": 5.1, "tap": {"world": [-20, 0]}}])");
        Seconds(5.5f);
        // All six must be in play first, or the zeros after the button would prove nothing.
        for (PrefabsSkillName id : ids) EXPECT_GE(Active(id), 1) << PoolIdName(id);
        EXPECT_GT(Blocks()["vined"].get<int>(), 0);
        GameObject* b = GameObject::Find(button);
        ASSERT_NE(b, nullptr);
        // Both events are queued before the next tick, so press and release fall on the same point
        // of the button.
        Input::QueuePointer(0, PointerAction::Down, b->GetComponent<RectTransform>()->screenRect().center());
        Input::QueuePointer(0, PointerAction::Up, b->GetComponent<RectTransform>()->screenRect().center());
        Seconds(4);
        for (PrefabsSkillName id : ids) EXPECT_EQ(Active(id), 0) << PoolIdName(id);
        // Empty pools alone would not show that the vines stopped, as this manager keeps its own
        // record.
        EXPECT_TRUE(VinesSpearAutoManager::instance()->dameByVines.empty());
        EXPECT_EQ(Blocks()["vined"].get<int>(), 0);
        EXPECT_EQ(Log::Count(LogLevel::Error), 0);
    }
}

}  // namespace
