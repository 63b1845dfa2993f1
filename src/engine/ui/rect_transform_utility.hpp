#pragma once
// Conversions between screen points, rect-local points and world points. UI positions
// (Transform::position of a UI object) are screen pixels; world points go through the main
// camera.
#include "engine/core/math.hpp"

namespace eng {

class Camera;
class RectTransform;
class Transform;

class RectTransformUtility {
public:
    // The screen point in rt's rect space (pivot at the origin). False if rt is degenerate.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rt, Vec2 screen, Vec2& local);
    static bool RectangleContainsScreenPoint(const RectTransform* rt, Vec2 screen);

    // A world point as a UI position (screen pixels) and back, through the camera (the main
    // one when null). Without a camera the point is returned unchanged.
    static Vec3 WorldToUIPoint(Vec3 world, const Camera* cam = nullptr);
    static Vec3 UIToWorldPoint(Vec3 ui, const Camera* cam = nullptr);
    // Puts a UI object over a world point, or reads the world point under it.
    static void SetWorldPosition(Transform* ui, Vec3 world, const Camera* cam = nullptr);
    static Vec3 GetWorldPosition(const Transform* ui, const Camera* cam = nullptr);
};

}  // namespace eng
