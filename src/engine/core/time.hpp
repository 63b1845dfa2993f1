#pragma once
// The one clock. Scaled time drives gameplay, routines and tweens; unscaled time keeps going
// when the game is frozen (time scale 0) so menus and touches still work.
#include <cstdint>
#include <functional>

namespace eng {

class Time {
public:
    static float time();              // scaled seconds since start
    static float deltaTime();         // scaled delta of this frame (fixed delta inside FixedUpdate)
    static float unscaledTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static float fixedTime();
    static float timeScale();
    static void setTimeScale(float s);
    static int frameCount();
    static float realtimeSinceStartup();
    static int targetFrameRate();
    static void setTargetFrameRate(int fps);
    static bool inFixedStep();

    // Wall clock: UTC seconds since the epoch. Tests and headless runs can replace it.
    static int64_t UtcNowSeconds();
    static void SetWallClock(std::function<int64_t()> clock);
    // The local calendar date of the wall clock (for day-based unlocks and the like).
    struct Date {
        int year, month, day;
    };
    static Date LocalDate();

    // Driven by the main loop only.
    static void BeginFrame(float unscaledDt);
    static void BeginFixedStep();
    static void EndFixedStep();
    static void Reset();
};

}  // namespace eng
