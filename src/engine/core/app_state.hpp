#pragma once
// The application's state notice: the window went to the background (lost focus or was
// minimised) or came back to the foreground. Listeners are keyed by their owner so an object
// can leave when it is destroyed; a repeat of the current state is not told again.
#include <functional>
#include <vector>

namespace eng {

enum class AppState { Background = 0, Foreground = 1 };
const char* AppStateName(AppState s);

class AppStateNotice {
public:
    static void Subscribe(const void* owner, std::function<void(AppState)> fn);
    static void Unsubscribe(const void* owner);
    // Tells every listener of a change (the window's events, or a test).
    static void Raise(AppState s);
    static AppState current();
    // Back to the foreground with no listener (a new scene in the same process).
    static void Reset();

private:
    struct Listener {
        const void* owner;
        std::function<void(AppState)> fn;
    };
    static std::vector<Listener>& listeners();
};

}  // namespace eng
