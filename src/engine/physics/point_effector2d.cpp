/*
 * Applies a radial force to a body, measured from this object's position to the body's centre of
 * mass, then adds drag forces scaled by its mass and inertia.
 */
#include "engine/physics/point_effector2d.hpp"

#include <algorithm>

#include "engine/physics/collider2d.hpp"

namespace eng {

void PointEffector2D::Affect(Collider2D*, Collider2D*, b2Body* body) {
    const Vec3 src = transform()->position();
    b2Vec2 d = body->GetWorldCenter() - b2Vec2(src.x, src.y);
    // With magnitude 10 and InverseSquared, a scaled distance of 0.1 is raised to 0.25, giving 10
    // / 0.0625 = 160.
    const float dist = std::max(d.Length() * distanceScale, kMinDistance);
    float mag = forceMagnitude;
    if (forceMode == EffectorForceMode2D::InverseLinear) mag /= dist;
    else if (forceMode == EffectorForceMode2D::InverseSquared) mag /= dist * dist;
    if (d.LengthSquared() > 1e-12f) {
        d.Normalize();
        body->ApplyForceToCenter(mag * d, true);
    }
    if (drag > 0) body->ApplyForceToCenter(-drag * body->GetMass() * body->GetLinearVelocity(), true);
    if (angularDrag > 0) body->ApplyTorque(-angularDrag * body->GetInertia() * body->GetAngularVelocity(), true);
}

}  // namespace eng
