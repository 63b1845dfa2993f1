#pragma once
#include <vector>

#include "engine/physics/collider2d.hpp"

namespace eng {

// An open chain of segments, solid from both sides (ground outlines, map limits).
class EdgeCollider2D final : public Cloneable<EdgeCollider2D, Collider2D> {
public:
    const std::vector<Vec2>& points() const { return points_; }
    void setPoints(std::vector<Vec2> pts);
    int pointCount() const { return static_cast<int>(points_.size()); }
    int edgeCount() const { return points_.size() < 2 ? 0 : static_cast<int>(points_.size()) - 1; }

protected:
    void BuildShapes() override;

private:
    std::vector<Vec2> points_{{-0.5f, 0}, {0.5f, 0}};
};

}  // namespace eng
