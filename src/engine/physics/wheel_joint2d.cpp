/*
 * Drives a Box2D wheel joint from suspension and motor settings. Create builds the joint and Apply
 * pushes the same settings into a live one, so both must agree on stiffness, limits and the
 * mirrored motor sign. The travel axis is fixed at creation, which is why setSuspension rebuilds
 * for a new angle and otherwise updates in place.
 */
#include "engine/physics/wheel_joint2d.hpp"

#include <cmath>

#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody2d.hpp"

namespace eng {

b2Joint* WheelJoint2D::Create(b2Body* a, b2Body* b, b2Vec2 la, b2Vec2 lb, bool mir) {
    b2WheelJointDef d;
    d.bodyA = a;
    d.bodyB = b;
    d.localAnchorA = la;
    d.localAnchorB = lb;
    float ang = suspension_.angle * kDeg2Rad;
    b2Vec2 axis(std::cos(ang), std::sin(ang));
    // Mirroring flips the axis left to right: 60 degrees, (0.5, 0.87), becomes (-0.5, 0.87), while
    // the default 90 stays upright.
    if (mir) axis.x = -axis.x;
    // Into the car's frame, from its transform's rotation.
    const Quat q = attachedRigidbody()->transform()->rotation();
    d.localAxisA = b2MulT(b2Rot(2.0f * std::atan2(q.z, q.w)), axis);
    d.enableMotor = useMotor_;
    d.motorSpeed = (mir ? -motor_.motorSpeed : motor_.motorSpeed) * kDeg2Rad;
    d.maxMotorTorque = motor_.maxMotorTorque;
    d.stiffness = d.damping = 0;
    d.collideConnected = enableCollision_;
    b2Joint* j = world_->CreateJoint(d, this);
    if (j && suspension_.frequency > 0) {
        float k = 0, c = 0;
        // Uses both bodies' masses, so k and c go stale after a mass change until Apply runs
        // again.
        b2LinearStiffness(k, c, suspension_.frequency, suspension_.dampingRatio, a, b);
        static_cast<b2WheelJoint*>(j)->SetStiffness(k);
        static_cast<b2WheelJoint*>(j)->SetDamping(c);
    } else if (j) {
        // A zero frequency is a rigid axle: no travel along the axis.
        auto* w = static_cast<b2WheelJoint*>(j);
        w->SetLimits(0, 0);
        w->EnableLimit(true);
    }
    return j;
}

void WheelJoint2D::Apply() {
    if (!joint_) return;
    auto* w = static_cast<b2WheelJoint*>(joint_);
    const bool mir = mirrored();
    w->EnableMotor(useMotor_);
    w->SetMotorSpeed((mir ? -motor_.motorSpeed : motor_.motorSpeed) * kDeg2Rad);
    w->SetMaxMotorTorque(motor_.maxMotorTorque);
    float k = 0, c = 0;
    if (suspension_.frequency > 0)
        b2LinearStiffness(k, c, suspension_.frequency, suspension_.dampingRatio, w->GetBodyA(), w->GetBodyB());
    w->SetStiffness(k);
    w->SetDamping(c);
    // Create leaves a sprung axle's range at Box2D's default of 0..0, so enabling the limit is
    // enough to lock it.
    w->EnableLimit(suspension_.frequency <= 0);
    // The solver skips sleeping bodies, so new stiffness would not show until something else woke
    // them.
    w->GetBodyA()->SetAwake(true);
    w->GetBodyB()->SetAwake(true);
}

void WheelJoint2D::setSuspension(JointSuspension2D s) {
    const bool axisChanged = s.angle != suspension_.angle;
    suspension_ = s;
    if (axisChanged) Rebuild();
    else Apply();
}
void WheelJoint2D::setUseMotor(bool u) {
    useMotor_ = u;
    Apply();
}
void WheelJoint2D::setMotor(JointMotor2D m) {
    motor_ = m;
    Apply();
}

float WheelJoint2D::jointSpeed() const {
    if (!joint_) return 0;
    const float s = static_cast<b2WheelJoint*>(joint_)->GetJointAngularSpeed() * kRad2Deg;
    return mirrored() ? -s : s;
}

float WheelJoint2D::jointTranslation() const {
    return joint_ ? static_cast<b2WheelJoint*>(joint_)->GetJointTranslation() : 0.0f;
}

}  // namespace eng
