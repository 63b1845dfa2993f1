/*
 * Makes one offset edge per neighbouring pair of points: three points give two edges, one gives
 * none.
 */
#include "engine/physics/edge_collider2d.hpp"

namespace eng {

void EdgeCollider2D::setPoints(std::vector<Vec2> pts) {
    points_ = std::move(pts);
    ShapeChanged();
}

void EdgeCollider2D::BuildShapes() {
    const Vec2 o = offset();
    for (size_t i = 1; i < points_.size(); ++i) AddEdge(points_[i - 1] + o, points_[i] + o);
}

}  // namespace eng
