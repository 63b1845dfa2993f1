// The camera rig and the touch camera, driven through the real input system.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/input/input_system.hpp"
#include "engine/render/camera.hpp"
#include "frame/camera_shake.hpp"
#include "frame/camera_touch_event.hpp"
#include "frontend/setting_main.hpp"
#include "world/main_map.hpp"

using namespace eng;

namespace {

struct CameraFixture : ::testing::Test {
    Scene scene;
    CameraShake* rig = nullptr;
    CameraTouchEvent* cam = nullptr;
    Camera* camera = nullptr;

    void SetUp() override {
        Scene::SetCurrent(&scene);
        Time::Reset();
        Log::Clear();
        Input::Reset();
        Camera::SetScreenSize(1280, 720);
        scene.AddSystem<InputSystem>();
        SettingMain::cameraSize = 45;
        // Bounds at size 45 on 16:9 (half width 80): L -120, R 120, B -7.62, T 155 (rest 105).
        MainMap::leftBorderPos = {-200, 0};
        MainMap::rightBorderPos = {200, 0};
        MainMap::topBorderPos = {0, 200};

        scene.BeginBuild();
        GameObject* holder = GameObject::Create("CameraHolder");
        camera = GameObject::Create("Main Camera", holder->transformPtr())->AddComponent<Camera>();
        camera->orthographicSize = 45;
        rig = holder->AddComponent<CameraShake>();
        cam = holder->AddComponent<CameraTouchEvent>();
        scene.EndBuild();
        Frame();
        rig->ResetCamera();
        cam->SetLimitCamera();
        cam->blockCameraMove = false;
    }
    void TearDown() override {
        Input::Reset();
        scene.Clear();
        Scene::SetCurrent(nullptr);
        MainMap::leftBorderPos = MainMap::rightBorderPos = MainMap::topBorderPos = {};
    }

    void Frame() { scene.Tick(1.0f / 60.0f); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    Vec3 Holder() const { return rig->transform()->position(); }
    void SetHolder(float x, float y) { rig->transform()->setPosition({x, y, 0}); }

    void Down(Vec2 p, int id = 0) {
        Input::QueuePointer(id, PointerAction::Down, p);
        Frame();
    }
    void Move(Vec2 p, int id = 0) {
        Input::QueuePointer(id, PointerAction::Move, p);
        Frame();
    }
    void Up(Vec2 p, int id = 0) {
        Input::QueuePointer(id, PointerAction::Up, p);
        Frame();
    }
};

TEST_F(CameraFixture, RigSizesAndStartUpEdgePositions) {
    CameraShake::SetCameraOthographicSize(30);
    EXPECT_FLOAT_EQ(CameraShake::cameraHalfHeight(), 30);
    EXPECT_NEAR(CameraShake::cameraHalfWidth(), 53.333f, 1e-3f);

    // The start-up top edge (size 45) is kept whatever the zoom; a second save changes nothing.
    rig->SaveOriginalCameraPos();
    EXPECT_FLOAT_EQ(rig->originalCameraTopPos.y, 45);
    EXPECT_NEAR(rig->originalCameraBottomPos.y, -52.62f, 1e-4f);
    SetHolder(10, 5);
    Vec2 top = rig->GetTopPosInOriginalSize();
    EXPECT_NEAR(top.x, 10, 1e-4f);
    EXPECT_NEAR(top.y, 50, 1e-4f);
    EXPECT_NEAR(rig->GetLeftPosButOriginalSize().x, 10 - 80, 1e-3f);
    EXPECT_NEAR(rig->GetRightPosButOriginalSize().x, 10 + 80, 1e-3f);

    // Reset: camera home under the holder, the settings' size, the holder at its start pose.
    rig->cameraT()->setLocalPosition({3, 4, 0});
    SettingMain::cameraSize = 32.5f;
    rig->ResetCamera();
    EXPECT_EQ(rig->cameraT()->localPosition(), (Vec3{0, 0, 0}));
    EXPECT_FLOAT_EQ(camera->orthographicSize, 32.5f);
    EXPECT_FLOAT_EQ(CameraShake::cameraHalfHeight(), 32.5f);
    EXPECT_EQ(Holder(), rig->cameraHolderStartPos);

    Vec3 before = rig->cameraT()->position();
    rig->ShakeByAtomBomb();
    rig->ShakeByEarthquake(2);
    rig->ShakeHard();
    EXPECT_EQ(rig->cameraT()->position(), before);
}

// One-finger pan with a click skill: any per-frame move whose square is above 5 pans.
TEST_F(CameraFixture, ClickSkillPanNeedsMoreThanTheStepThreshold) {
    struct Case {
        float pxPerFrame;
        bool pans;
    };
    for (Case c : {Case{3, true}, Case{2, false}}) {
        SCOPED_TRACE(c.pxPerFrame);
        SetHolder(0, 0);
        cam->holdToDragCamera = false;
        Vec2 p{640, 360};
        Down(p);
        for (int i = 0; i < 10; ++i) {
            p.x -= c.pxPerFrame;
            // The holder moves with the pan; the bound easing is off while the finger is down.
            Move(p);
        }
        EXPECT_EQ(std::fabs(Holder().x) > 1e-4f, c.pans);
        if (c.pans) {
            EXPECT_GT(Holder().x, 0);  // the world follows the finger: camera goes right
        }
        Up(p);
    }
}

// Drag skills pan only after the finger rested within 5 px for 0.085 s.
TEST_F(CameraFixture, HoldBeforePanThresholds) {
    struct Case {
        const char* what;
        int restFrames;    // frames before the slide starts
        float earlyShift;  // pixels moved during the rest
        bool pans;
    };
    const Case cases[] = {
        {"rests 0.1 s in place", 6, 0, true},
        {"rests 0.1 s 4 px off", 6, 4, true},
        {"moves 6 px before 0.085 s", 6, 6, false},
        {"slides at once", 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetHolder(0, 0);
        cam->holdToDragCamera = true;
        Vec2 p{640, 360};
        Down(p);
        if (c.restFrames > 0) {
            Move({p.x - c.earlyShift, p.y});
            Frames(c.restFrames);
            p.x -= c.earlyShift;
        }
        for (int i = 0; i < 6; ++i) {
            p.x -= 10;
            Move(p);
        }
        EXPECT_EQ(Holder().x > 1e-3f, c.pans);
        Up(p);
        Frames(2);
    }
}

TEST_F(CameraFixture, BlockedCameraIgnoresOneFingerAndTouchOverNothingPans) {
    cam->blockCameraMove = true;
    cam->holdToDragCamera = false;
    Vec2 p{640, 360};
    Down(p);
    for (int i = 0; i < 10; ++i) Move({p.x -= 10, p.y});
    EXPECT_NEAR(Holder().x, 0, 1e-4f);
    EXPECT_FLOAT_EQ(cam->dragSpeed, cam->minMaxDragSpeed.x);
    Up(p);
}

TEST_F(CameraFixture, BoundsDampThePanAndTheHolderEasesBackInside) {
    cam->holdToDragCamera = false;
    SetHolder(120, 0);  // at R
    Vec2 p{640, 360};
    Down(p);
    for (int i = 0; i < 10; ++i) Move({p.x -= 10, p.y});
    // Past R + 0.5 every frame moves only d * 0.5 * dt = 10 * 0.5 / 60.
    EXPECT_LE(Holder().x, 120 + 10 * (10 * 0.5f / 60.0f) + 0.6f);
    Up(p);
    Frames(30);
    EXPECT_NEAR(Holder().x, 120, 0.05f);

    SetHolder(-300, 150);
    Frames(60);
    EXPECT_NEAR(Holder().x, -120, 0.05f);
    EXPECT_NEAR(Holder().y, 105, 0.05f);  // the resting top is 50 below the pan limit
}

TEST_F(CameraFixture, EmptyRangeRestsAtTheLowerBound) {
    // A map narrower than the view: L = 0 + 80 > R = 10 - 80.
    MainMap::leftBorderPos = {0, 0};
    MainMap::rightBorderPos = {10, 0};
    MainMap::topBorderPos = {0, 20};  // T - 50 below B as well
    SetHolder(30, 30);
    Frames(60);
    const Vec3 rest = Holder();
    EXPECT_NEAR(rest.x, 80, 0.05f);
    EXPECT_NEAR(rest.y, cam->GetBounds().bottom, 0.05f);
    Frames(5);
    EXPECT_NEAR(Holder().x, rest.x, 1e-3f);
    EXPECT_NEAR(Holder().y, rest.y, 1e-3f);
    EXPECT_FLOAT_EQ(CameraTouchEvent::ClampLowWins(5, 10, 0), 10);
    EXPECT_FLOAT_EQ(CameraTouchEvent::ClampLowWins(-5, 0, 10), 0);
    EXPECT_FLOAT_EQ(CameraTouchEvent::ClampLowWins(15, 0, 10), 10);
}

TEST_F(CameraFixture, DraggingIsClearedOnceNoTouchIsDown) {
    // Both fingers of a pinch lift together: the one-finger release branch never runs.
    Down({600, 360}, 0);
    Down({800, 360}, 1);
    EXPECT_TRUE(cam->isDragging);
    Input::QueuePointer(0, PointerAction::Up, {600, 360});
    Input::QueuePointer(1, PointerAction::Up, {800, 360});
    Frame();
    Frame();
    EXPECT_FALSE(cam->isDragging);

    // A release while the camera is blocked.
    Down({640, 360});
    EXPECT_TRUE(cam->isDragging);
    cam->blockCameraMove = true;
    Up({640, 360});
    Frame();
    EXPECT_FALSE(cam->isDragging);

    // With the drag cleared the holder eases back inside.
    SetHolder(500, 0);
    Frames(60);
    EXPECT_NEAR(Holder().x, 120, 0.05f);
}

TEST_F(CameraFixture, PinchZoomStaysWithinItsLimits) {
    CameraShake::SetCameraOthographicSize(30);
    Down({540, 360}, 0);
    Down({740, 360}, 1);
    // Fingers 200 px apart come 100 px closer: size + 100 * 0.065.
    Input::QueuePointer(0, PointerAction::Move, {590, 360});
    Input::QueuePointer(1, PointerAction::Move, {690, 360});
    Frame();
    EXPECT_NEAR(camera->orthographicSize, 36.5f, 1e-3f);
    EXPECT_FLOAT_EQ(cam->cameraSize, camera->orthographicSize);
    EXPECT_FLOAT_EQ(CameraShake::cameraHalfHeight(), camera->orthographicSize);

    // Closing far past the upper limit: never above 45.5, and once the fingers rest the size
    // eases back to 45 within the same gesture.
    Up({590, 360}, 0);
    Up({690, 360}, 1);
    Down({200, 360}, 0);
    Down({1100, 360}, 1);
    for (int i = 1; i <= 40; ++i) {
        Input::QueuePointer(1, PointerAction::Move, {1100 - i * 10.0f, 360});
        Frame();
        EXPECT_LE(camera->orthographicSize, 45.5f + 1e-4f);
    }
    EXPECT_GE(camera->orthographicSize, 44.9f);
    Frames(40);
    EXPECT_NEAR(camera->orthographicSize, 45, 0.01f);

    // Opening wide: never below 19.5, resting at 20.
    for (int i = 1; i <= 60; ++i) {
        Input::QueuePointer(1, PointerAction::Move, {700 + i * 10.0f, 360});
        Frame();
        EXPECT_GE(camera->orthographicSize, 19.5f - 1e-4f);
    }
    Frames(40);
    EXPECT_NEAR(camera->orthographicSize, 20, 0.01f);
}

TEST_F(CameraFixture, FollowModeKeepsADeadZoneAndSurvivesItsTarget) {
    GameObject* target = GameObject::Create("Titan");
    target->transform().setPosition({5, 0, 0});
    cam->ChangerToCameraFollow(target->transformPtr());
    Frames(10);
    EXPECT_NEAR(Holder().x, 0, 1e-4f);  // inside the 7.5 dead zone

    target->transform().setPosition({10, 0, 0});
    Frames(10);
    EXPECT_NEAR(Holder().x, 2.5f, 0.01f);  // followed with a 7.5 lag

    target->transform().setPosition({500, 0, 0});
    Frames(30);
    EXPECT_NEAR(Holder().x, 120, 1e-3f);  // hard clamp at R

    Destroy(target);
    Frames(3);
    EXPECT_NEAR(Holder().x, 120, 1e-3f);  // a gone target freezes the camera

    cam->ChangerToCameraDrag();
    SetHolder(500, 0);
    Frames(60);
    EXPECT_NEAR(Holder().x, 120, 0.05f);  // back to touch control and bound easing
}

TEST_F(CameraFixture, LeftEdgeAndPointerHelpers) {
    SetHolder(50, 0);
    cam->SetCameraToLeftEdge();
    EXPECT_NEAR(Holder().x, -120, 1e-3f);
}

}  // namespace
