/*
 * Turns each touched body into a force along a direction or towards the centre, with optional
 * fading and drag.
 */
#include "weapons/field/pull_field.hpp"

#include <algorithm>
#include <cmath>

void PullField2D::Affect(eng::Collider2D*, eng::Collider2D* other, b2Body* body) {
    if (leaveAlone && leaveAlone(other)) return;
    const float m = body->GetMass();
    if (m <= 0) return;
    b2Vec2 dir;
    float accel = acceleration;
    if (mode == Mode::Direction) {
        dir.Set(dirX, dirY);
        if (dir.LengthSquared() < 1e-12f) return;
        dir.Normalize();
    } else {
        const eng::Vec3 c = transform()->position();
        dir = b2Vec2(c.x, c.y) - body->GetWorldCenter();
        const float dist = dir.Length();
        if (dist < 1e-4f) return;
        dir *= 1.0f / dist;
        // With the defaults, a body 5 away has t = 0.5 and a factor of 0.65, so 20 becomes 13.
        // From 10 outward the clamp holds it at 6.
        const float t = range > 0 ? std::clamp(dist / range, 0.0f, 1.0f) : 0.0f;
        accel *= 1.0f + (edgeFraction - 1.0f) * t;
    }
    body->ApplyForceToCenter(m * accel * dir, true);
    if (drag > 0) body->ApplyForceToCenter(-drag * m * body->GetLinearVelocity(), true);
}
