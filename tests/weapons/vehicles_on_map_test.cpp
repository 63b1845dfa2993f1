// Each aircraft, truck and the tank called through the palette on a built-in map, used as its
// touch mode says, by a script: what it broke, that it left and went back to its pool, and that
// a second call works with the same pooled copy.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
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
#include "engine/ui/ui_system.hpp"
#include "frame/main_game.hpp"
#include "frame/pool_mgr.hpp"
#include "frontend/ui_main.hpp"
#include "game/game_scene.hpp"
#include "skills/managers/aircraft_managers.hpp"
#include "skills/managers/vehicle_managers.hpp"
#include "skills/skill_id.hpp"
#include "skills/skill_manager_core.hpp"
#include "skills/skill_script_actions.hpp"
#include "weapons/vehicles/launcher_trucks.hpp"
#include "weapons/weapon_stats.hpp"
#include "world/ground/ground_layer.hpp"
#include "world/map/map_report.hpp"

using namespace eng;

namespace {

struct SkillCase {
    const char* skill;
    // The use, and the second one elsewhere in the city: one script event without its time.
    const char* use;
    const char* useAgain;
    PrefabsSkillName vehicle;
    float seconds;  // enough for the whole visit: in, attack, out, back in the pool
    int minWrecked;
    const char* exploded;  // a bomb class that must have gone off, or null
    int craters;
};

// Map 1's city stands between x = -40 and 100 on ground at y = -22.
const SkillCase kCases[] = {
    {"A10Warthog", R"("drag": {"from": {"world": [0, 22]}, "to": {"world": [32, 4]}, "duration": 0.5})",
     R"("drag": {"from": {"world": [30, 30]}, "to": {"world": [62, 4]}, "duration": 0.5})", PrefabsSkillName::a10Warthog,
     9, 3, nullptr, 0},
    {"AH64Apache", R"("tap": {"world": [30, -10]})", R"("tap": {"world": [-10, -10]})", PrefabsSkillName::AH64Apache, 30,
     40, "AH64ApacheMissile", 0},
    {"C130Hercules", R"("tap": {"world": [30, -10]})", R"("tap": {"world": [-10, -10]})", PrefabsSkillName::C130Hercules, 9,
     10, nullptr, 0},
    {"UFO", R"("tap": {"world": [30, -10]})", R"("tap": {"world": [-10, -10]})", PrefabsSkillName::UFO, 22, 5, nullptr, 1},
    // The missile goes off in the towers: its hole, drawn 15 above the blast, reaches no ground.
    {"Hwasong12", R"("tap": {"world": [30, -15]})", R"("tap": {"world": [75, -15]})", PrefabsSkillName::Hwasong12, 30, 40,
     "Hwasong12Missile", 0},
    {"K300PBastion", R"("tap": {"world": [30, -15]})", R"("tap": {"world": [-10, -15]})", PrefabsSkillName::K300PBastionTruck,
     34, 15, "K300PBastionMissile", 0},
    {"RocketArtillery", R"("tap": {"world": [30, -18]})", R"("tap": {"world": [-10, -18]})", PrefabsSkillName::ArtilleryTruck,
     22, 2, "ArtilleryRocket", 0},
    {"Tank", R"("tap": {"world": [70, -15]})", R"("tap": {"world": [-10, -15]})", PrefabsSkillName::Tank, 30, 5, nullptr, 0},
};

struct VehiclesOnMap : ::testing::TestWithParam<SkillCase> {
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
        TankManager::numberOfTank = 0;
        AH64ApacheManager::lastTimeSpawnAH64Apache = 0;
        C130HerculesManager::lastTimeSpawnC130Hercules = 0;
        SkillManagerCore::ClearReleaseCounts();
        scene = std::make_unique<Scene>();
        Scene::SetCurrent(scene.get());
        scene->AddSystem<InputSystem>();
        UISystem::Ensure(*scene);
        SkillScriptActions::Register();
        GameScene::Build(1);
        Seconds(3);
    }
    void TearDown() override {
        scene->Clear();
        Scene::SetCurrent(nullptr);
        Input::Reset();
    }
    void Seconds(float s) {
        for (int n = static_cast<int>(s * 60.0f + 0.5f); n > 0; --n) scene->Tick(1.0f / 60.0f);
    }
    void Play(const std::string& events) {
        auto timeline = std::make_unique<ScriptTimeline>();
        std::string error;
        // The script clock starts with the timeline: its times are counted from now.
        ASSERT_TRUE(timeline->Load(events, error)) << error;
        scene->GetSystem<InputSystem>()->SetTimeline(std::move(timeline));
    }
    static int Wrecked() {
        nlohmann::json r;
        MapReport::Add(r);
        return r["blocks"]["broken"].get<int>() + r["blocks"]["cracked"].get<int>();
    }
    PoolTemplate::Stats Pool(PrefabsSkillName id) const {
        auto stats = PoolMgr::instance()->PoolStats();
        auto it = stats.find(std::string(PoolIdName(id)));
        return it == stats.end() ? PoolTemplate::Stats{} : it->second;
    }
    static int AllExplosions() {
        int n = 0;
        for (const auto& [cls, count] : WeaponStats::explosions()) n += count;
        return n;
    }
    int Explosions(const char* cls) const {
        auto it = WeaponStats::explosions().find(cls);
        return it == WeaponStats::explosions().end() ? 0 : it->second;
    }
};

TEST_P(VehiclesOnMap, PickedInThePaletteItWrecksTheCityLeavesAndComesAgain) {
    const SkillCase& c = GetParam();
    const SkillID id = *SkillIDs::FromName(c.skill);
    const int before = Wrecked();
    // Script times count from the start of the run, which began before the map loaded.
    const float t = Time::unscaledTime();
    Play("[{\"t\": " + std::to_string(t + 0.1f) + ", \"skill\": \"" + c.skill + "\"}, {\"t\": " +
         std::to_string(t + 0.6f) + ", " + c.use + "}]");
    Seconds(c.seconds);

    EXPECT_EQ(SkillManagerCore::ReleaseCount(id), 1);
    EXPECT_GE(Wrecked() - before, c.minWrecked);
    if (c.exploded) {
        EXPECT_GE(Explosions(c.exploded), 1);
    }
    EXPECT_EQ(WeaponStats::craters(), c.craters);
    const PoolTemplate::Stats first = Pool(c.vehicle);
    EXPECT_GE(first.created, 1);
    EXPECT_EQ(first.active, 0) << "left the view and went back to its pool";
    EXPECT_EQ(Log::Count(LogLevel::Error), 0);

    // Again: the pooled copy is taken again and does its work again.
    const int again = Wrecked(), boomsBefore = AllExplosions();
    Play("[{\"t\": " + std::to_string(Time::unscaledTime() + 0.1f) + ", " + c.useAgain + "}]");
    Seconds(c.seconds);
    EXPECT_EQ(SkillManagerCore::ReleaseCount(id), 2);
    // A city the first visit flattened has little left to break; the weapons still go off.
    EXPECT_TRUE(Wrecked() > again || AllExplosions() > boomsBefore);
    EXPECT_EQ(Pool(c.vehicle).created, first.created) << "the second call reused the pooled copy";
    EXPECT_EQ(Pool(c.vehicle).active, 0);
}

// Every attacker out at once, then Reset or Home: all stop at once and are back in their pools,
// and nothing they started goes on afterwards.
struct ResetWhileOut : VehiclesOnMap {};

TEST_F(ResetWhileOut, ResetAndHomeStopEveryAttackerAtOnce) {
    for (bool home : {false, true}) {
        SCOPED_TRACE(home ? "home" : "reset");
        TearDown();
        SetUp();
        for (const SkillCase& c : kCases) {
            const float t = Time::unscaledTime();
            Play("[{\"t\": " + std::to_string(t + 0.05f) + ", \"skill\": \"" + c.skill + "\"}, {\"t\": " +
                 std::to_string(t + 0.15f) + ", " + c.use + "}]");
            Seconds(1.2f);
        }
        Seconds(4);
        int out = 0;
        for (const SkillCase& c : kCases) out += Pool(c.vehicle).active;
        ASSERT_GE(out, 8);
        if (home)
            UIMain::instance()->OnButtonHome();
        else
            UIMain::instance()->OnButtonResetMap();
        Seconds(0.1f);
        for (const SkillCase& c : kCases) EXPECT_EQ(Pool(c.vehicle).active, 0) << c.skill;
        for (PrefabsSkillName id : {PrefabsSkillName::AH64ApacheMissile, PrefabsSkillName::Hwasong12Missile,
                                    PrefabsSkillName::K300PBastionMissile, PrefabsSkillName::ArtilleryRocket,
                                    PrefabsSkillName::TankBullet, PrefabsSkillName::a10WarthogBullet})
            EXPECT_EQ(Pool(id).active, 0) << PoolIdName(id);
        const int booms = AllExplosions();
        Seconds(12);
        EXPECT_EQ(AllExplosions(), booms) << "nothing launched before goes off later";
        for (const SkillCase& c : kCases) EXPECT_EQ(Pool(c.vehicle).active, 0) << c.skill;
        EXPECT_EQ(TankManager::numberOfTank, 0);
    }
}

// Sent at open ground past the city's east end, the ballistic missile lands there and its
// blast digs a hole in the ground under it.
struct BallisticOnOpenGround : VehiclesOnMap {};

TEST_F(BallisticOnOpenGround, TheMissileDigsACraterWhereItLands) {
    const Vec2 target{150, -21};
    const float surfaceBefore = GroundLayer::instance()->GetGroundYpos(target.x);
    const float t = Time::unscaledTime();
    Play("[{\"t\": " + std::to_string(t + 0.1f) + ", \"skill\": \"Hwasong12\"}, {\"t\": " + std::to_string(t + 0.6f) +
         ", \"tap\": {\"world\": [" + std::to_string(target.x) + ", " + std::to_string(target.y) + "]}}]");
    // Followed frame by frame: the place it was last seen before its blast is where it landed.
    std::optional<Vec2> lastSeen, landed;
    for (int frame = 0; frame < 25 * 60 && !landed; ++frame) {
        for (Hwasong12Missile* m : scene->FindObjectsOfType<Hwasong12Missile>())
            if (m->gameObject()->activeInHierarchy() && !m->bombInfo.isExplode) lastSeen = static_cast<Vec2>(m->transform()->position());
        Seconds(1.0f / 60);
        if (Explosions("Hwasong12Missile") > 0) landed = lastSeen;
    }
    ASSERT_TRUE(landed) << "the missile went off";
    EXPECT_EQ(Explosions("Hwasong12Missile"), 1);
    EXPECT_LT(std::abs(landed->x - target.x), 12) << "it dived onto the touched point";
    EXPECT_LT(landed->y, GroundLayer::kSurfaceY + 4) << "on the ground, not in the air";
    EXPECT_EQ(WeaponStats::craters(), 1);
    EXPECT_LT(GroundLayer::instance()->GetGroundYpos(landed->x), surfaceBefore - 3) << "the ground under it is dug away";
}

INSTANTIATE_TEST_SUITE_P(EverySkill, VehiclesOnMap, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<SkillCase>& i) { return std::string(i.param.skill); });

}  // namespace
