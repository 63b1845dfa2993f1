/*
 * Keeps a Box2D joint in line with the component's state and the two bodies it connects. OnEnable
 * finds the world, registers the joint with its bodies and calls TryCreate; when a body is not
 * available yet, the joint goes to the world's pending list for another attempt. Setters that
 * change the joint's geometry or bodies go through Rebuild, which destroys the joint and takes the
 * same path again. Subclasses supply only Create, which receives anchors already converted to body
 * space.
 */
#include "engine/physics/joint2d.hpp"

#include <cmath>

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody2d.hpp"

namespace eng {

namespace {
// Placement of a transform as Box2D sees a body there (scale is in the shapes, not here).
b2Transform PoseOf(const Transform* t) {
    Vec3 p = t->position();
    Quat q = t->rotation();
    return b2Transform(b2Vec2(p.x, p.y), b2Rot(2.0f * std::atan2(q.z, q.w)));
}
}  // namespace

// Copies settings only. The Box2D joint, world, body links and broken flag keep their defaults, so
// the copy makes its own joint when enabled and never shares or frees the source's.
Joint2D::Joint2D(const Joint2D& o)
    : Component(o),
      enableCollision_(o.enableCollision_),
      connected_(o.connected_),
      hadConnected_(o.hadConnected_),
      breakForce_(o.breakForce_),
      breakTorque_(o.breakTorque_),
      anchor_(o.anchor_),
      connectedAnchor_(o.connectedAnchor_),
      autoAnchor_(o.autoAnchor_) {}

void Joint2D::OnCloned(const CloneMap& map) { connected_ = map.MapHandle(connected_); }

Joint2D::~Joint2D() {
    if (world_) {
        world_->RemoveJoint(this);
        if (joint_) world_->DestroyJoint(joint_);
    }
    UnlinkBodies();
}

Rigidbody2D* Joint2D::attachedRigidbody() const { return gameObject() ? GetComponent<Rigidbody2D>() : nullptr; }

// Infinity, the default limit, means unbreakable; one finite limit is enough.
bool Joint2D::breakable() const { return std::isfinite(breakForce_) || std::isfinite(breakTorque_); }

void Joint2D::LinkBodies() {
    // Drops the old links first, so a body that is no longer connected doesn't keep a pointer to
    // this joint.
    UnlinkBodies();
    linkedOwn_ = attachedRigidbody();
    linkedOther_ = connected_.get();
    if (linkedOwn_) linkedOwn_->LinkJoint(this);
    if (linkedOther_ && linkedOther_ != linkedOwn_) linkedOther_->LinkJoint(this);
}

void Joint2D::UnlinkBodies() {
    if (linkedOwn_) linkedOwn_->UnlinkJoint(this);
    if (linkedOther_) linkedOther_->UnlinkJoint(this);
    linkedOwn_ = linkedOther_ = nullptr;
}

void Joint2D::BodyDestroyed(Rigidbody2D* rb) {
    // The dying body's pointer is cleared so that a later UnlinkBodies doesn't call into it.
    if (linkedOwn_ == rb) linkedOwn_ = nullptr;
    if (linkedOther_ == rb) linkedOther_ = nullptr;
    joint_ = nullptr;  // Box2D removed it with the body
    // Queued even if the connected body is gone for good: TryCreate then sees that and returns
    // true.
    if (world_ && isActiveAndEnabled() && !broken_) world_->AddPendingJoint(this);
}

void Joint2D::OnEnable() {
    world_ = &PhysicsWorld::For(this);
    LinkBodies();
    if (!TryCreate()) world_->AddPendingJoint(this);
}

void Joint2D::OnDisable() {
    DestroyB2Joint();
    if (world_) world_->RemoveJoint(this);
    UnlinkBodies();
}

// May run after OnDisable already did; joint_ and the links are null by then, so those steps do
// nothing the second time.
void Joint2D::OnDestroy() { OnDisable(); }

void Joint2D::DestroyB2Joint() {
    if (!joint_) return;
    if (world_) world_->DestroyJoint(joint_);
    joint_ = nullptr;
}

void Joint2D::Rebuild(bool now) {
    if (!world_ || !isActiveAndEnabled() || broken_) return;
    // The old joint must go first, since TryCreate returns early while joint_ is set.
    DestroyB2Joint();
    LinkBodies();
    // Box2D's world is locked during a step and can't create joints, so creation then waits in the
    // pending list.
    if (!now || world_->stepping() || !TryCreate()) world_->AddPendingJoint(this);
}

// True means there is nothing left to wait for, which covers success as well as cases where no
// joint can be made; false asks the caller to keep the joint pending.
bool Joint2D::TryCreate() {
    if (!isActiveAndEnabled() || broken_ || joint_ || !world_) return true;
    Rigidbody2D* own = attachedRigidbody();
    if (!own) {
        Log::Warning("Joint2D on '" + name() + "' needs a Rigidbody2D on its object");
        return true;  // nothing to wait for
    }
    Rigidbody2D* other = connected_.get();
    // A null handle alone would look like a joint to the world; hadConnected_ tells the two apart,
    // so losing the body doesn't pin this one to the ground.
    if (hadConnected_ && !other) return true;  // the connected body is gone: the joint holds nothing
    b2Body* a = own->EnsureBody();
    if (!a) return false;
    b2Body* b = world_->groundBody();
    if (other) {
        b = other->EnsureBody();
        if (!b) return false;  // the other object is inactive: wait for it
    }
    if (a == b) {
        Log::Warning("Joint2D on '" + name() + "' is connected to its own body");
        return true;
    }
    // Placement from the transforms: a body moved by game code this frame is teleported at the
    // next step, so the transform is the truth here.
    const Transform* ot = own->transform();
    const Vec3 ls = ot->lossyScale();
    // Only one negative axis is a mirror: scale (-1, 1) gives -1, while (-1, -1) gives 1 and is
    // just a half turn.
    mirrored_ = ls.x * ls.y < 0;
    const b2Transform pa = PoseOf(ot);
    const b2Transform pb = other ? PoseOf(other->transform()) : b2Transform(b2Vec2(0, 0), b2Rot(0));
    const Vec3 wa = ot->TransformPoint(anchor_);
    b2Vec2 worldA(wa.x, wa.y);
    b2Vec2 worldB;
    if (autoAnchor_) {
        worldB = worldA;
        // With anchor (1, 0) on an unrotated, unscaled object at (5, 2), the world point is (6,
        // 2); for a like object at (4, 2) the connected anchor becomes (2, 0).
        connectedAnchor_ = other ? Vec2(other->transform()->InverseTransformPoint(Vec3(wa.x, wa.y, 0)))
                                 : Vec2(wa.x, wa.y);
    } else {
        Vec3 wb = other ? other->transform()->TransformPoint(connectedAnchor_) : Vec3(connectedAnchor_);
        worldB.Set(wb.x, wb.y);
    }
    worldAnchorA_ = worldA;
    worldAnchorB_ = worldB;
    // TransformPoint applied the scale, but the poses leave it out, so the body-space anchors come
    // out scaled: anchor (1, 0) on an object of scale 2 arrives as (2, 0).
    joint_ = Create(a, b, b2MulT(pa, worldA), b2MulT(pb, worldB), mirrored_);
    if (joint_ && breakable()) world_->AddBreakable(this);
    return true;
}

void Joint2D::setConnectedBody(Rigidbody2D* rb) {
    connected_ = rb;
    // Passing null clears the flag too, so the joint then holds to the world instead of counting
    // as orphaned.
    hadConnected_ = rb != nullptr;
    Rebuild();
}

void Joint2D::setEnableCollision(bool e) {
    if (enableCollision_ == e) return;
    enableCollision_ = e;
    Rebuild();
}

void Joint2D::setBreakForce(float f) {
    breakForce_ = f;
    if (joint_ && world_ && breakable()) world_->AddBreakable(this);
}

void Joint2D::setBreakTorque(float t) {
    breakTorque_ = t;
    if (joint_ && world_ && breakable()) world_->AddBreakable(this);
}

void Joint2D::setAnchor(Vec2 a) {
    anchor_ = a;
    Rebuild();
}

void Joint2D::setConnectedAnchor(Vec2 a) {
    connectedAnchor_ = a;
    // In automatic mode the value would be overwritten at the next creation, so no rebuild is
    // needed.
    if (!autoAnchor_) Rebuild();
}

void Joint2D::setAutoConfigureConnectedAnchor(bool a) {
    if (autoAnchor_ == a) return;
    autoAnchor_ = a;
    Rebuild();
}

Vec2 Joint2D::reactionForce() const {
    if (!joint_) return {};
    // Box2D stores the impulse of the last step; dividing by the step length gives force. An
    // impulse of 0.5 over a 0.02 s step reads as 25 N.
    b2Vec2 f = joint_->GetReactionForce(1.0f / Time::fixedDeltaTime());
    return {f.x, f.y};
}

float Joint2D::reactionTorque() const {
    if (!joint_) return 0;
    return joint_->GetReactionTorque(1.0f / Time::fixedDeltaTime());
}

}  // namespace eng
