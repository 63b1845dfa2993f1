#pragma once
// The program around the game: command line, the window or headless main loop, the scripted
// input, screenshots and the JSON report. The game plugs in through AppHooks; this layer never
// includes game code.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace eng {

class Scene;

struct AppOptions {
    bool headless = false;
    int frames = -1;            // headless: frames to run (default 600); window: unlimited
    uint64_t seed = 1;
    std::string script;         // scripted timeline (JSON)
    std::string screenshot;     // PNG of the last frame
    std::vector<std::pair<float, std::string>> screenshotsAt;  // (sim seconds, PNG path)
    std::string report;         // JSON report of the run
    std::string dataDir;        // where the settings store lives
    int map = -1;               // built-in map to play at once
    std::string mapFile;        // any map file in the map format
    int width = 1280;
    int height = 720;
    bool verbose = false;
    bool skipDraw = false;      // headless: draw only frames that are saved (faster runs)
    std::string remoteConfigUrl;  // remote settings address (overrides the stored one)
    int editMap = 0;              // > 0: the map authoring scene on this slot
    std::string ads;              // ad network: "sim", "none", "fail" (or "instant"); "" = by mode
};

// What the game provides. Every member is optional.
struct AppHooks {
    // Checks the game's own inputs named by the options (a map file) before anything of the
    // run exists; false with a message in `error` ends the program with exit code 2.
    std::function<bool(const AppOptions&, std::string& error)> check;
    // Called once the options are checked, before the window, the sound device and the scene
    // exist: work that needs none of them starts here, on other threads, while they open.
    std::function<void(const AppOptions&)> early;
    // Builds the game's scenes and starts them; called once the engine systems exist.
    std::function<void(Scene&, const AppOptions&)> start;
    // Extra keys merged into the report object at the end of the run.
    std::function<void(nlohmann::json&)> report;
    // Called once per frame after the scene's frame, before drawing.
    std::function<void()> afterFrame;
    // Called before shutdown.
    std::function<void()> shutdown;
};

void SetAppHooks(AppHooks hooks);

// Parses argv into options. Returns 0 on success, 2 on bad input (message in `error`), or 1
// when help was printed (caller exits 0).
int ParseCommandLine(int argc, char** argv, AppOptions& out, std::string& error, std::string& help);

// Parses the command line and runs the game in a window or headless. Returns the exit code.
int RunApp(int argc, char** argv);
// Runs with already parsed options (tests and benchmarks use this).
int RunWithOptions(const AppOptions& opts);

}  // namespace eng
