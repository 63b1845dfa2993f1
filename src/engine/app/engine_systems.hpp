#pragma once
// Wires the engine areas into a running scene: input (window events or the scripted timeline),
// audio (a device or the null back end), the UI pass and the window's quit request.
#include <map>
#include <string>

namespace eng {

class Scene;
struct AppOptions;

class EngineSystems {
public:
    // False (with a message) when the script cannot be read.
    static bool Install(Scene& scene, const AppOptions& o, std::string& error);
    // Window: reads SDL events into the input queue; Escape or closing the window quits.
    static void PumpWindowEvents();
    // Fires what the script has due at the current game time.
    static void BeforeFrame(Scene& scene);
    static bool QuitRequested();
    static void RequestQuit();
    // SIGTERM and SIGINT (Ctrl+C) end the run after the frame in progress, so the store is
    // flushed and the report written as on a normal end.
    static void CatchStopSignals();
    static void ReleaseStopSignals();
    // The signal that asked to stop, or 0.
    static int StopSignal();
    static std::map<std::string, int> SoundStartCounts();
    static void Shutdown();
};

}  // namespace eng
