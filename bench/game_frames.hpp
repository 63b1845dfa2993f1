#pragma once
// The whole game in one benchmark process: the game scene built as the program builds it
// (headless, software drawing, 1280x720), stepped one fixed 1/60 s frame at a time and timed
// by phase, as the game's own report splits a frame (physics = the fixed steps, logic = the
// rest of the scene's frame, draw = drawing and presenting).
//
// The benchmark's main must have called RegisterGame() once.
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <vector>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/app/app.hpp"
#include "engine/app/engine_systems.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_backend.hpp"
#include "engine/render/render_system.hpp"
#include "engine/storage/player_prefs.hpp"
#include "game/game_scene.hpp"
#include "services/ad_sim_network.hpp"
#include "weapons/weapon_stats.hpp"
#include "world/main_map.hpp"

namespace bench {

using Clock = std::chrono::steady_clock;
constexpr int kWidth = 1280, kHeight = 720;
constexpr float kDt = 1.0f / 60.0f;

// A file for this process alone in /tmp: two benchmarks run side by side (one build against
// another) must not write each other's scripts or maps.
inline std::string ScratchPath(const std::string& name) {
    return "/tmp/demolish_bench_" + std::to_string(getpid()) + "_" + name;
}

inline double Ms(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

struct Split {
    double physics = 0, logic = 0, draw = 0, total = 0;
};

// Peak resident memory of this process so far.
inline double PeakRssMb() {
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    return ru.ru_maxrss / 1024.0;
}

// Resident memory now (from /proc), for a figure that can go down as well as up.
inline double RssMb() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return static_cast<double>(resident) * 4096.0 / (1024.0 * 1024.0);
}

class GameRun {
public:
    // map > 0 plays that built-in map (or the map file) at once, through the start-up
    // sequence; map <= 0 stays on the menu. script: a scripted timeline file or empty.
    // mapFile: a map file that every load plays instead of the built-in maps.
    explicit GameRun(int map, const std::string& script = {}, uint64_t seed = 1, bool draw = true,
                     const std::string& mapFile = {})
        : draw_(draw) {
        eng::Log::SetEcho(false, false);
        eng::Log::Clear();
        eng::Random::InitState(seed);
        eng::Time::Reset();
        eng::PlayerPrefs::OpenInMemory();
        WeaponStats::Reset();
        scene_ = std::make_unique<eng::Scene>();
        eng::Scene::SetCurrent(scene_.get());
        render_ = &scene_->AddSystem<eng::RenderSystem>(eng::RenderBackend::CreateHeadless(kWidth, kHeight));
        eng::Camera::SetScreenSize(kWidth, kHeight);
        eng::AppOptions o;
        o.headless = true;
        o.map = map;
        o.script = script;
        o.seed = seed;
        o.mapFile = mapFile;
        std::string err;
        ok_ = eng::EngineSystems::Install(*scene_, o, err);
        if (!ok_) {
            std::fprintf(stderr, "bench: %s\n", err.c_str());
            return;
        }
        // As the program's start-up does for a headless run.
        AdSimNetwork::settings().mode = AdSimNetwork::Mode::Instant;
        MainMap::customMapFile = mapFile;
        GameScene::Build(map);
    }
    ~GameRun() {
        scene_->Clear();
        MainMap::customMapFile.clear();
        eng::Scene::SetCurrent(nullptr);
        eng::EngineSystems::Shutdown();
    }
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    bool ok() const { return ok_; }
    eng::Scene& scene() { return *scene_; }
    int frame() const { return frame_; }

    // One frame; `during` runs inside it, timed as logic (a press the UI would handle).
    template <class F = void (*)()>
    Split Frame(F during = nullptr) {
        eng::EngineSystems::BeforeFrame(*scene_);
        const auto t0 = Clock::now();
        if constexpr (!std::is_same_v<F, void (*)()>) during();
        else if (during) during();
        scene_->BeginFrame(kDt);
        const auto t1 = Clock::now();
        scene_->RunFixedSteps();
        const auto t2 = Clock::now();
        scene_->RunUpdate();
        scene_->RunLateUpdate();
        scene_->EndFrame();
        const auto t3 = Clock::now();
        if (draw_) {
            render_->Render();
            render_->Present();
        }
        const auto t4 = Clock::now();
        ++frame_;
        return {Ms(t1, t2), Ms(t0, t1) + Ms(t2, t3), Ms(t3, t4), Ms(t0, t4)};
    }

private:
    std::unique_ptr<eng::Scene> scene_;
    eng::RenderSystem* render_ = nullptr;
    bool draw_ = true;
    bool ok_ = false;
    int frame_ = 0;
};

// A load timed frame by frame: `press` starts it inside the first frame, and the frames run
// until the camera has framed the map and the city has settled a little.
struct LoadFigures {
    std::string what;
    Split worst;
    int worstAt = 0;
    // What the load adds: the frames of the wait over an idle frame of the wait, the frames
    // from the blocks on over the settled map's frame.
    double workMs = 0;
};
inline constexpr int kLoadWindow = static_cast<int>((MainMap::delayLoadMap + 0.1f) * 60.0f) + 10;

template <class Press>
LoadFigures TimeLoad(GameRun& run, const std::string& what, Press press) {
    LoadFigures out;
    out.what = what;
    std::vector<double> totals;
    for (int f = 0; f < kLoadWindow; ++f) {
        const Split s = f == 0 ? run.Frame(press) : run.Frame();
        totals.push_back(s.total);
        if (s.total > out.worst.total) out.worst = s, out.worstAt = f;
    }
    const int shown = static_cast<int>(MainMap::delayLoadMap * 60.0f) - 1;
    auto median = [&totals](int a, int b) {
        std::vector<double> v(totals.begin() + a, totals.begin() + b);
        std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
        return v[v.size() / 2];
    };
    const double waitFrame = median(1, shown - MainMap::kMakeAheadFrames);
    const double restFrame = median(kLoadWindow - 8, kLoadWindow);
    for (int f = 0; f < kLoadWindow; ++f) out.workMs += std::max(0.0, totals[f] - (f < shown ? waitFrame : restFrame));
    return out;
}

}  // namespace bench
