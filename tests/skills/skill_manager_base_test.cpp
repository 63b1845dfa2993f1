// The touch classification of the manager base on a small scene: a probe manager, a canvas
// with one button-sized panel, and touches fed through Input.
#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/input/input_system.hpp"
#include "engine/render/camera.hpp"
#include "engine/storage/player_prefs.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_system.hpp"
#include "frame/main_game.hpp"
#include "skills/skill_manager_base.hpp"

using namespace eng;

namespace {

struct ProbeManager : SkillManagerBase<ProbeManager> {
    int starts = 0, clicks = 0, dragStarts = 0, dragUpdates = 0, dragReleases = 0, awakes = 0;
    bool lastReleaseHadDrag = false;
    void InitInAwake() override { ++awakes; }
    void StartClick() override { ++starts; }
    void ReleaseSkill() override {
        SkillManagerBase::ReleaseSkill();
        ++clicks;
    }
    void StartDragSkillProcess() override { ++dragStarts; }
    void UpdateDragSkillOnMouseDrag() override { ++dragUpdates; }
    void ReleaseDragSkill() override {
        SkillManagerBase::ReleaseDragSkill();
        ++dragReleases;
        lastReleaseHadDrag = hasSetDragBeginPos;
    }
};

// Screen is 1280 x 720; the canvas's bottom-left 200 x 200 pixels are a blocking panel.
constexpr Vec2 kWorldPoint{640, 400};
constexpr Vec2 kOverPanel{50, 50};

struct BaseFixture : ::testing::Test {
    Scene scene;
    ProbeManager* probe = nullptr;

    void SetUp() override {
        Scene::SetCurrent(&scene);
        Time::Reset();
        Log::Clear();
        Input::Reset();
        PlayerPrefs::OpenInMemory();
        Camera::SetScreenSize(1280, 720);
        MainGame::hasUseSkill = false;
        MainGame::firstTimeUseSkill = 0;
        scene.AddSystem<InputSystem>();
        UISystem::Ensure(scene);
        Canvas* canvas = Canvas::Create("Canvas");
        RectTransform* panel = RectTransform::Create("Panel", canvas->transform());
        panel->setAnchors({0, 0}, {0, 0});
        panel->setPivot({0, 0});
        // Canvas units are 1.5 screen pixels at 720 lines: 200 pixels are 300 units.
        panel->setSizeDelta({300, 300});
        panel->gameObject()->AddComponent<Image>();
        probe = Make(SkillMode::click);
        Frame();
        probe->ActiveSkill();
    }
    void TearDown() override {
        scene.Clear();
        Input::Reset();
        Scene::SetCurrent(nullptr);
    }
    ProbeManager* Make(SkillMode mode) {
        scene.BeginBuild();
        ProbeManager* m = GameObject::Create("ProbeManager")->AddComponent<ProbeManager>();
        m->skillType = mode;
        scene.EndBuild();
        return m;
    }
    void Frame(float dt = 1.0f / 60) { scene.Tick(dt); }
    // Holds still for about `seconds` in frames of a sixtieth or less.
    void Wait(float seconds) {
        while (seconds > 1e-6f) {
            float dt = std::min(seconds, 1.0f / 60);
            Frame(dt);
            seconds -= dt;
        }
    }
    void Down(Vec2 p) {
        Input::QueuePointer(0, PointerAction::Down, p);
        Frame();
    }
    // Moves to p after `seconds` (the move's frame ends the wait), then lifts there.
    void MoveAndLift(Vec2 p, float seconds) {
        Wait(seconds - 1.0f / 60);
        Input::QueuePointer(0, PointerAction::Move, p);
        Frame();
        Input::QueuePointer(0, PointerAction::Up, p);
        Frame();
    }
};

TEST_F(BaseFixture, ClickClassificationByDistanceAndTime) {
    struct Case {
        float pixels, seconds;
        bool click;
    } cases[] = {
        {4, 2.0f, true},      // a long press that stays put
        {4.9f, 0.5f, true},   // just inside the distance
        {5, 0.5f, false},     // the distance is strict
        {30, 0.05f, true},    // a quick flick
        {30, 0.07f, true},
        {30, 0.1f, false},    // just past the time
        {30, 0.3f, false},    // a slide
    };
    for (const Case& c : cases) {
        const int before = probe->clicks;
        Down(kWorldPoint);
        // The lift comes one frame after the last move.
        MoveAndLift(kWorldPoint + Vec2{c.pixels, 0}, c.seconds - 1.0f / 60);
        EXPECT_EQ(probe->clicks - before, c.click ? 1 : 0) << c.pixels << " px, " << c.seconds << " s";
        Wait(0.1f);
    }
    EXPECT_EQ(probe->starts, 7);
}

TEST_F(BaseFixture, ATouchBegunOverTheUiNeverReleases) {
    Down(kOverPanel);
    Input::QueuePointer(0, PointerAction::Up, kOverPanel);
    Frame();
    EXPECT_EQ(probe->starts, 0);
    EXPECT_EQ(probe->clicks, 0);
    EXPECT_FALSE(MainGame::hasUseSkill);
    // Sliding out of the panel does not make it the world's touch either.
    Down(kOverPanel);
    MoveAndLift(kWorldPoint, 0.05f);
    EXPECT_EQ(probe->clicks, 0);
}

TEST_F(BaseFixture, TwoFingersDoNothing) {
    Input::QueuePointer(0, PointerAction::Down, kWorldPoint);
    Input::QueuePointer(1, PointerAction::Down, kWorldPoint + Vec2{100, 0});
    Frame();
    Input::QueuePointer(0, PointerAction::Up, kWorldPoint);
    Frame();
    EXPECT_EQ(probe->starts, 0);
    EXPECT_EQ(probe->clicks, 0);
}

TEST_F(BaseFixture, FirstReleaseStampsTheGameTimeOnce) {
    Wait(0.5f);
    Down(kWorldPoint);
    Input::QueuePointer(0, PointerAction::Up, kWorldPoint);
    Frame();
    ASSERT_TRUE(MainGame::hasUseSkill);
    const float first = MainGame::firstTimeUseSkill;
    EXPECT_NEAR(first, Time::time(), 1e-4f);
    Wait(0.5f);
    Down(kWorldPoint);
    Input::QueuePointer(0, PointerAction::Up, kWorldPoint);
    Frame();
    EXPECT_EQ(probe->clicks, 2);
    EXPECT_EQ(MainGame::firstTimeUseSkill, first);
}

TEST_F(BaseFixture, DragClassification) {
    probe->skillType = SkillMode::drag;
    struct Case {
        float pixels, seconds;
        bool drag;
    } cases[] = {{6, 0.05f, true}, {30, 0.07f, true}, {5, 0.05f, false}, {6, 0.1f, false}, {0, 0.05f, false}};
    for (const Case& c : cases) {
        probe->dragStarts = probe->dragUpdates = probe->dragReleases = 0;
        Down(kWorldPoint);
        Wait(c.seconds - 1.0f / 60);
        Input::QueuePointer(0, PointerAction::Move, kWorldPoint + Vec2{c.pixels, 0});
        Frame();
        // Two further moves once the time is past: updates of a begun drag, nothing otherwise.
        Wait(0.1f);
        for (int i = 1; i <= 2; ++i) {
            Input::QueuePointer(0, PointerAction::Move, kWorldPoint + Vec2{c.pixels + 20.0f * i, 0});
            Frame();
        }
        Input::QueuePointer(0, PointerAction::Up, kWorldPoint);
        Frame();
        const std::string what = std::to_string(c.pixels) + " px at " + std::to_string(c.seconds) + " s";
        EXPECT_EQ(probe->dragStarts, c.drag ? 1 : 0) << what;
        EXPECT_EQ(probe->dragUpdates, c.drag ? 2 : 0) << what;
        // Every lift of a world touch reaches the release; the manager tells a drag by the flag.
        EXPECT_EQ(probe->dragReleases, 1) << what;
        EXPECT_EQ(probe->lastReleaseHadDrag, c.drag) << what;
        Wait(0.1f);
    }
}

TEST_F(BaseFixture, ADragBegunOverTheUiNeitherMovesNorReleases) {
    probe->skillType = SkillMode::drag;
    // A real drag first, so a stale flag would show.
    Down(kWorldPoint);
    MoveAndLift(kWorldPoint + Vec2{40, 0}, 0.05f);
    ASSERT_EQ(probe->dragStarts, 1);
    const int updates = probe->dragUpdates, releases = probe->dragReleases;
    Down(kOverPanel);
    for (int i = 1; i <= 3; ++i) {
        Input::QueuePointer(0, PointerAction::Move, kOverPanel + Vec2{30.0f * i, 0});
        Frame();
    }
    Input::QueuePointer(0, PointerAction::Up, kOverPanel);
    Frame();
    EXPECT_EQ(probe->dragUpdates, updates);
    EXPECT_EQ(probe->dragReleases, releases);
}

TEST_F(BaseFixture, WakingForgetsTheTouchUnderWayWhenItWasSwitchedOff) {
    probe->skillType = SkillMode::drag;
    Down(kWorldPoint);
    Input::QueuePointer(0, PointerAction::Move, kWorldPoint + Vec2{40, 0});
    Frame();
    ASSERT_TRUE(probe->hasSetDragBeginPos);
    probe->DisableSkill();
    Frame();
    probe->ActiveSkill();
    // The lift of the old touch arrives while awake again: nothing is released.
    Input::QueuePointer(0, PointerAction::Up, kWorldPoint);
    Frame();
    EXPECT_EQ(probe->dragReleases, 0);
}

TEST_F(BaseFixture, ASecondManagerObjectDestroysItself) {
    EXPECT_EQ(ProbeManager::instance(), probe);
    ProbeManager* second = Make(SkillMode::click);
    Handle<GameObject> secondGo(second->gameObject());
    Frame();
    EXPECT_FALSE(secondGo);
    EXPECT_EQ(ProbeManager::instance(), probe);
    EXPECT_EQ(probe->awakes, 1);
}

TEST_F(BaseFixture, StartHidesTheManagerUntilSelected) {
    ProbeManager::instance()->gameObject()->SetActive(false);
    Frame();
    EXPECT_TRUE(probe->hasActive);  // set by the fixture's selection, never cleared
    Down(kWorldPoint);
    Input::QueuePointer(0, PointerAction::Up, kWorldPoint);
    Frame();
    EXPECT_EQ(probe->clicks, 0);
}

}  // namespace
