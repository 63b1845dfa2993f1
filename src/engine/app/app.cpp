/*
 * Runs the program from command line to exit code. RunApp parses the options and RunWithOptions
 * does the rest: it sets up the scene, renderer and engine systems, steps frames in a headless or
 * a window loop, then saves, reports and tears down. The game joins in through one shared set of
 * hooks, called at fixed stages. Both loops pass their frames through TimedFrame and collect
 * timings in FrameTimes, which the JSON report is built from. The teardown order matters, as the
 * report counts objects that are still in the scene.
 */
#include "engine/app/app.hpp"

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/app/engine_systems.hpp"
#include "engine/core/layers.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/render/render_system.hpp"
#include "engine/resources/resources.hpp"
#include "engine/storage/player_prefs.hpp"

namespace eng {

namespace {
// Built at first use, so SetAppHooks works even from another file's static initialiser.
AppHooks& Hooks() {
    static AppHooks h;
    return h;
}

using Clock = std::chrono::steady_clock;
double Ms(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

// Meant for durations: max starts at 0, so negative values would not show in it. Without samples
// the mean is given as 0.
struct Series {
    double sum = 0, max = 0;
    int n = 0;
    // Every frame's value, so the report can name the frames that hitched (a float a frame: an
    // hour in the window costs a few megabytes).
    std::vector<float> values;
    void Add(double v) {
        sum += v;
        if (v > max) max = v;
        ++n;
        values.push_back(static_cast<float>(v));
    }
    nlohmann::json Json() const { return {{"mean", n ? sum / n : 0.0}, {"max", max}}; }
    double At(size_t i) const { return i < values.size() ? values[i] : 0.0; }
};

// The series are matched by index, so each frame must add one value to all of them. TimedFrame
// fills physics, logic and gameTime; the loops add draw and total. Total also covers the work
// before TimedFrame, such as BeforeFrame, and so can exceed the sum of the three phases.
struct FrameTimes {
    Series physics, logic, draw, total;
    std::vector<float> gameTime;  // game time at the end of each frame
};

// The first frame carries the start-up (building the scene, the first pool fill), so the
// slowest frames and the 99th percentile are taken from the frames after it, where a hitch in
// play shows.
nlohmann::json WorstFrames(const FrameTimes& ft, size_t count) {
    std::vector<size_t> order;
    for (size_t i = 1; i < ft.total.values.size(); ++i) order.push_back(i);
    // A short run lists fewer: 3 frames leave only frames 1 and 2 to rank, and a single frame
    // gives an empty list.
    const size_t n = std::min(count, order.size());
    std::partial_sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(n), order.end(),
                      [&](size_t a, size_t b) { return ft.total.values[a] > ft.total.values[b]; });
    nlohmann::json out = nlohmann::json::array();
    for (size_t k = 0; k < n; ++k) {
        const size_t i = order[k];
        out.push_back({{"frame", i},
                       {"time", i < ft.gameTime.size() ? ft.gameTime[i] : 0.0f},
                       {"total", ft.total.At(i)},
                       {"physics", ft.physics.At(i)},
                       {"logic", ft.logic.At(i)},
                       {"draw", ft.draw.At(i)}});
    }
    return out;
}

double P99AfterFirst(const Series& s) {
    if (s.values.size() < 2) return s.values.empty() ? 0.0 : s.values[0];
    std::vector<float> v(s.values.begin() + 1, s.values.end());
    // Rounds to the nearest rank, kept inside the list. After 101 frames v holds 100 values and k
    // is 0.99 * 99 + 0.5 = 98.51, cut to 98, the second slowest; with 5 values k is 4, the
    // slowest.
    const size_t k = std::min(v.size() - 1, static_cast<size_t>(0.99 * static_cast<double>(v.size() - 1) + 0.5));
    // Puts only the k-th value in its sorted place, which is all that is needed and cheaper than a
    // full sort.
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(k), v.end());
    return v[k];
}

// One frame of the scene, timed by phase.
void TimedFrame(Scene& scene, float dt, FrameTimes& ft) {
    auto t0 = Clock::now();
    scene.BeginFrame(dt);
    auto t1 = Clock::now();
    scene.RunFixedSteps();
    auto t2 = Clock::now();
    scene.RunUpdate();
    scene.RunLateUpdate();
    scene.EndFrame();
    if (Hooks().afterFrame) Hooks().afterFrame();
    auto t3 = Clock::now();
    ft.physics.Add(Ms(t1, t2));
    // Logic is all but the fixed steps: BeginFrame before them, and the updates, EndFrame and the
    // afterFrame hook after them.
    ft.logic.Add(Ms(t0, t1) + Ms(t2, t3));
    ft.gameTime.push_back(Time::time());
}

nlohmann::json BuildReport(const AppOptions& o, Scene& scene, int frames, const FrameTimes& ft) {
    nlohmann::json r;
    r["frames"] = frames;
    r["sim_seconds"] = Time::time();
    r["seed"] = o.seed;
    std::map<std::string, int> byTag, byLayer;
    scene.ForEachObject([&](GameObject* g) {
        // Objects switched off, themselves or through a parent, are left out, so objects waiting
        // inactive do not swell the counts.
        if (!g->activeInHierarchy()) return;
        byTag[g->tag()]++;
        const std::string& ln = Layers::LayerToName(g->layer());
        // A layer without a name is listed under its number.
        byLayer[ln.empty() ? std::to_string(g->layer()) : ln]++;
    });
    r["objects_by_tag"] = byTag;
    r["objects_by_layer"] = byLayer;
    r["sounds"] = EngineSystems::SoundStartCounts();
    nlohmann::json log;
    log["warnings"] = Log::Count(LogLevel::Warning);
    log["errors"] = Log::Count(LogLevel::Error);
    nlohmann::json msgs = nlohmann::json::array();
    for (const LogEntry& e : Log::Entries())
        if (e.level != LogLevel::Debug) msgs.push_back(e.text);
    log["messages"] = msgs;
    r["log"] = log;
    r["frame_ms"] = {{"physics", ft.physics.Json()}, {"logic", ft.logic.Json()}, {"draw", ft.draw.Json()},
                     {"total", ft.total.Json()}, {"worst", WorstFrames(ft, 5)}, {"p99", P99AfterFirst(ft.total)}};
    // Runs last, when all the engine's own fields are filled in.
    if (Hooks().report) Hooks().report(r);
    return r;
}

bool WriteReport(const std::string& path, const nlohmann::json& r) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        Log::Error("Could not write the report to " + path);
        return false;
    }
    out << r.dump(2) << "\n";
    return static_cast<bool>(out);
}

void OpenStore(const AppOptions& o) {
    // The store says itself, in one line, why it runs in memory.
    PlayerPrefs::OpenDefault(o.dataDir);
}

}  // namespace

// Replaces the whole set, so a second call drops the hooks of the first. The check, early and
// start hooks are heard only if set before RunWithOptions.
void SetAppHooks(AppHooks hooks) { Hooks() = std::move(hooks); }

// Returns 0 for a good run, 1 when the window, a shot or the report failed, 2 when the options or
// the systems' installation were refused, and 128 plus the signal number for a run cut short, such
// as 130 for signal 2.
int RunWithOptions(const AppOptions& o) {
    Log::SetEcho(true, o.verbose);
    // Comes before any other hook or set-up, so a refused run has nothing to undo.
    if (Hooks().check) {
        std::string error;
        if (!Hooks().check(o, error)) {
            std::fprintf(stderr, "demolish: %s\n", error.c_str());
            return 2;
        }
    }
    if (Hooks().early) Hooks().early(o);
    // Whatever way the run ends, what the early hook set going is in before it does: the worker
    // threads must not outlive the statics they read.
    struct BatchesIn {
        // Locals go in reverse order, so on each return from here on this runs after the scene has
        // been destroyed.
        ~BatchesIn() {
            Resources::FinishLoadingClips();
            Resources::FinishLoadingSprites();
        }
    } batchesIn;
    // Seeded before the scene exists, so that random draws made while installing and starting
    // already follow o.seed. The clock is static too and would otherwise carry over from an
    // earlier run in the same process.
    Random::InitState(o.seed);
    Time::Reset();
    OpenStore(o);

    std::unique_ptr<Scene> scenePtr = std::make_unique<Scene>();
    Scene& scene = *scenePtr;
    Scene::SetCurrent(&scene);

    std::unique_ptr<RenderBackend> backend =
        o.headless ? RenderBackend::CreateHeadless(o.width, o.height)
                   : RenderBackend::CreateWindowed("Demolish", o.width, o.height);
    // Only a window is a must: a headless run goes on without a backend, and the screen size then
    // comes from the options.
    if (!backend && !o.headless) {
        Log::Error("No window could be opened; try --headless");
        return 1;
    }
    RenderSystem& render = scene.AddSystem<RenderSystem>(std::move(backend));
    if (render.backend()) Camera::SetScreenSize(render.backend()->width(), render.backend()->height());
    else Camera::SetScreenSize(o.width, o.height);

    std::string scriptError;
    if (!EngineSystems::Install(scene, o, scriptError)) {
        std::fprintf(stderr, "demolish: %s\n", scriptError.c_str());
        return 2;
    }

    // Comes after Install, so the hook finds the renderer and the engine systems in place.
    if (Hooks().start) Hooks().start(scene, o);
    EngineSystems::CatchStopSignals();

    FrameTimes ft;
    int frames = 0;
    // A shot that could not be written fails the run: a caller comparing pictures must not
    // take a stale file for this run's.
    bool shotsFailed = false;
    auto save = [&render, &shotsFailed](const std::string& path) {
        if (!render.SavePNG(path)) shotsFailed = true;
    };
    size_t nextShot = 0;
    // A sorted copy, as the options are const; one index, nextShot, then walks through the shots
    // in both loops and after them.
    auto shots = o.screenshotsAt;
    std::sort(shots.begin(), shots.end(), [](auto& a, auto& b) { return a.first < b.first; });

    if (o.headless) {
        // A fixed step, whatever the machine's speed: 600 frames are always 10 s of steps, so
        // shots fall on the same frames in each run.
        const float dt = 1.0f / 60.0f;
        // A negative frame count gives no frames here, while the window loop takes it as no limit.
        for (frames = 0; frames < o.frames && !EngineSystems::QuitRequested(); ++frames) {
            auto t0 = Clock::now();
            EngineSystems::BeforeFrame(scene);
            TimedFrame(scene, dt, ft);
            bool last = frames + 1 == o.frames;
            // The small margin covers rounding in the summed steps: a shot due at 1.0 is still
            // taken when 60 steps add up to 0.99999. Unscaled time keeps shots coming while the
            // game is slowed or paused.
            bool shotDue = nextShot < shots.size() && Time::unscaledTime() + 1e-4 >= shots[nextShot].first;
            bool draw = !o.skipDraw || shotDue || (last && !o.screenshot.empty());
            auto t1 = Clock::now();
            if (draw) {
                render.Render();
                // Several shots may fall due in one frame; they are then all saved from the same
                // picture.
                while (nextShot < shots.size() && Time::unscaledTime() + 1e-4 >= shots[nextShot].first) {
                    save(shots[nextShot].second);
                    ++nextShot;
                }
                if (last && !o.screenshot.empty()) save(o.screenshot);
                render.Present();
            }
            auto t2 = Clock::now();
            // Added for undrawn frames too, as a value near 0, to keep the series in step.
            ft.draw.Add(Ms(t1, t2));
            ft.total.Add(Ms(t0, t2));
        }
        // Shots asked for past the end of the run are taken of the last frame.
        if (nextShot < shots.size()) {
            // Drawn afresh, since with skipDraw the last frame may not have been rendered.
            render.Render();
            for (; nextShot < shots.size(); ++nextShot) save(shots[nextShot].second);
        }
    } else {
        auto prev = Clock::now();
        bool screenshotDone = false;
        while (!EngineSystems::QuitRequested() && (o.frames < 0 || frames < o.frames)) {
            auto now = Clock::now();
            // Real time since the last pass, handed on without a cap, so a stall reaches the scene
            // as one long step. The first step is close to 0, as prev is set just before the loop.
            float dt = static_cast<float>(std::chrono::duration<double>(now - prev).count());
            prev = now;
            EngineSystems::PumpWindowEvents();
            EngineSystems::BeforeFrame(scene);
            TimedFrame(scene, dt, ft);
            auto t1 = Clock::now();
            render.Render();
            while (nextShot < shots.size() && Time::unscaledTime() + 1e-4 >= shots[nextShot].first) {
                save(shots[nextShot].second);
                ++nextShot;
            }
            if (o.frames > 0 && frames + 1 == o.frames && !o.screenshot.empty()) {
                save(o.screenshot);
                screenshotDone = true;
            }
            render.Present();
            auto t2 = Clock::now();
            ft.draw.Add(Ms(t1, t2));
            ft.total.Add(Ms(now, t2));
            ++frames;
        }
        // A run ended by a quit, or one without a frame limit, cannot know its last frame
        // beforehand, so its picture is drawn after the loop.
        if (!screenshotDone && !o.screenshot.empty()) {
            render.Render();
            save(o.screenshot);
        }
    }

    const int stopSignal = EngineSystems::StopSignal();
    // Logged before the report is built, so that it appears among the report's messages.
    if (stopSignal) Log::Warning(Log::Format("Stopped by signal {0} after {1} frames", stopSignal, frames));
    // Quit and the shutdown hook come before Save, so that preferences they change are still
    // stored.
    scene.Quit();
    if (Hooks().shutdown) Hooks().shutdown();
    PlayerPrefs::Save();
    int rc = shotsFailed ? 1 : 0;
    // Must stay ahead of scene.Clear, which would leave no objects to count.
    if (!o.report.empty() && !WriteReport(o.report, BuildReport(o, scene, frames, ft))) rc = 1;
    // The signal sets the exit code only when nothing else failed: a missing shot still gives 1.
    EngineSystems::ReleaseStopSignals();
    // As a shell counts a run cut short: 128 plus the signal.
    if (stopSignal && rc == 0) rc = 128 + stopSignal;
    // The objects go first, while the systems are still up and this scene is still the current
    // one.
    scene.Clear();
    EngineSystems::Shutdown();
    Scene::SetCurrent(nullptr);
    scenePtr.reset();
    return rc;
}

int RunApp(int argc, char** argv) {
    AppOptions o;
    std::string error, help;
    // The parser answers 1 for a help request, which is a success, and 2 for a bad command line;
    // otherwise the run starts.
    int p = ParseCommandLine(argc, argv, o, error, help);
    if (p == 1) {
        std::printf("%s", help.c_str());
        return 0;
    }
    if (p == 2) {
        std::fprintf(stderr, "demolish: %s\n", error.c_str());
        return 2;
    }
    return RunWithOptions(o);
}

}  // namespace eng
