/*
 * Pushes a body with a fixed force and slows it with drags scaled by its mass and inertia.
 */
#include "engine/physics/area_effector2d.hpp"

#include <cmath>

namespace eng {

void AreaEffector2D::Affect(Collider2D*, Collider2D*, b2Body* body) {
    float ang = forceAngle * kDeg2Rad;
    if (!useGlobalAngle) {
        const Quat q = transform()->rotation();
        // A turn about z has q.z = sin and q.w = cos of half the angle, hence the doubling.
        ang += 2.0f * std::atan2(q.z, q.w);
    }
    if (forceMagnitude != 0)
        body->ApplyForceToCenter(forceMagnitude * b2Vec2(std::cos(ang), std::sin(ang)), true);
    if (drag > 0) body->ApplyForceToCenter(-drag * body->GetMass() * body->GetLinearVelocity(), true);
    if (angularDrag > 0) body->ApplyTorque(-angularDrag * body->GetInertia() * body->GetAngularVelocity(), true);
}

}  // namespace eng
