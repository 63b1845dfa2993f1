/*
 * Keeps one process-wide clock behind static calls. BeginFrame advances scaled and unscaled time
 * together from the frame's real delta. BeginFixedStep and EndFixedStep bracket a fixed step, and
 * between them time() and deltaTime() answer with the fixed values instead. The wall clock is
 * separate and can be replaced.
 */
#include "engine/core/time.hpp"

#include <chrono>
#include <ctime>

namespace eng {
namespace {
struct Clock {
    float time = 0, delta = 0, utime = 0, udelta = 0, fixedTime = 0;
    float fixedDelta = 0.02f;
    float scale = 1;
    int frame = 0;
    int fps = 60;
    bool inFixed = false;
    std::function<int64_t()> wall;
};
Clock& C() {
    static Clock c;
    return c;
}
}  // namespace

float Time::time() { return C().inFixed ? C().fixedTime : C().time; }
float Time::deltaTime() { return C().inFixed ? C().fixedDelta : C().delta; }
float Time::unscaledTime() { return C().utime; }
float Time::unscaledDeltaTime() { return C().udelta; }
float Time::fixedDeltaTime() { return C().fixedDelta; }
float Time::fixedTime() { return C().fixedTime; }
float Time::timeScale() { return C().scale; }
void Time::setTimeScale(float s) { C().scale = s < 0 ? 0 : s; }
int Time::frameCount() { return C().frame; }
float Time::realtimeSinceStartup() { return C().utime; }
int Time::targetFrameRate() { return C().fps; }
void Time::setTargetFrameRate(int fps) { C().fps = fps; }
bool Time::inFixedStep() { return C().inFixed; }

int64_t Time::UtcNowSeconds() {
    // An empty function set through SetWallClock brings the system clock back.
    if (C().wall) return C().wall();
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}
void Time::SetWallClock(std::function<int64_t()> clock) { C().wall = std::move(clock); }

Time::Date Time::LocalDate() {
    std::time_t t = static_cast<std::time_t>(UtcNowSeconds());
    std::tm tm{};
    localtime_r(&t, &tm);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday};
}

void Time::BeginFrame(float unscaledDt) {
    auto& c = C();
    // Clamped before scaling: a 1 s hitch at scale 2 adds 0.25 to unscaled time and 0.5 to scaled
    // time.
    if (unscaledDt < 0) unscaledDt = 0;
    // A very long hitch (debugger, window drag) must not make the simulation leap.
    if (unscaledDt > 0.25f) unscaledDt = 0.25f;
    c.udelta = unscaledDt;
    c.utime += unscaledDt;
    c.delta = unscaledDt * c.scale;
    c.time += c.delta;
    c.frame++;
}
void Time::BeginFixedStep() { C().inFixed = true; }
void Time::EndFixedStep() {
    // Fixed time moves at the end of the step, so the first step runs at time 0.
    C().fixedTime += C().fixedDelta;
    C().inFixed = false;
}
void Time::Reset() {
    // The replaced wall clock outlives a reset; time scale and target frame rate return to their
    // defaults.
    auto wall = C().wall;
    C() = Clock{};
    C().wall = wall;
}

}  // namespace eng
