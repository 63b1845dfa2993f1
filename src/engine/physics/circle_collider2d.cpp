/*
 * Gives the base collider one circle to build; negative or NaN radii are ignored.
 */
#include "engine/physics/circle_collider2d.hpp"

namespace eng {

void CircleCollider2D::setRadius(float r) {
    if (!(r >= 0)) return;
    radius_ = r;
    ShapeChanged();
}

void CircleCollider2D::BuildShapes() { AddCircle(offset(), radius_); }

}  // namespace eng
