#pragma once
#include "engine/physics/collider2d.hpp"

namespace eng {

// A circle; the radius scales with the larger axis of the lossy scale.
class CircleCollider2D final : public Cloneable<CircleCollider2D, Collider2D> {
public:
    float radius() const { return radius_; }
    void setRadius(float r);

protected:
    void BuildShapes() override;

private:
    float radius_ = 0.5f;
};

}  // namespace eng
