#pragma once
// Base of the screen controllers: the first screen wins; a second one is reported as an error
// and left alone (neither registered nor set up, not destroyed).
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"

template <class T>
class BaseUI : public eng::Component {
public:
    static T* instance() { return instance_.get(); }

    void Awake() override {
        if (instance_) {
            eng::Log::Error("have 2 instance is Create: " + name());
            return;
        }
        instance_.Reset(static_cast<T*>(this));
        GetUIComponents();
        SetUIEvents();
    }
    void Start() override {}
    // Finds the screen's child controls.
    virtual void GetUIComponents() {}
    // Attaches handlers to those controls.
    virtual void SetUIEvents() {}

private:
    static inline eng::Handle<T> instance_;
};
