/*
 * Converts points between screen pixels, a rect's local space and the world. UI positions already
 * are pixels, so the rect conversions need only the object's own transform, while the world
 * conversions go through a camera. The containment test and the position helpers build on these
 * conversions.
 */
#include "engine/ui/rect_transform_utility.hpp"

#include <cmath>

#include "engine/render/camera.hpp"
#include "engine/ui/rect_transform.hpp"

namespace eng {

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rt, Vec2 screen, Vec2& local) {
    if (!rt) return false;
    rt->anchoredPosition();  // brings the placement up to date
    const Affine& m = rt->transform()->localToWorld();
    // The determinant is the area scale of the x and y axes. Near zero, as when one axis is scaled
    // to 0, there is no inverse, and local stays untouched.
    float det = m.m[0][0] * m.m[1][1] - m.m[0][1] * m.m[1][0];
    if (std::fabs(det) < 1e-12f) return false;
    Vec2 p = Vec2(rt->transform()->InverseTransformPoint(Vec3(screen)));
    if (!Mathf::IsFinite(p)) return false;
    local = p;
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rt, Vec2 screen) {
    Vec2 l;
    if (!ScreenPointToLocalPointInRectangle(rt, screen, l)) return false;
    Rect r = rt->rect();
    // All four edges count as inside, so a point on a border shared by two rects is in both.
    return l.x >= r.xMin() && l.x <= r.xMax() && l.y >= r.yMin() && l.y <= r.yMax();
}

Vec3 RectTransformUtility::WorldToUIPoint(Vec3 world, const Camera* cam) {
    if (!cam) cam = Camera::main();
    if (!cam) return world;
    Vec3 s = cam->WorldToScreenPoint(world);
    return {s.x, s.y, 0};
}

Vec3 RectTransformUtility::UIToWorldPoint(Vec3 ui, const Camera* cam) {
    if (!cam) cam = Camera::main();
    if (!cam) return ui;
    Vec3 w = cam->ScreenToWorldPoint({ui.x, ui.y, 0});
    return {w.x, w.y, 0};
}

void RectTransformUtility::SetWorldPosition(Transform* ui, Vec3 world, const Camera* cam) {
    if (!ui) return;
    Vec3 p = WorldToUIPoint(world, cam);
    // The object keeps its own z, so only its place on screen changes.
    ui->setPosition({p.x, p.y, ui->position().z});
}

Vec3 RectTransformUtility::GetWorldPosition(const Transform* ui, const Camera* cam) {
    return ui ? UIToWorldPoint(ui->position(), cam) : Vec3{};
}

}  // namespace eng
