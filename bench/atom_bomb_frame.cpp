// Frames of the densest built-in map (map 2) after an atom bomb is dropped in the middle of
// the city, against the same frames with no bomb. Each run plays the start-up, picks the skill
// and taps the city at 2.5 s, then times the 600 frames after the tap, split into physics (the
// fixed steps), logic (everything else of the frame) and drawing (software, headless).
// Prints median and worst of each phase for both runs.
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
#include "weapons/weapon_stats.hpp"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kWidth = 1280, kHeight = 720;
constexpr float kDt = 1.0f / 60.0f;
constexpr float kTapTime = 2.5f;
constexpr int kMeasuredFrames = 600;

double Ms(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

struct Phase {
    std::vector<double> v;
    double Median() const {
        if (v.empty()) return 0;
        std::vector<double> s = v;
        std::nth_element(s.begin(), s.begin() + s.size() / 2, s.end());
        return s[s.size() / 2];
    }
    double Worst() const { return v.empty() ? 0 : *std::max_element(v.begin(), v.end()); }
};

struct RunTimes {
    Phase physics, logic, draw, total;
    int explosions = 0, maxPushed = 0;
};

std::string WriteScript(bool withBomb) {
    const std::string path = withBomb ? "/tmp/demolish_bench_atom.json" : "/tmp/demolish_bench_none.json";
    std::ofstream out(path, std::ios::trunc);
    // The middle of the screen, right of the open palette: the city's centre under the start-up
    // camera.
    if (withBomb) out << R"([{"t": 2.0, "skill": "AtomBomb"}, {"t": )" << kTapTime << R"(, "tap": [800, 300]}])";
    else out << "[]";
    return path;
}

RunTimes Run(bool withBomb) {
    eng::Log::SetEcho(false, false);
    eng::Random::InitState(1);
    eng::Time::Reset();
    eng::PlayerPrefs::OpenInMemory();
    WeaponStats::Reset();
    RunTimes rt;
    {
        eng::Scene scene;
        eng::Scene::SetCurrent(&scene);
        eng::RenderSystem& render = scene.AddSystem<eng::RenderSystem>(eng::RenderBackend::CreateHeadless(kWidth, kHeight));
        eng::Camera::SetScreenSize(kWidth, kHeight);
        eng::AppOptions o;
        o.headless = true;
        o.map = 2;
        o.script = WriteScript(withBomb);
        std::string err;
        if (!eng::EngineSystems::Install(scene, o, err)) {
            std::fprintf(stderr, "bench: %s\n", err.c_str());
            return rt;
        }
        GameScene::Build(2);

        const int warm = static_cast<int>(kTapTime / kDt) + 1;
        for (int f = 0; f < warm + kMeasuredFrames; ++f) {
            eng::EngineSystems::BeforeFrame(scene);
            auto t0 = Clock::now();
            scene.BeginFrame(kDt);
            auto t1 = Clock::now();
            scene.RunFixedSteps();
            auto t2 = Clock::now();
            scene.RunUpdate();
            scene.RunLateUpdate();
            scene.EndFrame();
            auto t3 = Clock::now();
            render.Render();
            render.Present();
            auto t4 = Clock::now();
            if (f < warm) continue;
            rt.physics.v.push_back(Ms(t1, t2));
            rt.logic.v.push_back(Ms(t0, t1) + Ms(t2, t3));
            rt.draw.v.push_back(Ms(t3, t4));
            rt.total.v.push_back(Ms(t0, t4));
        }
        for (auto& [name, n] : WeaponStats::explosions()) rt.explosions += n;
        rt.maxPushed = WeaponStats::maxPushed();
        scene.Clear();
        eng::Scene::SetCurrent(nullptr);
    }
    eng::EngineSystems::Shutdown();
    return rt;
}

void Print(const char* label, const RunTimes& r) {
    std::printf("%-10s physics median %6.2f worst %7.2f | logic median %6.2f worst %7.2f | draw median %6.2f worst %7.2f"
                " | frame median %6.2f worst %7.2f ms  (explosions %d, most pushed %d)\n",
                label, r.physics.Median(), r.physics.Worst(), r.logic.Median(), r.logic.Worst(), r.draw.Median(),
                r.draw.Worst(), r.total.Median(), r.total.Worst(), r.explosions, r.maxPushed);
}

void BM_AtomBombFrames(benchmark::State& state) {
    RunTimes bomb, calm;
    for (auto _ : state) {
        calm = Run(false);
        bomb = Run(true);
    }
    std::printf("\n600 frames after the tap on map 2 (1280x720, software drawing):\n");
    Print("no bomb", calm);
    Print("atom bomb", bomb);
    state.counters["bomb_frame_median_ms"] = bomb.total.Median();
    state.counters["bomb_frame_worst_ms"] = bomb.total.Worst();
    state.counters["calm_frame_median_ms"] = calm.total.Median();
}
BENCHMARK(BM_AtomBombFrames)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
    RegisterGame();  // the script's "skill" action and the game's registrations
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
