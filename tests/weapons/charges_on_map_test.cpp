// The charge, drone, drawn and dragged skills through the palette on the first built-in map:
// a scripted touch as each skill's touch mode says, a fixed number of frames, and what it broke.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/input/input_system.hpp"
#include "engine/input/script_timeline.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/storage/player_prefs.hpp"
#include "engine/ui/ui_system.hpp"
#include "frame/audio.hpp"
#include "frame/main_game.hpp"
#include "frame/pool_mgr.hpp"
#include "game/game_scene.hpp"
#include "skills/managers/charge_and_path_managers.hpp"
#include "skills/skill_script_actions.hpp"
#include "skills/skills_toggle.hpp"
#include "weapons/bombs/crater.hpp"
#include "weapons/bombs/meteorite.hpp"
#include "weapons/charges/c4.hpp"
#include "weapons/weapon_stats.hpp"
#include "world/main_map.hpp"
#include "world/map/map_report.hpp"

#include <nlohmann/json.hpp>

using namespace eng;

namespace {

// Runs the full game scene with input and UI, so a scripted touch takes the same way through the
// palette as a finger. Some tests call TearDown and SetUp themselves to get a fresh city for each
// case, so the pair has to work repeatedly within one test.
struct ChargesOnMap : ::testing::Test {
    std::unique_ptr<Scene> scene;
    float clock = 0;

    void SetUp() override {
        PlayerPrefs::OpenInMemory();
        Input::Reset();
        Camera::SetScreenSize(1280, 720);
        Time::Reset();
        // A fixed seed keeps the random draws, and with them the damage, the same from run to run.
        Random::InitState(7);
        Log::Clear();
        MainGame::currenMap = 0;
        WeaponStats::Reset();
        // Release counts, like the weapon counters, outlast a scene, so they are cleared before a
        // new one is built.
        SkillManagerCore::ClearReleaseCounts();
        scene = std::make_unique<Scene>();
        // The new scene is made current before the input system, the UI and the game are set up in
        // it.
        Scene::SetCurrent(scene.get());
        scene->AddSystem<InputSystem>();
        UISystem::Ensure(*scene);
        SkillScriptActions::Register();
        GameScene::Build(1);
        Seconds(2);  // start-up, map load, blocks settled
    }
    void TearDown() override {
        scene->Clear();
        Scene::SetCurrent(nullptr);
        scene.reset();
        Input::Reset();
    }
    void Seconds(float s) {
        // Adding 0.5 rounds to the nearest frame, so a product such as 5.9999 still gives 6
        // frames.
        for (int n = static_cast<int>(s * 60.0f + 0.5f); n > 0; --n) scene->Tick(1.0f / 60.0f);
    }
    // Runs a script whose times count from now.
    void Play(const std::string& script) {
        auto timeline = std::make_unique<ScriptTimeline>();
        std::string error;
        nlohmann::json events = nlohmann::json::parse(script);
        const float now = Time::unscaledTime();
        // Script times are relative: with the clock at 2.0, an event at 0.1 fires at 2.1. This
        // lets a test play a second script later on.
        for (auto& e : events) e["t"] = e["t"].get<float>() + now;
        // A failure here leaves only this helper. The test itself goes on, without the new
        // timeline.
        ASSERT_TRUE(timeline->Load(events.dump(), error)) << error;
        // The new timeline takes the place of the previous one, so a test should let one script
        // finish before playing the next.
        scene->GetSystem<InputSystem>()->SetTimeline(std::move(timeline));
    }
    // Builds a new report on every call, so the numbers are those of this moment.
    static nlohmann::json Blocks() {
        nlohmann::json r;
        MapReport::Add(r);
        return r["blocks"];
    }
    static int Wrecked() { return Blocks()["broken"].get<int>() + Blocks()["cracked"].get<int>(); }
    static int Explosions(const char* cls) {
        auto it = WeaponStats::explosions().find(cls);
        return it == WeaponStats::explosions().end() ? 0 : it->second;
    }
    static int Active(PrefabsSkillName id) {
        auto stats = PoolMgr::instance()->PoolStats();
        auto it = stats.find(std::string(PoolIdName(id)));
        // A pool that is not in the statistics counts as 0, so a zero alone does not prove that
        // the weapon was ever used.
        return it == stats.end() ? 0 : it->second.active;
    }
};

// Map 1's tall tower stands at x 17..30 with floors every few units above the ground (-22).
TEST_F(ChargesOnMap, EachSkillThroughThePaletteWrecksPartOfTheCity) {
    struct Case {
        const char* skill;
        const char* script;
        float seconds;
        // The name the explosion is counted under, which can differ from the skill's: Meteorite is
        // counted as MeteoriteBlock.
        const char* cls;
        int minExplosions;
        int minWrecked;
        PrefabsSkillName pooled;
    };
    // The minimums are lower bounds, not exact results. Three C4 taps must give at least three
    // explosions after the trigger at 1.2 s, while the one drone tap must lead to ten. The seconds
    // run from the start of the script and have to cover the touches, the flight and the return to
    // the pool.
    const Case cases[] = {
        {"C4",
         R"([{"t": 0.1, "skill": "C4"}, {"t": 0.3, "tap": {"world": [20, -18]}}, {"t": 0.5, "tap": {"world": [28, -15]}},
             {"t": 0.7, "tap": {"world": [28, -18]}}, {"t": 1.2, "press": "TriggerC4Button"}])",
         4, "C4", 3, 10, PrefabsSkillName::C4},
        {"CruiseMissile",
         R"([{"t": 0.1, "skill": "CruiseMissile"},
             {"t": 0.3, "path": {"world": [[-10, 20], [0, 5], [10, -12], [40, -12]], "duration": 0.8}}])",
         5, "CruiseMissile", 1, 3, PrefabsSkillName::CruiseMissile},
        {"DroneBomb", R"([{"t": 0.1, "skill": "DroneBomb"}, {"t": 0.3, "tap": {"world": [24, -12]}}])", 10, "DroneBomb", 10, 10,
         PrefabsSkillName::DroneBomb},
        {"Meteorite",
         R"([{"t": 0.1, "skill": "Meteorite"}, {"t": 0.3, "drag": {"from": {"world": [30, 20]}, "to": {"world": [14, -8]}, "duration": 0.3}}])",
         4, "MeteoriteBlock", 1, 30, PrefabsSkillName::MeteoriteBlock},
        {"PizzaGrenade",
         R"([{"t": 0.1, "skill": "PizzaGrenade"}, {"t": 0.3, "tap": {"world": [24, 5]}}, {"t": 0.5, "tap": {"world": [10, 0]}}])",
         7, "PizzaGrenadeBlock", 2, 4, PrefabsSkillName::PizzaGrenadeBlock},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skill);
        // A new city for each skill, so that the damage and errors of one case do not count for
        // the next.
        TearDown();
        SetUp();
        ASSERT_GT(Blocks()["alive"].get<int>(), 200) << "map 1 loaded";
        // Settling may already have cracked some blocks, so only the increase from here on is
        // credited to the skill.
        const int before = Wrecked();
        Play(c.script);
        Seconds(c.seconds);
        EXPECT_GE(Explosions(c.cls), c.minExplosions);
        EXPECT_GE(Wrecked() - before, c.minWrecked);
        EXPECT_EQ(Active(c.pooled), 0) << "back in its pool when done";
        // SetUp cleared the log, so this covers building the map as well as the skill.
        EXPECT_EQ(Log::Count(LogLevel::Error), 0);
    }
}

TEST_F(ChargesOnMap, MeteoriteFragmentsSetTheCityOnFire) {
    Play(R"([{"t": 0.1, "skill": "Meteorite"}, {"t": 0.3, "drag": {"from": {"world": [30, 20]}, "to": {"world": [14, -8]}, "duration": 0.3}}])");
    int burning = 0;
    // Samples the fire every quarter second for 4 s and keeps the highest count, because blocks
    // may have stopped burning by the end.
    for (int i = 0; i < 16; ++i) {
        Seconds(0.25f);
        burning = std::max(burning, Blocks()["burning"].get<int>());
    }
    EXPECT_GE(Explosions("MeteoriteBlockChildren"), 3);
    EXPECT_GT(burning, 0);
}

// A flick whose lift comes right after the drag began still goes where the finger went, not
// where the last drag's arrow pointed.
TEST_F(ChargesOnMap, QuickMeteoriteFlickAimsFromTheTouchItself) {
    // The first drag leads down to the left, the flick down to the right, so a leftover aim would
    // show as a negative x. The flick lasts 0.04 s, little more than two frames.
    Play(R"([{"t": 0.1, "skill": "Meteorite"},
             {"t": 0.3, "drag": {"from": {"world": [30, 20]}, "to": {"world": [-10, 0]}, "duration": 0.3}},
             {"t": 1.0, "down": {"world": [0, 20]}}, {"t": 1.02, "move": {"world": [10, 10]}}, {"t": 1.04, "up": {"world": [10, 10]}}])");
    // Stops shortly after the lift at 1.04 s, while the flicked meteorite should still be in the
    // air.
    Seconds(1.2f);
    MeteoriteBlock* last = nullptr;
    // Copies that are inactive or have already exploded are passed over, as their direction may
    // belong to an earlier throw.
    for (MeteoriteBlock* m : scene->FindObjectsOfType<MeteoriteBlock>())
        if (m->gameObject()->activeInHierarchy() && !m->bombInfo.isExplode) last = m;
    ASSERT_NE(last, nullptr);
    EXPECT_GT(last->flyDirection.x, 0) << "flies right, toward the flick's end";
    EXPECT_LT(last->flyDirection.y, 0);
}

// Switching the skill off mid-drawing drops the course with its line; a later tap on a button
// launches nothing, and only a drawing begun in the city flies.
TEST_F(ChargesOnMap, CruiseCourseIsDroppedWhenTheSkillGoesAway) {
    Play(R"([{"t": 0.1, "skill": "CruiseMissile"},
             {"t": 0.3, "down": {"world": [-10, 20]}}, {"t": 0.32, "move": {"world": [-8, 18]}},
             {"t": 0.4, "move": {"world": [0, 10]}}, {"t": 0.5, "move": {"world": [10, 0]}},
             {"t": 0.6, "skill": "GBU_57"}, {"t": 0.7, "up": {"world": [10, 0]}},
             {"t": 0.9, "skill": "CruiseMissile"}, {"t": 1.1, "press": "ResetMapButton"}])");
    // Between the move at 0.5 s and the switch to another skill at 0.6 s, so the course is still
    // being drawn.
    Seconds(0.55f);
    auto* mgr = CruiseMissileManager::instance();
    ASSERT_NE(mgr, nullptr);
    // Without this check the empty course expected below could just mean that nothing had ever
    // been drawn.
    EXPECT_GE(mgr->pathPoints.size(), 2u) << "the course was being drawn";
    // Now at 0.75 s, past both the switch and the lift at 0.7 s.
    Seconds(0.2f);
    EXPECT_TRUE(mgr->pathPoints.empty());
    EXPECT_EQ(mgr->pathLine->positionCount(), 0);
    // Passes the second activation and the button press at 1.1 s, which must not release a missile
    // from the old course.
    Seconds(0.8f);
    EXPECT_EQ(SkillManagerCore::ReleaseCount(SkillID::CruiseMissile), 0);
    EXPECT_EQ(Active(PrefabsSkillName::CruiseMissile), 0);
}

// The detonator that the first charge brings up keeps clear of the palette (its category
// column and the panels it opens) and its label stays inside it, on wide and narrow screens.
TEST_F(ChargesOnMap, TheDetonatorKeepsClearOfThePaletteAndItsLabelFits) {
    auto overlap = [](Rect a, Rect b) {
        // The comparisons are strict, so rectangles that merely share an edge do not overlap.
        return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
    };
    auto rectOf = [](const char* name) -> RectTransform* {
        GameObject* go = GameObject::Find(name);
        return go ? go->GetComponent<RectTransform>() : nullptr;
    };
    const Vec2 screens[] = {{1280, 720}, {1920, 1080}, {1024, 768}};
    for (Vec2 screen : screens) {
        SCOPED_TRACE(std::to_string(static_cast<int>(screen.x)) + "x" + std::to_string(static_cast<int>(screen.y)));
        TearDown();
        SetUp();
        // Has to follow SetUp, which puts the size back to 1280x720. The frames after it let the
        // UI take up the new size before the script starts.
        Camera::SetScreenSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
        Seconds(0.1f);
        Play(R"([{"t": 0.1, "skill": "C4"}, {"t": 0.3, "tap": {"world": [20, -18]}}])");
        Seconds(0.6f);
        RectTransform* button = rectOf("TriggerC4Button");
        RectTransform* slot = rectOf("C4SkillButton");
        ASSERT_TRUE(button && slot);
        ASSERT_TRUE(button->gameObject()->activeInHierarchy()) << "a charge is set";
        std::vector<std::pair<std::string, Rect>> palette;
        // The column's buttons are added one by one, so a failure names the button that is
        // covered. The skill panels go in as one rectangle.
        if (RectTransform* column = rectOf("tagButtons"))
            for (Transform* c : column->transform()->children())
                if (auto* rt = c->gameObject()->GetComponent<RectTransform>()) palette.emplace_back(c->gameObject()->name(), rt->screenRect());
        if (RectTransform* panels = rectOf("skillButtons")) palette.emplace_back("skillButtons", panels->screenRect());
        // Guards the loop below, which would pass without checking anything if the palette had not
        // been found.
        ASSERT_GT(palette.size(), 2u);
        for (const auto& [name, r] : palette) {
            EXPECT_FALSE(overlap(button->screenRect(), r)) << name;
            EXPECT_FALSE(overlap(slot->screenRect(), r)) << name;
        }
        const Rect b = button->screenRect();
        EXPECT_GE(b.xMin(), 0);
        EXPECT_LE(b.xMax(), screen.x);
        EXPECT_GE(b.yMin(), 0);
        EXPECT_LE(b.yMax(), screen.y);
        Text* label = button->gameObject()->GetComponentInChildren<Text>(true);
        ASSERT_NE(label, nullptr);
        const TexturePtr& tex = label->Rebuild();
        // Fatal because the texture's size is read next. One pixel of slack is left for rounding.
        ASSERT_NE(tex, nullptr);
        EXPECT_LE(tex->width(), b.width + 1) << "the label stays inside its button";
        EXPECT_LE(tex->height(), b.height + 1);
    }
}

// A charge goes back with the block it sits on, and a map clear drops every listed charge:
// the next map shows none.
TEST_F(ChargesOnMap, ChargesLeaveWithTheirBlocksAndTheMap) {
    Play(R"([{"t": 0.1, "skill": "C4"}, {"t": 0.3, "tap": {"world": [20, -18]}}, {"t": 0.5, "tap": {"world": [28, -15]}}])");
    Seconds(0.8f);
    auto* mgr = C4Manager::instance();
    ASSERT_NE(mgr, nullptr);
    // Both charges must be listed first, otherwise the zeros after the clear would prove nothing.
    ASSERT_EQ(mgr->listedCount(), 2);
    EXPECT_EQ(Active(PrefabsSkillName::C4), 2);
    MainMap::instance()->ClearOldMap();
    // Gives the cleared blocks and their charges a few frames to go before they are counted.
    Seconds(0.1f);
    EXPECT_EQ(mgr->listedCount(), 0);
    EXPECT_EQ(Active(PrefabsSkillName::C4), 0);
    MainGame::instance()->LoadMap(1);
    Seconds(2);
    EXPECT_EQ(Active(PrefabsSkillName::C4), 0);
    for (C4* c : scene->FindObjectsOfType<C4>()) EXPECT_FALSE(c->gameObject()->activeInHierarchy());
    // With the list empty the trigger must do nothing; a charge left over from the old map would
    // show up as an explosion.
    mgr->TriggerAll();
    Seconds(0.5f);
    EXPECT_EQ(Explosions("C4"), 0);
}

// Reset and Home stop every weapon under way: nothing goes off afterwards and every copy is
// back in its pool.
TEST_F(ChargesOnMap, ResetAndHomeStopEveryWeaponUnderWay) {
    for (const char* button : {"ResetMapButton", "HomeButton"}) {
        SCOPED_TRACE(button);
        TearDown();
        SetUp();
        // Starts the weapons one after another so that several are still under way when the button
        // is pressed at 2.8 s. The button's name is joined in between the two raw strings. The
        // missile's course leads away to the left and the meteorite's drag to the right.
        Play(std::string(R"([{"t": 0.1, "skill": "C4"}, {"t": 0.3, "tap": {"world": [20, -18]}}, {"t": 0.4, "tap": {"world": [0, 35]}},
             {"t": 0.6, "skill": "PizzaGrenade"}, {"t": 0.8, "tap": {"world": [24, 5]}},
             {"t": 1.0, "skill": "DroneBomb"}, {"t": 1.2, "tap": {"world": [24, -12]}},
             {"t": 1.4, "skill": "CruiseMissile"},
             {"t": 1.6, "path": {"world": [[-10, 30], [-40, 30], [-70, 30]], "duration": 0.4}},
             {"t": 2.2, "skill": "Meteorite"},
             {"t": 2.4, "drag": {"from": {"world": [30, 20]}, "to": {"world": [50, 10]}, "duration": 0.2}},
             {"t": 2.8, "press": ")") + button + R"("}])");
        // Ends 0.05 s before the press, the last moment to see the weapons still out.
        Seconds(2.75f);
        // More than two copies must be out in total; it does not matter which weapons they are.
        EXPECT_GT(Active(PrefabsSkillName::DroneBomb) + Active(PrefabsSkillName::PizzaGrenadeBlock) +
                      Active(PrefabsSkillName::C4Drop) + Active(PrefabsSkillName::CruiseMissile),
                  2)
            << "weapons under way";
        // Two charges were tapped, but the one high in the air at (0, 35) is not listed, so the
        // count is 1.
        EXPECT_EQ(C4Manager::instance()->listedCount(), 1);
        Seconds(0.2f);
        // Cleared only after the press, so explosions from before it are left out and any later
        // one is caught.
        WeaponStats::Reset();
        Seconds(8);
        EXPECT_TRUE(WeaponStats::explosions().empty());
        for (PrefabsSkillName id : {PrefabsSkillName::C4, PrefabsSkillName::C4Drop, PrefabsSkillName::PizzaGrenadeBlock,
                                    PrefabsSkillName::DroneBomb, PrefabsSkillName::CruiseMissile, PrefabsSkillName::MeteoriteBlock,
                                    PrefabsSkillName::MeteoriteBlockChildren})
            EXPECT_EQ(Active(id), 0) << PoolIdName(id);
        EXPECT_EQ(C4Manager::instance()->listedCount(), 0);
    }
}

// The first activation of the three skills with a tutorial stores its key, once; the first
// charge of a series starts the ticking and the trigger stops it.
TEST_F(ChargesOnMap, FirstActivationKeysAndTheTickingOfASeries) {
    // The preferences are opened in memory by SetUp, so no key from an earlier run can be present.
    for (const char* key : {"C4ActiveFirstTime", "CruiseMissileActiveFirstTime", "MeteoriteActiveFirstTime"})
        EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
    Play(R"([{"t": 0.1, "skill": "CruiseMissile"}, {"t": 0.2, "skill": "Meteorite"}, {"t": 0.3, "skill": "C4"},
             {"t": 0.5, "tap": {"world": [20, -18]}}, {"t": 0.7, "tap": {"world": [28, -15]}}])");
    Seconds(1);
    for (const char* key : {"C4ActiveFirstTime", "CruiseMissileActiveFirstTime", "MeteoriteActiveFirstTime"})
        EXPECT_EQ(PlayerPrefs::GetInt(key), 1) << key;
    AudioClipInfo* ticking = Audio::instance()->Info(audioEnum::TimeBomb);
    // Two charges have been set by now, but the sound was started only for the first.
    EXPECT_EQ(ticking->timesPlayed, 1) << "once for the series";
    // A value the game does not store here: if a later activation wrote the key again, the 5 would
    // turn back into 1.
    PlayerPrefs::SetInt("C4ActiveFirstTime", 5);
    // Switched off and on again: the charges stay listed, and the next one starts a new series.
    Play(R"([{"t": 0.1, "skill": "GBU_57"}, {"t": 0.2, "skill": "C4"}, {"t": 0.4, "tap": {"world": [28, -18]}},
             {"t": 0.6, "press": "TriggerC4Button"}])");
    Seconds(1.5f);
    EXPECT_EQ(PlayerPrefs::GetInt("C4ActiveFirstTime"), 5) << "a later activation stores nothing";
    // The two charges from before the switch and the one tapped after it all go off on a single
    // trigger.
    EXPECT_EQ(Explosions("C4"), 3);
}

// Only a hole that took ground away counts as a crater.
TEST_F(ChargesOnMap, CratersCountOnlyRealHoles) {
    // Compared with the count so far, so craters from the scene's start would not matter. Of the
    // two digs below only the one at ground height may add to it.
    const int before = WeaponStats::craters();
    EXPECT_TRUE(Crater::Dig({0, -22.15f}, 7));
    EXPECT_FALSE(Crater::Dig({0, 200}, 7)) << "high in the air";
    EXPECT_EQ(WeaponStats::craters(), before + 1);
}

}  // namespace
