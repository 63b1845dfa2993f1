/*
 * Registers with the physics world while enabled; Apply adds the world force and the rotated
 * body-relative force into one push at the body's centre of mass.
 */
#include "engine/physics/constant_force2d.hpp"

#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody2d.hpp"

namespace eng {

void ConstantForce2D::OnEnable() {
    world_ = &PhysicsWorld::For(this);
    world_->Add(this);
}

void ConstantForce2D::OnDisable() {
    if (world_) world_->Remove(this);
}

void ConstantForce2D::Apply() {
    Rigidbody2D* rb = GetComponent<Rigidbody2D>();
    b2Body* b = rb ? rb->body() : nullptr;
    if (!b || !b->IsEnabled() || b->GetType() != b2_dynamicBody) return;
    b2Vec2 f(force.x, force.y);
    // With the body turned 90 degrees counter-clockwise, a relativeForce of (1, 0) pushes along
    // world (0, 1).
    if (relativeForce.x != 0 || relativeForce.y != 0) f += b->GetWorldVector({relativeForce.x, relativeForce.y});
    // A constant push keeps the body awake, as the force never stops.
    if (f.x != 0 || f.y != 0) b->ApplyForceToCenter(f, true);
    if (torque != 0) b->ApplyTorque(torque, true);
}

}  // namespace eng
