// The densest built-in map (map 2) as the game plays it: the whole frame split into physics
// (the fixed steps), logic (everything else of the frame but drawing) and drawing (software,
// headless, 1280x720), at rest and with every block awake and flung outward as after a very
// large blast. Next to each, the same bodies, fixtures and welds copied into a bare Box2D
// world at that moment and stepped alone, back to back after the measured frames (it keeps every
// weld, and nothing of it runs between the game's frames, so their figures are the game's alone;
// the stress-map bench holds the fair physics ratio). Prints means and worst frames; the budget is
// 16.7 ms for the whole frame, and the game layer's own cost (logic plus the physics beyond
// the bare step) under the bare step. The map runs with and without its people and cars, in
// alternating pairs, to print what the living city adds to a frame; their drawing is also timed
// alone by switching their sprites off and on in one scene. The map's two wandering creatures
// walk in every run; a third set of runs without them prints what they add.
#include "bare_world_copy.hpp"
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/app/app.hpp"
#include "engine/app/engine_systems.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_backend.hpp"
#include "engine/render/render_system.hpp"
#include "engine/storage/player_prefs.hpp"
#include "creatures/spawn_brainrot_creatures.hpp"
#include "frame/pool_mgr.hpp"
#include "game/game_scene.hpp"
#include "weapons/weapon_stats.hpp"
#include "world/block_base.hpp"
#include "world/main_map.hpp"
#include "world/vehicle/vehicle_control.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "world/cage/human_cage.hpp"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kWidth = 1280, kHeight = 720;
constexpr float kDt = 1.0f / 60.0f;
// Start-up, the map load, and long enough after it for the walking people to have reached and
// woken the floors they walk on (about 2 s after the load the awake count stops growing), so that
// "at rest" is the city as it stays, not the first moments after its load.
constexpr int kWarmFrames = 600;
constexpr int kMeasured = 240;

double Ms(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

struct Phase {
    double sum = 0, worst = 0;
    int n = 0;
    void Add(double v) {
        sum += v;
        worst = std::max(worst, v);
        ++n;
    }
    double Mean() const { return n ? sum / n : 0; }
};

struct Times {
    Phase physics, logic, draw, total, bare;
    int steps = 0, bodies = 0, awake = 0, bullets = 0, joints = 0;
};


std::vector<BlockBase*> Blocks() {
    return PoolMgr::instance()->buildingBlockHolder->gameObject()->GetComponentsInChildren<BlockBase>(false);
}

// Every block woken and flung outward from the city's middle.
void Blast(const std::vector<BlockBase*>& blocks) {
    float lo = 1e9f, hi = -1e9f;
    for (BlockBase* b : blocks) {
        lo = std::min(lo, b->transform()->position().x);
        hi = std::max(hi, b->transform()->position().x);
    }
    const float cx = (lo + hi) / 2;
    for (BlockBase* b : blocks)
        if (auto* rb = b->GetComponent<eng::Rigidbody2D>()) {
            const eng::Vec3 p = b->transform()->position();
            rb->WakeUp();
            rb->setVelocity({(p.x - cx) * 0.05f, 6.0f});
        }
}


// Drawing alone, in one scene: the people's and cars' renderers switched off and on in turn,
// frame by frame, so the difference is theirs and not the machine's.
struct DrawShare {
    size_t people = 0, cars = 0;
    double with = 0, without = 0;
};

DrawShare MeasureLifeDrawing(eng::RenderSystem& render) {
    DrawShare d;
    std::vector<eng::SpriteRenderer*> life;
    for (eng::Transform* t : MainMap::instance()->humanInMapHolder->children())
        for (auto* r : t->gameObject()->GetComponentsInChildren<eng::SpriteRenderer>(false)) life.push_back(r);
    d.people = life.size();
    for (VehicleControl* v : PoolMgr::instance()->buildingBlockHolder->gameObject()->GetComponentsInChildren<VehicleControl>(false))
        for (auto* r : v->gameObject()->GetComponentsInChildren<eng::SpriteRenderer>(false)) life.push_back(r);
    d.cars = life.size() - d.people;
    constexpr int kFrames = 240;
    for (int f = 0; f < kFrames; ++f) {
        const bool show = f % 2;
        for (auto* r : life) r->setEnabled(show);
        auto a = Clock::now();
        render.Render();
        render.Present();
        (show ? d.with : d.without) += Ms(a, Clock::now()) / (kFrames / 2);
    }
    for (auto* r : life) r->setEnabled(true);
    return d;
}

void Measure(eng::Scene& scene, eng::RenderSystem& render, b2World& world, Times& t) {
    std::unique_ptr<b2World> bare = CopyOf(world);
    for (b2Body* b = world.GetBodyList(); b; b = b->GetNext()) {
        t.bodies += b->GetType() != b2_staticBody;
        t.awake += b->GetType() != b2_staticBody && b->IsAwake();
        t.bullets += b->IsBullet();
    }
    t.joints = world.GetJointCount();
    const float step = eng::Time::fixedDeltaTime();
    for (int f = 0; f < kMeasured; ++f) {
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
        t.physics.Add(Ms(t1, t2));
        t.logic.Add(Ms(t0, t1) + Ms(t2, t3));
        t.draw.Add(Ms(t3, t4));
        t.total.Add(Ms(t0, t4));
    }
    // As many bare steps as the game's fixed steps took in those frames.
    t.steps = static_cast<int>(kMeasured * kDt / step + 0.5f);
    for (int s = 0; s < t.steps; ++s) {
        auto a = Clock::now();
        bare->Step(step, eng::PhysicsWorld::kDefaultVelocityIterations, eng::PhysicsWorld::kDefaultPositionIterations);
        t.bare.Add(Ms(a, Clock::now()));
    }
}

void Print(const char* label, const Times& t) {
    const double perFrameBare = t.bare.sum / kMeasured;
    std::printf("%-7s bodies %4d awake %4d bullets %4d joints %4d | physics %6.2f (worst %6.2f) | logic %5.2f (worst %5.2f) | draw %5.2f "
                "(worst %6.2f) | frame %6.2f (worst %6.2f) | bare Box2D %5.2f per frame, %5.2f per step (worst %5.2f) | "
                "game layer %5.2f\n",
                label, t.bodies, t.awake, t.bullets, t.joints, t.physics.Mean(), t.physics.worst, t.logic.Mean(), t.logic.worst,
                t.draw.Mean(), t.draw.worst, t.total.Mean(), t.total.worst, perFrameBare, t.bare.Mean(), t.bare.worst,
                t.logic.Mean() + t.physics.Mean() - perFrameBare);
}

// The map as the game loads it, or with its people and cars taken away right after the load,
// so the two can be set side by side.
bool RunMap2(bool withLife, Times& rest, Times& awake, DrawShare* drawShare, std::string& err, bool withCreatures = true) {
    rest = awake = Times{};
    eng::Log::SetEcho(false, false);
    eng::Random::InitState(1);
    eng::Time::Reset();
    eng::PlayerPrefs::OpenInMemory();
    WeaponStats::Reset();
    {
        eng::Scene scene;
        eng::Scene::SetCurrent(&scene);
        eng::RenderSystem& render = scene.AddSystem<eng::RenderSystem>(eng::RenderBackend::CreateHeadless(kWidth, kHeight));
        eng::Camera::SetScreenSize(kWidth, kHeight);
        eng::AppOptions o;
        o.headless = true;
        o.map = 2;
        if (!eng::EngineSystems::Install(scene, o, err)) return false;
        GameScene::Build(2);
        if (!withCreatures)
            if (SpawnBrainrotCreatures* s = SpawnBrainrotCreatures::instance()) s->maxBrainrotCreature = 0;
        for (int f = 0; f < kWarmFrames; ++f) {
            eng::EngineSystems::BeforeFrame(scene);
            scene.Tick(kDt);
            render.Render();
            render.Present();
            if (!withLife && MainMap::instance() && MainMap::instance()->lastLoad().finished) {
                for (eng::Transform* t : MainMap::instance()->humanInMapHolder->children())
                    if (!t->gameObject()->isDestroyPending()) scene.Destroy(t->gameObject());
                for (VehicleControl* v :
                     PoolMgr::instance()->buildingBlockHolder->gameObject()->GetComponentsInChildren<VehicleControl>(false))
                    PoolMgr::Despawn(v->gameObject());
            }
        }
        std::vector<BlockBase*> blocks = Blocks();
        eng::Rigidbody2D* any = nullptr;
        for (BlockBase* b : blocks)
            if ((any = b->GetComponent<eng::Rigidbody2D>())) break;
        if (!any) {
            err = "map 2 has no blocks";
            return false;
        }
        b2World& world = eng::PhysicsWorld::For(any).world();
        if (drawShare) *drawShare = MeasureLifeDrawing(render);
        Measure(scene, render, world, rest);
        Blast(blocks);
        Measure(scene, render, world, awake);
        scene.Clear();
        eng::Scene::SetCurrent(nullptr);
    }
    eng::EngineSystems::Shutdown();
    return true;
}

// Runs with and without the people and cars alternate, and each pair's difference is taken from
// runs next to each other in time: on a shared machine the load drifts over half a minute far more
// than the few tenths of a millisecond being measured, and two single runs can differ either way.
constexpr int kPairs = 3;

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// The run whose whole frame is the median of its kind, to print as that kind's figures.
const Times& MedianRun(const std::vector<Times>& runs) {
    std::vector<size_t> order(runs.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return runs[a].total.Mean() < runs[b].total.Mean(); });
    return runs[order[order.size() / 2]];
}

void BM_DensestMapFrame(benchmark::State& state) {
    std::vector<Times> rest(kPairs), awake(kPairs), bareRest(kPairs), bareAwake(kPairs);
    std::vector<DrawShare> draw(kPairs);
    std::vector<Times> noCreaturesRest(kPairs), noCreaturesAwake(kPairs);
    for (auto _ : state) {
        for (int i = 0; i < kPairs; ++i) {
            std::string err;
            // Which of the two goes first alternates too, so neither always runs on a warmer cache.
            const bool lifeFirst = i % 2 == 0;
            if (!RunMap2(lifeFirst, lifeFirst ? rest[i] : bareRest[i], lifeFirst ? awake[i] : bareAwake[i], lifeFirst ? &draw[i] : nullptr, err) ||
                !RunMap2(!lifeFirst, lifeFirst ? bareRest[i] : rest[i], lifeFirst ? bareAwake[i] : awake[i], lifeFirst ? nullptr : &draw[i], err)) {
                state.SkipWithError(err.c_str());
                return;
            }
            // Right after its pair, as close in time to the run with them as the pair allows.
            if (!RunMap2(true, noCreaturesRest[i], noCreaturesAwake[i], nullptr, err, false)) {
                state.SkipWithError(err.c_str());
                return;
            }
        }
    }
    std::printf("\nMap 2, %d frames each (1280x720, software drawing), ms per frame, means of the median of %d runs:\n", kMeasured,
                kPairs);
    Print("rest", MedianRun(rest));
    Print("awake", MedianRun(awake));
    std::printf("Without its people and cars:\n");
    Print("rest", MedianRun(bareRest));
    Print("awake", MedianRun(bareAwake));
    std::vector<double> simRest, simAwake, frameRest, frameAwake;
    for (int i = 0; i < kPairs; ++i) {
        simRest.push_back(rest[i].physics.Mean() + rest[i].logic.Mean() - bareRest[i].physics.Mean() - bareRest[i].logic.Mean());
        simAwake.push_back(awake[i].physics.Mean() + awake[i].logic.Mean() - bareAwake[i].physics.Mean() - bareAwake[i].logic.Mean());
        frameRest.push_back(rest[i].total.Mean() - bareRest[i].total.Mean());
        frameAwake.push_back(awake[i].total.Mean() - bareAwake[i].total.Mean());
    }
    auto spread = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        static char buf[64];
        std::snprintf(buf, sizeof buf, "%+.2f..%+.2f", v.front(), v.back());
        return std::string(buf);
    };
    std::printf("People and cars add, median of %d side-by-side pairs (spread):\n", kPairs);
    std::printf("  whole frame        %+.2f ms at rest (%s), %+.2f ms awake (%s)\n", Median(frameRest), spread(frameRest).c_str(),
                Median(frameAwake), spread(frameAwake).c_str());
    std::printf("  physics + logic    %+.2f ms at rest (%s), %+.2f ms awake (%s)\n", Median(simRest), spread(simRest).c_str(),
                Median(simAwake), spread(simAwake).c_str());
    std::vector<double> drawn;
    for (const DrawShare& d : draw) drawn.push_back(d.with - d.without);
    std::printf("  drawing alone      %+.2f ms at rest (%s; %zu people and %zu car sprites switched on and off in one scene)\n",
                Median(drawn), spread(drawn).c_str(), draw[0].people, draw[0].cars);
    std::vector<double> creaturesRest, creaturesAwake, worstRest;
    for (int i = 0; i < kPairs; ++i) {
        creaturesRest.push_back(rest[i].total.Mean() - noCreaturesRest[i].total.Mean());
        creaturesAwake.push_back(awake[i].total.Mean() - noCreaturesAwake[i].total.Mean());
        worstRest.push_back(rest[i].total.worst);
    }
    std::printf("The two creatures add, median of %d runs with and without them (spread):\n", kPairs);
    std::printf("  whole frame        %+.2f ms at rest (%s), %+.2f ms awake (%s); worst frame at rest with them %.2f ms\n",
                Median(creaturesRest), spread(creaturesRest).c_str(), Median(creaturesAwake), spread(creaturesAwake).c_str(),
                *std::max_element(worstRest.begin(), worstRest.end()));
    state.counters["creatures_rest_ms"] = Median(creaturesRest);
    state.counters["creatures_awake_ms"] = Median(creaturesAwake);
    state.counters["people_cars_rest_draw_ms"] = Median(drawn);
    state.counters["rest_frame_ms"] = MedianRun(rest).total.Mean();
    state.counters["awake_frame_ms"] = MedianRun(awake).total.Mean();
    state.counters["awake_frame_worst_ms"] = MedianRun(awake).total.worst;
    state.counters["people_cars_rest_ms"] = Median(frameRest);
    state.counters["people_cars_awake_ms"] = Median(frameAwake);
}
BENCHMARK(BM_DensestMapFrame)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
    RegisterGame();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
