/*
 * Keeps a scene's transforms and its Box2D bodies in agreement and turns Box2D contacts into
 * component callbacks. Components register through Add; their worldIndex_ and movedIndex_ point
 * back into the lists here, so list and index must change together. Step runs PreStep, which
 * drains the moved queues, then b2World::Step, during which Listener appends to events_, then
 * PostStep, which writes poses back and gathers stays and broken joints. Dispatch and
 * DispatchJointBreaks call the components last. Transform versions noted in SyncBody let the next
 * PreStep tell game-side moves from the world's own write-back.
 */
#include "engine/physics/physics_world.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/log.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/constant_force2d.hpp"
#include "engine/physics/effector2d.hpp"
#include "engine/physics/joint2d.hpp"
#include "engine/physics/physics2d.hpp"
#include "engine/physics/rigidbody2d.hpp"

namespace eng {

namespace {
// The component's address sits in the fixture's user data. A fixture without one gives null:
// ShouldCollide lets it collide, while OnBegin and OnEnd record nothing for it.
Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

// Fills the gap with the last element instead of shifting, so order is not kept: erasing B from
// [A, B, C, D] leaves [A, D, C]. Only the first match goes, which is enough because the lists
// using it refuse duplicates; an absent item changes nothing.
template <class T>
void EraseValue(std::vector<T*>& v, T* item) {
    auto it = std::find(v.begin(), v.end(), item);
    if (it != v.end()) {
        *it = v.back();
        v.pop_back();
    }
}

// Puts the smaller id first so both argument orders give one key: ids 7 and 3 become (3, 7) either
// way. Ids rather than addresses also let Remove find a collider's pairs by its creationId.
std::pair<uint64_t, uint64_t> PairKey(const Collider2D* a, const Collider2D* b) {
    uint64_t x = a->creationId(), y = b->creationId();
    return x < y ? std::make_pair(x, y) : std::make_pair(y, x);
}
}  // namespace

// ---------------- Box2D callbacks: they only record ----------------

class PhysicsWorld::Listener final : public b2ContactListener {
public:
    explicit Listener(PhysicsWorld& w) : w_(w) {}
    void BeginContact(b2Contact* c) override { w_.OnBegin(c); }
    void EndContact(b2Contact* c) override { w_.OnEnd(c); }
    void PostSolve(b2Contact* c, const b2ContactImpulse* imp) override { w_.OnPostSolve(c, imp); }

private:
    PhysicsWorld& w_;
};

class PhysicsWorld::Filter final : public b2ContactFilter {
public:
    explicit Filter(PhysicsWorld& w) : w_(w) {}
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override { return w_.ShouldCollide(a, b); }

private:
    PhysicsWorld& w_;
};

// Box2D removes the joints of a body it destroys; the components must forget them.
class PhysicsWorld::Goodbye final : public b2DestructionListener {
public:
    // The pointer is the tag CreateJoint stored; it is null for a joint made without an owner, and
    // then there is nobody to tell.
    void SayGoodbye(b2Joint* j) override {
        if (auto* owner = reinterpret_cast<Joint2D*>(j->GetUserData().pointer)) owner->Forget();
    }
    // Pure virtual in Box2D, so it has to be defined even though nothing is done for fixtures.
    void SayGoodbye(b2Fixture*) override {}
};

// ---------------- lifetime ----------------

PhysicsWorld::PhysicsWorld()
    : world_(std::make_unique<b2World>(b2Vec2(0, kDefaultGravityY))),
      listener_(std::make_unique<Listener>(*this)),
      filter_(std::make_unique<Filter>(*this)),
      goodbye_(std::make_unique<Goodbye>()) {
    // Box2D keeps these as raw pointers and does not own them; the unique_ptr members must keep
    // the objects alive for as long as the world may call them.
    world_->SetContactListener(listener_.get());
    world_->SetContactFilter(filter_.get());
    world_->SetDestructionListener(goodbye_.get());
    b2BodyDef def;
    def.type = b2_staticBody;
    ground_ = world_->CreateBody(&def);
    events_.reserve(256);
    begun_.reserve(256);
}

// Clears the components' raw pointers into the world, since every b2Body and b2Fixture is freed
// along with it. The indices go back to -1, the value that means "not registered" and "not
// queued".
PhysicsWorld::~PhysicsWorld() {
    // Components normally leave before the scene drops its systems; any still here must not
    // touch the world once it is gone.
    for (Rigidbody2D* rb : rigidbodies_) {
        rb->StopWatchingMoves();
        rb->body_ = nullptr;
        rb->world_ = nullptr;
        rb->worldIndex_ = rb->movedIndex_ = -1;
    }
    for (Collider2D* c : colliders_) {
        c->StopWatchingMoves();
        c->fixtures_.clear();
        c->body_ = c->ownBody_ = nullptr;
        c->world_ = nullptr;
        c->worldIndex_ = c->movedIndex_ = -1;
    }
    // Members are destroyed in reverse order of declaration, so goodbye_ and listener_ die before
    // world_. Detaching them first leaves the world no pointer to either.
    world_->SetDestructionListener(nullptr);
    world_->SetContactListener(nullptr);
}

PhysicsWorld& PhysicsWorld::Get() {
    Scene& s = Scene::Current();
    if (auto* w = s.GetSystem<PhysicsWorld>()) return *w;
    return s.AddSystem<PhysicsWorld>();
}

// A null component, or one whose object has no scene, falls back to the current scene's world. As
// in Get, the system is created on the first request.
PhysicsWorld& PhysicsWorld::For(const Component* c) {
    Scene* s = (c && c->gameObject()) ? c->gameObject()->scene() : nullptr;
    if (!s) return Get();
    if (auto* w = s->GetSystem<PhysicsWorld>()) return *w;
    return s->AddSystem<PhysicsWorld>();
}

// ---------------- registry ----------------

void PhysicsWorld::Add(Rigidbody2D* rb) {
    // An index of 0 or more means the body is already listed, so a second Add does nothing.
    if (rb->worldIndex_ >= 0) return;
    rb->worldIndex_ = static_cast<int32_t>(rigidbodies_.size());
    rigidbodies_.push_back(rb);
    // Slot i here must describe the same rigidbody as slot i of rigidbodies_. The pointer is
    // copied, so body_ should be set before Add; PostStep skips a null slot.
    bodies_.push_back(rb->body_);
    nestedDirty_ = true;
    rb->WatchMoves(rb->tr_);
    // Queued at once so the next PreStep compares its transform and parent even if nothing moves
    // it before then.
    QueueMoved(rb);
}
void PhysicsWorld::Remove(Rigidbody2D* rb) {
    const int32_t i = rb->worldIndex_;
    if (i >= 0 && static_cast<size_t>(i) < rigidbodies_.size() && rigidbodies_[i] == rb) {
        // Swap with the last and pop, in both vectors alike. Removing index 1 of [A, B, C, D] puts
        // D in slot 1, so D's worldIndex_ has to become 1.
        rigidbodies_[i] = rigidbodies_.back();
        rigidbodies_[i]->worldIndex_ = i;
        rigidbodies_.pop_back();
        bodies_[i] = bodies_.back();
        bodies_.pop_back();
    }
    // Must follow the swap: when rb is itself the last element, the swap has just written i back
    // into its index.
    rb->worldIndex_ = -1;
    rb->StopWatchingMoves();
    Unqueue(rb);
    // nested_ holds a raw pointer to this body, so the list has to be rebuilt before PostStep
    // walks it again.
    if (rb->nested_) nestedDirty_ = true;
}
void PhysicsWorld::Add(Collider2D* c) {
    if (c->worldIndex_ >= 0) return;
    c->worldIndex_ = static_cast<int32_t>(colliders_.size());
    colliders_.push_back(c);
    c->WatchMoves(c->tr_);
    QueueMoved(c);
}
void PhysicsWorld::Remove(Collider2D* c) {
    const int32_t i = c->worldIndex_;
    if (i >= 0 && static_cast<size_t>(i) < colliders_.size() && colliders_[i] == c) {
        colliders_[i] = colliders_.back();
        colliders_[i]->worldIndex_ = i;
        colliders_.pop_back();
    }
    c->worldIndex_ = -1;
    c->StopWatchingMoves();
    Unqueue(c);
    // Exceptions do not outlive membership: a collider added again later starts with none. The id
    // may be either half of a key, so the whole set is scanned, and erase returns the iterator to
    // go on from.
    if (!ignoredPairs_.empty()) {
        const uint64_t id = c->creationId();
        for (auto it = ignoredPairs_.begin(); it != ignoredPairs_.end();)
            it = (it->first == id || it->second == id) ? ignoredPairs_.erase(it) : std::next(it);
    }
}
// movedIndex_ is the slot in the queue, or -1 when not queued, so any number of moves between two
// steps costs one entry and needs no search.
void PhysicsWorld::QueueMoved(Rigidbody2D* rb) {
    if (rb->movedIndex_ >= 0) return;
    rb->movedIndex_ = static_cast<int32_t>(movedBodies_.size());
    movedBodies_.push_back(rb);
}
void PhysicsWorld::QueueMoved(Collider2D* c) {
    if (c->movedIndex_ >= 0) return;
    c->movedIndex_ = static_cast<int32_t>(movedColliders_.size());
    movedColliders_.push_back(c);
}
// A middle entry is set to null rather than removed, so that the others' indices stay right:
// taking B out of [A, B, C] leaves [A, null, C] and C still at 2. PreStep drops the nulls when it
// takes the queue.
void PhysicsWorld::Unqueue(Rigidbody2D* rb) {
    const int32_t i = rb->movedIndex_;
    if (i < 0) return;
    rb->movedIndex_ = -1;
    if (static_cast<size_t>(i) + 1 == movedBodies_.size()) movedBodies_.pop_back();
    else if (static_cast<size_t>(i) < movedBodies_.size() && movedBodies_[i] == rb) movedBodies_[i] = nullptr;
}
void PhysicsWorld::Unqueue(Collider2D* c) {
    const int32_t i = c->movedIndex_;
    if (i < 0) return;
    c->movedIndex_ = -1;
    if (static_cast<size_t>(i) + 1 == movedColliders_.size()) movedColliders_.pop_back();
    else if (static_cast<size_t>(i) < movedColliders_.size() && movedColliders_[i] == c) movedColliders_[i] = nullptr;
}

// The flag mirrors membership in the list and must be cleared wherever an entry leaves it, or the
// joint could never be queued again.
void PhysicsWorld::AddPendingJoint(Joint2D* j) {
    if (j->inPending) return;
    j->inPending = true;
    pendingJoints_.push_back(j);
}
void PhysicsWorld::AddBreakable(Joint2D* j) {
    if (j->inBreakable) return;
    j->inBreakable = true;
    breakable_.push_back(j);
}
// The flags spare a linear search in lists the joint is not in. broken_ needs no cleaning, as
// DispatchJointBreaks checks its handles.
void PhysicsWorld::RemoveJoint(Joint2D* j) {
    if (j->inPending) EraseValue(pendingJoints_, j);
    if (j->inBreakable) EraseValue(breakable_, j);
    j->inPending = j->inBreakable = false;
}
void PhysicsWorld::Add(ConstantForce2D* f) {
    // A duplicate entry would have Apply called twice in each PreStep.
    if (std::find(forces_.begin(), forces_.end(), f) == forces_.end()) forces_.push_back(f);
}
void PhysicsWorld::Remove(ConstantForce2D* f) { EraseValue(forces_, f); }
void PhysicsWorld::Add(Effector2D* e) {
    if (std::find(effectors_.begin(), effectors_.end(), e) == effectors_.end()) effectors_.push_back(e);
}
void PhysicsWorld::Remove(Effector2D* e) { EraseValue(effectors_, e); }

// Returns null while the world is locked, so the caller has to be ready to get no joint.
b2Joint* PhysicsWorld::CreateJoint(const b2JointDef& def, Joint2D* owner) {
    if (world_->IsLocked()) {
        Log::Error("Physics: a joint cannot be made while the world steps");
        return nullptr;
    }
    // The tag is written into the caller's own def, which therefore must not be an object declared
    // const. Copying it would not do: def refers to a derived joint def, and a copy of the base
    // would slice off its settings.
    b2JointDef& d = const_cast<b2JointDef&>(def);
    d.userData.pointer = reinterpret_cast<uintptr_t>(owner);
    return world_->CreateJoint(&d);
}

// Null is accepted. Box2D calls SayGoodbye only for joints that go down with a body, so after this
// call the owner has to drop its pointer itself.
void PhysicsWorld::DestroyJoint(b2Joint* j) {
    if (j) world_->DestroyJoint(j);
}

// ---------------- filtering ----------------

bool PhysicsWorld::ShouldCollide(b2Fixture* fa, b2Fixture* fb) const {
    // Any one rule can refuse the pair: the layer matrix, a shared nonzero collision group, or an
    // explicit exception. Group 0 means no group, so two colliders in group 0 are not kept apart
    // by it.
    const Collider2D* a = ColliderOf(fa);
    const Collider2D* b = ColliderOf(fb);
    if (!a || !b) return true;
    if (!Physics2D::LayersCollide(a->gameObject()->layer(), b->gameObject()->layer())) return false;
    if (a->collisionGroup_ != 0 && a->collisionGroup_ == b->collisionGroup_) return false;
    if (!ignoredPairs_.empty() && ignoredPairs_.count(PairKey(a, b))) return false;
    return true;
}

// A collider paired with itself is refused. Both sides are refiltered because Box2D does not ask
// again about an existing contact by itself; a touching pair would otherwise go on colliding after
// being ignored.
void PhysicsWorld::IgnoreCollision(Collider2D* a, Collider2D* b, bool ignore) {
    if (!a || !b || a == b) return;
    if (ignore) ignoredPairs_.insert(PairKey(a, b));
    else ignoredPairs_.erase(PairKey(a, b));
    Refilter(a);
    Refilter(b);
}

bool PhysicsWorld::GetIgnoreCollision(const Collider2D* a, const Collider2D* b) const {
    return a && b && ignoredPairs_.count(PairKey(a, b)) > 0;
}

void PhysicsWorld::Refilter(Collider2D* c) {
    for (b2Fixture* f : c->fixtures_) f->Refilter();
}

void PhysicsWorld::RefilterAll() {
    for (Collider2D* c : colliders_) Refilter(c);
}

// ---------------- recording ----------------

void PhysicsWorld::OnBegin(b2Contact* c) {
    Collider2D* a = ColliderOf(c->GetFixtureA());
    Collider2D* b = ColliderOf(c->GetFixtureB());
    if (!a || !b) return;
    Event e{};
    e.kind = EventKind::Enter;
    e.trigger = c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor();
    e.a = a;
    e.b = b;
    if (!e.trigger) {
        b2WorldManifold wm;
        c->GetWorldManifold(&wm);
        // Clamped so the fixed-size arrays of Event cannot overflow. Sensors skip this whole
        // block, as Box2D computes no manifold for them.
        e.pointCount = std::min(c->GetManifold()->pointCount, Collision2D::kMaxContacts);
        e.normal = {wm.normal.x, wm.normal.y};
        for (int i = 0; i < e.pointCount; ++i) e.points[i] = {wm.points[i].x, wm.points[i].y};
        // Measured here, before the solver answers the impact.
        b2Vec2 at = e.pointCount > 0 ? wm.points[0] : c->GetFixtureB()->GetBody()->GetWorldCenter();
        // Velocity at the contact point includes spin, so a body turning in place still registers
        // an impact speed. With A at rest and B moving at (-3, 0) the stored value is (-3, 0).
        b2Vec2 va = c->GetFixtureA()->GetBody()->GetLinearVelocityFromWorldPoint(at);
        b2Vec2 vb = c->GetFixtureB()->GetBody()->GetLinearVelocityFromWorldPoint(at);
        e.relativeVelocity = {vb.x - va.x, vb.y - va.y};
        // The size before the push below is the index this event will get: with three events
        // waiting it is 3. OnPostSolve uses it to find the event again.
        begun_.emplace_back(c, static_cast<uint32_t>(events_.size()));
        begunSorted_ = false;
    }
    events_.push_back(e);
}

void PhysicsWorld::OnEnd(b2Contact* c) {
    Collider2D* a = ColliderOf(c->GetFixtureA());
    Collider2D* b = ColliderOf(c->GetFixtureB());
    if (!a || !b) return;
    Event e{};
    // An exit carries no geometry: pointCount stays 0 and the vectors stay zero, so its callback
    // sees a collision without contacts.
    e.kind = EventKind::Exit;
    e.trigger = c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor();
    e.a = a;
    e.b = b;
    events_.push_back(e);
    // The contact's memory may be reused within this step: drop it from the begun index.
    if (!begun_.empty())
        for (auto& p : begun_)
            if (p.first == c) p.first = nullptr;
    // A null in the middle breaks the ascending order that the binary searches rely on, so the
    // next lookup must sort again.
    begunSorted_ = false;
}

// Tells CollectStays that a solid contact already has an Enter in this step, so that it does not
// get a Stay as well. Sorting is put off until a lookup needs it, and pairs compare by contact
// first, so searching for (c, 0) lands on the first entry of c.
bool PhysicsWorld::BegunThisStep(b2Contact* c) {
    if (begun_.empty()) return false;
    if (!begunSorted_) {
        std::sort(begun_.begin(), begun_.end());
        begunSorted_ = true;
    }
    auto it = std::lower_bound(begun_.begin(), begun_.end(), std::make_pair(c, uint32_t{0}));
    return it != begun_.end() && it->first == c;
}

// Adds solver impulses to the Enter events recorded in this step; contacts that began earlier are
// not in begun_ and are passed over.
void PhysicsWorld::OnPostSolve(b2Contact* c, const b2ContactImpulse* imp) {
    if (begun_.empty()) return;
    if (!begunSorted_) {
        std::sort(begun_.begin(), begun_.end());
        begunSorted_ = true;
    }
    auto it = std::lower_bound(begun_.begin(), begun_.end(), std::make_pair(c, uint32_t{0}));
    for (; it != begun_.end() && it->first == c; ++it) {
        Event& e = events_[it->second];
        // Summed, not assigned, because Box2D can solve a contact again in a time-of-impact
        // sub-step: reports of 1.5 and 0.5 give 2.0.
        for (int i = 0; i < e.pointCount && i < imp->count; ++i) e.impulses[i] += imp->normalImpulses[i];
    }
}

// ---------------- the step ----------------

void PhysicsWorld::Step(float dt) {
    // Leaves before anything is touched, so queued moves and events wait for a real step.
    // PreStepBody and PollJoints divide by dt and need it above zero.
    if (dt <= 0) return;
    // No game code runs from here to the delivery: events made while syncing wait for it.
    stepping_ = true;
    if (refilterPending_) {
        refilterPending_ = false;
        RefilterAll();
    }
    PreStep(dt);
    // Only the contact index is cleared. events_ may already hold exits caused by PreStep, and
    // these go out with the step's own events in Dispatch.
    begun_.clear();
    begunSorted_ = true;
    world_->Step(dt, velocityIterations, positionIterations);
    PostStep(dt);
    // Cleared before delivery so callbacks see stepping() as false; from here dispatching_ is what
    // keeps FlushIfIdle from starting a nested delivery.
    stepping_ = false;
    Dispatch();
    DispatchJointBreaks();
}

void PhysicsWorld::PreStep(float dt) {
    // The queues in the order of the world's own lists, the order everything was always looked
    // at in: Box2D's results depend on the order bodies are placed.
    auto takeInWorldOrder = [](auto& queue, auto& out) {
        // The swap leaves an empty queue behind, and clearing movedIndex_ lets an object be queued
        // again while its batch is being handled; it is then looked at in the next step.
        out.swap(queue);
        queue.clear();
        size_t n = 0;
        for (auto* x : out)
            if (x) {
                x->movedIndex_ = -1;
                out[n++] = x;
            }
        out.resize(n);
        std::sort(out.begin(), out.end(), [](const auto* a, const auto* b) { return a->worldIndex_ < b->worldIndex_; });
    };
    // Transforms moved by game code teleport their bodies.
    takeInWorldOrder(movedBodies_, scratchBodies_);
    // Bodies go before colliders, which are placed relative to them, and both go before joints,
    // whose creation depends on where the bodies are.
    for (Rigidbody2D* rb : scratchBodies_) PreStepBody(rb, dt);
    scratchBodies_.clear();
    // Colliders: placement relative to the body, scale, mirroring, layer.
    takeInWorldOrder(movedColliders_, scratchColliders_);
    for (Collider2D* c : scratchColliders_) PreStepCollider(c);
    scratchColliders_.clear();
    // Joints waiting for a body or for their bodies to be placed; a try that fails stays in the list.
    if (!pendingJoints_.empty()) {
        // Worked through from a second vector so that AddPendingJoint can refill pendingJoints_
        // during the loop. The flags are cleared beforehand, or a failed joint would be turned
        // away as already pending and lost.
        scratchJoints_.swap(pendingJoints_);
        pendingJoints_.clear();
        for (Joint2D* j : scratchJoints_) j->inPending = false;
        for (Joint2D* j : scratchJoints_)
            if (!j->TryCreate()) AddPendingJoint(j);
        scratchJoints_.clear();
    }
    for (ConstantForce2D* f : forces_) f->Apply();
    for (Effector2D* e : effectors_) e->ApplyForces();
}

void PhysicsWorld::PreStepBody(Rigidbody2D* rb, float dt) {
    {
        Transform* t = rb->tr_;
        // A new parent can change both the depth and whether the body is nested at all, so
        // PostStep has to rebuild its order.
        if (t->parent() != rb->lastParent_) {
            rb->lastParent_ = t->parent();
            nestedDirty_ = true;
        }
        // SyncBody notes the version after each write-back, so a difference here means something
        // else has moved the transform since.
        if (rb->body_ && t->worldVersion() != rb->syncedVersion_) {
            rb->TeleportToTransform();
        }
        if (rb->hasMovePos_ || rb->hasMoveRot_) {
            b2Body* b = rb->body_;
            if (b && b->GetType() == b2_kinematicBody) {
                // Sweep there within this step so whatever is in the way is pushed.
                rb->savedVelocity_ = b->GetLinearVelocity();
                rb->savedAngular_ = b->GetAngularVelocity();
                rb->restoreVelocity_ = true;
                b2Vec2 p = b->GetPosition();
                // Distance over time: from x = 1.0 to 1.5 with dt = 0.02 gives 25 units per
                // second, which covers the 0.5 in one step.
                if (rb->hasMovePos_) b->SetLinearVelocity({(rb->movePos_.x - p.x) / dt, (rb->movePos_.y - p.y) / dt});
                if (rb->hasMoveRot_) {
                    float target = rb->moveRot_ * kDeg2Rad;
                    b->SetAngularVelocity((target - b->GetAngle()) / dt);
                }
            } else if (b) {
                // Bodies that are not kinematic are placed at the target directly. Whichever of
                // position and rotation was not asked for keeps its present value.
                b2Vec2 p = rb->hasMovePos_ ? b2Vec2(rb->movePos_.x, rb->movePos_.y) : b->GetPosition();
                float a = rb->hasMoveRot_ ? rb->moveRot_ * kDeg2Rad : b->GetAngle();
                b->SetTransform(p, a);
                b->SetAwake(true);
            }
            rb->hasMovePos_ = rb->hasMoveRot_ = false;
        }
    }
}

void PhysicsWorld::PreStepCollider(Collider2D* c) {
    const uint64_t v = c->tr_->worldVersion();
    if (v != c->seenVersion_) {
        c->seenVersion_ = v;
        // With a body of its own the collider has no rigidbody to carry it, so the transform's
        // pose is copied straight to that body.
        if (c->ownBody_) {
            Vec3 p = c->tr_->position();
            Quat q = c->tr_->rotation();
            // Recovers the angle about z from the quaternion, the inverse of what SyncBody writes:
            // z = w = 0.7071 gives atan2 = 45 degrees, doubled to 90.
            c->ownBody_->SetTransform({p.x, p.y}, 2.0f * std::atan2(q.z, q.w));
        }
        // A collider that merely travels with its body keeps the same relative placement, and its
        // fixtures are left alone. Only a real change, such as a new scale, pays for reattaching.
        if (!c->xf_.NearlyEquals(c->ComputeXf())) c->Reattach();
    }
    // The layer has its own counter because changing it does not move the transform; existing
    // contacts must be put to ShouldCollide again.
    if (c->gameObject()->layerVersion() != c->seenLayer_) {
        c->seenLayer_ = c->gameObject()->layerVersion();
        Refilter(c);
    }
}

void PhysicsWorld::SyncBody(Rigidbody2D* rb) {
    b2Body* b = rb->body_;
    const b2Vec2 p = b->GetPosition();
    const float a = b->GetAngle();
    // Exact comparison is intended: a pose that is bit for bit the same needs no write, and the
    // transform with all it carries stays untouched.
    if (p.x != rb->lastPos_.x || p.y != rb->lastPos_.y || a != rb->lastAngle_) {
        rb->lastPos_ = p;
        rb->lastAngle_ = a;
        Transform* t = rb->tr_;
        // Box2D knows nothing of depth, so the transform's own z is carried over. The half angle
        // feeds the quaternion: a turn of 90 degrees gives sin and cos of 45 degrees, 0.7071 each.
        const float z = t->position().z;
        const float h = 0.5f * a;
        // No move for this body or its colliders: their new versions are taken right below,
        // so only what else it carries (bodies below) needs a look before the next step.
        writingBack_ = rb;
        t->SetPositionAndRotation({p.x, p.y, z}, Quat(0, 0, std::sin(h), std::cos(h)));
        writingBack_ = nullptr;
    }
    // Adopts the versions the write has just produced. Without this the next PreStep would take
    // the simulated motion for a teleport by game code.
    rb->syncedVersion_ = rb->tr_->worldVersion();
    for (Collider2D* c : rb->colliders_) c->seenVersion_ = c->tr_->worldVersion();
}

// Finds the bodies that have another rigidbody somewhere above them. Depth counts every ancestor,
// with or without a body, so a parent always sorts before its descendants; the stable sort keeps
// world order among equals.
void PhysicsWorld::RebuildNestedOrder() {
    nested_.clear();
    for (Rigidbody2D* rb : rigidbodies_) {
        int depth = 0;
        bool nested = false;
        for (Transform* p = rb->tr_->parent(); p; p = p->parent()) {
            ++depth;
            if (!nested && p->gameObject()->GetComponent<Rigidbody2D>()) nested = true;
        }
        rb->depth_ = depth;
        rb->nested_ = nested;
        if (nested) nested_.push_back(rb);
    }
    std::stable_sort(nested_.begin(), nested_.end(),
                     [](const Rigidbody2D* x, const Rigidbody2D* y) { return x->depth_ < y->depth_; });
    nestedDirty_ = false;
}

void PhysicsWorld::PostStep(float dt) {
    // Has to come before both loops: the first skips bodies by nested_ and the second walks the
    // rebuilt list.
    if (nestedDirty_) RebuildNestedOrder();
    // Awake bodies only; a body under another body is written after its parents so the
    // parent's move does not drag it off its simulated place.
    // A woken city's bodies, their components and transforms are far apart in memory and
    // out of the caches after a step: ask for them a few bodies ahead, the transform once its
    // body's component has arrived.
    constexpr size_t kFar = 8, kNear = 4;
    for (size_t i = 0; i < bodies_.size(); ++i) {
        if (i + kFar < bodies_.size()) {
            if (b2Body* far = bodies_[i + kFar]) __builtin_prefetch(far);
            __builtin_prefetch(rigidbodies_[i + kFar]);
        }
        if (i + kNear < bodies_.size())
            if (Transform* t = rigidbodies_[i + kNear]->tr_) __builtin_prefetch(t);
        b2Body* b = bodies_[i];
        // Static, sleeping and disabled bodies are dropped on the b2Body alone, before their
        // component is read.
        if (!b || b->GetType() == b2_staticBody || !b->IsAwake() || !b->IsEnabled()) continue;
        Rigidbody2D* rb = rigidbodies_[i];
        if (rb->nested_) continue;
        // Undoes the sweep velocity that PreStepBody set for a kinematic move.
        if (rb->restoreVelocity_) {
            b->SetLinearVelocity(rb->savedVelocity_);
            b->SetAngularVelocity(rb->savedAngular_);
            rb->restoreVelocity_ = false;
        }
        SyncBody(rb);
    }
    // Ascending depth means each ancestor's transform is settled before a child's world pose is
    // written on top of it.
    for (Rigidbody2D* rb : nested_) {
        b2Body* b = rb->body_;
        if (!b || b->GetType() == b2_staticBody || !b->IsEnabled()) continue;
        if (rb->restoreVelocity_) {
            b->SetLinearVelocity(rb->savedVelocity_);
            b->SetAngularVelocity(rb->savedAngular_);
            rb->restoreVelocity_ = false;
        }
        if (b->IsAwake()) SyncBody(rb);
    }
    // The count lets a scene in which no collider wants stays skip the walk over all contacts.
    if (stayListeners_ > 0) CollectStays();
    PollJoints(dt);
}

void PhysicsWorld::CollectStays() {
    for (Collider2D* c : colliders_) {
        if (!c->wantsStay_ || !c->body_) continue;
        // The list belongs to the body, which may carry several colliders, so contacts of its
        // other colliders are filtered out below.
        for (b2ContactEdge* ce = c->body_->GetContactList(); ce; ce = ce->next) {
            b2Contact* k = ce->contact;
            if (!k->IsTouching() || !k->IsEnabled()) continue;
            Collider2D* a = ColliderOf(k->GetFixtureA());
            Collider2D* b = ColliderOf(k->GetFixtureB());
            if (a != c && b != c) continue;
            Collider2D* other = a == c ? b : a;
            // When both ends listen, the older one records the pair.
            if (other->wantsStay_ && other->creationId() < c->creationId()) continue;
            if (BegunThisStep(k)) continue;
            Event e{};
            e.kind = EventKind::Stay;
            e.trigger = k->GetFixtureA()->IsSensor() || k->GetFixtureB()->IsSensor();
            e.a = a;
            e.b = b;
            if (!e.trigger) {
                b2WorldManifold wm;
                k->GetWorldManifold(&wm);
                e.pointCount = std::min(k->GetManifold()->pointCount, Collision2D::kMaxContacts);
                e.normal = {wm.normal.x, wm.normal.y};
                for (int i = 0; i < e.pointCount; ++i) {
                    e.points[i] = {wm.points[i].x, wm.points[i].y};
                    // Read from the manifold, where the solver has left its result; OnPostSolve
                    // fills impulses for Enter events only.
                    e.impulses[i] = k->GetManifold()->points[i].normalImpulse;
                }
                b2Vec2 at = e.pointCount > 0 ? wm.points[0] : k->GetFixtureB()->GetBody()->GetWorldCenter();
                b2Vec2 va = k->GetFixtureA()->GetBody()->GetLinearVelocityFromWorldPoint(at);
                b2Vec2 vb = k->GetFixtureB()->GetBody()->GetLinearVelocityFromWorldPoint(at);
                e.relativeVelocity = {vb.x - va.x, vb.y - va.y};
            }
            events_.push_back(e);
        }
    }
}

void PhysicsWorld::PollJoints(float dt) {
    if (breakable_.empty()) return;
    // Box2D turns the joint's impulse into a force by multiplying with 1/dt: at dt = 0.02 an
    // impulse of 4 counts as a force of 200, which snaps a joint whose breakForce is 150.
    const float inv = 1.0f / dt;
    // Thousands of welds, each a component and a Box2D joint apart in memory: ask for both a
    // few joints ahead (the joint's address once its component has arrived).
    constexpr size_t kFar = 16, kNear = 8;
    for (size_t i = 0; i < breakable_.size();) {
        if (i + kFar < breakable_.size()) __builtin_prefetch(breakable_[i + kFar]);
        if (i + kNear < breakable_.size())
            if (b2Joint* ahead = breakable_[i + kNear]->b2joint()) __builtin_prefetch(ahead);
        Joint2D* j = breakable_[i];
        b2Joint* bj = j->b2joint();
        bool snap = false;
        // An entry without a Box2D joint at the moment cannot snap and stays in the list.
        if (bj) {
            const float force = bj->GetReactionForce(inv).Length();
            const float torque = std::fabs(bj->GetReactionTorque(inv));
            snap = force > j->breakForce() || torque > j->breakTorque();
        }
        if (!snap) {
            ++i;
            continue;
        }
        // The last joint moves into slot i and i does not advance, so the moved one is tested next
        // instead of being skipped.
        breakable_[i] = breakable_.back();
        breakable_.pop_back();
        j->inBreakable = false;
        j->MarkBroken();
        j->DestroyB2Joint();
        // Kept as a handle because contact callbacks run before the break is announced and may
        // destroy the component.
        broken_.emplace_back(j);
    }
}

// ---------------- delivery ----------------

void PhysicsWorld::FlushIfIdle() {
    // During a step or a delivery the events simply wait; the Dispatch that follows or is already
    // running takes them.
    if (stepping_ || dispatching_ || events_.empty()) return;
    Dispatch();
}

void PhysicsWorld::Dispatch() {
    if (dispatching_ || events_.empty()) return;
    dispatching_ = true;
    // Callbacks may add events (a disabled collider's exits): the loop takes them too.
    for (size_t i = 0; i < events_.size() && i < kMaxEventsPerDispatch; ++i) {
        // A copy, since a callback may add an event and make the vector move its storage.
        const Event e = events_[i];
        Collider2D* a = e.a.get();
        Collider2D* b = e.b.get();
        if (!a || !b) continue;  // a side destroyed meanwhile: nothing to tell
        // An enter or stay whose collider has left the world since is stale.
        if (e.kind != EventKind::Exit && (!a->inWorld() || !b->inWorld())) continue;
        Deliver(e, true);
        // Everything is checked again because the first side's callbacks may have destroyed or
        // disabled either collider.
        if (!e.a.get() || !e.b.get()) continue;
        if (e.kind != EventKind::Exit && (!a->inWorld() || !b->inWorld())) continue;
        Deliver(e, false);
    }
    events_.clear();
    // Its entries are indices into events_, so they lose their meaning as soon as that is cleared.
    begun_.clear();
    begunSorted_ = true;
    dispatching_ = false;
}

void PhysicsWorld::Deliver(const Event& e, bool sideA) {
    Collider2D* self = sideA ? e.a.get() : e.b.get();
    Collider2D* other = sideA ? e.b.get() : e.a.get();
    GameObject* go = self->gameObject();
    Rigidbody2D* selfRb = self->attachedRigidbody();
    // A collider on a child object reports to that object and also to the one holding its
    // rigidbody; when they are the same object it is told once.
    GameObject* receivers[2] = {go, (selfRb && selfRb->gameObject() != go) ? selfRb->gameObject() : nullptr};

    Collision2D col;
    if (!e.trigger) {
        col.collider = other;
        col.otherCollider = self;
        col.rigidbody = other->attachedRigidbody();
        col.otherRigidbody = selfRb;
        col.gameObject = other->gameObject();
        col.transform = other->transform();
        // Each side sees the event from its own end. For a stored normal of (1, 0), A receives
        // (-1, 0) and B receives (1, 0), pointing from the other collider toward the receiver; the
        // relative velocity is likewise other minus self.
        const float s = sideA ? 1.0f : -1.0f;  // events store B relative to A, normal A -> B
        col.relativeVelocity = e.relativeVelocity * s;
        col.contactCount = e.pointCount;
        for (int i = 0; i < e.pointCount; ++i) {
            ContactPoint2D& p = col.contacts[static_cast<size_t>(i)];
            p.point = e.points[i];
            p.normal = e.normal * -s;
            p.normalImpulse = e.impulses[i];
            p.relativeVelocity = col.relativeVelocity;
            p.collider = other;
            p.otherCollider = self;
        }
    }
    // A component whose type has neither this event's callback nor a say on stays would only
    // run the empty defaults: it is passed over.
    uint8_t heard = Component::kStayWish;
    switch (e.kind) {
        case EventKind::Enter: heard |= e.trigger ? Component::kTriggerEnter : Component::kCollisionEnter; break;
        case EventKind::Stay: heard |= e.trigger ? Component::kTriggerStay : Component::kCollisionStay; break;
        case EventKind::Exit: heard |= e.trigger ? Component::kTriggerExit : Component::kCollisionExit; break;
    }
    Handle<Collider2D> otherH(other);
    Handle<Collider2D> selfH(self);
    bool anyStay = false;
    for (GameObject* r : receivers) {
        if (!r || !r->activeInHierarchy()) continue;
        Handle<GameObject> rh(r);
        const auto& comps = r->components();
        // Walked by index, as a callback may add components and move the vector's storage. The
        // handles are tested before each component because an earlier callback may have destroyed
        // the receiver or the other collider.
        for (size_t i = 0; i < comps.size(); ++i) {
            if (!rh || !otherH) return;
            Component* c = comps[i].get();
            if (!(c->contactCallbacks() & heard)) continue;
            if (!c->isActiveAndEnabled()) continue;
            const bool wantsStay = c->wantsStayCallbacks();
            anyStay = anyStay || wantsStay;
            if (e.kind == EventKind::Stay && !wantsStay) continue;
            if (e.trigger) {
                switch (e.kind) {
                    case EventKind::Enter: c->OnTriggerEnter2D(other); break;
                    case EventKind::Stay: c->OnTriggerStay2D(other); break;
                    case EventKind::Exit: c->OnTriggerExit2D(other); break;
                }
            } else {
                switch (e.kind) {
                    case EventKind::Enter: c->OnCollisionEnter2D(col); break;
                    case EventKind::Stay: c->OnCollisionStay2D(col); break;
                    case EventKind::Exit: c->OnCollisionExit2D(col); break;
                }
            }
        }
    }
    // Stays are gathered only for colliders whose objects want them; a contact's start is
    // the moment to learn that (components may have been added since the collider was made).
    if (e.kind == EventKind::Enter && anyStay && selfH && !selfH->wantsStay_ && selfH->inWorld()) {
        // The flag makes each collider count once in stayListeners_, however many contacts it
        // starts; from the next PostStep on, CollectStays includes it.
        selfH->wantsStay_ = true;
        ++stayListeners_;
    }
}

void PhysicsWorld::DispatchJointBreaks() {
    if (broken_.empty()) return;
    // Taken into a local list so that the loop does not run over a member that could change under
    // it; clear then gives the moved-from vector a known empty state.
    auto broken = std::move(broken_);
    broken_.clear();
    for (auto& h : broken) {
        Joint2D* j = h.get();
        if (!j) continue;
        GameObject* go = j->gameObject();
        // On an inactive object no callback runs, but the broken joint is still destroyed below.
        if (go->activeInHierarchy()) {
            Handle<GameObject> gh(go);
            const auto& comps = go->components();
            for (size_t i = 0; i < comps.size() && gh && h; ++i) {
                Component* c = comps[i].get();
                if ((c->contactCallbacks() & Component::kJointBreak) && c->isActiveAndEnabled()) c->OnJointBreak2D(j);
            }
        }
        // Destroyed only after the callbacks, which receive the joint and may read it. The handle
        // is asked again because one of them may have destroyed it already.
        if (Joint2D* still = h.get()) {
            if (Scene* s = still->gameObject()->scene()) s->Destroy(still);
        }
    }
}

}  // namespace eng
