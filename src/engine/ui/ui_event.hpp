#pragma once
// A list of callbacks a widget raises (a click, a new slider value). Each listener may name an
// owner: once that owner is destroyed its listener is skipped, so a panel that went away never
// gets called back. Dispatch works on a snapshot, so a listener may add or remove listeners
// (its own included) while the event runs.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/object.hpp"

namespace eng {

template <class... Args>
class UIEvent {
public:
    using Fn = std::function<void(Args...)>;

    // Returns an id for RemoveListener. A listener without an owner lives as long as the event.
    uint64_t AddListener(Fn fn) { return Add(nullptr, false, std::move(fn)); }
    uint64_t AddListener(const Object* owner, Fn fn) {
        return Add(owner, owner != nullptr, std::move(fn));
    }
    void RemoveListener(uint64_t id) {
        for (auto it = listeners_.begin(); it != listeners_.end(); ++it)
            if (it->id == id) {
                listeners_.erase(it);
                return;
            }
    }
    void RemoveAllListeners() { listeners_.clear(); }

    // Listeners still able to run (dead owners are not counted).
    int listenerCount() const {
        int n = 0;
        for (auto& l : listeners_)
            if (Live(l)) ++n;
        return n;
    }

    void Invoke(Args... args) {
        if (listeners_.empty()) return;
        // Dead owners are dropped here rather than on every check.
        std::erase_if(listeners_, [](const Listener& l) { return !Live(l); });
        std::vector<Listener> snapshot = listeners_;
        for (auto& l : snapshot) {
            if (!Live(l)) continue;  // an earlier listener may have destroyed this owner
            l.fn(args...);
        }
    }

private:
    struct Listener {
        uint64_t id;
        bool hasOwner;
        Handle<Object> owner;
        Fn fn;
    };
    static bool Live(const Listener& l) { return !l.hasOwner || l.owner.get() != nullptr; }
    uint64_t Add(const Object* owner, bool hasOwner, Fn fn) {
        if (!fn) return 0;
        uint64_t id = ++nextId_;
        listeners_.push_back({id, hasOwner, Handle<Object>(const_cast<Object*>(owner)), std::move(fn)});
        return id;
    }

    std::vector<Listener> listeners_;
    uint64_t nextId_ = 0;
};

}  // namespace eng
