// A busy scene's tweens: 2000 nodes, each with an endless wheel spin, a yoyo move and a fade
// of its colour, stepped once per frame.
#include <benchmark/benchmark.h>

#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tween_system.hpp"
#include "engine/tween/tweens.hpp"

using namespace eng;

namespace {
// Measures the cost of stepping 6,000 live tweens by a fixed 1/60 s. The scene is made current and
// the time reset before any node or tween is created, and the scene is cleared while it is still
// current.
constexpr int kNodes = 2000;
constexpr float kDt = 1.0f / 60.0f;

void BM_TweenStep(benchmark::State& state) {
    Scene scene;
    Scene::SetCurrent(&scene);
    Time::Reset();
    std::vector<Color> colors(kNodes, Color::white());
    for (int i = 0; i < kNodes; ++i) {
        Transform* t = &scene.CreateGameObject("node")->transform();
        // Looping with -1 keeps tweens from finishing, so later iterations carry the same load as
        // the first.
        DOLocalRotate(t, {0, 0, -360}, 2.5f, RotateMode::FastBeyond360)
            .SetEase(Ease::Linear)
            .SetLoops(-1, LoopType::Incremental);
        DOMoveX(t, 5, 1.3f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
        // Both lambdas hold colors by reference, so it must outlive the tweens; i is copied per
        // node.
        Tweens::To([&colors, i] { return colors[static_cast<size_t>(i)]; },
                   [&colors, i](Color c) { colors[static_cast<size_t>(i)] = c; }, Color::clear(), 1, t)
            .SetLoops(-1, LoopType::Yoyo);
    }
    TweenSystem& system = TweenSystem::Get();
    for (auto _ : state) {
        system.Step(kDt, kDt);
        benchmark::ClobberMemory();
    }
    // Three tweens per node, so the rate reads as tweens stepped per second.
    state.SetItemsProcessed(state.iterations() * kNodes * 3);
    scene.Clear();
    Scene::SetCurrent(nullptr);
}
BENCHMARK(BM_TweenStep)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
