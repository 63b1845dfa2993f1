#pragma once
#include "engine/core/game_object.hpp"

namespace eng {

class PhysicsWorld;

// Applies a force (world and body-relative) and a torque to the object's Rigidbody2D on
// every physics step.
class ConstantForce2D final : public Cloneable<ConstantForce2D> {
public:
    Vec2 force{};
    Vec2 relativeForce{};
    float torque = 0;  // newton-metres

    void OnEnable() override;
    void OnDisable() override;
    void Apply();

private:
    PhysicsWorld* world_ = nullptr;
};

}  // namespace eng
