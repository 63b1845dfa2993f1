/*
 * Implements the objects of the scene tree: identities that reveal a destroyed object, components
 * that pass requests on to their scene, and transforms whose world matrices are computed on
 * demand. Transform setters write local values and call Invalidate, which marks the subtree stale
 * and notifies watchers; getters go through localToWorld, which refreshes the parents first.
 * Parent links, child lists, up-to-date lists and watcher counts describe the same tree, so
 * SetParent has to change them together and in order.
 */
#include "engine/core/game_object.hpp"

#include <algorithm>
#include <deque>

#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"

namespace eng {

// ---------------- Object registry ----------------
namespace {
struct Registry {
    std::vector<uint32_t> gens;   // generation per slot; odd = live
    std::vector<uint32_t> free;
    size_t live = 0;
};
// Built on first use, so an Object created during static initialisation still finds a registry.
Registry& R() {
    static Registry r;
    return r;
}
}  // namespace

Object::Object() {
    auto& r = R();
    if (!r.free.empty()) {
        slot_ = r.free.back();
        r.free.pop_back();
    } else {
        slot_ = static_cast<uint32_t>(r.gens.size());
        r.gens.push_back(0);
        if (slot_ == 0) {  // slot 0 is never handed out so a zero handle is always empty
            r.gens.push_back(0);
            slot_ = 1;
        }
    }
    // Goes from even to odd, which means live. Slot 1 starts at 1, drops to 2 on destruction and
    // returns as 3, so an old handle holding generation 1 no longer matches.
    gen_ = ++r.gens[slot_];
    r.live++;
}

// A copy takes its own slot and generation; sharing them would free the slot twice.
Object::Object(const Object&) : Object() {}

Object::~Object() {
    auto& r = R();
    r.gens[slot_]++;
    r.free.push_back(slot_);
    r.live--;
}

bool Object::IsAlive(uint32_t slot, uint32_t gen) {
    auto& r = R();
    return slot != 0 && slot < r.gens.size() && r.gens[slot] == gen;
}

size_t Object::LiveCount() { return R().live; }

// ---------------- Component ----------------

// A copy is of the same type, so it overrides the same callbacks.
Component::Component(const Component& o) : Object(o), enabled_(o.enabled_), phases_(o.phases_), contacts_(o.contacts_) {}

Component::~Component() = default;

// Needs an owner: gameObject_ is set by AttachComponent, so a component cannot ask for its name or
// tag in its constructor.
const std::string& Component::name() const { return gameObject_->name(); }
const std::string& Component::tag() const { return gameObject_->tag(); }
bool Component::CompareTag(std::string_view t) const { return gameObject_->CompareTag(t); }

void Component::setEnabled(bool e) {
    // The scene hears only of real changes. Before attachment the flag is merely stored.
    if (enabled_ == e) return;
    enabled_ = e;
    if (gameObject_ && gameObject_->scene_) gameObject_->scene_->ComponentEnabledChanged(this);
}

RoutineHandle Component::StartRoutine(Routine r) {
    if (!live_) {
        Log::Warning("Routine couldn't be started because the object '" +
                     (gameObject_ ? gameObject_->name() : std::string("?")) + "' is inactive");
        return {};
    }
    // Uses gameObject_ and scene_ unchecked, so live_ may be true only for a component attached
    // within a scene.
    return gameObject_->scene_->StartRoutine(this, std::move(r));
}

void Component::StopRoutine(RoutineHandle& h) {
    if (h.id && gameObject_ && gameObject_->scene_) gameObject_->scene_->StopRoutine(h.id);
    // Clearing the id makes a second stop with the same handle do nothing; the const overload
    // cannot do this.
    h.id = 0;
}

void Component::StopRoutine(const RoutineHandle& h) {
    if (h.id && gameObject_ && gameObject_->scene_) gameObject_->scene_->StopRoutine(h.id);
}

void Component::StopAllRoutines() {
    if (gameObject_ && gameObject_->scene_) gameObject_->scene_->StopRoutinesOf(this);
}

// ---------------- Transform ----------------

namespace {
// Transforms live on the main thread, like the rest of the scene.
uint64_t g_worldStamp = 0;
}  // namespace

void Transform::Invalidate() {
    // A transform becomes clean only after its parents have, so nothing below a dirty one is clean
    // and the walk can be skipped.
    if (!dirty_) {
        dirty_ = inverseDirty_ = true;
        if (!upToDateChildren_.empty()) {
            // Iterative so deep hierarchies cannot overflow the stack.
            thread_local std::vector<Transform*> stack;
            const size_t base = stack.size();
            stack.insert(stack.end(), upToDateChildren_.begin(), upToDateChildren_.end());
            // The list can be emptied because each child enters itself again when its matrix is
            // next computed.
            upToDateChildren_.clear();
            while (stack.size() > base) {
                Transform* t = stack.back();
                stack.pop_back();
                t->listedInParent_ = false;
                t->dirty_ = t->inverseDirty_ = true;
                stack.insert(stack.end(), t->upToDateChildren_.begin(), t->upToDateChildren_.end());
                t->upToDateChildren_.clear();
            }
        }
    }
    // Outside the dirty test on purpose: a second move before anyone reads the matrix must still
    // reach the watchers.
    if (watchedBelow_ > 0) NotifyWatchers();
}

void Transform::LeaveParentsUpToDateList() {
    if (!listedInParent_) return;
    listedInParent_ = false;
    if (!parent_) return;
    auto& v = parent_->upToDateChildren_;
    // Order in this list has no meaning, so the last entry fills the gap instead of shifting the
    // rest.
    auto it = std::find(v.begin(), v.end(), this);
    if (it != v.end()) {
        *it = v.back();
        v.pop_back();
    }
}

void Transform::NotifyWatchers() const {
    int own = 0;
    for (MoveWatcher* w = watchers_; w; w = w->nextWatcher_) ++own;
    // The count covers this transform and everything below. With 2 watchers here and a count of 3,
    // one sits further down and the walk is needed.
    if (own == watchedBelow_) {  // the common case: nothing watched below
        for (MoveWatcher* w = watchers_; w; w = w->nextWatcher_) w->OnWatchedMove();
        return;
    }
    // Only toward the watchers: a block's dozen unwatched parts are never visited.
    thread_local std::vector<const Transform*> stack;
    // The stack is shared by nested calls on a thread. A callback that moves another transform
    // pushes above base and drains only its own part.
    const size_t base = stack.size();
    stack.push_back(this);
    while (stack.size() > base) {
        const Transform* t = stack.back();
        stack.pop_back();
        for (MoveWatcher* w = t->watchers_; w; w = w->nextWatcher_) w->OnWatchedMove();
        for (const Transform* c : t->children_)
            if (c->watchedBelow_ > 0) stack.push_back(c);
    }
}

// Keeps watchedBelow_ equal to the watchers on a transform plus those on all its descendants, so
// each change has to climb to the root.
void Transform::AddWatchedBelow(int n) {
    for (Transform* t = this; t; t = t->parent_) t->watchedBelow_ += n;
}

Transform::~Transform() {
    for (MoveWatcher* w = watchers_; w;) {
        MoveWatcher* next = w->nextWatcher_;
        // A watcher may outlive the transform; with watched_ null its later StopWatchingMoves
        // returns at once instead of touching freed memory.
        w->watched_ = nullptr;
        w->nextWatcher_ = nullptr;
        w = next;
    }
}

// ---------------- MoveWatcher ----------------

void GameObject::setLayer(int l) {
    // An out-of-range layer falls back to 0 and is not clamped to the nearest: 32 gives 0, not 31.
    layer_ = (l < 0 || l > 31) ? 0 : l;
    ++layerVersion_;
    // Colliders refilter on a layer change.
    for (MoveWatcher* w = transform_ ? transform_->watchers_ : nullptr; w; w = w->nextWatcher_) w->OnWatchedMove();
}

// Unlinks itself so the transform's list does not keep a pointer to a destroyed watcher.
MoveWatcher::~MoveWatcher() { StopWatchingMoves(); }

void MoveWatcher::WatchMoves(Transform* t) {
    if (watched_ == t) return;
    StopWatchingMoves();
    if (!t) return;
    watched_ = t;
    // The list runs through the watchers themselves, so joining at the head allocates nothing.
    nextWatcher_ = t->watchers_;
    t->watchers_ = this;
    t->AddWatchedBelow(1);
}

void MoveWatcher::StopWatchingMoves() {
    Transform* t = watched_;
    if (!t) return;
    // Walks the links rather than the nodes, so removing the first watcher needs no special case.
    for (MoveWatcher** p = &t->watchers_; *p; p = &(*p)->nextWatcher_)
        if (*p == this) {
            *p = nextWatcher_;
            break;
        }
    watched_ = nullptr;
    nextWatcher_ = nullptr;
    t->AddWatchedBelow(-1);
}

void Transform::setLocalPosition(Vec3 p) {
    if (!Mathf::IsFinite(p)) return;  // a NaN position would poison the physics world
    localPos_ = p;
    LocalPositionWritten();
    Invalidate();
}

void Transform::setLocalRotation(Quat q) {
    // A zero quaternion has no direction to normalise, so it counts as no rotation.
    localRot_ = q.isZero() ? Quat::identity() : q.normalized();
    Invalidate();
}

void Transform::setLocalScale(Vec3 s) {
    if (!Mathf::IsFinite(s)) return;
    localScale_ = s;
    Invalidate();
}

const Affine& Transform::localToWorld() const {
    if (dirty_) {
        Affine local = Affine::TRS(localPos_, localRot_, localScale_);
        if (parent_) {
            // Has to come before the rotation line: this call also refreshes the parent's
            // worldRot_, which is read directly there.
            world_ = parent_->localToWorld() * local;
            worldRot_ = (parent_->worldRot_ * localRot_).normalized();
            // Being listed is how a later Invalidate of the parent finds this transform. The flag
            // prevents a second entry when only this one was dirtied.
            if (!listedInParent_) {
                listedInParent_ = true;
                parent_->upToDateChildren_.push_back(const_cast<Transform*>(this));
            }
        } else {
            world_ = local;
            worldRot_ = localRot_;
        }
        stamp_ = ++g_worldStamp;
        dirty_ = false;
        inverseDirty_ = true;
    }
    return world_;
}

const Affine& Transform::worldToLocal() const {
    // Comes before the test because a rebuilt matrix sets inverseDirty_.
    const Affine& m = localToWorld();
    if (inverseDirty_) {
        inverse_ = m.Inverse();
        inverseDirty_ = false;
    }
    return inverse_;
}

Vec3 Transform::position() const { return localToWorld().translation(); }

void Transform::setPosition(Vec3 p) {
    if (!Mathf::IsFinite(p)) return;
    // Stores the point in the parent's space: under an unrotated, unscaled parent at x = 10, a
    // world x of 12 is stored as 2.
    if (parent_) localPos_ = parent_->worldToLocal().MultiplyPoint(p);
    else localPos_ = p;
    LocalPositionWritten();
    Invalidate();
}

Quat Transform::rotation() const {
    // Called for its side effect of bringing worldRot_ up to date.
    localToWorld();
    return worldRot_;
}

void Transform::setRotation(Quat q) {
    q = q.isZero() ? Quat::identity() : q.normalized();
    // World rotation is parent times local, so the parent's inverse goes on the left.
    if (parent_) localRot_ = (Quat::Inverse(parent_->rotation()) * q).normalized();
    else localRot_ = q;
    Invalidate();
}

void Transform::SetPositionAndRotation(Vec3 p, Quat q) {
    // Both read only the parent, which neither changes: one walk of the subtree serves both.
    q = q.isZero() ? Quat::identity() : q.normalized();
    // A position that is not finite is dropped, but the rotation is still applied.
    const bool finite = Mathf::IsFinite(p);
    if (parent_) {
        localRot_ = (Quat::Inverse(parent_->rotation()) * q).normalized();
        if (finite) localPos_ = parent_->worldToLocal().MultiplyPoint(p);
    } else {
        localRot_ = q;
        if (finite) localPos_ = p;
    }
    if (finite) LocalPositionWritten();
    Invalidate();
}

Vec3 Transform::lossyScale() const {
    Vec3 s = localScale_;
    // Multiplies scales axis by axis and ignores rotations between levels, so under rotated
    // parents with uneven scale it is only an approximation.
    for (Transform* p = parent_; p; p = p->parent_) s = Vec3::Scale(s, p->localScale_);
    return s;
}

void Transform::setUp(Vec3 dir) {
    Vec2 d = Vec2(dir).normalized();
    if (d.sqrMagnitude() == 0) return;
    // Up points at 90 degrees when unrotated, hence the subtraction: a direction of (1, 0) gives
    // -90. Any z part of dir is ignored.
    setRotation(Quat::Euler(0, 0, Mathf::Atan2Deg(d.y, d.x) - 90.0f));
}

void Transform::setRight(Vec3 dir) {
    Vec2 d = Vec2(dir).normalized();
    if (d.sqrMagnitude() == 0) return;
    setRotation(Quat::Euler(0, 0, Mathf::Atan2Deg(d.y, d.x)));
}

void Transform::Translate(Vec3 d, Space space) {
    if (space == Space::Self) d = TransformDirection(d);
    setPosition(position() + d);
}

void Transform::Rotate(Vec3 eulers, Space space) {
    Quat e = Quat::Euler(eulers);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (space == Space::Self) setLocalRotation(localRot_ * e);
    else setRotation(e * rotation());
}

void Transform::RotateAround(Vec3 point, Vec3 axis, float degrees) {
    Quat q = Quat::AngleAxis(degrees, axis);
    Vec3 p = position();
    setPosition(point + q * (p - point));
    setRotation(q * rotation());
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

void Transform::SetParent(Transform* p, bool worldPositionStays) {
    if (p == parent_) return;
    // A loop in the tree would make every walk up the parents endless.
    if (p && (p == this || p->IsChildOf(this))) {
        Log::Error("SetParent: cannot parent '" + gameObject()->name() + "' under its own child");
        return;
    }
    Vec3 wp;
    Quat wr;
    Vec3 ws;
    // The world pose has to be read while the old parent is still in place.
    if (worldPositionStays) {
        wp = position();
        wr = rotation();
        ws = lossyScale();
    }
    Transform* old = parent_;
    // Finds the list through parent_, so it must run before parent_ changes.
    LeaveParentsUpToDateList();
    if (old) {
        auto& v = old->children_;
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
        // The whole subtree's watchers leave the old ancestors' counts here and join the new ones
        // below.
        if (watchedBelow_) old->AddWatchedBelow(-watchedBelow_);
    }
    parent_ = p;
    GameObject::StructureChanged();
    if (p) {
        p->children_.push_back(this);
        if (watchedBelow_) p->AddWatchedBelow(watchedBelow_);
    }
    if (worldPositionStays) {
        if (p) {
            localPos_ = p->worldToLocal().MultiplyPoint(wp);
            localRot_ = (Quat::Inverse(p->rotation()) * wr).normalized();
            Vec3 ps = p->lossyScale();
            // World scale 6 under a parent of scale 3 becomes 2. A parent axis of 0 cannot be
            // divided out, so the world value is kept.
            auto div = [](float a, float b) { return b != 0 ? a / b : a; };
            localScale_ = {div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)};
        } else {
            localPos_ = wp;
            localRot_ = wr;
            localScale_ = ws;
        }
        LocalPositionWritten();
    }
    Invalidate();
    // The scene is told last, when links and local values already agree, and gets the former
    // parent as well.
    if (auto* go = gameObject(); go && go->scene_) go->scene_->OnReparented(go, old);
}

Transform* Transform::GetChild(int i) const {
    if (i < 0 || i >= static_cast<int>(children_.size())) return nullptr;
    return children_[static_cast<size_t>(i)];
}

int Transform::GetSiblingIndex() const {
    if (!parent_) {
        auto* go = gameObject();
        // A transform without a parent is ranked among the scene's roots, or gets 0 when it has no
        // scene.
        if (!go || !go->scene_) return 0;
        auto& r = go->scene_->roots();
        auto it = std::find(r.begin(), r.end(), go);
        return it == r.end() ? 0 : static_cast<int>(it - r.begin());
    }
    auto& v = parent_->children_;
    return static_cast<int>(std::find(v.begin(), v.end(), this) - v.begin());
}

void Transform::SetSiblingIndex(int i) {
    if (!parent_) return;
    auto& v = parent_->children_;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
    // Clamped after removal, so the index refers to the list without this child: moving A to 2 in
    // A, B, C gives B, C, A.
    i = Mathf::Clamp(i, 0, static_cast<int>(v.size()));
    v.insert(v.begin() + i, this);
    GameObject::StructureChanged();
}

// The huge index relies on the clamp to land at the end.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

// A transform counts as its own child here, which callers such as SetParent have to allow for.
bool Transform::IsChildOf(const Transform* p) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == p) return true;
    return false;
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        // Takes the first direct child with this name and never backtracks: for "Arm/Hand" a
        // second "Arm" is not searched. An empty path returns the starting transform.
        for (Transform* c : cur->children_)
            if (c->gameObject()->name() == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        cur = next;
        if (slash == std::string_view::npos) break;
        path = path.substr(slash + 1);
    }
    return const_cast<Transform*>(cur);
}

// ---------------- GameObject ----------------

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return Scene::Current().CreateGameObject(std::move(name), parent);
}

GameObject* GameObject::Find(std::string_view nameOrPath) { return Scene::Current().Find(nameOrPath); }

void GameObject::SetActive(bool a) {
    if (activeSelf_ == a) return;
    activeSelf_ = a;
    if (scene_) scene_->Refresh(this);
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    // Owner and transform are set before the scene is told, so the component can already use them
    // then.
    raw->gameObject_ = this;
    raw->transform_ = transform_;
    components_.push_back(std::move(c));
    StructureChanged();
    if (scene_) scene_->ComponentAttached(raw);
    return raw;
}

GameObject* GameObject::FindChild(std::string_view name, bool includeInactive) {
    std::deque<GameObject*> q{this};
    while (!q.empty()) {
        GameObject* g = q.front();
        q.pop_front();
        // Skipping an inactive object skips everything below it too. The starting object is
        // exempt, so a search can begin at an inactive one.
        if (!includeInactive && !g->activeInHierarchy_ && g != this) continue;
        if (g->name_ == name && (includeInactive || g->activeInHierarchy_ || g == this)) return g;
        for (Transform* c : g->transform_->children_) q.push_back(c->gameObject());
    }
    return nullptr;
}

std::vector<GameObject*> GameObject::FindChildren(std::string_view name, bool includeInactive) {
    std::vector<GameObject*> out;
    std::deque<GameObject*> q{this};
    while (!q.empty()) {
        GameObject* g = q.front();
        q.pop_front();
        if (!includeInactive && !g->activeInHierarchy_ && g != this) continue;
        // The starting object itself can match, and results come level by level, nearest first.
        if (g->name_ == name) out.push_back(g);
        for (Transform* c : g->transform_->children_) q.push_back(c->gameObject());
    }
    return out;
}

void GameObject::DontDestroyOnLoad() {
    // The mark goes on the topmost ancestor, even when this is called on a child.
    Transform* r = transform_->root();
    r->gameObject()->dontDestroy_ = true;
}

// ---------------- CloneMap ----------------

GameObject* CloneMap::Map(const GameObject* original) const {
    // Returns null for an object that is not in the map, so a caller can tell outside references
    // from cloned ones.
    for (auto& [a, b] : objects)
        if (a == original) return b;
    return nullptr;
}

Component* CloneMap::Map(const Component* original) const {
    for (auto& [a, b] : components)
        if (a == original) return b;
    return nullptr;
}

}  // namespace eng
