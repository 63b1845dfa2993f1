/*
 * Builds a Box2D distance joint from either the measured gap between the anchors or the stored
 * distance. The distance and rope setters go through Apply, which works on the existing joint,
 * while switching automatic distance on calls Rebuild.
 */
#include "engine/physics/distance_joint2d.hpp"

#include <algorithm>

#include "engine/physics/physics_world.hpp"

namespace eng {

b2Joint* DistanceJoint2D::Create(b2Body* a, b2Body* b, b2Vec2 la, b2Vec2 lb, bool) {
    if (autoDistance_) {
        distance_ = b2Distance(worldAnchorA_, worldAnchorB_);
    }
    b2DistanceJointDef d;
    d.bodyA = a;
    d.bodyB = b;
    d.localAnchorA = la;
    d.localAnchorB = lb;
    d.length = std::max(distance_, b2_linearSlop);
    d.minLength = maxOnly_ ? 0.0f : d.length;
    d.maxLength = d.length;
    d.collideConnected = enableCollision_;
    return world_->CreateJoint(d, this);
}

void DistanceJoint2D::Apply() {
    if (!joint_) return;
    auto* j = static_cast<b2DistanceJoint*>(joint_);
    const float len = std::max(distance_, b2_linearSlop);
    j->SetLength(len);
    j->SetMaxLength(len);
    j->SetMinLength(maxOnly_ ? 0.0f : len);
    // A sleeping body is not solved, so it would not react to the change.
    j->GetBodyA()->SetAwake(true);
    j->GetBodyB()->SetAwake(true);
}

void DistanceJoint2D::setDistance(float d) {
    distance_ = d < 0 ? 0 : d;
    // Left on, automatic mode would overwrite d at the next Create.
    autoDistance_ = false;
    Apply();
}
void DistanceJoint2D::setAutoConfigureDistance(bool a) {
    autoDistance_ = a;
    if (a) Rebuild();
}
void DistanceJoint2D::setMaxDistanceOnly(bool m) {
    maxOnly_ = m;
    Apply();
}

}  // namespace eng
