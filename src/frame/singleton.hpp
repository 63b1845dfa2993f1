#pragma once
// Base of the scene managers: the object created last is the registered instance. There is no
// check for an earlier one on purpose; classes that must stay unique across scene loads
// (Audio, PoolMgr) refuse a second copy in their own creation step.
#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"

template <class T>
class Singleton : public eng::Component {
public:
    static T* instance() { return instance_.get(); }
    static void setInstance(T* t) { instance_.Reset(t); }

    // Scene data: hide the object in its start step (no code sets it).
    bool disableOnStart = false;

    void Awake() override {
        instance_.Reset(static_cast<T*>(this));
        InitOnAwakeFuction();
    }
    void Start() override {
        if (disableOnStart) gameObject()->SetActive(false);
        InitOnStartFuction();
    }
    // Called at the end of the creation step.
    virtual void InitOnAwakeFuction() {}
    // Called at the end of the start step, also when the object was just hidden.
    virtual void InitOnStartFuction() {}

private:
    static inline eng::Handle<T> instance_;
};
