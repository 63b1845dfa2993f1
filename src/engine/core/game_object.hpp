#pragma once
// Scene objects: a GameObject carries a name, tag, layer, an active flag, a Transform and a
// list of components. Behaviour lives in components with creation, enable, start, update,
// physics-step, disable and destroy callbacks.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/core/routine.hpp"

namespace eng {

class GameObject;
class Transform;
class Scene;
class Collider2D;
class Rigidbody2D;
class Joint2D;
struct Collision2D;

class Component : public Object {
public:
    Component() = default;
    Component(const Component& o);
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    // Kept here, not read through the object: drawing asks it of thousands of sprites a frame.
    Transform* transform() const { return transform_; }
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view t) const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool e);
    // True between OnEnable and OnDisable: the object is active in the hierarchy and this
    // component is enabled.
    bool isActiveAndEnabled() const { return live_; }
    // Set while it is being destroyed; the component searches skip it from then on.
    bool isDestroyPending() const { return destroyPending_; }

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;

    // Routines owned by this component. They stop when it is disabled or destroyed.
    RoutineHandle StartRoutine(Routine r);
    void StopRoutine(RoutineHandle& h);
    void StopRoutine(const RoutineHandle& h);
    void StopAllRoutines();

    // A deep copy for Instantiate(object). Components that cannot be copied return null (the
    // copy then lacks them and a warning is logged).
    virtual std::unique_ptr<Component> Clone() const { return nullptr; }
    // Called on each copied component after the whole tree is copied; map resolves an object
    // of the original tree to its copy (null when outside the copied tree).
    virtual void OnCloned(const class CloneMap& map) { (void)map; }

    // ---- callbacks ----
    virtual void Awake() {}          // once, at the first activation in the hierarchy
    virtual void OnEnable() {}       // each time it becomes active and enabled
    virtual void Start() {}          // once, before the first update, after the batch's Awakes
    virtual void Update() {}         // every frame
    virtual void FixedUpdate() {}    // every physics step
    virtual void LateUpdate() {}     // every frame, after all updates
    virtual void OnDisable() {}      // each time it stops being active and enabled
    virtual void OnDestroy() {}      // when destroyed, if it was ever created
    virtual void OnApplicationQuit() {}
    virtual void OnCollisionEnter2D(const Collision2D& c) { (void)c; }
    virtual void OnCollisionStay2D(const Collision2D& c) { (void)c; }
    virtual void OnCollisionExit2D(const Collision2D& c) { (void)c; }
    virtual void OnTriggerEnter2D(Collider2D* other) { (void)other; }
    virtual void OnTriggerStay2D(Collider2D* other) { (void)other; }
    virtual void OnTriggerExit2D(Collider2D* other) { (void)other; }
    virtual void OnJointBreak2D(Joint2D* joint) { (void)joint; }
    // Set by components that need the stay callbacks (they cost a call per contact per step).
    virtual bool wantsStayCallbacks() const { return false; }

    // The per-frame callbacks a component's type overrides. A city holds tens of thousands of
    // components and most have none: the scene calls each callback only on those that do.
    enum FramePhase : uint8_t { kFixedPhase = 0, kUpdatePhase = 1, kLatePhase = 2, kPhaseCount = 3 };
    static constexpr uint8_t kAllPhases = 0b111;
    template <class T> static constexpr uint8_t PhasesOf();
    uint8_t framePhases() const { return phases_; }

    // The same for the contact and joint-break callbacks: an event skips the components whose
    // type has neither its callback nor its own say on stays (a block's transform, sprite,
    // body and collider hear every impact of a falling city otherwise).
    enum ContactCallback : uint8_t {
        kCollisionEnter = 1u << 0,
        kCollisionStay = 1u << 1,
        kCollisionExit = 1u << 2,
        kTriggerEnter = 1u << 3,
        kTriggerStay = 1u << 4,
        kTriggerExit = 1u << 5,
        kStayWish = 1u << 6,  // overrides wantsStayCallbacks
        kJointBreak = 1u << 7,
    };
    static constexpr uint8_t kAllContactCallbacks = 0xff;
    template <class T> static constexpr uint8_t ContactCallbacksOf();
    uint8_t contactCallbacks() const { return contacts_; }

private:
    friend class GameObject;
    friend class Scene;
    GameObject* gameObject_ = nullptr;
    Transform* transform_ = nullptr;  // gameObject_'s, set with it
    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false;
    bool started_ = false;
    bool destroyPending_ = false;
    bool startQueued_ = false;
    // Set when a routine of this component starts; cleared once they have all been stopped.
    bool ownsRoutines_ = false;
    // Unknown types (made outside AddComponent) get every callback, as before.
    uint8_t phases_ = kAllPhases;
    uint8_t contacts_ = kAllContactCallbacks;
    int32_t liveIndex_ = -1;
    int32_t phaseIndex_[kPhaseCount] = {-1, -1, -1};
};

namespace detail {
// Whether T's member named by the probe is still the one Component declares. A member that
// cannot be named from here (hidden, overloaded) counts as overridden: the callback is kept.
template <class T> auto FixedOf(int) -> std::bool_constant<std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>>;
template <class T> std::false_type FixedOf(...);
template <class T> auto UpdateOf(int) -> std::bool_constant<std::is_same_v<decltype(&T::Update), void (Component::*)()>>;
template <class T> std::false_type UpdateOf(...);
template <class T> auto LateOf(int) -> std::bool_constant<std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>>;
template <class T> std::false_type LateOf(...);

#define ENG_CONTACT_PROBE(Name, Member, Signature)                                                                \
    template <class T> auto Name(int) -> std::bool_constant<std::is_same_v<decltype(&T::Member), Signature>>; \
    template <class T> std::false_type Name(...);
ENG_CONTACT_PROBE(CollisionEnterOf, OnCollisionEnter2D, void (Component::*)(const Collision2D&))
ENG_CONTACT_PROBE(CollisionStayOf, OnCollisionStay2D, void (Component::*)(const Collision2D&))
ENG_CONTACT_PROBE(CollisionExitOf, OnCollisionExit2D, void (Component::*)(const Collision2D&))
ENG_CONTACT_PROBE(TriggerEnterOf, OnTriggerEnter2D, void (Component::*)(Collider2D*))
ENG_CONTACT_PROBE(TriggerStayOf, OnTriggerStay2D, void (Component::*)(Collider2D*))
ENG_CONTACT_PROBE(TriggerExitOf, OnTriggerExit2D, void (Component::*)(Collider2D*))
ENG_CONTACT_PROBE(StayWishOf, wantsStayCallbacks, bool (Component::*)() const)
ENG_CONTACT_PROBE(JointBreakOf, OnJointBreak2D, void (Component::*)(Joint2D*))
#undef ENG_CONTACT_PROBE
}  // namespace detail

template <class T>
constexpr uint8_t Component::PhasesOf() {
    uint8_t m = 0;
    if (!decltype(detail::FixedOf<T>(0))::value) m |= 1u << kFixedPhase;
    if (!decltype(detail::UpdateOf<T>(0))::value) m |= 1u << kUpdatePhase;
    if (!decltype(detail::LateOf<T>(0))::value) m |= 1u << kLatePhase;
    return m;
}

template <class T>
constexpr uint8_t Component::ContactCallbacksOf() {
    uint8_t m = 0;
    if (!decltype(detail::CollisionEnterOf<T>(0))::value) m |= kCollisionEnter;
    if (!decltype(detail::CollisionStayOf<T>(0))::value) m |= kCollisionStay;
    if (!decltype(detail::CollisionExitOf<T>(0))::value) m |= kCollisionExit;
    if (!decltype(detail::TriggerEnterOf<T>(0))::value) m |= kTriggerEnter;
    if (!decltype(detail::TriggerStayOf<T>(0))::value) m |= kTriggerStay;
    if (!decltype(detail::TriggerExitOf<T>(0))::value) m |= kTriggerExit;
    if (!decltype(detail::StayWishOf<T>(0))::value) m |= kStayWish;
    if (!decltype(detail::JointBreakOf<T>(0))::value) m |= kJointBreak;
    return m;
}

// Opt-in copy support: `class Foo : public Cloneable<Foo> { ... }` copies by copy constructor.
template <class Derived, class Base = Component>
class Cloneable : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

enum class Space { Self, World };

// Told when a transform's world placement may have changed: its own move, an ancestor's, a new
// parent, or its object's layer. Physics bodies and colliders keep their Box2D twins in step
// this way, so a still city is not polled every step.
class MoveWatcher {
public:
    MoveWatcher() = default;
    MoveWatcher(const MoveWatcher&) {}  // a copy watches nothing until it is placed
    MoveWatcher& operator=(const MoveWatcher&) { return *this; }
    virtual void OnWatchedMove() = 0;

protected:
    ~MoveWatcher();
    void WatchMoves(Transform* t);
    void StopWatchingMoves();

private:
    friend class Transform;
    friend class GameObject;
    Transform* watched_ = nullptr;
    MoveWatcher* nextWatcher_ = nullptr;
};

class Transform final : public Component {
public:
    Vec3 localPosition() const { return localPos_; }
    void setLocalPosition(Vec3 p);
    Quat localRotation() const { return localRot_; }
    void setLocalRotation(Quat q);
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s);
    Vec3 localEulerAngles() const { return localRot_.eulerAngles(); }
    void setLocalEulerAngles(Vec3 e) { setLocalRotation(Quat::Euler(e)); }

    Vec3 position() const;
    void setPosition(Vec3 p);
    Quat rotation() const;
    void setRotation(Quat q);
    Vec3 eulerAngles() const { return rotation().eulerAngles(); }
    void setEulerAngles(Vec3 e) { setRotation(Quat::Euler(e)); }
    void SetPositionAndRotation(Vec3 p, Quat q);
    // World scale ignoring skew, as the phone engine reports it.
    Vec3 lossyScale() const;

    Vec3 up() const { return rotation() * Vec3{0, 1, 0}; }
    Vec3 right() const { return rotation() * Vec3{1, 0, 0}; }
    Vec3 forward() const { return rotation() * Vec3{0, 0, 1}; }
    void setUp(Vec3 dir);
    void setRight(Vec3 dir);

    Vec3 TransformPoint(Vec3 p) const { return localToWorld().MultiplyPoint(p); }
    Vec3 InverseTransformPoint(Vec3 p) const { return worldToLocal().MultiplyPoint(p); }
    Vec3 TransformVector(Vec3 v) const { return localToWorld().MultiplyVector(v); }
    Vec3 InverseTransformVector(Vec3 v) const { return worldToLocal().MultiplyVector(v); }
    Vec3 TransformDirection(Vec3 d) const { return rotation() * d; }
    Vec3 InverseTransformDirection(Vec3 d) const { return Quat::Inverse(rotation()) * d; }
    void Translate(Vec3 d, Space space = Space::Self);
    void Rotate(Vec3 eulers, Space space = Space::Self);
    void RotateAround(Vec3 point, Vec3 axis, float degrees);

    const Affine& localToWorld() const;
    const Affine& worldToLocal() const;

    Transform* parent() const { return parent_; }
    Transform* root() const;
    // Keeps the world placement when worldPositionStays, else the local one.
    void SetParent(Transform* p, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int i) const;
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int i);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    bool IsChildOf(const Transform* p) const;
    // Direct child by name, or a path of names "a/b/c".
    Transform* Find(std::string_view path) const;

    // Changes whenever this transform's world placement may have changed (its own or an
    // ancestor's). Physics bodies compare it to notice moves made by game code.
    uint64_t worldVersion() const {
        localToWorld();
        return stamp_;
    }

    // Asks the memory system for what reading the world placement touches, for loops over
    // thousands of objects that will read it a few iterations later (drawing a city).
    void PrefetchPlacement() const {
        __builtin_prefetch(&stamp_);
        __builtin_prefetch(&world_);
    }

    // Layout (the UI's rects) marks the transforms it places. A local move of a marked one is
    // counted, so a layout pass can tell that nothing it placed has been moved since its last.
    void MarkLaidOut() { laidOut_ = true; }
    static uint64_t laidOutMoves() { return laidOutMoves_; }

    ~Transform() override;

private:
    friend class GameObject;
    friend class Scene;
    friend class MoveWatcher;
    void LocalPositionWritten() {
        if (laidOut_) ++laidOutMoves_;
    }
    static inline uint64_t laidOutMoves_ = 1;
    void Invalidate();
    void NotifyWatchers() const;
    void AddWatchedBelow(int n);
    void LeaveParentsUpToDateList();

    Vec3 localPos_{};
    Quat localRot_{};
    Vec3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    // The world placement is worked out when asked for and kept until a move. A move marks
    // only what was worked out since the last one: each transform lists its children whose
    // placement is up to date, and a marked child's whole subtree is marked already. An awake
    // body with a dozen parts below it, one of them drawn, so costs two marks a step.
    mutable Affine world_{};
    mutable Affine inverse_{};
    mutable Quat worldRot_{};
    mutable uint64_t stamp_ = 0;  // when world_ was last worked out
    mutable bool dirty_ = true;
    mutable bool inverseDirty_ = true;
    mutable bool listedInParent_ = false;  // in the parent's list below (it may have moved since)
    mutable std::vector<Transform*> upToDateChildren_;
    MoveWatcher* watchers_ = nullptr;
    int32_t watchedBelow_ = 0;  // watchers here and in the subtree: moves walk only toward them
    bool laidOut_ = false;
};

namespace detail {
// dynamic_cast<T*>(c), remembered by c's own type: the cast walks the class tree comparing type
// names, and the game looks components up thousands of times a frame (a city's wake-up alone
// tens of thousands). The T part sits at the same offset in every object of one type, so one
// cast per type and T gives every later answer. Each thread keeps its own small table, a slot
// per type address (a clash only costs the cast again).
template <class T>
T* CastComponent(Component* c) {
    if constexpr (std::is_base_of_v<T, Component>) {
        return c;
    } else {
        struct Seen {
            const std::type_info* type;
            std::intptr_t offset;
        };
        static constexpr std::intptr_t kNotT = INTPTR_MIN;
        static thread_local Seen seen[64];
        const std::type_info* type = &typeid(*c);
        Seen& slot = seen[(reinterpret_cast<std::uintptr_t>(type) >> 4) & 63];
        if (slot.type != type) {
            T* t = dynamic_cast<T*>(c);
            slot.offset = t ? reinterpret_cast<std::intptr_t>(t) - reinterpret_cast<std::intptr_t>(c) : kNotT;
            slot.type = type;
            return t;
        }
        return slot.offset == kNotT ? nullptr
                                    : reinterpret_cast<T*>(reinterpret_cast<std::intptr_t>(c) + slot.offset);
    }
}
}  // namespace detail

class GameObject final : public Object {
public:
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject() override;

    // Creates an object in the current scene (under parent when given).
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    // The first active object with this name or path anywhere in the scene.
    static GameObject* Find(std::string_view nameOrPath);

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string t) { tag_ = std::move(t); }
    bool CompareTag(std::string_view t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void setLayer(int l);
    uint32_t layerVersion() const { return layerVersion_; }

    Transform& transform() { return *transform_; }
    const Transform& transform() const { return *transform_; }
    Transform* transformPtr() const { return transform_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // True while this object's components wake because the object itself has just become
    // active: nothing below it can be live yet (its children wake after it).
    bool justActivated() const { return justActivated_; }
    void SetActive(bool a);
    bool isDestroyPending() const { return destroyPending_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        static_cast<Component*>(raw)->phases_ = Component::PhasesOf<T>();
        static_cast<Component*>(raw)->contacts_ = Component::ContactCallbacksOf<T>();
        AttachComponent(std::move(c));
        return raw;
    }
    Component* AttachComponent(std::unique_ptr<Component> c);

    template <class T> T* GetComponent() const {
        for (auto& c : components_)
            if (!c->destroyPending_)
                if (auto* t = detail::CastComponent<T>(c.get())) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (!c->destroyPending_)
                if (auto* t = detail::CastComponent<T>(c.get())) out.push_back(t);
        return out;
    }
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // First node called name, breadth first, this node included; inactive nodes only when asked.
    GameObject* FindChild(std::string_view name, bool includeInactive = false);
    std::vector<GameObject*> FindChildren(std::string_view name, bool includeInactive = false);

    // Kept across scene loads (a root only, like the engine we port from).
    void DontDestroyOnLoad();
    bool dontDestroyOnLoad() const { return dontDestroy_; }
    Scene* scene() const { return scene_; }

    // Changes whenever any object gains or loses a child or a component, or has its children
    // reordered. Caches of what a tree holds (the UI layout's lists of child rects) compare it
    // to know they still hold.
    static uint64_t structureVersion() { return structureVersion_; }

private:
    friend class Scene;
    friend class Transform;
    friend class Component;
    explicit GameObject(std::string name);
    static void StructureChanged() { ++structureVersion_; }
    static inline uint64_t structureVersion_ = 1;
    template <class F> void VisitDepthFirst(F&& f, bool includeInactive) const;

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    uint32_t layerVersion_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool justActivated_ = false;
    bool destroyPending_ = false;
    bool dontDestroy_ = false;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    Scene* scene_ = nullptr;
    size_t sceneIndex_ = 0;
};

class CloneMap {
public:
    GameObject* Map(const GameObject* original) const;
    Component* Map(const Component* original) const;
    template <class T> T* MapAs(const T* original) const {
        if constexpr (std::is_base_of_v<GameObject, T>) return Map(original);
        else return dynamic_cast<T*>(Map(static_cast<const Component*>(original)));
    }
    template <class T> Handle<T> MapHandle(const Handle<T>& h) const {
        T* o = h.get();
        if (!o) return {};
        T* m = MapAs<T>(o);
        return m ? Handle<T>(m) : h;  // outside the copied tree: keep pointing at the original
    }
    std::vector<std::pair<const GameObject*, GameObject*>> objects;
    std::vector<std::pair<const Component*, Component*>> components;
};

// ---- template definitions ----

template <class F>
void GameObject::VisitDepthFirst(F&& f, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    if (!f(const_cast<GameObject*>(this))) return;
    for (Transform* ch : transform_->children_) ch->gameObject()->VisitDepthFirst(f, includeInactive);
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    VisitDepthFirst(
        [&](GameObject* go) {
            if (found) return false;
            found = go->GetComponent<T>();
            return !found;
        },
        includeInactive);
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    VisitDepthFirst(
        [&](GameObject* go) {
            for (auto& c : go->components_)
                if (!c->destroyPending_)
                    if (auto* t = detail::CastComponent<T>(c.get())) out.push_back(t);
            return true;
        },
        includeInactive);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* t = transform_; t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<T>()) return c;
    return nullptr;
}

template <class T> T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool inc) const {
    return gameObject_->GetComponentInChildren<T>(inc);
}
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool inc) const {
    return gameObject_->GetComponentsInChildren<T>(inc);
}
template <class T> T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}

}  // namespace eng
