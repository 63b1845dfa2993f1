/*
 * Pins two bodies together at a point, with optional angle limits and a motor. Settings are kept
 * in degrees for the unmirrored facing; Create and Apply convert them to radians and flip them
 * when the object is mirrored, and the angle and speed getters flip the result back. The two
 * conversions must stay in step, or a setting would change meaning when the joint is remade.
 */
#include "engine/physics/hinge_joint2d.hpp"

#include <algorithm>

#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody2d.hpp"

namespace eng {

namespace {
float ZAngleOf(const Transform* t) {
    const Quat q = t->rotation();
    return 2.0f * std::atan2(q.z, q.w);
}
}  // namespace

b2Joint* HingeJoint2D::Create(b2Body* a, b2Body* b, b2Vec2 la, b2Vec2 lb, bool mir) {
    b2RevoluteJointDef d;
    d.bodyA = a;
    d.bodyB = b;
    d.localAnchorA = la;
    d.localAnchorB = lb;
    // The zero pose is captured only once. A joint remade after a deactivation keeps it, so the
    // limits don't drift to whatever pose the bodies have by then.
    if (!haveReference_) {
        const float angA = ZAngleOf(attachedRigidbody()->transform());
        const float angB = connectedBody() ? ZAngleOf(connectedBody()->transform()) : 0.0f;
        reference_ = angB - angA;
        referenceMirrored_ = mir;
        haveReference_ = true;
    }
    // Mirroring the pair mirrors their relative angle.
    d.referenceAngle = (mir == referenceMirrored_) ? reference_ : -reference_;
    d.collideConnected = enableCollision_;
    float lo = limits_.min, hi = limits_.max;
    // Mirroring negates angles and so exchanges the ends: limits of -30 to 90 become -90 to 30.
    if (mir) {
        const float t = lo;
        lo = -hi;
        hi = -t;
    }
    // Box2D requires lower <= upper, so limits given in reverse order are swapped.
    if (lo > hi) std::swap(lo, hi);
    d.enableLimit = useLimits_;
    d.lowerAngle = lo * kDeg2Rad;
    d.upperAngle = hi * kDeg2Rad;
    d.enableMotor = useMotor_;
    d.motorSpeed = (mir ? -motor_.motorSpeed : motor_.motorSpeed) * kDeg2Rad;
    d.maxMotorTorque = motor_.maxMotorTorque;
    return world_->CreateJoint(d, this);
}

void HingeJoint2D::Apply() {
    if (!joint_) return;
    auto* r = static_cast<b2RevoluteJoint*>(joint_);
    const bool mir = mirrored();
    float lo = limits_.min, hi = limits_.max;
    if (mir) {
        const float t = lo;
        lo = -hi;
        hi = -t;
    }
    if (lo > hi) std::swap(lo, hi);
    r->EnableLimit(useLimits_);
    r->SetLimits(lo * kDeg2Rad, hi * kDeg2Rad);
    r->EnableMotor(useMotor_);
    r->SetMotorSpeed((mir ? -motor_.motorSpeed : motor_.motorSpeed) * kDeg2Rad);
    r->SetMaxMotorTorque(motor_.maxMotorTorque);
    // A sleeping pair is not solved, so both bodies are woken for the new settings to act.
    r->GetBodyA()->SetAwake(true);
    r->GetBodyB()->SetAwake(true);
}

void HingeJoint2D::setUseLimits(bool u) {
    useLimits_ = u;
    Apply();
}
void HingeJoint2D::setLimits(JointAngleLimits2D l) {
    limits_ = l;
    Apply();
}
void HingeJoint2D::setUseMotor(bool u) {
    useMotor_ = u;
    Apply();
}
void HingeJoint2D::setMotor(JointMotor2D m) {
    motor_ = m;
    Apply();
}

float HingeJoint2D::jointAngle() const {
    if (!joint_) return 0;
    const float a = static_cast<b2RevoluteJoint*>(joint_)->GetJointAngle() * kRad2Deg;
    return mirrored() ? -a : a;
}

float HingeJoint2D::jointSpeed() const {
    if (!joint_) return 0;
    const float s = static_cast<b2RevoluteJoint*>(joint_)->GetJointSpeed() * kRad2Deg;
    return mirrored() ? -s : s;
}

float HingeJoint2D::referenceAngle() const {
    // Reports the angle for the unmirrored facing, whichever facing it was captured in.
    return (referenceMirrored_ ? -reference_ : reference_) * kRad2Deg;
}

}  // namespace eng
