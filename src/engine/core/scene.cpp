/*
 * Builds, copies, runs and tears down the tree of objects that makes up a running scene. New
 * objects pass through a refresh that works out whether they are active and from that wakes,
 * enables or disables their components; enabled ones enter per-phase lists, which the frame
 * functions walk. Disabling empties a list slot instead of erasing it, so a walk in progress keeps
 * its place, and the end of the frame closes the gaps. User callbacks may create, move or destroy
 * objects at almost any point, hence the index loops, the handles and the repeated checks after
 * calls.
 */
#include "engine/core/scene.hpp"

#include <algorithm>
#include <unordered_set>

#include "engine/core/log.hpp"
#include "engine/core/main_thread.hpp"
#include "engine/core/time.hpp"

namespace eng {

namespace {
// Not owned. The first scene constructed claims it, and a later one becomes current only through
// SetCurrent.
Scene* g_current = nullptr;
}

Scene::Scene() {
    if (!g_current) g_current = this;
}

Scene::~Scene() {
    // Order matters: destroying objects calls OnObjectDestroyed on the systems and may run
    // callbacks that ask for the current scene, so the systems go after the objects and the
    // pointer is reset last.
    Clear();
    systems_.clear();
    if (g_current == this) g_current = nullptr;
}

Scene& Scene::Current() {
    if (!g_current) {
        static Scene fallback;  // registers itself as current
        (void)fallback;
    }
    return *g_current;
}
bool Scene::HasCurrent() { return g_current != nullptr; }
void Scene::SetCurrent(Scene* s) { g_current = s; }

// ---------------- creation ----------------

GameObject* Scene::CreateGameObject(std::string name, Transform* parent) {
    auto go = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* raw = go.get();
    raw->scene_ = this;
    // The object's position in all_, kept up to date so that DestroyNow can remove it without a
    // search.
    raw->sceneIndex_ = all_.size();
    all_.push_back(std::move(go));
    auto tr = std::make_unique<Transform>();
    tr->gameObject_ = raw;
    raw->transform_ = tr.get();
    // The qualified name reaches the field of the base class, so a transform seen as a plain
    // component points to itself.
    tr->Component::transform_ = tr.get();
    tr->awoken_ = tr->started_ = true;  // transforms take no callbacks
    tr->phases_ = 0;
    tr->contacts_ = Component::ContactCallbacksOf<Transform>();
    raw->components_.push_back(std::move(tr));
    GameObject::StructureChanged();
    if (parent) {
        raw->transform_->parent_ = parent;
        parent->children_.push_back(raw->transform_);
    } else {
        roots_.push_back(raw);
    }
    // During a build the Refresh below only settles the active flag. The handle kept here lets
    // EndBuild run the callbacks later.
    if (buildDepth_ > 0) built_.emplace_back(raw);
    Refresh(raw);
    return raw;
}

void Scene::BeginBuild() { ++buildDepth_; }

// Builds nest, and only the outermost end does the work. A build step that instantiates another
// template takes the depth from 1 to 2 and back to 1, which returns early; the callbacks wait
// until it reaches 0.
void Scene::EndBuild() {
    if (buildDepth_ == 0) return;
    if (--buildDepth_ > 0) return;
    // Taken out of the member first, because an Awake run by the refreshes below may start a build
    // of its own and fill built_ again.
    auto built = std::move(built_);
    built_.clear();
    std::unordered_set<const GameObject*> set;
    for (auto& h : built)
        if (h) set.insert(h.get());
    // Refresh each top of the batch once; the refresh walks the subtree parent first.
    std::unordered_set<const GameObject*> done;
    // An entry can be null if an earlier callback destroyed the object, and can repeat because
    // ComponentAttached adds its object once per component. If A and its child B are both in the
    // batch, B is skipped here and reached through A.
    for (auto& h : built) {
        GameObject* g = h.get();
        if (!g || !done.insert(g).second) continue;
        Transform* p = g->transform_->parent_;
        if (p && set.count(p->gameObject())) continue;
        Refresh(g);
    }
}

// The copy is made as a root and filled, then parented, all within one build. Since the active
// flag is also cleared before EndBuild, an inactive copy gets no Awake until it is first
// activated.
GameObject* Scene::Instantiate(const Prefab& p, Transform* parent, bool active) {
    BeginBuild();
    GameObject* root = CreateGameObject(p.name.empty() ? p.path : p.name, nullptr);
    if (p.build) p.build(*root);
    if (!active) root->activeSelf_ = false;
    if (parent) root->transform_->SetParent(parent, false);
    EndBuild();
    return root;
}

GameObject* Scene::Instantiate(const Prefab& p, Vec3 pos, Quat rot, Transform* parent, bool active) {
    BeginBuild();
    GameObject* root = CreateGameObject(p.name.empty() ? p.path : p.name, nullptr);
    if (p.build) p.build(*root);
    if (!active) root->activeSelf_ = false;
    if (parent) root->transform_->SetParent(parent, false);
    // Comes after SetParent so that the requested pose is applied with the parent already in
    // place.
    root->transform_->SetPositionAndRotation(pos, rot);
    EndBuild();
    return root;
}

// Copies an object, then its children, parent first, and records each original with its copy in
// the map. The caller must have a build open, otherwise CreateGameObject would activate
// half-filled copies.
GameObject* Scene::CloneTree(const GameObject* src, Transform* parent, CloneMap& map) {
    GameObject* dst = CreateGameObject(src->name_, parent);
    dst->tag_ = src->tag_;
    dst->layer_ = src->layer_;
    dst->activeSelf_ = src->activeSelf_;
    Transform& st = *src->transform_;
    Transform& dt = *dst->transform_;
    dt.localPos_ = st.localPos_;
    dt.localRot_ = st.localRot_;
    dt.localScale_ = st.localScale_;
    dt.Invalidate();
    map.objects.emplace_back(src, dst);
    map.components.emplace_back(src->transform_, dst->transform_);
    for (auto& c : src->components_) {
        // CreateGameObject has already given the copy a transform, so only its values are carried
        // over. Components being destroyed are left out.
        if (c.get() == src->transform_ || c->destroyPending_) continue;
        auto copy = c->Clone();
        if (!copy) {
            Log::Warning("Instantiate: a component of '" + src->name_ + "' cannot be copied");
            continue;
        }
        Component* raw = copy.get();
        raw->gameObject_ = dst;
        raw->transform_ = dst->transform_;
        dst->components_.push_back(std::move(copy));
        GameObject::StructureChanged();
        map.components.emplace_back(c.get(), raw);
    }
    for (Transform* ch : st.children_) CloneTree(ch->gameObject(), dst->transform_, map);
    return dst;
}

// The tree is cloned without a parent and attached afterwards, so worldPositionStays is applied
// once, to the root. Only the root's name gets the suffix.
GameObject* Scene::Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays) {
    if (!original) {
        Log::Error("Instantiate: the object to copy is null");
        return nullptr;
    }
    BeginBuild();
    CloneMap map;
    GameObject* root = CloneTree(original, nullptr, map);
    root->name_ += "(Clone)";
    if (parent) root->transform_->SetParent(parent, worldPositionStays);
    // Runs once the whole tree is copied, so the map is complete whichever component asks, and
    // before EndBuild, so it precedes any Awake caused by this build.
    for (auto& [orig, copy] : map.components) copy->OnCloned(map);
    EndBuild();
    return root;
}

// ---------------- lifecycle ----------------

void Scene::Refresh(GameObject* go) {
    if (!go) return;
    RefreshNode(go);
}

// An object is active when its own flag is set, it is not being destroyed and its parent is
// active. Inside a build only that result is stored; otherwise components are woken or disabled to
// match. Children are visited after their parent because they read the parent's fresh result.
void Scene::RefreshNode(GameObject* go) {
    Transform* p = go->transform_->parent_;
    bool desired = go->activeSelf_ && !go->destroyPending_ && (!p || p->gameObject()->activeInHierarchy_);
    const bool was = go->activeInHierarchy_;
    go->activeInHierarchy_ = desired;
    if (buildDepth_ == 0) {
        if (desired) {
            // Any callback below that refreshes this object again ends the mark early: it then
            // only costs a component the shortcut it allows.
            go->justActivated_ = !was;
            // The size is read again on each pass because an Awake or OnEnable may add components
            // to this very object.
            for (size_t i = 0; i < go->components_.size(); ++i) {
                if (!go->activeInHierarchy_) break;  // something in a callback turned it off
                Component* c = go->components_[i].get();
                if (c->destroyPending_) continue;
                if (!c->awoken_) {
                    // Set before the call, so a refresh triggered from inside Awake does not wake
                    // the component a second time.
                    c->awoken_ = true;
                    c->Awake();
                    if (!go->activeInHierarchy_) break;
                }
                if (c->enabled_ && !c->live_) Enliven(c);
            }
            go->justActivated_ = false;
        } else {
            for (size_t i = 0; i < go->components_.size(); ++i) {
                Component* c = go->components_[i].get();
                if (c->live_) Deaden(c);
            }
        }
    }
    // Children follow; copy the list since callbacks may re-parent. The copies share one
    // stack (each call uses the part above what its callers left), so a city's thousands of
    // nodes cost no allocation each.
    if (!go->transform_->children_.empty()) {
        // A child hidden by its own flag and already inactive stays so, and so does all of its
        // subtree: pools keep thousands of such copies under one holder, and showing or hiding
        // the holder must not walk them all.
        auto settled = [](const GameObject* g) { return !g->activeSelf_ && !g->activeInHierarchy_; };
        // Cuts the shared stack back to the size it had on entry however this block is left, which
        // returns the space to the caller's part.
        struct Frame {
            std::vector<Handle<GameObject>>& v;
            const size_t first;
            ~Frame() { v.resize(first); }
        } frame{refreshKids_, refreshKids_.size()};
        for (Transform* c : go->transform_->children_)
            if (!settled(c->gameObject())) refreshKids_.emplace_back(c->gameObject());
        const size_t last = refreshKids_.size();
        for (size_t i = frame.first; i < last; ++i) {
            // By index: the calls below grow the stack and may move it.
            GameObject* g = refreshKids_[i].get();
            // Callbacks of an earlier sibling may have destroyed this child, moved it to another
            // parent or hidden it since the list was copied.
            if (!g || g->transform_->parent_ != go->transform_ || settled(g)) continue;
            RefreshNode(g);
        }
    }
}

// Registers the component first and calls OnEnable last, so that OnEnable may switch it off again
// and Deaden finds complete indexes to undo. Start is only queued here; FlushStarts runs it before
// a later fixed step or update.
void Scene::Enliven(Component* c) {
    c->live_ = true;
    // A transform takes no callbacks (it is final and overrides none), so it needs no place in
    // the lists: a city has a dozen per block, most of every list it would otherwise fill.
    if (c == c->gameObject_->transform_) return;
    c->liveIndex_ = static_cast<int32_t>(live_.size());
    live_.push_back(c);
    // phases_ is a bit mask with one bit per list: a value of 5 (binary 101) puts the component in
    // lists 0 and 2.
    for (int p = 0; p < Component::kPhaseCount; ++p)
        if (c->phases_ & (1u << p)) {
            c->phaseIndex_[p] = static_cast<int32_t>(phaseLists_[p].size());
            phaseLists_[p].push_back(c);
        }
    if (!c->started_ && !c->startQueued_) {
        c->startQueued_ = true;
        startQueue_.emplace_back(c);
    }
    c->OnEnable();
}

// Reverses Enliven. Slots are set to null, not erased, since this may be called from a callback
// while RunPhase walks the same list; the lowest hole is noted so CompactLive can start there.
void Scene::Deaden(Component* c) {
    c->live_ = false;
    // The slot must still hold this component. Transforms fail the test because Enliven gives them
    // no place in the lists.
    if (c->liveIndex_ >= 0 && static_cast<size_t>(c->liveIndex_) < live_.size() && live_[c->liveIndex_] == c) {
        live_[c->liveIndex_] = nullptr;
        ++liveHoles_;
        liveHole_ = std::min(liveHole_, static_cast<size_t>(c->liveIndex_));
        liveDirty_ = true;
    }
    c->liveIndex_ = -1;
    for (int p = 0; p < Component::kPhaseCount; ++p) {
        auto& list = phaseLists_[p];
        const int32_t i = c->phaseIndex_[p];
        if (i >= 0 && static_cast<size_t>(i) < list.size() && list[i] == c) {
            list[i] = nullptr;
            ++phaseHoles_[p];
            phaseHole_[p] = std::min(phaseHole_[p], static_cast<size_t>(i));
            liveDirty_ = true;
        }
        c->phaseIndex_[p] = -1;
    }
    StopRoutinesOf(c);
    c->OnDisable();
}

// Does nothing during a build, as the refresh in EndBuild reads the flag as it stands then.
void Scene::ComponentEnabledChanged(Component* c) {
    if (buildDepth_ > 0 || c->destroyPending_) return;
    GameObject* go = c->gameObject_;
    if (c->enabled_ && go->activeInHierarchy_ && !c->live_) {
        if (!c->awoken_) {
            c->awoken_ = true;
            c->Awake();
        }
        // Everything is tested again because Awake may have disabled the component, deactivated
        // the object or already brought the component to life.
        if (c->enabled_ && go->activeInHierarchy_ && !c->live_) Enliven(c);
    } else if (!c->enabled_ && c->live_) {
        Deaden(c);
    }
}

// On an active object Awake and OnEnable run before this returns. On an inactive one nothing
// happens until RefreshNode finds the object active.
void Scene::ComponentAttached(Component* c) {
    if (buildDepth_ > 0) {
        // An object made before the build still needs its new component woken at the end.
        built_.emplace_back(c->gameObject_);
        return;
    }
    GameObject* go = c->gameObject_;
    if (!go->activeInHierarchy_) return;
    c->awoken_ = true;
    c->Awake();
    if (c->enabled_ && go->activeInHierarchy_ && !c->live_ && !c->destroyPending_) Enliven(c);
}

// The new parent link is already in place; oldParent tells where the object came from. A root must
// be listed in roots_ exactly while it has no parent, and the refresh follows because the new
// parent may differ in activity.
void Scene::OnReparented(GameObject* go, Transform* oldParent) {
    bool wasRoot = oldParent == nullptr;
    bool isRoot = go->transform_->parent_ == nullptr;
    if (wasRoot && !isRoot) RemoveRoot(go);
    if (!wasRoot && isRoot) roots_.push_back(go);
    Refresh(go);
}

void Scene::RemoveRoot(GameObject* go) {
    auto it = std::find(roots_.begin(), roots_.end(), go);
    if (it != roots_.end()) roots_.erase(it);
}

void Scene::DispatchToComponents(GameObject* go, const std::function<void(Component*)>& f) const {
    if (!go || !go->activeInHierarchy_) return;
    for (size_t i = 0; i < go->components_.size(); ++i) {
        Component* c = go->components_[i].get();
        if (c->live_ && !c->destroyPending_) f(c);
    }
}

// Loops because a Start may bring more components to life, whose own Start then runs in the same
// flush.
void Scene::FlushStarts() {
    while (!startQueue_.empty()) {
        auto q = std::move(startQueue_);
        startQueue_.clear();
        for (auto& h : q) {
            Component* c = h.get();
            if (!c) continue;
            // Cleared even when the component is skipped below: one that was disabled before its
            // Start can then be queued again when it is next enabled.
            c->startQueued_ = false;
            if (c->started_ || !c->live_) continue;
            c->started_ = true;
            c->Start();
        }
    }
}

namespace {
// Worth a walk over the list once an eighth of it is empty (order is kept either way).
bool WorthClosingUp(size_t holes, size_t size) { return holes > 0 && holes * 8 >= size; }
}  // namespace

// Lists are closed up one by one, each when its holes reach an eighth of its size: with 100 slots,
// 12 holes stay (96 is below 100) and 13 are removed (104). Entries move, so this belongs at the
// end of the frame, outside the phase passes.
void Scene::CompactLive() {
    if (!liveDirty_) return;
    // Everything before the first hole keeps its place (and its index): the walk starts there.
    if (WorthClosingUp(liveHoles_, live_.size())) {
        size_t w = liveHole_;
        for (size_t r = liveHole_; r < live_.size(); ++r) {
            Component* c = live_[r];
            if (!c) continue;
            // Deaden finds the slot through this index, so each entry that moves must have it
            // rewritten.
            c->liveIndex_ = static_cast<int32_t>(w);
            live_[w++] = c;
        }
        live_.resize(w);
        liveHoles_ = 0;
        liveHole_ = SIZE_MAX;
    }
    for (int p = 0; p < Component::kPhaseCount; ++p) {
        auto& list = phaseLists_[p];
        if (!WorthClosingUp(phaseHoles_[p], list.size())) continue;
        size_t k = phaseHole_[p];
        for (size_t r = phaseHole_[p]; r < list.size(); ++r) {
            Component* c = list[r];
            if (!c) continue;
            c->phaseIndex_[p] = static_cast<int32_t>(k);
            list[k++] = c;
        }
        list.resize(k);
        phaseHoles_[p] = 0;
        phaseHole_[p] = SIZE_MAX;
    }
    // Stays set while a list keeps holes below the threshold, so the next frame looks again.
    liveDirty_ = liveHoles_ > 0;
    for (size_t h : phaseHoles_) liveDirty_ = liveDirty_ || h > 0;
}

// ---------------- frame ----------------

void Scene::Tick(float unscaledDt) {
    BeginFrame(unscaledDt);
    RunFixedSteps();
    RunUpdate();
    RunLateUpdate();
    EndFrame();
}

void Scene::BeginFrame(float unscaledDt) {
    Time::BeginFrame(unscaledDt);
    ++frame_;
    MainThread::Drain();
    // Systems are visited by index everywhere: one may be added from inside another's callback
    // (the first tween made in a contact callback adds the tween system).
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnFrameStart();
}

// Starts are flushed first so that a component gets Start before its first FixedUpdate. The
// systems step last and see what the callbacks and routines of this step have changed.
void Scene::StepFixed() {
    Time::BeginFixedStep();
    FlushStarts();
    RunPhase(Component::kFixedPhase);
    ResumeRoutines(true);
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnFixedStep(Time::fixedDeltaTime());
    Time::EndFixedStep();
}

void Scene::RunPhase(Component::FramePhase phase) {
    // Components that come alive during the pass wait for the next one.
    const auto& list = phaseLists_[phase];
    // The count is fixed before the pass, which leaves out later arrivals; the second test in the
    // loop covers a list that a callback made shorter.
    const size_t n = list.size();
    for (size_t i = 0; i < n && i < list.size(); ++i) {
        Component* c = list[i];
        if (!c || !c->started_) continue;
        switch (phase) {
            case Component::kFixedPhase: c->FixedUpdate(); break;
            case Component::kUpdatePhase: c->Update(); break;
            default: c->LateUpdate(); break;
        }
    }
}

// Scaled time is saved up and spent in whole steps. With a step of 0.02 s, a frame of 0.05 s runs
// two and carries about 0.01 s over to the next frame.
void Scene::RunFixedSteps() {
    accumulator_ += Time::deltaTime();
    const double step = Time::fixedDeltaTime();
    int steps = 0;
    // A small tolerance keeps a 1/60 s frame from drifting a step late through rounding.
    while (accumulator_ + 1e-7 >= step) {
        // With the default limit of 5 and a step of 0.02 s, a frame of 0.2 s runs five steps and
        // discards the remaining 0.1 s.
        if (steps >= maxFixedStepsPerFrame) {
            accumulator_ = 0;  // drop what cannot be caught up rather than spiral
            break;
        }
        StepFixed();
        accumulator_ -= step;
        ++steps;
    }
}

void Scene::RunUpdate() {
    // Needed here as well as in StepFixed, since a short frame may run no fixed step at all.
    FlushStarts();
    RunPhase(Component::kUpdatePhase);
    ResumeRoutines(false);
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnAfterUpdate();
}

// Starts are not flushed here: a component enabled during Update is already in the late list but
// not yet started, so RunPhase skips it until the next frame.
void Scene::RunLateUpdate() {
    RunPhase(Component::kLatePhase);
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnAfterLateUpdate();
}

void Scene::EndFrame() {
    ProcessDestroys();
    CompactLive();
    CompactRoutines();
    if (pendingScene_ >= 0) {
        int idx = pendingScene_;
        // Reset before the switch, so a loader or OnDestroy that calls LoadScene has its request
        // kept for the end of the next frame.
        pendingScene_ = -1;
        for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnSceneUnload();
        std::vector<GameObject*> doomed;
        for (GameObject* r : roots_)
            if (!r->dontDestroy_) doomed.push_back(r);
        // Destroying one root may run callbacks that destroy another, and its handle then reads as
        // null.
        std::vector<Handle<GameObject>> hs(doomed.begin(), doomed.end());
        for (auto& h : hs)
            if (h) DestroyNow(h.get());
        CompactLive();
        // Set before the loader runs, so code in the loader already sees the new index.
        sceneIndex_ = idx;
        auto it = sceneLoaders_.find(idx);
        if (it != sceneLoaders_.end()) it->second();
        else Log::Error("LoadScene: no scene with index " + std::to_string(idx));
    }
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnEndFrame();
}

// ---------------- destruction ----------------

void Scene::Destroy(GameObject* go, float delay) {
    if (!go) return;
    if (delay > 0) {
        delayed_.push_back({Time::time() + delay, Handle<GameObject>(go), {}});
        return;
    }
    if (go->destroyPending_) return;
    // Asking twice in one frame queues two handles; the second reads as null once the first has
    // been processed.
    pendingDestroy_.emplace_back(go);
}

void Scene::Destroy(Component* c, float delay) {
    if (!c) return;
    // An object and its children hold plain pointers to its transform, so the two may only go
    // together.
    if (dynamic_cast<Transform*>(c)) {
        Log::Error("Destroying a transform is not allowed; destroy its object instead");
        return;
    }
    if (delay > 0) {
        delayed_.push_back({Time::time() + delay, {}, Handle<Component>(c)});
        return;
    }
    pendingComponentDestroy_.emplace_back(c);
}

void Scene::DestroyImmediate(GameObject* go) {
    if (go) DestroyNow(go);
}

void Scene::ProcessDestroys() {
    if (!delayed_.empty()) {
        double now = Time::time();
        std::vector<DelayedDestroy> keep;
        for (auto& d : delayed_) {
            // Something given a delay of 2 s at time 10 is picked up by the first end of frame
            // whose scaled time has reached 12.
            if (d.at <= now) {
                if (d.go) pendingDestroy_.push_back(d.go);
                if (d.comp) pendingComponentDestroy_.push_back(d.comp);
            } else {
                keep.push_back(d);
            }
        }
        delayed_ = std::move(keep);
    }
    // Destruction may call OnDestroy, which may destroy more: loop until quiet.
    for (int guard = 0; guard < 64 && (!pendingDestroy_.empty() || !pendingComponentDestroy_.empty()); ++guard) {
        // The queues are emptied into locals so that requests made by callbacks land in the next
        // round. After 64 rounds whatever is left stays queued for the next frame.
        auto comps = std::move(pendingComponentDestroy_);
        pendingComponentDestroy_.clear();
        for (auto& h : comps)
            if (Component* c = h.get()) DestroyComponentNow(c);
        auto gos = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        for (auto& h : gos)
            if (GameObject* g = h.get()) DestroyNow(g);
    }
}

// The order is OnDisable, then OnDestroy, then removal, which frees the component. One that never
// had its Awake gets no OnDestroy either.
void Scene::DestroyComponentNow(Component* c) {
    GameObject* go = c->gameObject_;
    if (c->live_) Deaden(c);
    c->destroyPending_ = true;
    GameObject::StructureChanged();
    if (c->awoken_) c->OnDestroy();
    // Deaden has stopped its routines already if it was live, but OnDisable or OnDestroy may have
    // started new ones.
    StopRoutinesOf(c);
    auto& v = go->components_;
    // Searched for only now, because the callbacks above may have changed its position in the
    // list.
    for (size_t i = 0; i < v.size(); ++i) {
        if (v[i].get() == c) {
            v.erase(v.begin() + static_cast<long>(i));
            break;
        }
    }
    // Again: a list made by a callback above may still hold it.
    GameObject::StructureChanged();
}

void Scene::DestroyNow(GameObject* go) {
    // Callbacks run by RefreshNode may destroy this same object; the handle then reads as null and
    // the raw pointer must not be touched again.
    Handle<GameObject> self(go);
    go->destroyPending_ = true;
    GameObject::StructureChanged();
    // Disable the subtree (parents first), then OnDestroy children first.
    RefreshNode(go);
    if (!self) return;
    std::vector<GameObject*> order;
    // Lists parents before their children, and the loops below walk it backwards. For A with
    // children B and C the order is A, C, B, so the objects are handled as B, C, A.
    std::vector<GameObject*> stack{go};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        order.push_back(g);
        for (Transform* c : g->transform_->children_) stack.push_back(c->gameObject());
    }
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        GameObject* g = *it;
        g->destroyPending_ = true;
        // Its components stop being found from here on.
        GameObject::StructureChanged();
        for (auto& c : g->components_) {
            if (c->live_) Deaden(c.get());
            if (c->awoken_ && !c->destroyPending_ && c.get() != g->transform_) {
                // Marked before the call, so a component whose OnDestroy leads back to a
                // destruction is not told twice.
                c->destroyPending_ = true;
                GameObject::StructureChanged();
                c->OnDestroy();
            }
            c->destroyPending_ = true;
            StopRoutinesOf(c.get());
        }
        for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnObjectDestroyed(g);
    }
    // Detach the top from its parent or the root list.
    Transform* p = go->transform_->parent_;
    // Only the top needs unlinking, since everything below it is freed along with its parent.
    if (p) {
        go->transform_->LeaveParentsUpToDateList();
        auto& v = p->children_;
        v.erase(std::remove(v.begin(), v.end(), go->transform_), v.end());
        if (go->transform_->watchedBelow_) p->AddWatchedBelow(-go->transform_->watchedBelow_);
    } else {
        RemoveRoot(go);
    }
    // Free storage, deepest first.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        GameObject* g = *it;
        size_t idx = g->sceneIndex_;
        if (idx >= all_.size() || all_[idx].get() != g) continue;
        size_t last = all_.size() - 1;
        // The last object moves into the freed slot and takes over its index: removing slot 2 of
        // 10 puts the object from slot 9 there. all_ is therefore not in creation order.
        if (idx != last) {
            std::swap(all_[idx], all_[last]);
            all_[idx]->sceneIndex_ = idx;
        }
        g->sceneIndex_ = static_cast<size_t>(-1);
        all_.pop_back();  // deletes g and its components
    }
    // Again: a list made by one of the callbacks above may still hold what is gone now.
    GameObject::StructureChanged();
}

// Each root is destroyed in the normal way first, so callbacks and systems hear of it; then all
// lists, queues and hole counters are reset together, as they refer to each other's positions.
// Systems and registered loaders stay.
void Scene::Clear() {
    clearing_ = true;
    std::vector<Handle<GameObject>> hs(roots_.begin(), roots_.end());
    for (auto& h : hs)
        if (h) DestroyNow(h.get());
    all_.clear();
    GameObject::StructureChanged();
    roots_.clear();
    live_.clear();
    for (auto& list : phaseLists_) list.clear();
    liveHoles_ = 0;
    for (size_t& h : phaseHoles_) h = 0;
    liveHole_ = SIZE_MAX;
    for (size_t& h : phaseHole_) h = SIZE_MAX;
    liveDirty_ = false;
    startQueue_.clear();
    pendingDestroy_.clear();
    pendingComponentDestroy_.clear();
    delayed_.clear();
    // A coroutine may only be destroyed while suspended, so one that is running at this moment,
    // such as the caller of Clear, is passed over.
    for (auto& r : routines_)
        if (r->h && !r->running) r->h.destroy();
    routines_.clear();
    routineById_.clear();
    accumulator_ = 0;
    clearing_ = false;
}

// The flag is set first so that the callbacks can see it. They may also destroy one another, so
// handles are collected before the first call.
void Scene::Quit() {
    quitting_ = true;
    auto live = live_;
    std::vector<Handle<Component>> hs;
    for (Component* c : live)
        if (c) hs.emplace_back(c);
    for (auto& h : hs)
        if (Component* c = h.get()) c->OnApplicationQuit();
}

// ---------------- scenes ----------------

void Scene::RegisterScene(int index, std::function<void()> loader) { sceneLoaders_[index] = std::move(loader); }

// Only notes the index, so the last request in a frame wins; EndFrame does the switch.
void Scene::LoadScene(int index) { pendingScene_ = index; }

// For a path such as "Car/Door/Handle" the root must be named "Car", and "Door/Handle" is looked
// up from its transform. Inactive roots and inactive results count as not found.
GameObject* Scene::FindInTree(GameObject* root, std::string_view path) const {
    if (!root->activeInHierarchy_) return nullptr;
    size_t slash = path.find('/');
    if (slash != std::string_view::npos) {
        if (root->name_ != path.substr(0, slash)) return nullptr;
        Transform* t = root->transform_->Find(path.substr(slash + 1));
        return (t && t->gameObject()->activeInHierarchy_) ? t->gameObject() : nullptr;
    }
    return root->FindChild(path, false);
}

GameObject* Scene::Find(std::string_view nameOrPath) const {
    bool absolute = !nameOrPath.empty() && nameOrPath[0] == '/';
    if (absolute) nameOrPath.remove_prefix(1);
    // Roots are tried in list order and the first match is returned, so with duplicate names the
    // earlier root wins.
    for (GameObject* r : roots_)
        if (GameObject* g = FindInTree(r, nameOrPath)) return g;
    return nullptr;
}

}  // namespace eng
