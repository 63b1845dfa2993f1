/*
 * Ties a scene object's transform to a Box2D body. Settings live in fields, so they can be changed
 * before a body exists: CreateBody reads them all at once, and later setters store the value and
 * pass it to the live body. Colliders and joints are kept in two lists, which teardown uses to
 * release them and to let colliders find a new carrier. Mass, constraints and enabled state are
 * each worked out in one method that the setters call again after a change.
 */
#include "engine/physics/rigidbody2d.hpp"

#include <cmath>

#include "engine/core/log.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/joint2d.hpp"
#include "engine/physics/physics_world.hpp"

namespace eng {

namespace {
b2BodyType ToB2(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        case RigidbodyType2D::Static: return b2_staticBody;
        default: return b2_dynamicBody;
    }
}
// Angle about z in radians, exact only for a rotation purely about z. A quarter turn has z = w =
// 0.7071, so atan2 gives pi/4 and the result is pi/2.
float ZAngle(Quat q) { return 2.0f * std::atan2(q.z, q.w); }
}  // namespace

// Motion is read through the getters because velocity_ and angularVelocity_ can be out of date
// while the source has a body. The body, world, collider and joint lists and any waiting move are
// not copied, so the copy starts unattached and gets its own body.
Rigidbody2D::Rigidbody2D(const Rigidbody2D& o)
    : Cloneable<Rigidbody2D>(o),
      type_(o.type_),
      mass_(o.mass_),
      autoMass_(o.autoMass_),
      customCenter_(o.customCenter_),
      center_(o.center_),
      gravityScale_(o.gravityScale_),
      drag_(o.drag_),
      angularDrag_(o.angularDrag_),
      velocity_(o.velocity()),
      angularVelocity_(o.angularVelocity()),
      sleepMode_(o.sleepMode_),
      ccd_(o.ccd_),
      constraints_(o.constraints_),
      simulated_(o.simulated_) {}

Rigidbody2D::~Rigidbody2D() {
    // Normally gone in OnDestroy; a component that never woke has nothing here.
    if (body_ && world_) DestroyBody();
}

// ---------------- body lifetime ----------------

b2Transform Rigidbody2D::TransformPose() const {
    Vec3 p = tr_->position();
    return b2Transform(b2Vec2(p.x, p.y), b2Rot(ZAngle(tr_->rotation())));
}

void Rigidbody2D::Awake() { tr_ = transform(); }

// Callers must expect null: an inactive object, or one waiting to be destroyed, gets no new body.
// A body that already exists is returned even if the object is inactive now.
b2Body* Rigidbody2D::EnsureBody() {
    if (body_) return body_;
    if (!gameObject() || !gameObject()->activeInHierarchy() || gameObject()->isDestroyPending()) return nullptr;
    CreateBody();
    return body_;
}

void Rigidbody2D::CreateBody() {
    tr_ = transform();
    world_ = &PhysicsWorld::For(this);
    b2BodyDef def;
    Vec3 p = tr_->position();
    def.type = ToB2(type_);
    def.position.Set(p.x, p.y);
    def.angle = ZAngle(tr_->rotation());
    def.linearVelocity.Set(velocity_.x, velocity_.y);
    def.angularVelocity = angularVelocity_ * kDeg2Rad;
    def.linearDamping = drag_;
    def.angularDamping = angularDrag_;
    def.gravityScale = gravityScale_;
    def.fixedRotation = freezeRotation();
    def.bullet = ccd_ == CollisionDetectionMode2D::Continuous;
    def.allowSleep = sleepMode_ != RigidbodySleepMode2D::NeverSleep;
    def.awake = sleepMode_ != RigidbodySleepMode2D::StartAsleep;
    def.enabled = simulated_ && enabled();
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    body_ = world_->world().CreateBody(&def);
    // Records the pose, version, scale and parent the body was made from, as the starting point
    // for later comparisons with the transform.
    lastPos_ = def.position;
    lastAngle_ = def.angle;
    syncedVersion_ = tr_->worldVersion();
    syncedScale_ = tr_->lossyScale();
    lastParent_ = tr_->parent();
    world_->Add(this);
    // Mass comes before constraints because ApplyConstraints anchors its joint at the centre of
    // mass, which RefreshMass may move.
    RefreshMass();
    ApplyConstraints();
}

void Rigidbody2D::DestroyBody() {
    if (!body_) return;
    // Box2D destroys a body's joints along with the body. The freeze joint is removed first and
    // its pointer cleared, or a later ApplyConstraints would destroy it a second time.
    if (freezeJoint_) {
        world_->DestroyJoint(freezeJoint_);
        freezeJoint_ = nullptr;
    }
    for (Joint2D* j : joints_) j->DestroyB2Joint();
    world_->Remove(this);
    world_->world().DestroyBody(body_);
    body_ = nullptr;
    world_->FlushIfIdle();
}

void Rigidbody2D::UpdateEnabled() {
    if (!body_) return;
    const bool want = simulated_ && isActiveAndEnabled();
    if (body_->IsEnabled() == want) return;
    // The object may have moved while its body was out of the world. The pose is set before
    // enabling, so that contacts start from the present place and not from the old one.
    if (want) TeleportToTransform();
    body_->SetEnabled(want);
    if (!want) world_->FlushIfIdle();
}

void Rigidbody2D::OnEnable() {
    if (!EnsureBody()) return;
    UpdateEnabled();
    // Colliders below that were made before this body (on their own static bodies or on a
    // body further up) move onto it. Not when the object has only just become active (a city
    // shown): nothing below is live yet, colliders on the object itself found this body when
    // they woke, and the search was a tenth of that frame.
    if (gameObject()->justActivated()) return;
    for (Collider2D* c : GetComponentsInChildren<Collider2D>()) {
        // Takes only colliders for which this is the body found going up the hierarchy; those
        // under another body nested below stay with that one.
        if (c->isActiveAndEnabled() && c->attachedRigidbody() != this &&
            c->GetComponentInParent<Rigidbody2D>() == this)
            c->Reattach();
    }
}

void Rigidbody2D::OnDisable() { UpdateEnabled(); }

// Works on copies of both lists, so the loops stay valid if a callback edits the members through
// DetachCollider or UnlinkJoint. Colliders are detached while the body still exists, joints are
// told once it is gone, and reattaching comes last.
void Rigidbody2D::OnDestroy() {
    if (!body_) return;
    auto cols = colliders_;
    for (Collider2D* c : cols) c->Detach(false);
    colliders_.clear();
    auto joints = joints_;
    joints_.clear();
    DestroyBody();
    for (Joint2D* j : joints) j->BodyDestroyed(this);
    // Colliders still in use find their new carrier (a body above, or their own).
    for (Collider2D* c : cols)
        if (c->isActiveAndEnabled()) c->Reattach();
    // Cleared only now because DestroyBody needs it; from here on OnWatchedMove does nothing.
    world_ = nullptr;
}

// Puts the body where the transform is and records that state as synced. Velocity is left as it
// was.
void Rigidbody2D::TeleportToTransform() {
    if (!body_) return;
    b2Transform x = TransformPose();
    body_->SetTransform(x.p, x.q.GetAngle());
    lastPos_ = body_->GetPosition();
    lastAngle_ = body_->GetAngle();
    syncedVersion_ = tr_->worldVersion();
    Vec3 s = tr_->lossyScale();
    if (s != syncedScale_) {
        syncedScale_ = s;
        // Anchors live in the scaled, possibly mirrored, local space: remake the joints.
        for (Joint2D* j : joints_) j->Rebuild(false);
    }
}

void Rigidbody2D::AttachCollider(Collider2D* c) {
    for (Collider2D* x : colliders_)
        if (x == c) return;
    colliders_.push_back(c);
}

void Rigidbody2D::DetachCollider(Collider2D* c) {
    for (size_t i = 0; i < colliders_.size(); ++i)
        if (colliders_[i] == c) {
            colliders_.erase(colliders_.begin() + static_cast<long>(i));
            break;
        }
}

void Rigidbody2D::LinkJoint(Joint2D* j) {
    for (Joint2D* x : joints_)
        if (x == j) return;
    joints_.push_back(j);
}

void Rigidbody2D::UnlinkJoint(Joint2D* j) {
    for (size_t i = 0; i < joints_.size(); ++i)
        if (joints_[i] == j) {
            // The last entry fills the gap, so the order of joints_ can change; DetachCollider
            // keeps its list in order.
            joints_[i] = joints_.back();
            joints_.pop_back();
            return;
        }
}

void Rigidbody2D::setCenterOfMass(Vec2 local) {
    customCenter_ = true;
    center_ = local;
    RefreshMass();
}

// Only dynamic bodies carry mass here. ResetMassData first recomputes everything from the
// fixtures, so an earlier override never feeds into the new result.
void Rigidbody2D::RefreshMass() {
    if (!body_ || body_->GetType() != b2_dynamicBody) return;
    body_->ResetMassData();
    if (autoMass_) {
        if (customCenter_) {
            b2MassData md;
            body_->GetMassData(&md);
            const b2Vec2 c(center_.x, center_.y);
            // Box2D gives inertia about the body's origin. The shift is taken off for the old
            // centre and added for the new one: mass 2, I 3 and centre (1, 0) moved to (0, 0)
            // gives 3 - 2 + 0 = 1.
            md.I = md.I - md.mass * b2Dot(md.center, md.center) + md.mass * b2Dot(c, c);
            md.center = c;
            body_->SetMassData(&md);
        }
        return;
    }
    b2MassData md;
    body_->GetMassData(&md);
    const float m = mass_ > 0 ? mass_ : kDefaultMass;
    const float c2 = b2Dot(md.center, md.center);
    b2MassData out;
    out.center = customCenter_ ? b2Vec2(center_.x, center_.y) : md.center;
    out.mass = m;
    const float oc2 = b2Dot(out.center, out.center);
    if (body_->GetFixtureList() && md.mass > 0) {
        // Keep the shape's mass distribution, scaled to the set mass.
        const float ic = md.I - md.mass * c2;
        // For fixtures with mass 2, I 3 and centre (1, 0), ic is 1; a set mass of 4 then gives 1 *
        // 2 + 4 * 1 = 6.
        out.I = ic * (m / md.mass) + m * oc2;
    } else {
        out.I = m * 0.1f + m * oc2;  // no colliders: something finite so torques still turn it
    }
    body_->SetMassData(&out);
}

// Rotation is frozen by Box2D's own flag, position by a joint to the world's ground body. The old
// joint is removed first, so repeated calls replace it and do not stack up.
void Rigidbody2D::ApplyConstraints() {
    if (!body_) return;
    body_->SetFixedRotation(freezeRotation());
    if (freezeJoint_) {
        world_->DestroyJoint(freezeJoint_);
        freezeJoint_ = nullptr;
    }
    const bool fx = HasFlag(constraints_, RigidbodyConstraints2D::FreezePositionX);
    const bool fy = HasFlag(constraints_, RigidbodyConstraints2D::FreezePositionY);
    if (!fx && !fy) return;
    b2Body* g = world_->groundBody();
    const b2Vec2 at = body_->GetWorldCenter();
    // A revolute joint pins the centre of mass but still lets the body turn, so freezing rotation
    // remains a separate choice.
    if (fx && fy) {
        b2RevoluteJointDef d;
        d.Initialize(g, body_, at);
        freezeJoint_ = world_->CreateJoint(d, nullptr);
    } else {
        // A free axle along the axis that stays open.
        b2WheelJointDef d;
        // The axis names the direction left free: freezing X passes (0, 1), so the body can still
        // slide along y. Zero stiffness and damping keep the joint from acting as a spring there.
        d.Initialize(g, body_, at, fx ? b2Vec2(0, 1) : b2Vec2(1, 0));
        d.stiffness = 0;
        d.damping = 0;
        freezeJoint_ = world_->CreateJoint(d, nullptr);
    }
}

// ---------------- settings ----------------

void Rigidbody2D::setBodyType(RigidbodyType2D t) {
    if (type_ == t) return;
    type_ = t;
    if (!body_) return;
    body_->SetType(ToB2(t));
    // SetType makes Box2D recompute mass from the fixtures, so a set mass or centre has to be put
    // back.
    RefreshMass();
    world_->FlushIfIdle();
}

float Rigidbody2D::mass() const {
    if (body_ && body_->GetType() == b2_dynamicBody) return body_->GetMass();
    return mass_;
}

void Rigidbody2D::setMass(float m) {
    // Written as !(m > 0) so that NaN is refused along with zero and negatives. The previous mass
    // stays.
    if (!(m > 0) || !std::isfinite(m)) {
        Log::Warning(Log::Format("Rigidbody2D: mass {0} ignored on '{1}'", m, gameObject() ? name() : "?"));
        return;
    }
    mass_ = m;
    RefreshMass();
}

void Rigidbody2D::setUseAutoMass(bool a) {
    autoMass_ = a;
    RefreshMass();
}

Vec2 Rigidbody2D::centerOfMass() const {
    if (!body_) return {};
    b2Vec2 c = body_->GetLocalCenter();
    return {c.x, c.y};
}

Vec2 Rigidbody2D::worldCenterOfMass() const {
    if (!body_) return transform() ? Vec2(transform()->position()) : Vec2{};
    b2Vec2 c = body_->GetWorldCenter();
    return {c.x, c.y};
}

void Rigidbody2D::setGravityScale(float g) {
    gravityScale_ = g;
    if (body_) body_->SetGravityScale(g);
}
void Rigidbody2D::setDrag(float d) {
    drag_ = d;
    if (body_) body_->SetLinearDamping(d);
}
void Rigidbody2D::setAngularDrag(float d) {
    angularDrag_ = d;
    if (body_) body_->SetAngularDamping(d);
}

Vec2 Rigidbody2D::velocity() const {
    if (!body_) return velocity_;
    b2Vec2 v = body_->GetLinearVelocity();
    return {v.x, v.y};
}

// The stored copy is what CreateBody starts from if there is no body yet. NaN and infinity are
// dropped before they can reach the solver.
void Rigidbody2D::setVelocity(Vec2 v) {
    if (!Mathf::IsFinite(v)) return;
    velocity_ = v;
    if (body_) body_->SetLinearVelocity({v.x, v.y});
}

float Rigidbody2D::angularVelocity() const {
    if (!body_) return angularVelocity_;
    return body_->GetAngularVelocity() * kRad2Deg;
}

void Rigidbody2D::setAngularVelocity(float w) {
    if (!std::isfinite(w)) return;
    angularVelocity_ = w;
    if (body_) body_->SetAngularVelocity(w * kDeg2Rad);
}

// Without a body the push is lost, not saved for later. A force gathers until the next step and
// acts over its duration, while an impulse changes velocity at once: 6 on a mass of 2 adds 3.
void Rigidbody2D::AddForce(Vec2 f, ForceMode2D mode) {
    if (!body_ || !Mathf::IsFinite(f)) return;
    if (mode == ForceMode2D::Force) body_->ApplyForceToCenter({f.x, f.y}, true);
    else body_->ApplyLinearImpulseToCenter({f.x, f.y}, true);
}

void Rigidbody2D::AddRelativeForce(Vec2 f, ForceMode2D mode) {
    if (!body_) return;
    // Turns the vector by the body's angle only, without the transform's scale: at 90 degrees (1,
    // 0) becomes (0, 1).
    b2Vec2 w = body_->GetWorldVector({f.x, f.y});
    AddForce({w.x, w.y}, mode);
}

void Rigidbody2D::AddForceAtPosition(Vec2 f, Vec2 p, ForceMode2D mode) {
    if (!body_ || !Mathf::IsFinite(f) || !Mathf::IsFinite(p)) return;
    if (mode == ForceMode2D::Force) body_->ApplyForce({f.x, f.y}, {p.x, p.y}, true);
    else body_->ApplyLinearImpulse({f.x, f.y}, {p.x, p.y}, true);
}

void Rigidbody2D::AddTorque(float t, ForceMode2D mode) {
    if (!body_ || !std::isfinite(t)) return;
    if (mode == ForceMode2D::Force) body_->ApplyTorque(t, true);
    else body_->ApplyAngularImpulse(t, true);
}

Vec2 Rigidbody2D::GetPointVelocity(Vec2 p) const {
    if (!body_) return velocity_;
    // Includes the spin: at 2 radians per second, a point 3 to the right of the centre of mass
    // gains (0, 6).
    b2Vec2 v = body_->GetLinearVelocityFromWorldPoint({p.x, p.y});
    return {v.x, v.y};
}

// Only notes the target and queues the body; a second call before the step replaces the first
// target.
void Rigidbody2D::MovePosition(Vec2 p) {
    if (!Mathf::IsFinite(p)) return;
    movePos_ = p;
    hasMovePos_ = true;
    OnWatchedMove();
}

void Rigidbody2D::MoveRotation(float deg) {
    if (!std::isfinite(deg)) return;
    moveRot_ = deg;
    hasMoveRot_ = true;
    OnWatchedMove();
}

void Rigidbody2D::OnWatchedMove() {
    // The world's own write-back of this body is left out, so the result of a step is not queued
    // as a move from outside.
    if (world_ && worldIndex_ >= 0 && world_->writingBack() != this) world_->QueueMoved(this);
}

Vec2 Rigidbody2D::position() const {
    if (!body_) return transform() ? Vec2(transform()->position()) : Vec2{};
    b2Vec2 p = body_->GetPosition();
    return {p.x, p.y};
}

// Moves the body alone and does not write the transform here. With no body the call has no effect,
// unlike setVelocity, which keeps its value.
void Rigidbody2D::setPosition(Vec2 p) {
    if (!body_ || !Mathf::IsFinite(p)) return;
    body_->SetTransform({p.x, p.y}, body_->GetAngle());
}

float Rigidbody2D::rotation() const {
    if (!body_) return transform() ? ZAngle(transform()->rotation()) * kRad2Deg : 0.0f;
    // The body's angle is not wrapped, so two full turns read as 720.
    return body_->GetAngle() * kRad2Deg;
}

void Rigidbody2D::setRotation(float deg) {
    if (!body_ || !std::isfinite(deg)) return;
    body_->SetTransform(body_->GetPosition(), deg * kDeg2Rad);
}

bool Rigidbody2D::IsAwake() const { return body_ && body_->IsAwake(); }
void Rigidbody2D::WakeUp() {
    if (body_) body_->SetAwake(true);
}
void Rigidbody2D::Sleep() {
    if (body_) body_->SetAwake(false);
}

void Rigidbody2D::ResetMotion() {
    velocity_ = {};
    angularVelocity_ = 0;
    hasMovePos_ = hasMoveRot_ = restoreVelocity_ = false;
    if (!body_) return;
    body_->SetLinearVelocity({0, 0});
    body_->SetAngularVelocity(0);
    // Sleeping also drops forces gathered and not yet stepped; waking restarts the sleep timer.
    body_->SetAwake(false);
    if (sleepMode_ != RigidbodySleepMode2D::StartAsleep) body_->SetAwake(true);
}

// On a live body only the NeverSleep choice takes effect at once. StartAwake and StartAsleep
// differ when a body is created or in ResetMotion.
void Rigidbody2D::setSleepMode(RigidbodySleepMode2D m) {
    sleepMode_ = m;
    if (body_) body_->SetSleepingAllowed(m != RigidbodySleepMode2D::NeverSleep);
}

void Rigidbody2D::setCollisionDetectionMode(CollisionDetectionMode2D m) {
    ccd_ = m;
    if (body_) body_->SetBullet(m == CollisionDetectionMode2D::Continuous);
}

void Rigidbody2D::setConstraints(RigidbodyConstraints2D c) {
    constraints_ = c;
    ApplyConstraints();
}

void Rigidbody2D::setSimulated(bool s) {
    if (simulated_ == s) return;
    simulated_ = s;
    UpdateEnabled();
}

}  // namespace eng
