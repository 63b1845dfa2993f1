#pragma once
#include "engine/physics/effector2d.hpp"

namespace eng {

enum class EffectorForceMode2D { Constant, InverseLinear, InverseSquared };

// Pushes away from this object's position (pulls when forceMagnitude is negative).
class PointEffector2D final : public Cloneable<PointEffector2D, Effector2D> {
public:
    // Distances are clamped from below so a body at the centre is not flung to infinity.
    static constexpr float kMinDistance = 0.25f;

    float forceMagnitude = 0;
    EffectorForceMode2D forceMode = EffectorForceMode2D::Constant;
    float distanceScale = 1;
    float drag = 0;
    float angularDrag = 0;

protected:
    void Affect(Collider2D* own, Collider2D* other, b2Body* body) override;
};

}  // namespace eng
