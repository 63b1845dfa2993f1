#pragma once
// Work handed to the main thread. Service callbacks (network, ads) arrive on other threads;
// game code only ever runs on the main thread, at the start of the next frame.
#include <functional>

namespace eng {

class MainThread {
public:
    // Safe from any thread. Runs fn on the main thread at the start of the next frame.
    static void Post(std::function<void()> fn);
    // Runs fn on the main thread once at least `seconds` of real time have passed.
    static void PostDelayed(float seconds, std::function<void()> fn);
    // Main thread only: runs everything due. Called by the scene at each frame start.
    static void Drain();
    static size_t pending();
    static void Clear();
};

}  // namespace eng
