/*
 * Keeps a rectangle's size and corner radius and rebuilds the base collider's fixtures when they
 * are set.
 */
#include "engine/physics/box_collider2d.hpp"

namespace eng {

void BoxCollider2D::setSize(Vec2 s) {
    if (!Mathf::IsFinite(s)) return;
    size_ = {s.x < 0 ? -s.x : s.x, s.y < 0 ? -s.y : s.y};
    ShapeChanged();
}

void BoxCollider2D::setEdgeRadius(float r) {
    edgeRadius_ = r < 0 ? 0 : r;
    ShapeChanged();
}

void BoxCollider2D::BuildShapes() {
    // Corners lie half a size from the offset: size (2, 1) reaches 1 sideways and 0.5 up.
    const Vec2 h = size_ * 0.5f, o = offset();
    const Vec2 pts[4] = {{o.x - h.x, o.y - h.y}, {o.x + h.x, o.y - h.y}, {o.x + h.x, o.y + h.y}, {o.x - h.x, o.y + h.y}};
    AddPolygon(pts, 4, edgeRadius_);
}

}  // namespace eng
