// The densest built-in map (map 2) as the game plays it: the whole frame split into physics
// (the fixed steps), logic (everything else of the frame but drawing) and drawing (software,
// headless, 1280x720), at rest and with every block awake and flung outward as after a very
// large blast. Next to each, the same bodies, fixtures and welds copied into a bare Box2D
// world at that moment and stepped alone. Prints means and worst frames; the budget is
// 16.7 ms for the whole frame, and the game layer's own cost (logic plus the physics beyond
// the bare step) under the bare step.
#include "bare_world_copy.hpp"
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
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
#include "frame/pool_mgr.hpp"
#include "game/game_scene.hpp"
#include "weapons/weapon_stats.hpp"
#include "world/block_base.hpp"
#include "world/main_map.hpp"
#include "world/vehicle/vehicle_control.hpp"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kWidth = 1280, kHeight = 720;
constexpr float kDt = 1.0f / 60.0f;
constexpr int kWarmFrames = 150;  // start-up and map load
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
bool RunMap2(bool withLife, Times& rest, Times& awake, std::string& err) {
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
        Measure(scene, render, world, rest);
        Blast(blocks);
        Measure(scene, render, world, awake);
        scene.Clear();
        eng::Scene::SetCurrent(nullptr);
    }
    eng::EngineSystems::Shutdown();
    return true;
}

void BM_DensestMapFrame(benchmark::State& state) {
    Times rest, awake, bareRest, bareAwake;
    for (auto _ : state) {
        std::string err;
        if (!RunMap2(true, rest, awake, err) || !RunMap2(false, bareRest, bareAwake, err)) {
            state.SkipWithError(err.c_str());
            return;
        }
    }
    std::printf("\nMap 2, %d frames each (1280x720, software drawing), ms per frame, means:\n", kMeasured);
    Print("rest", rest);
    Print("awake", awake);
    std::printf("Without its people and cars:\n");
    Print("rest", bareRest);
    Print("awake", bareAwake);
    // Physics and logic only: drawing a few more sprites is the drawing budget's business.
    const double addRest = rest.physics.Mean() + rest.logic.Mean() - bareRest.physics.Mean() - bareRest.logic.Mean();
    const double addAwake = awake.physics.Mean() + awake.logic.Mean() - bareAwake.physics.Mean() - bareAwake.logic.Mean();
    std::printf("People and cars add %.2f ms at rest and %.2f ms awake (physics + logic; whole frame %+.2f / %+.2f)\n",
                addRest, addAwake, rest.total.Mean() - bareRest.total.Mean(), awake.total.Mean() - bareAwake.total.Mean());
    state.counters["rest_frame_ms"] = rest.total.Mean();
    state.counters["awake_frame_ms"] = awake.total.Mean();
    state.counters["awake_frame_worst_ms"] = awake.total.worst;
    state.counters["people_cars_rest_ms"] = addRest;
    state.counters["people_cars_awake_ms"] = addAwake;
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
