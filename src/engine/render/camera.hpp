#pragma once
// Orthographic camera. Screen points have their origin at the bottom-left pixel, like the
// engine the game was designed on; world units are metres.
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"

namespace eng {

class Camera : public Component {
public:
    // The first enabled camera (the game has one).
    static Camera* main();
    // Screen size in pixels, set by the window or the headless frame.
    static void SetScreenSize(int w, int h);
    static int screenWidth();
    static int screenHeight();

    float orthographicSize = 5;  // half the visible height in world units
    Color backgroundColor{0.45f, 0.68f, 0.9f, 1};

    float aspect() const { return static_cast<float>(screenWidth()) / static_cast<float>(screenHeight()); }
    int pixelWidth() const { return screenWidth(); }
    int pixelHeight() const { return screenHeight(); }
    // The world rectangle in view.
    Rect viewRect() const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec2 ViewportToWorldPoint(Vec2 viewport) const;
    Vec2 WorldToViewportPoint(Vec2 world) const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace eng
