/*
 * Builds a capsule from two circles and a joining rectangle, all fixtures of the one collider, and
 * rebuilds it when size or direction is set.
 */
#include "engine/physics/capsule_collider2d.hpp"

#include <algorithm>

namespace eng {

void CapsuleCollider2D::setSize(Vec2 s) {
    if (!Mathf::IsFinite(s)) return;
    size_ = {std::max(0.0f, s.x), std::max(0.0f, s.y)};
    ShapeChanged();
}

void CapsuleCollider2D::setDirection(CapsuleDirection2D d) {
    direction_ = d;
    ShapeChanged();
}

void CapsuleCollider2D::BuildShapes() {
    const bool vertical = direction_ == CapsuleDirection2D::Vertical;
    const float across = vertical ? size_.x : size_.y;
    const float along = vertical ? size_.y : size_.x;
    const Vec2 o = offset();
    const float r = across * 0.5f;
    // For the default size 0.5 by 1, upright, straight is 0.5: circles of radius 0.25 sit 0.25
    // above and below the offset.
    const float straight = along - across;
    if (straight <= 0) {  // shorter than wide: the ends meet in one circle
        AddCircle(o, std::max(across, along) * 0.5f);
        return;
    }
    const Vec2 axis = vertical ? Vec2{0, 1} : Vec2{1, 0};
    const Vec2 side = vertical ? Vec2{1, 0} : Vec2{0, 1};
    const Vec2 e = axis * (straight * 0.5f);
    AddCircle(o + e, r);
    AddCircle(o - e, r);
    const Vec2 pts[4] = {o - e - side * r, o - e + side * r, o + e + side * r, o + e - side * r};
    AddPolygon(pts, 4);
}

}  // namespace eng
