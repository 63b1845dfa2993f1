/*
 * Tracks the enabled cameras in the order they were enabled and converts between world, screen and
 * viewport coordinates. One screen size, shared by all cameras, sets scale and aspect; the
 * transform's rotation and scale play no part. The viewport conversions build on the two screen
 * ones, which are inverses of each other.
 */
#include "engine/render/camera.hpp"

#include <algorithm>
#include <vector>

namespace eng {
namespace {
std::vector<Camera*>& Cams() {
    static std::vector<Camera*> c;
    return c;
}
int g_w = 1280, g_h = 720;
}  // namespace

Camera* Camera::main() { return Cams().empty() ? nullptr : Cams().front(); }
void Camera::SetScreenSize(int w, int h) {
    // At least 1, because aspect and the conversions divide by these.
    g_w = std::max(1, w);
    g_h = std::max(1, h);
}
int Camera::screenWidth() { return g_w; }
int Camera::screenHeight() { return g_h; }

void Camera::OnEnable() { Cams().push_back(this); }
void Camera::OnDisable() {
    auto& c = Cams();
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
}

Rect Camera::viewRect() const {
    Vec3 p = transform()->position();
    float h = orthographicSize * 2, w = h * aspect();
    return {p.x - w / 2, p.y - h / 2, w, h};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 s) const {
    Vec3 p = transform()->position();
    // The height sets the scale for both axes: size 5 on 720 pixels gives 10 / 720, about 0.014
    // units.
    float unitsPerPixel = orthographicSize * 2 / static_cast<float>(g_h);
    return {p.x + (s.x - g_w * 0.5f) * unitsPerPixel, p.y + (s.y - g_h * 0.5f) * unitsPerPixel, p.z + s.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 w) const {
    Vec3 p = transform()->position();
    float pixelsPerUnit = static_cast<float>(g_h) / (orthographicSize * 2);
    return {(w.x - p.x) * pixelsPerUnit + g_w * 0.5f, (w.y - p.y) * pixelsPerUnit + g_h * 0.5f, w.z - p.z};
}

Vec2 Camera::ViewportToWorldPoint(Vec2 v) const {
    Vec3 r = ScreenToWorldPoint({v.x * g_w, v.y * g_h, 0});
    return {r.x, r.y};
}

Vec2 Camera::WorldToViewportPoint(Vec2 w) const {
    Vec3 s = WorldToScreenPoint({w.x, w.y, 0});
    return {s.x / g_w, s.y / g_h};
}

}  // namespace eng
