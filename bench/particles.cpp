// 300 effects of 50 live particles each: one frame of stepping and drawing into a draw list.
#include <benchmark/benchmark.h>

#include "engine/core/random.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/particle_system_updater.hpp"

using namespace eng;

namespace {
// Steps 300 effects through one updater and has each add its quads to a shared draw list, all on
// the CPU with no render backend. BM_ParticleFrame builds and warms up the effects before its
// timed loop, so a measured iteration holds just stepping, clearing the list and submitting.
// BM_IdlePool times the updater alone over inactive objects. Both make their scene current before
// creating objects in it and clear it at the end.
constexpr int kSystems = 300;
constexpr int kPerSystem = 50;
constexpr float kDt = 1.0f / 60.0f;

void BM_ParticleFrame(benchmark::State& state) {
    Scene scene;
    Scene::SetCurrent(&scene);
    Time::Reset();
    Random::InitState(1);
    std::vector<ParticleSystem*> systems;
    scene.BeginBuild();
    for (int i = 0; i < kSystems; ++i) {
        GameObject* go = scene.CreateGameObject("fire");
        // Thirty columns and ten rows, two units apart: effect 0 sits at (-30, -10) and effect 299
        // at (28, 8), all inside the view rectangle used for submitting.
        go->transform().setPosition({static_cast<float>(i % 30) * 2 - 30, static_cast<float>(i / 30) * 2 - 10, 0});
        auto* ps = go->AddComponent<ParticleSystem>();
        // A fire-like look: every module that costs per particle is on.
        ps->main.startLifetime = MinMaxCurve(0.8f, 1.2f);
        ps->main.startSpeed = MinMaxCurve(1, 2);
        ps->main.startSize = MinMaxCurve(0.3f, 0.6f);
        ps->main.startRotation = MinMaxCurve(0, 360);
        ps->main.gravityModifier = -0.2f;
        ps->main.maxParticles = kPerSystem;
        ps->main.simulationSpace = (i % 2) ? ParticleSystemSimulationSpace::World : ParticleSystemSimulationSpace::Local;
        // At 80 a second, even the shortest lifetime of 0.8 s would give 64 live particles, so the
        // cap of 50 sets the load rather than the rate.
        ps->emission.rateOverTime = 80;
        ps->colorOverLifetime.enabled = true;
        ps->colorOverLifetime.color.SetKeys({{Color(1, 0.9f, 0.3f), 0}, {Color(0.8f, 0.1f, 0), 1}}, {{1, 0}, {0, 1}});
        ps->sizeOverLifetime.enabled = true;
        ps->sizeOverLifetime.size = LinearCurve::Linear(1, 0.3f);
        ps->rotationOverLifetime.enabled = true;
        ps->limitVelocityOverLifetime.enabled = true;
        ps->limitVelocityOverLifetime.drag = 0.5f;
        ps->renderer.blend = BlendMode::Additive;
        systems.push_back(ps);
    }
    scene.EndBuild();
    auto& updater = ParticleSystemUpdater::Install(scene);
    // 90 steps are 1.5 s, longer than the longest lifetime of 1.2 s, so the first particles have
    // already died and been replaced.
    for (int i = 0; i < 90; ++i) updater.StepAll(kDt);  // reach the steady state

    DrawList list;
    const Rect view(-40, -20, 80, 40);
    for (auto _ : state) {
        updater.StepAll(kDt);
        // Without this the list would grow with each iteration, and the quad count after the loop
        // would not be that of one frame.
        list.Clear();
        for (ParticleSystem* ps : systems) ps->Submit(list, view);
        benchmark::DoNotOptimize(list.vertices().data());
    }
    size_t live = 0;
    for (ParticleSystem* ps : systems) live += static_cast<size_t>(ps->particleCount());
    state.counters["particles"] = static_cast<double>(live);
    // A quad is two triangles, so six indices.
    state.counters["quads"] = static_cast<double>(list.indices().size() / 6);
    scene.Clear();
}
BENCHMARK(BM_ParticleFrame)->Unit(benchmark::kMillisecond);

// The same pool sitting idle (stopped, inactive): what 300 waiting effects cost a frame.
void BM_IdlePool(benchmark::State& state) {
    Scene scene;
    Scene::SetCurrent(&scene);
    Time::Reset();
    for (int i = 0; i < kSystems; ++i) {
        GameObject* go = scene.CreateGameObject("pooled");
        go->AddComponent<ParticleSystem>();
        go->SetActive(false);
    }
    auto& updater = ParticleSystemUpdater::Install(scene);
    for (auto _ : state) updater.StepAll(kDt);
    scene.Clear();
}
BENCHMARK(BM_IdlePool)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
