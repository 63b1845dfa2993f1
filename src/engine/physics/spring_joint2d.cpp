/*
 * Makes a Box2D distance joint that is a spring when frequency_ is above zero and a rigid rod when
 * it is zero. Create sets up a new joint and Apply brings a live one to the same state after a
 * setter has stored its value.
 */
#include "engine/physics/spring_joint2d.hpp"

#include <algorithm>
#include <cfloat>

#include "engine/physics/physics_world.hpp"

namespace eng {

b2Joint* SpringJoint2D::Create(b2Body* a, b2Body* b, b2Vec2 la, b2Vec2 lb, bool) {
    if (autoDistance_) {
        distance_ = b2Distance(worldAnchorA_, worldAnchorB_);
    }
    b2DistanceJointDef d;
    d.bodyA = a;
    d.bodyB = b;
    d.localAnchorA = la;
    d.localAnchorB = lb;
    // Keeps the length above zero, so a distance of 0 becomes b2_linearSlop.
    d.length = std::max(distance_, b2_linearSlop);
    if (frequency_ > 0) {
        d.minLength = 0;
        d.maxLength = FLT_MAX;
        b2LinearStiffness(d.stiffness, d.damping, frequency_, dampingRatio_, a, b);
    } else {
        d.minLength = d.maxLength = d.length;
    }
    d.collideConnected = enableCollision_;
    return world_->CreateJoint(d, this);
}

void SpringJoint2D::Apply() {
    if (!joint_) return;
    auto* j = static_cast<b2DistanceJoint*>(joint_);
    const float len = std::max(distance_, b2_linearSlop);
    j->SetLength(len);
    if (frequency_ > 0) {
        float k = 0, c = 0;
        // Stiffness and damping depend on the masses of both bodies, so they are worked out again
        // here.
        b2LinearStiffness(k, c, frequency_, dampingRatio_, j->GetBodyA(), j->GetBodyB());
        j->SetMinLength(0);
        j->SetMaxLength(FLT_MAX);
        j->SetStiffness(k);
        j->SetDamping(c);
    } else {
        j->SetMinLength(len);
        j->SetMaxLength(len);
        j->SetStiffness(0);
        j->SetDamping(0);
    }
    // Sleeping bodies would not react to the new settings.
    j->GetBodyA()->SetAwake(true);
    j->GetBodyB()->SetAwake(true);
}

void SpringJoint2D::setDistance(float d) {
    distance_ = d < 0 ? 0 : d;
    // Otherwise the next Create would overwrite the chosen distance with the measured one.
    autoDistance_ = false;
    Apply();
}
void SpringJoint2D::setAutoConfigureDistance(bool a) {
    autoDistance_ = a;
    if (a) Rebuild();
}
void SpringJoint2D::setFrequency(float f) {
    frequency_ = f < 0 ? 0 : f;
    Apply();
}
void SpringJoint2D::setDampingRatio(float d) {
    dampingRatio_ = d;
    Apply();
}

}  // namespace eng
