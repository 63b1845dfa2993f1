// The bomb skills through the game scene: a click drops the weapon from above the start-up
// view at the click's x, with its falling sound; the pizza is put at the touch and the drones
// come in waves.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/input/input_system.hpp"
#include "engine/ui/ui_system.hpp"
#include "engine/render/camera.hpp"
#include "engine/storage/player_prefs.hpp"
#include "frame/audio.hpp"
#include "frame/camera_shake.hpp"
#include "frame/main_game.hpp"
#include "frame/pool_mgr.hpp"
#include "game/game_scene.hpp"
#include "skills/skills_toggle.hpp"
#include "weapons/bomb_base.hpp"
#include "weapons/bombs/drone_bomb.hpp"
#include "weapons/bombs/pizza_grenade_block.hpp"
#include "skills/managers/bomb_managers.hpp"

using namespace eng;

namespace {

// Runs the real game scene on map 1. The settings, input, clock, random seed and current map are
// static and outlive a scene, so SetUp resets them before building, then lets two seconds pass.
// SetUp and TearDown can be called again within a test: the old scene is cleared and no longer
// current by the time the new one replaces it.
struct BombSkills : ::testing::Test {
    std::unique_ptr<Scene> scene;
    void SetUp() override {
        PlayerPrefs::OpenInMemory();
        Input::Reset();
        Camera::SetScreenSize(1280, 720);
        Time::Reset();
        Random::InitState(1);
        Log::Clear();
        MainGame::currenMap = 0;
        scene = std::make_unique<Scene>();
        Scene::SetCurrent(scene.get());
        scene->AddSystem<InputSystem>();
        UISystem::Ensure(*scene);
        GameScene::Build(1);
        Seconds(2);
    }
    void TearDown() override {
        scene->Clear();
        Scene::SetCurrent(nullptr);
        Input::Reset();
    }
    // Rounds to the nearest whole frame, so 0.6 s is 36 ticks and anything under half a frame is
    // none.
    void Seconds(float s) {
        for (int n = static_cast<int>(s * 60.0f + 0.5f); n > 0; --n) scene->Tick(1.0f / 60.0f);
    }
    // Press and release are queued together, and the call takes two frames, during which whatever
    // was dropped can already move.
    void Tap(Vec2 screen) {
        Input::QueuePointer(0, PointerAction::Down, screen);
        Input::QueuePointer(0, PointerAction::Up, screen);
        scene->Tick(1.0f / 60.0f);
        scene->Tick(1.0f / 60.0f);
    }
    // A running total since the audio was set up, so the tests compare it with a value read just
    // before the tap.
    int Played(audioEnum id) { return Audio::instance()->Info(id)->timesPlayed; }
};

TEST_F(BombSkills, ClickDropsTheBombFromTheTopOfTheStartUpViewAtTheClickX) {
    struct Case {
        SkillID skill;
        const char* bombName;
        bool fallingSound;
    };
    const Case cases[] = {
        {SkillID::GBU_57, "GBU_57Bomb", true},
        {SkillID::AtomBomb, "AtomBomb", true},
        {SkillID::ClusterBomb, "ClusterBomb", false},
    };
    const Vec2 click{1000, 300};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bombName);
        // Each case gets a fresh scene, so no bomb or chosen skill is left over from the one
        // before.
        TearDown();
        SetUp();
        SkillsToggle::instance()->ActiveSkill(c.skill);
        scene->Tick(1.0f / 60.0f);
        // Both expected values are read before the tap, from the view as the click will meet it.
        const float topY = CameraShake::instance()->GetTopPosInOriginalSize().y;
        const float worldX = CameraShake::mainCam()->ScreenToWorldPoint({click.x, click.y, 0}).x;
        const int before = Played(audioEnum::BombFalling);
        Tap(click);

        BombBase* bomb = nullptr;
        for (BombBase* b : scene->FindObjectsOfType<BombBase>())
            if (b->gameObject()->activeInHierarchy()) bomb = b;
        ASSERT_NE(bomb, nullptr);
        EXPECT_NE(bomb->gameObject()->name().find(c.bombName), std::string::npos) << bomb->gameObject()->name();
        const Vec3 p = bomb->transform()->position();
        EXPECT_NEAR(p.x, worldX, 0.05f);
        EXPECT_NEAR(p.y, topY, 0.5f) << "one frame of fall at most";

        EXPECT_EQ(Played(audioEnum::BombFalling), before + (c.fallingSound ? 1 : 0));
    }
}

// The pizza grenade is put at the touch itself, with no falling sound.
TEST_F(BombSkills, PizzaGrenadeIsPutAtTheTouch) {
    SkillsToggle::instance()->ActiveSkill(SkillID::PizzaGrenade);
    scene->Tick(1.0f / 60.0f);
    const Vec2 click{1000, 300};
    const Vec3 w = CameraShake::mainCam()->ScreenToWorldPoint({click.x, click.y, 0});
    const int before = Played(audioEnum::BombFalling);
    Tap(click);
    int live = 0;
    for (PizzaGrenadeBlock* p : scene->FindObjectsOfType<PizzaGrenadeBlock>()) {
        if (!p->gameObject()->activeInHierarchy()) continue;
        ++live;
        EXPECT_NEAR(p->transform()->position().x, w.x, 0.05f);
        EXPECT_NEAR(p->transform()->position().y, w.y, 0.5f);
    }
    // Without this count the test would pass with no grenade at all, as the loop would then check
    // nothing.
    EXPECT_EQ(live, 1);
    EXPECT_EQ(Played(audioEnum::BombFalling), before);
}

// A wave is ten drones 0.14 s apart from the edges of the view; a click during the cool-down
// makes none, one after it a second wave.
TEST_F(BombSkills, DroneWavesKeepTheirCoolDown) {
    // This static would keep a time from an earlier test while the clock starts again. With zero,
    // and the clock already past 2 s after SetUp, the first tap lies outside the cool-down.
    DroneBombManager::lastTimeSpawnDroneBomb = 0;
    SkillsToggle::instance()->ActiveSkill(SkillID::DroneBomb);
    scene->Tick(1.0f / 60.0f);
    // Counts drones that are flying or have exploded, leaving out idle ones. It counts objects,
    // not launches, so a drone used in both waves counts once; the fly sound gives the number of
    // launches.
    auto launched = [&] {
        int n = 0;
        for (DroneBomb* d : scene->FindObjectsOfType<DroneBomb>())
            if (d->gameObject()->activeInHierarchy() || d->bombInfo.isExplode) ++n;
        return n;
    };
    const int before = Played(audioEnum::DroneBombFly);
    Tap({1000, 300});
    EXPECT_EQ(Played(audioEnum::DroneBombFly), before + 1) << "the first drone at once";
    const float top = CameraShake::instance()->GetTopPosInOriginalSize().y;
    const float left = CameraShake::instance()->GetLeftPosButOriginalSize().x;
    const float right = CameraShake::instance()->GetRightPosButOriginalSize().x;
    for (DroneBomb* d : scene->FindObjectsOfType<DroneBomb>()) {
        if (!d->gameObject()->activeInHierarchy()) continue;
        const Vec3 p = d->transform()->position();
        const bool onTop = std::abs(p.y - top) < 1.0f && p.x >= left - 1 && p.x <= right + 1;
        // A side drone may start up to 30 units below the top, with 1 unit of tolerance: for a top
        // at 20, any height from -11 to 21 passes.
        const bool onSide = (std::abs(p.x - left) < 1.0f || std::abs(p.x - right) < 1.0f) && p.y <= top + 1 && p.y >= top - 31;
        EXPECT_TRUE(onTop || onSide) << p.x << ", " << p.y;
    }
    Seconds(1.0f);
    Tap({900, 300});  // within the cool-down
    Seconds(0.6f);
    // The tenth drone leaves 9 x 0.14 = 1.26 s after the first, so the wave is complete here. Had
    // the second tap been accepted, about five more would have flown by now.
    EXPECT_EQ(Played(audioEnum::DroneBombFly), before + 10);
    Tap({900, 300});  // 1.6 s after the first wave began
    // Again longer than the 1.26 s a wave takes, so the count of 20 is final.
    Seconds(1.5f);
    EXPECT_EQ(Played(audioEnum::DroneBombFly), before + 20);
    // Ten and not twenty, because the second wave may fly drones of the first again.
    EXPECT_GE(launched(), 10);
}

}  // namespace
