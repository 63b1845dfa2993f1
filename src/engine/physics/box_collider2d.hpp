#pragma once
#include "engine/physics/collider2d.hpp"

namespace eng {

// A rectangle, optionally with rounded corners (edgeRadius grows it outward).
class BoxCollider2D final : public Cloneable<BoxCollider2D, Collider2D> {
public:
    Vec2 size() const { return size_; }
    void setSize(Vec2 s);
    float edgeRadius() const { return edgeRadius_; }
    void setEdgeRadius(float r);

protected:
    void BuildShapes() override;

private:
    Vec2 size_{1, 1};
    float edgeRadius_ = 0;
};

}  // namespace eng
