// The aircraft and vehicle skill managers in the game scene: the helicopter wave, the jet's
// drag, the cool-downs of the plane and the saucer, and the launcher trucks' first-call voices.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/input/input_system.hpp"
#include "engine/render/camera.hpp"
#include "engine/storage/player_prefs.hpp"
#include "engine/ui/ui_system.hpp"
#include "frame/audio.hpp"
#include "frame/main_game.hpp"
#include "frame/pool_mgr.hpp"
#include "frontend/ui_menu.hpp"
#include "game/game_scene.hpp"
#include "skills/managers/aircraft_managers.hpp"
#include "skills/managers/vehicle_managers.hpp"
#include "skills/skills_toggle.hpp"

using namespace eng;

namespace {

constexpr Vec2 kSky{900, 500};

struct VehicleManagers : ::testing::Test {
    std::unique_ptr<Scene> scene;
    void SetUp() override {
        PlayerPrefs::OpenInMemory();
        Input::Reset();
        Camera::SetScreenSize(1280, 720);
        Time::Reset();
        Random::InitState(5);
        Log::Clear();
        MainGame::currenMap = 0;
        AH64ApacheManager::lastTimeSpawnAH64Apache = 0;
        C130HerculesManager::lastTimeSpawnC130Hercules = 0;
        Hwasong12Manager::firstTimeCallHwasong12 = false;
        K300PBastionManager::firstTimeCallK300PBastionTruck = false;
        TankManager::numberOfTank = 0;
        scene = std::make_unique<Scene>();
        Scene::SetCurrent(scene.get());
        scene->AddSystem<InputSystem>();
        UISystem::Ensure(*scene);
        GameScene::Build();
        Frames(1);
        UIMenu::instance()->gameObject()->SetActive(false);
        // The start-up covers (loading screen, transition) would take the touches for seconds.
        for (const char* cover : {"Loading", "TransferSceneMain"})
            if (GameObject* g = GameObject::Find(cover)) g->SetActive(false);
        Frames(60);
    }
    void TearDown() override {
        scene->Clear();
        Scene::SetCurrent(nullptr);
        Input::Reset();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene->Tick(1.0f / 60.0f);
    }
    void Tap(Vec2 screen = kSky) {
        Input::QueuePointer(0, PointerAction::Down, screen);
        Input::QueuePointer(0, PointerAction::Up, screen);
        Frames(1);
    }
    void Drag(Vec2 from, Vec2 to, int steps = 12) {
        Input::QueuePointer(0, PointerAction::Down, from);
        Frames(1);
        for (int i = 1; i <= steps; ++i) {
            Input::QueuePointer(0, PointerAction::Move, from + (to - from) * (float(i) / steps));
            Frames(1);
        }
        Input::QueuePointer(0, PointerAction::Up, to);
        Frames(1);
    }
    int Active(PrefabsSkillName id) const {
        auto stats = PoolMgr::instance()->PoolStats();
        auto it = stats.find(std::string(PoolIdName(id)));
        return it == stats.end() ? 0 : it->second.active;
    }
    int Played(audioEnum id) { return Audio::instance()->Info(id)->timesPlayed; }
};

TEST_F(VehicleManagers, HelicopterWaveLaunchesThenWaitsAFifthOfASecondFiveTimes) {
    SkillsToggle::instance()->ActiveSkill(SkillID::AH64Apache);
    Frames(1);
    Tap();
    Frames(1);  // the lift is read on the next frame
    // One helicopter at once, then one more every 0.2 s (12 frames); a click 0.5 s into the
    // wave's second makes no wave.
    std::vector<int> seen;
    for (int f = 0; f < 60; ++f) {
        if (f % 12 == 0) seen.push_back(Active(PrefabsSkillName::AH64Apache));
        if (f == 30) Tap();
        Frames(1);
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 5}));
    Frames(30);
    EXPECT_EQ(Active(PrefabsSkillName::AH64Apache), 5);
    // A click once the second is over brings a second wave.
    Tap();
    Frames(62);
    EXPECT_EQ(Active(PrefabsSkillName::AH64Apache), 10);
}

TEST_F(VehicleManagers, SwitchingAwayMidWaveLeavesTheRestUnlaunched) {
    SkillsToggle::instance()->ActiveSkill(SkillID::AH64Apache);
    Frames(1);
    Tap();
    Frames(29);  // 0.5 s in: three launched (at 0, 0.2 and 0.4 s)
    SkillsToggle::instance()->ActiveSkill(SkillID::Tank);
    Frames(60);
    EXPECT_EQ(Active(PrefabsSkillName::AH64Apache), 3);
}

TEST_F(VehicleManagers, JetFliesOnlyForADragAndTheEagleCriesFromTheSecondSelection) {
    const int cries = Played(audioEnum::EagleSound);
    SkillsToggle::instance()->ActiveSkill(SkillID::A10Warthog);
    Frames(1);
    EXPECT_EQ(Played(audioEnum::EagleSound), cries) << "silent at the first selection";
    EXPECT_TRUE(PlayerPrefs::HasKey(A10WarthogManager::kFirstTimeKey));
    Tap();
    Frames(5);
    EXPECT_EQ(Active(PrefabsSkillName::a10Warthog), 0) << "a tap sends no jet";
    Drag({700, 650}, {1100, 560});
    Frames(2);
    EXPECT_EQ(Active(PrefabsSkillName::a10Warthog), 1);
    Drag({700, 650}, {1000, 520});
    Frames(2);
    EXPECT_EQ(Active(PrefabsSkillName::a10Warthog), 2) << "each drag its own run";
    SkillsToggle::instance()->ActiveSkill(SkillID::Tank);
    SkillsToggle::instance()->ActiveSkill(SkillID::A10Warthog);
    Frames(1);
    EXPECT_EQ(Played(audioEnum::EagleSound), cries + 1);
}

TEST_F(VehicleManagers, CoolDownsOfThePlaneAndTheSaucer) {
    // Planes: clicks 0.3 s apart each bring one; faster ones are dropped.
    SkillsToggle::instance()->ActiveSkill(SkillID::C130Hercules);
    Frames(1);
    Tap();
    Frames(6);
    Tap();  // 0.12 s later: none
    Frames(14);
    Tap();  // 0.37 s after the first: one more
    Frames(2);
    EXPECT_EQ(Active(PrefabsSkillName::C130Hercules), 2);

    // Saucers: a click within 1.5 s of the last accepted one is ignored altogether (the game's
    // start counts as one: the first 1.5 s are over long before this).
    SkillsToggle::instance()->ActiveSkill(SkillID::UFO);
    Frames(60);
    const int releases = SkillManagerCore::ReleaseCount(SkillID::UFO);
    Tap();
    Frames(60);
    Tap();
    Frames(40);
    EXPECT_EQ(Active(PrefabsSkillName::UFO), 1);
    EXPECT_EQ(SkillManagerCore::ReleaseCount(SkillID::UFO), releases + 1);
    Tap();
    Frames(2);
    EXPECT_EQ(Active(PrefabsSkillName::UFO), 2);
}

TEST_F(VehicleManagers, EachLauncherTruckSpeaksOnlyAtItsFirstCall) {
    const int ballistic = Played(audioEnum::Hwasong12FirstTimeArrival);
    const int coastal = Played(audioEnum::K300PBastionTruckFirstTimeArrival);
    SkillsToggle::instance()->ActiveSkill(SkillID::Hwasong12);
    Frames(1);
    Tap();
    Frames(90);
    Tap();
    Frames(90);
    EXPECT_EQ(Active(PrefabsSkillName::Hwasong12), 2);
    EXPECT_EQ(Played(audioEnum::Hwasong12FirstTimeArrival), ballistic + 1);
    SkillsToggle::instance()->ActiveSkill(SkillID::K300PBastion);
    Frames(1);
    Tap();
    Frames(90);
    EXPECT_EQ(Played(audioEnum::K300PBastionTruckFirstTimeArrival), coastal + 1);
    EXPECT_EQ(Played(audioEnum::Hwasong12FirstTimeArrival), ballistic + 1);
}

}  // namespace
