#pragma once
// Finding and calling the components that take a pointer event.
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/ui/event_handlers.hpp"

namespace eng {

class ExecuteEvents {
public:
    // Whether the object has an active, enabled component taking I.
    template <class I>
    static bool CanHandle(const GameObject* go) {
        if (!go || !go->activeInHierarchy()) return false;
        for (auto& c : go->components())
            if (c->isActiveAndEnabled() && dynamic_cast<I*>(c.get())) return true;
        return false;
    }
    // The first object from go up through its parents that takes I, or null.
    template <class I>
    static GameObject* GetEventHandler(GameObject* go) {
        for (Transform* t = go ? go->transformPtr() : nullptr; t; t = t->parent())
            if (CanHandle<I>(t->gameObject())) return t->gameObject();
        return nullptr;
    }
    // Calls fn on every component of go taking I. Components removed or disabled by an
    // earlier call are skipped.
    template <class I, class F>
    static bool Execute(GameObject* go, F&& fn) {
        if (!go) return false;
        std::vector<Handle<Component>> targets;
        for (auto& c : go->components())
            if (c->isActiveAndEnabled() && dynamic_cast<I*>(c.get())) targets.emplace_back(c.get());
        for (auto& h : targets) {
            Component* c = h.get();
            if (!c || !c->isActiveAndEnabled()) continue;
            fn(*dynamic_cast<I*>(c));
        }
        return !targets.empty();
    }
};

}  // namespace eng
