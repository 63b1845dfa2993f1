/*
 * Holds one process-wide foreground or background state and tells subscribers when it changes.
 * Raise stores the new state before calling the listeners, so current() already returns it inside
 * a callback.
 */
#include "engine/core/app_state.hpp"

#include <algorithm>

namespace eng {

namespace {
AppState g_state = AppState::Foreground;
}

const char* AppStateName(AppState s) { return s == AppState::Foreground ? "Foreground" : "Background"; }

std::vector<AppStateNotice::Listener>& AppStateNotice::listeners() {
    static std::vector<Listener> l;
    return l;
}

void AppStateNotice::Subscribe(const void* owner, std::function<void(AppState)> fn) {
    // Keeps one listener per owner: subscribing again replaces the old function and moves the
    // owner to the end of the calling order.
    Unsubscribe(owner);
    listeners().push_back({owner, std::move(fn)});
}

void AppStateNotice::Unsubscribe(const void* owner) {
    auto& l = listeners();
    l.erase(std::remove_if(l.begin(), l.end(), [owner](const Listener& x) { return x.owner == owner; }), l.end());
}

void AppStateNotice::Raise(AppState s) {
    if (s == g_state) return;
    g_state = s;
    // A listener may leave (or join) while being told: tell a copy.
    const std::vector<Listener> now = listeners();
    for (const Listener& x : now) x.fn(s);
}

AppState AppStateNotice::current() { return g_state; }

void AppStateNotice::Reset() {
    g_state = AppState::Foreground;
    listeners().clear();
}

}  // namespace eng
