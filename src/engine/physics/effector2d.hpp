#pragma once
// The base of the effectors: each step, before Box2D steps, it pushes the dynamic bodies whose
// colliders touch the trigger collider(s) on its own object and whose layer is in colliderMask.
#include <box2d/box2d.h>

#include <vector>

#include "engine/core/game_object.hpp"

namespace eng {

class Collider2D;
class PhysicsWorld;

class Effector2D : public Component {
public:
    int colliderMask() const { return colliderMask_; }
    void setColliderMask(int m) { colliderMask_ = m; }

    void OnEnable() override;
    void OnDisable() override;

    // Called by the world once per step before Box2D steps.
    void ApplyForces();

protected:
    // Pushes one body that touches our collider `own` through its collider `other`.
    virtual void Affect(Collider2D* own, Collider2D* other, b2Body* body) = 0;

private:
    int colliderMask_ = -1;
    std::vector<Collider2D*> seen_;
    PhysicsWorld* world_ = nullptr;
};

}  // namespace eng
