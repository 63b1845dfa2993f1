#pragma once
// The scene: owns every GameObject, runs the lifecycle, the frame and the physics steps, the
// routines and the engine systems (physics, tweens, particles, audio...), and the deferred
// destruction at the end of each frame.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/routine.hpp"

namespace eng {

// An engine area that wants to run at fixed points of the frame. Systems are owned by the
// scene and live as long as it does (they survive scene loads).
class SceneSystem {
public:
    virtual ~SceneSystem() = default;
    virtual void OnFrameStart() {}          // before anything else in the frame (input)
    virtual void OnFixedStep(float dt) { (void)dt; }  // after the FixedUpdates (physics)
    virtual void OnAfterUpdate() {}         // after Update and routines (tweens, particles)
    virtual void OnAfterLateUpdate() {}     // after LateUpdate (audio, camera-dependent work)
    virtual void OnEndFrame() {}            // after deferred destruction
    virtual void OnObjectDestroyed(GameObject* go) { (void)go; }
    virtual void OnSceneUnload() {}         // a scene load is about to destroy objects
};

// A template: a builder that fills a fresh object, registered under a resource path.
struct Prefab {
    std::string path;
    std::string name;  // the object name the copies get
    std::function<void(GameObject&)> build;
};

class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;

    // The scene the game runs in. Tests may create their own and make it current.
    static Scene& Current();
    static bool HasCurrent();
    static void SetCurrent(Scene* s);

    GameObject* CreateGameObject(std::string name = "GameObject", Transform* parent = nullptr);

    // Deferred to the end of the frame (or after `delay` scaled seconds).
    void Destroy(GameObject* go, float delay = 0);
    void Destroy(Component* c, float delay = 0);
    void DestroyImmediate(GameObject* go);

    // Building objects: between BeginBuild and EndBuild no creation or enable step runs;
    // EndBuild then runs them for everything created, so a template's components all exist
    // (with their fields set) before any Awake.
    void BeginBuild();
    void EndBuild();
    bool building() const { return buildDepth_ > 0; }

    GameObject* Instantiate(const Prefab& p, Transform* parent = nullptr, bool active = true);
    GameObject* Instantiate(const Prefab& p, Vec3 pos, Quat rot, Transform* parent = nullptr,
                            bool active = true);
    GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr,
                            bool worldPositionStays = false);

    // One frame: fixed steps for the elapsed scaled time, updates, routines, late updates,
    // end-of-frame work. The render pass (if any) goes between Tick and the next Tick.
    void Tick(float unscaledDt);
    // Split phases for the main loop and benchmarks.
    void BeginFrame(float unscaledDt);
    void RunFixedSteps();
    void RunUpdate();
    void RunLateUpdate();
    void EndFrame();
    // One physics step alone (tests).
    void StepFixed();
    int maxFixedStepsPerFrame = 5;

    // Lookups over the hierarchy, depth-first in root order.
    const std::vector<GameObject*>& roots() const { return roots_; }
    GameObject* Find(std::string_view nameOrPath) const;
    template <class T> T* FindObjectOfType(bool includeInactive = false) const;
    template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    size_t objectCount() const { return all_.size(); }
    template <class F> void ForEachObject(F&& f) const {
        for (auto& o : all_) f(o.get());
    }

    // Systems.
    template <class T, class... A> T& AddSystem(A&&... a) {
        auto s = std::make_unique<T>(std::forward<A>(a)...);
        T& ref = *s;
        systems_.push_back(std::move(s));
        systemIndex_[std::type_index(typeid(T))] = &ref;
        return ref;
    }
    template <class T> T* GetSystem() const {
        auto it = systemIndex_.find(std::type_index(typeid(T)));
        return it == systemIndex_.end() ? nullptr : static_cast<T*>(it->second);
    }

    // Scenes by index: a loader builds the scene's objects in code. Loading is deferred to the
    // end of the frame; every root not kept by DontDestroyOnLoad is destroyed first.
    void RegisterScene(int index, std::function<void()> loader);
    void LoadScene(int index);
    int activeSceneIndex() const { return sceneIndex_; }

    // Destroys everything (and keeps systems). Used by tests and at shutdown.
    void Clear();
    void Quit();  // OnApplicationQuit to every live component
    bool quitting() const { return quitting_; }

    // Routine bookkeeping (used by Component and the awaiters).
    RoutineHandle StartRoutine(Component* owner, Routine r);
    void StopRoutine(uint64_t id);
    void StopRoutinesOf(Component* owner);
    bool RoutineRunning(uint64_t id) const;
    uint64_t currentRoutine() const { return currentRoutine_; }

    // Lifecycle internals used by GameObject and Transform.
    void Refresh(GameObject* go);
    void OnReparented(GameObject* go, Transform* oldParent);
    void ComponentEnabledChanged(Component* c);
    void ComponentAttached(Component* c);
    void DispatchToComponents(GameObject* go, const std::function<void(Component*)>& f) const;

    uint64_t frame() const { return frame_; }

private:
    struct RoutineRecord {
        uint64_t id;
        Component* owner;
        Routine::handle_type h;
        bool running = false;
        bool stopped = false;
        bool done = false;
    };
    struct DelayedDestroy {
        double at;
        Handle<GameObject> go;
        Handle<Component> comp;
    };

    void RefreshNode(GameObject* go);
    void Enliven(Component* c);
    void Deaden(Component* c);
    void FlushStarts();
    void ResumeRoutines(bool fixedPhase);
    void ResumeOne(RoutineRecord& r);
    void FinishRecord(RoutineRecord& r);
    void CompactRoutines();
    void ProcessDestroys();
    void DestroyNow(GameObject* go);
    void DestroyComponentNow(Component* c);
    void RemoveRoot(GameObject* go);
    void CompactLive();
    void RunPhase(Component::FramePhase phase);
    GameObject* FindInTree(GameObject* root, std::string_view path) const;
    GameObject* CloneTree(const GameObject* src, Transform* parent, CloneMap& map);

    std::vector<std::unique_ptr<GameObject>> all_;
    std::vector<GameObject*> roots_;
    std::vector<Component*> live_;
    // The live components whose type has each per-frame callback, in the order of live_.
    std::vector<Component*> phaseLists_[Component::kPhaseCount];
    bool liveDirty_ = false;
    // Empty slots left by components that stopped being live. A list is closed up only once a
    // good share of it is empty: a city holds tens of thousands of live components, and
    // closing up after every frame in which one stopped cost a walk over all of them.
    size_t liveHoles_ = 0;
    size_t phaseHoles_[Component::kPhaseCount] = {};
    // The lowest emptied slot of live_ and of each phase list since the last compaction.
    size_t liveHole_ = SIZE_MAX;
    size_t phaseHole_[Component::kPhaseCount] = {SIZE_MAX, SIZE_MAX, SIZE_MAX};
    std::vector<Handle<Component>> startQueue_;
    std::vector<std::unique_ptr<RoutineRecord>> routines_;
    std::map<uint64_t, RoutineRecord*> routineById_;
    uint64_t nextRoutineId_ = 1;
    uint64_t currentRoutine_ = 0;
    bool routinesDirty_ = false;
    std::vector<Handle<GameObject>> pendingDestroy_;
    std::vector<Handle<Component>> pendingComponentDestroy_;
    std::vector<DelayedDestroy> delayed_;
    int buildDepth_ = 0;
    std::vector<Handle<GameObject>> built_;
    std::vector<Handle<GameObject>> refreshKids_;  // RefreshNode's copies of child lists
    std::vector<std::unique_ptr<SceneSystem>> systems_;
    std::map<std::type_index, SceneSystem*> systemIndex_;
    std::map<int, std::function<void()>> sceneLoaders_;
    int sceneIndex_ = -1;
    int pendingScene_ = -1;
    double accumulator_ = 0;
    uint64_t frame_ = 0;
    bool quitting_ = false;
    bool clearing_ = false;
};

// Short forms that read like the engine the game was designed on.
inline void Destroy(GameObject* go, float delay = 0) { Scene::Current().Destroy(go, delay); }
inline void Destroy(Component* c, float delay = 0) { Scene::Current().Destroy(c, delay); }
inline GameObject* Instantiate(const Prefab& p, Transform* parent = nullptr, bool active = true) {
    return Scene::Current().Instantiate(p, parent, active);
}
inline GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr,
                               bool worldPositionStays = false) {
    return Scene::Current().Instantiate(original, parent, worldPositionStays);
}

template <class T>
T* Scene::FindObjectOfType(bool includeInactive) const {
    for (GameObject* r : roots_) {
        if (T* c = r->GetComponentInChildren<T>(includeInactive)) return c;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Scene::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    for (GameObject* r : roots_) {
        auto v = r->GetComponentsInChildren<T>(includeInactive);
        out.insert(out.end(), v.begin(), v.end());
    }
    return out;
}

}  // namespace eng
