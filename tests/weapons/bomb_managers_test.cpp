// The bomb skills through the game scene: a click drops the weapon from above the start-up
// view at the click's x, with its falling sound; the skills without a weapon yet drop nothing.
#include <gtest/gtest.h>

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

using namespace eng;

namespace {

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
    void Seconds(float s) {
        for (int n = static_cast<int>(s * 60.0f + 0.5f); n > 0; --n) scene->Tick(1.0f / 60.0f);
    }
    void Tap(Vec2 screen) {
        Input::QueuePointer(0, PointerAction::Down, screen);
        Input::QueuePointer(0, PointerAction::Up, screen);
        scene->Tick(1.0f / 60.0f);
        scene->Tick(1.0f / 60.0f);
    }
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
        TearDown();
        SetUp();
        SkillsToggle::instance()->ActiveSkill(c.skill);
        scene->Tick(1.0f / 60.0f);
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

TEST_F(BombSkills, SkillsWithoutAWeaponYetReleaseNothing) {
    for (SkillID id : {SkillID::DroneBomb, SkillID::PizzaGrenade}) {
        SkillsToggle::instance()->ActiveSkill(id);
        scene->Tick(1.0f / 60.0f);
        Log::Clear();
        Tap({1000, 300});
        int said = 0;
        for (auto& e : Log::Entries())
            if (e.text.find("not available yet") != std::string::npos) ++said;
        EXPECT_EQ(said, 1);
    }
    for (BombBase* b : scene->FindObjectsOfType<BombBase>()) EXPECT_FALSE(b->gameObject()->activeInHierarchy());
}

}  // namespace
