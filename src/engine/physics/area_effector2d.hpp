#pragma once
#include "engine/physics/effector2d.hpp"

namespace eng {

// A force of fixed direction inside the collider (wind, lifts).
class AreaEffector2D final : public Cloneable<AreaEffector2D, Effector2D> {
public:
    float forceAngle = 0;  // degrees; relative to this object's rotation unless useGlobalAngle
    bool useGlobalAngle = false;
    float forceMagnitude = 0;
    float drag = 0;
    float angularDrag = 0;

protected:
    void Affect(Collider2D* own, Collider2D* other, b2Body* body) override;
};

}  // namespace eng
