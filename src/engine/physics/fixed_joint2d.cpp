/*
 * Welds two bodies at the relative angle read from their transforms at creation, with an optional
 * angular spring. Create builds the joint from the stored settings, and the setters go through
 * Apply, which updates a live joint without remaking it.
 */
#include "engine/physics/fixed_joint2d.hpp"

#include <cmath>

#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody2d.hpp"

namespace eng {

b2Joint* FixedJoint2D::Create(b2Body* a, b2Body* b, b2Vec2 la, b2Vec2 lb, bool) {
    b2WeldJointDef d;
    d.bodyA = a;
    d.bodyB = b;
    d.localAnchorA = la;
    d.localAnchorB = lb;
    // Relative angle as the transforms stand now (bodies may not be teleported yet).
    const Transform* ta = attachedRigidbody()->transform();
    const Quat qa = ta->rotation();
    // For a turn about z only, z = sin(angle/2) and w = cos(angle/2): at 90 degrees both are
    // 0.707, atan2 gives 45 and doubling restores 90.
    float angA = 2.0f * std::atan2(qa.z, qa.w);
    float angB = 0;
    if (Rigidbody2D* o = connectedBody()) {
        const Quat qb = o->transform()->rotation();
        angB = 2.0f * std::atan2(qb.z, qb.w);
    }
    d.referenceAngle = angB - angA;
    d.collideConnected = enableCollision_;
    if (frequency_ > 0) b2AngularStiffness(d.stiffness, d.damping, frequency_, dampingRatio_, a, b);
    return world_->CreateJoint(d, this);
}

void FixedJoint2D::Apply() {
    if (!joint_) return;
    auto* w = static_cast<b2WeldJoint*>(joint_);
    float k = 0, c = 0;
    // Stiffness depends on the inertia of both bodies, so it is recomputed here; at frequency 0
    // both values stay 0, which Box2D treats as rigid.
    if (frequency_ > 0) b2AngularStiffness(k, c, frequency_, dampingRatio_, w->GetBodyA(), w->GetBodyB());
    w->SetStiffness(k);
    w->SetDamping(c);
}

void FixedJoint2D::setDampingRatio(float d) {
    dampingRatio_ = d;
    Apply();
}

void FixedJoint2D::setFrequency(float f) {
    frequency_ = f < 0 ? 0 : f;
    Apply();
}

float FixedJoint2D::referenceAngle() const {
    return joint_ ? static_cast<b2WeldJoint*>(joint_)->GetReferenceAngle() * kRad2Deg : 0.0f;
}

}  // namespace eng
