#pragma once
// The scene's one Box2D world. Each fixed step it pushes game-side changes into Box2D (moved
// transforms, rescaled or re-layered colliders, pending joints, constant forces, effectors),
// steps, writes awake bodies back to their transforms, polls breakable joints and then
// delivers the contact, trigger and joint-break callbacks it buffered. No game code runs while
// Box2D is stepping, so callbacks may create, destroy, re-parent and switch bodies freely.
#include <box2d/box2d.h>

#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics/collision2d.hpp"

namespace eng {

class Rigidbody2D;
class Collider2D;
class Joint2D;
class ConstantForce2D;
class Effector2D;

class PhysicsWorld final : public SceneSystem {
public:
    static constexpr int kDefaultVelocityIterations = 8;
    static constexpr int kDefaultPositionIterations = 3;
    static constexpr float kDefaultGravityY = -9.81f;
    // Runaway guard for callbacks that keep producing events for each other.
    static constexpr size_t kMaxEventsPerDispatch = 1u << 20;

    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The world of Scene::Current(), added on first use.
    static PhysicsWorld& Get();
    // The world of the scene the component lives in.
    static PhysicsWorld& For(const Component* c);

    b2World& world() { return *world_; }
    // A static body at the origin: joints with no connected body hold to it.
    b2Body* groundBody() const { return ground_; }
    bool stepping() const { return stepping_; }

    int velocityIterations = kDefaultVelocityIterations;
    int positionIterations = kDefaultPositionIterations;

    // One physics step: sync in, Box2D step, sync out, break joints, callbacks.
    void Step(float dt);
    void OnFixedStep(float dt) override { Step(dt); }

    // Per-collider exceptions to the layer matrix.
    void IgnoreCollision(Collider2D* a, Collider2D* b, bool ignore);
    bool GetIgnoreCollision(const Collider2D* a, const Collider2D* b) const;
    // Makes Box2D re-ask the filter for every fixture (after a matrix change).
    void RefilterAll();
    // The same, once, before the next step: Box2D only reads filters while stepping, and a
    // burst of matrix changes (a cage's rules) would otherwise queue every fixture many times.
    void RefilterAllBeforeStep() { refilterPending_ = true; }
    // Re-ask the filter for one collider's fixtures.
    void Refilter(Collider2D* c);

    // Delivers events produced outside a step (exit events of a disabled or destroyed
    // collider) right away, unless a delivery is already running (it picks them up).
    void FlushIfIdle();

    // ---- registry used by the components ----
    void Add(Rigidbody2D* rb);
    void Remove(Rigidbody2D* rb);
    void Add(Collider2D* c);
    void Remove(Collider2D* c);
    void AddPendingJoint(Joint2D* j);
    void RemoveJoint(Joint2D* j);  // from every list
    void AddBreakable(Joint2D* j);
    void Add(ConstantForce2D* f);
    void Remove(ConstantForce2D* f);
    void Add(Effector2D* e);
    void Remove(Effector2D* e);
    void MarkHierarchyDirty() { nestedDirty_ = true; }
    // A body or collider whose transform, layer or pending move changed: looked at before the
    // next step (the rest, a sleeping city, is not).
    void QueueMoved(Rigidbody2D* rb);
    void QueueMoved(Collider2D* c);
    // The body whose simulated pose is being written to its transform: that write is no move
    // for it or its colliders (bodies below it still learn of it).
    const Rigidbody2D* writingBack() const { return writingBack_; }
    void StayListenerChanged(int delta) { stayListeners_ += delta; }

    const std::vector<Collider2D*>& colliders() const { return colliders_; }
    size_t bodyCount() const { return static_cast<size_t>(world_->GetBodyCount()); }

    // Creates a joint and tags it with its component (null for internal ones).
    b2Joint* CreateJoint(const b2JointDef& def, Joint2D* owner);
    void DestroyJoint(b2Joint* j);

private:
    enum class EventKind : uint8_t { Enter, Stay, Exit };
    struct Event {
        EventKind kind;
        bool trigger;
        Handle<Collider2D> a, b;  // fixture A's and B's colliders
        Vec2 normal{};            // from A toward B
        Vec2 relativeVelocity{};  // velocity of B relative to A
        int pointCount = 0;
        Vec2 points[Collision2D::kMaxContacts]{};
        float impulses[Collision2D::kMaxContacts]{};
    };

    class Listener;
    class Filter;
    class Goodbye;

    void PreStep(float dt);
    void PostStep(float dt);
    void SyncBody(Rigidbody2D* rb);
    void Unqueue(Rigidbody2D* rb);
    void Unqueue(Collider2D* c);
    void PreStepBody(Rigidbody2D* rb, float dt);
    void PreStepCollider(Collider2D* c);
    void RebuildNestedOrder();
    void CollectStays();
    void PollJoints(float dt);
    void Dispatch();
    void DispatchJointBreaks();
    void Deliver(const Event& e, bool sideA);
    void OnBegin(b2Contact* c);
    void OnEnd(b2Contact* c);
    void OnPostSolve(b2Contact* c, const b2ContactImpulse* imp);
    bool ShouldCollide(b2Fixture* fa, b2Fixture* fb) const;
    bool BegunThisStep(b2Contact* c);

    std::unique_ptr<b2World> world_;
    std::unique_ptr<Listener> listener_;
    std::unique_ptr<Filter> filter_;
    std::unique_ptr<Goodbye> goodbye_;
    b2Body* ground_ = nullptr;
    bool stepping_ = false;
    bool refilterPending_ = false;
    bool dispatching_ = false;
    const Rigidbody2D* writingBack_ = nullptr;

    std::vector<Rigidbody2D*> rigidbodies_;
    // Each one's Box2D body, side by side: after a step only the awake ones are read further,
    // and a sleeping city should cost one flag test a body.
    std::vector<b2Body*> bodies_;
    std::vector<Rigidbody2D*> nested_;  // bodies under another body, parents first
    bool nestedDirty_ = false;
    std::vector<Collider2D*> colliders_;
    std::vector<Rigidbody2D*> movedBodies_, scratchBodies_;
    std::vector<Collider2D*> movedColliders_, scratchColliders_;
    std::vector<Joint2D*> pendingJoints_;
    std::vector<Joint2D*> breakable_;
    std::vector<ConstantForce2D*> forces_;
    std::vector<Effector2D*> effectors_;
    int stayListeners_ = 0;

    std::vector<Event> events_;
    std::vector<std::pair<b2Contact*, uint32_t>> begun_;  // contact -> event index, this step
    bool begunSorted_ = true;
    std::vector<Handle<Joint2D>> broken_;
    std::vector<Joint2D*> scratchJoints_;
    std::set<std::pair<uint64_t, uint64_t>> ignoredPairs_;
};

}  // namespace eng
