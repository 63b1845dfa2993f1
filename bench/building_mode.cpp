// The building mode on map 2 with drawing on: one stroke that paints 500 blocks, then Done,
// which wakes them all. Prints the worst frame of the stroke and the frames of the wake.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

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
#include "world/build/set_block_mode.hpp"

namespace {

using Clock = std::chrono::steady_clock;
// Simulated seconds fed to each frame, however long the frame really took, so a slow machine
// changes the measured times but not how many frames the script spans.
constexpr float kDt = 1.0f / 60.0f;

double Ms(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

// Replays 13 simulated seconds through a scripted input file and sorts each frame's wall-clock
// cost into one of two windows by simulated time. The vectors are cleared on each pass, so the
// figures printed after the loop belong to the last one.
void BM_PaintAndWake500(benchmark::State& state) {
    std::vector<double> stroke, afterClose;
    int painted = 0;
    for (auto _ : state) {
        stroke.clear();
        afterClose.clear();
        eng::Log::SetEcho(false, false);
        // A fixed seed, a reset clock and in-memory preferences give each pass the same starting
        // state.
        eng::Random::InitState(1);
        eng::Time::Reset();
        eng::PlayerPrefs::OpenInMemory();
        SetBlockMode::stats() = {};
        // Some 500 blocks a little over a unit apart (one a frame at most): a zigzag over the sky of
        // the city, 9 s long.
        std::string path = "[";
        // Even rows run from x -20 to 40 and odd rows back, so each row starts above the end of
        // the last: row 0 gives [-20,45],[40,45] and row 1 [40,47],[-20,47]. Ten rows of 60 units
        // and nine climbs of 2 make 618 units, about 1.14 per frame over 540 frames.
        for (int row = 0; row < 10; ++row) {
            const float y = 45 + row * 2.0f;
            const float x0 = row % 2 ? 40.0f : -20.0f, x1 = row % 2 ? -20.0f : 40.0f;
            path += (row ? "," : "") + std::string("[") + std::to_string(x0) + "," + std::to_string(y) + "],[" +
                    std::to_string(x1) + "," + std::to_string(y) + "]";
        }
        path += "]";
        const std::string script = "/tmp/demolish_bench_building.json";
        // The stream is a temporary, so the script is flushed and closed at the end of this
        // statement, before its path goes to the engine.
        std::ofstream(script, std::ios::trunc)
            << R"([{"t": 2.0, "press": "setUpBlockButton"}, {"t": 2.3, "press": "Block_BrickBlock"},)"
            << R"({"t": 2.6, "path": {"world": )" << path << R"(, "duration": 9.0}},)"
            << R"({"t": 12.0, "press": "closeSetBlockButton"}])";
        eng::Scene scene;
        eng::Scene::SetCurrent(&scene);
        eng::RenderSystem& render = scene.AddSystem<eng::RenderSystem>(eng::RenderBackend::CreateHeadless(1280, 720));
        eng::Camera::SetScreenSize(1280, 720);
        eng::AppOptions o;
        o.headless = true;
        o.map = 2;
        o.script = script;
        std::string err;
        if (!eng::EngineSystems::Install(scene, o, err)) {
            state.SkipWithError(err.c_str());
            return;
        }
        GameScene::Build(2);
        for (int f = 0; f < static_cast<int>(13.0f / kDt); ++f) {
            eng::EngineSystems::BeforeFrame(scene);
            // The clock starts after BeforeFrame, so a sample covers the tick, the drawing and the
            // present.
            const auto t0 = Clock::now();
            scene.Tick(kDt);
            render.Render();
            render.Present();
            const double ms = Ms(t0, Clock::now());
            const float t = f * kDt;
            // The path runs from 2.6 to 11.6 s, and the window adds 0.1 s. Frames between it and
            // the close press at 12.0 s count in neither window.
            if (t >= 2.6f && t < 11.7f) stroke.push_back(ms);
            if (t >= 12.0f && t < 13.0f) afterClose.push_back(ms);
        }
        painted = SetBlockMode::stats().painted;
        scene.Clear();
        // The current scene is a local of this pass, so the global pointer must be dropped before
        // it goes out of scope.
        eng::Scene::SetCurrent(nullptr);
        eng::EngineSystems::Shutdown();
    }
    // max_element returns end() for an empty vector, which must not be dereferenced.
    const double strokeWorst = stroke.empty() ? 0 : *std::max_element(stroke.begin(), stroke.end());
    const double wakeWorst = afterClose.empty() ? 0 : *std::max_element(afterClose.begin(), afterClose.end());
    std::printf("\nBuilding mode on map 2: %d blocks painted in one stroke; worst stroke frame %.2f ms;"
                " worst frame of the second after Done (the wake and the fall) %.2f ms\n",
                painted, strokeWorst, wakeWorst);
    state.counters["painted"] = painted;
    state.counters["stroke_worst_ms"] = strokeWorst;
    state.counters["wake_worst_ms"] = wakeWorst;
}
BENCHMARK(BM_PaintAndWake500)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
    RegisterGame();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
