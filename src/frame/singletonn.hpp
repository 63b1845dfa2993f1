/*
 * Keeps one registered component per type T, entered either by its own Awake or by the first
 * Instance call that finds it in the scene. Both ways end in Initialize, whose flag keeps the
 * set-up from running again.
 */
#pragma once
// Base of the services found lazily and set up once: the first registered object wins and a
// newcomer is refused with a warning (never destroyed).
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "frame/type_name.hpp"

template <class T>
class Singletonn : public eng::Component {
public:
    static T* Instance() {
        if (!instance_ && eng::Scene::HasCurrent()) {
            T* found = eng::Scene::Current().template FindObjectOfType<T>();
            // Registered before Initialize, so an OnInitialize that calls Instance gets this
            // object instead of starting another search.
            instance_.Reset(found);
            if (found) found->Initialize();
        }
        if (!instance_)
            eng::Log::Warning(eng::Log::Format(
                "[SingletonComponent] Returning null instance for component of type {0}.",
                TypeNameOf<T>()));
        return instance_.get();
    }
    static bool Exists() { return static_cast<bool>(instance_); }

    bool SetInstance() {
        T* self = GetComponent<T>();
        // Registering the same object again passes, which happens when Instance found it before
        // its Awake ran.
        if (instance_ && instance_.get() != self) {
            eng::Log::Warning("[SingletonComponent] Instance already set for type " + TypeNameOf<T>());
            return false;
        }
        instance_.Reset(self);
        if (self) self->Initialize();
        return true;
    }
    void Initialize() {
        if (initialized) return;
        OnInitialize();
        initialized = true;
    }
    bool isInitialized() const { return initialized; }

    void Awake() override { (void)SetInstance(); }
    void OnDestroy() override {
        // A refused newcomer must not clear the registration of the object that won.
        if (instance_.get() == static_cast<T*>(this)) instance_.Reset();
    }
    // One-time set-up, run once per object.
    virtual void OnInitialize() {}

private:
    bool initialized = false;
    static inline eng::Handle<T> instance_;
};
