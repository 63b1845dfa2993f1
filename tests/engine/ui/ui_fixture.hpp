/*
 * Gives each UI test a fresh scene, UI system and canvas, plus helpers to build boxes, run frames
 * and feed pointers. Boxes are described in canvas units and pointers in screen pixels, with Px
 * converting between them, so a press on canvas point (150, 150) goes to Px(150, 150), which is
 * (100, 100).
 */
#pragma once
#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_system.hpp"

namespace uitest {

using namespace eng;

struct UIFixture : ::testing::Test {
    Scene scene;
    UISystem* ui = nullptr;
    Canvas* canvas = nullptr;

    void SetUp() override {
        // The scene has to be current before the canvas is made, as Canvas::Create is not told
        // which scene to use. Time, log and screen size are static, so they are reset here or
        // values from an earlier test would carry over.
        Scene::SetCurrent(&scene);
        Time::Reset();
        Log::Clear();
        Camera::SetScreenSize(1280, 720);
        ui = &UISystem::Ensure(scene);
        ui->SetPointerFeed([](UISystem&) {});  // tests feed pointers themselves
        canvas = Canvas::Create("Canvas");
    }
    void TearDown() override { scene.Clear(); }

    void Frame() { scene.Tick(1.0f / 60.0f); }

    // A UI box in canvas units: anchored and pivoted at the canvas's bottom-left.
    RectTransform* Box(const char* name, Rect r, Transform* parent = nullptr) {
        // With a parent given, r counts from that parent's bottom-left, not the canvas's.
        RectTransform* rt = RectTransform::Create(name, parent ? parent : canvas->transform());
        rt->setAnchors({0, 0}, {0, 0});
        rt->setPivot({0, 0});
        rt->setSizeDelta({r.width, r.height});
        rt->setAnchoredPosition({r.x, r.y});
        return rt;
    }
    Image* Panel(const char* name, Rect r, Transform* parent = nullptr) {
        return Box(name, r, parent)->gameObject()->AddComponent<Image>();
    }
    Button* MakeButton(const char* name, Rect r, Transform* parent = nullptr) {
        RectTransform* rt = Box(name, r, parent);
        rt->gameObject()->AddComponent<Image>();
        return rt->gameObject()->AddComponent<Button>();
    }

    // Screen pixels of a canvas point at 1280x720 (two thirds of a canvas unit).
    static Vec2 Px(float x, float y) { return {x * 720.0f / 1080.0f, y * 720.0f / 1080.0f}; }

    void Down(Vec2 p, int id = 0) { ui->ProcessPointer(id, PointerPhase::Began, p); }
    void Move(Vec2 p, int id = 0) { ui->ProcessPointer(id, PointerPhase::Moved, p); }
    void Up(Vec2 p, int id = 0) { ui->ProcessPointer(id, PointerPhase::Ended, p); }
    void Tap(Vec2 p, int id = 0) {
        // Both phases arrive with no frame between them.
        Down(p, id);
        Up(p, id);
    }
};

// tol is in the rects' own units; pass 0 to demand equal floats.
inline void ExpectRect(const Rect& got, const Rect& want, float tol = 0.05f) {
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
    EXPECT_NEAR(got.width, want.width, tol);
    EXPECT_NEAR(got.height, want.height, tol);
}

}  // namespace uitest
