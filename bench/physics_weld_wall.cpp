// A wall of welded boxes stepped through the engine's physics layer, against the same wall
// built directly on Box2D in the same run. Both print their time per step; the layer's
// overhead is the ratio (aim: at most 1.15).
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <cstdio>
#include <vector>

#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/fixed_joint2d.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody2d.hpp"

namespace {

// Builds the same wall of 2,000 boxes twice, once with Box2D calls and once with engine
// components, and times a 0.02 s step of each. Both builders take cell positions from X and Y and
// add their welds in the same order, so the two solvers face matching work. The registered
// benchmarks time each wall by itself; main then builds a fresh pair and steps them in alternating
// batches to get the printed ratio. Every wall takes its settling steps before it is timed.
constexpr int kColumns = 40;
constexpr int kRows = 50;
constexpr float kW = 0.5f, kH = 0.25f;
constexpr float kDt = 0.02f;
constexpr int kSettleSteps = 10;

// Cell centres run from -9.75 (c = 0) to 9.75 (c = 39), symmetric about zero. The halving is an
// integer division, so an odd column count would put the wall off centre.
float X(int c) { return (c - kColumns / 2) * kW + kW * 0.5f; }
// Row 0 is centred at 0.125, so its lower edge lies on the ground's top at y = 0; the top row is
// centred at 12.375.
float Y(int r) { return kH * 0.5f + r * kH; }

// ---- plain Box2D ----
struct RawWall {
    b2World world{b2Vec2(0, -9.81f)};
    RawWall() {
        b2BodyDef gd;
        b2Body* ground = world.CreateBody(&gd);
        b2PolygonShape gs;
        // SetAsBox takes half extents: this is 80 by 1 with its top at y = 0, the same slab the
        // engine wall makes with setSize({80, 1}) at y = -0.5.
        gs.SetAsBox(40, 0.5f, b2Vec2(0, -0.5f), 0);
        ground->CreateFixture(&gs, 0);
        std::vector<b2Body*> cells(kColumns * kRows);
        b2PolygonShape box;
        box.SetAsBox(kW * 0.5f, kH * 0.5f);
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < kColumns; ++c) {
                b2BodyDef d;
                d.type = b2_dynamicBody;
                d.position.Set(X(c), Y(r));
                b2Body* b = world.CreateBody(&d);
                b2FixtureDef fd;
                // CreateFixture clones the shape, so one box can serve all the cells.
                fd.shape = &box;
                fd.density = 1;
                fd.friction = 0.4f;
                b->CreateFixture(&fd);
                cells[r * kColumns + c] = b;
            }
        auto weld = [&](b2Body* a, b2Body* b, b2Vec2 at) {
            b2WeldJointDef j;
            // Initialize turns the world point into local anchors using the bodies' present poses,
            // so both bodies must already be in place.
            j.Initialize(a, b, at);
            world.CreateJoint(&j);
        };
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < kColumns; ++c) {
                b2Body* b = cells[r * kColumns + c];
                // Each cell welds only to its left and lower neighbour, so no pair is joined
                // twice: 1,950 sideways welds and 2,000 downward ones. The anchor is the middle of
                // the shared edge; for c = 1 that is x = -9.25 - 0.25 = -9.5.
                if (c > 0) weld(b, cells[r * kColumns + c - 1], b2Vec2(X(c) - kW * 0.5f, Y(r)));
                if (r > 0) weld(b, cells[(r - 1) * kColumns + c], b2Vec2(X(c), Y(r) - kH * 0.5f));
                else weld(b, ground, b2Vec2(X(c), 0));
            }
    }
    void Step() { world.Step(kDt, 8, 3); }
};

// ---- through the engine ----
struct EngineWall {
    eng::Scene scene;
    EngineWall() {
        eng::Scene::SetCurrent(&scene);
        eng::Time::Reset();
        eng::GameObject* ground = scene.CreateGameObject("ground");
        ground->transform().setPosition({0, -0.5f});
        // The ground's own body anchors the bottom row, so welded boxes and ground never touch
        // (as in the plain world below).
        auto* groundRb = ground->AddComponent<eng::Rigidbody2D>();
        groundRb->setBodyType(eng::RigidbodyType2D::Static);
        ground->AddComponent<eng::BoxCollider2D>()->setSize({80, 1});
        std::vector<eng::Rigidbody2D*> cells(kColumns * kRows);
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < kColumns; ++c) {
                scene.BeginBuild();
                eng::GameObject* go = scene.CreateGameObject("cell");
                go->transform().setPosition({X(c), Y(r)});
                auto* rb = go->AddComponent<eng::Rigidbody2D>();
                rb->setUseAutoMass(true);
                // A b2BodyDef has no angular damping by default, so the engine's bodies are given
                // none either.
                rb->setAngularDrag(0);
                go->AddComponent<eng::BoxCollider2D>()->setSize({kW, kH});
                scene.EndBuild();
                cells[r * kColumns + c] = rb;
            }
        // The anchor is local to the first body. The cells are not rotated, so {-0.25, 0} on the
        // cell at x = -9.25 is the same world point, -9.5, that the plain wall uses.
        auto weld = [&](eng::Rigidbody2D* a, eng::Rigidbody2D* b, eng::Vec2 localAnchor) {
            auto* j = a->gameObject()->AddComponent<eng::FixedJoint2D>();
            j->setAnchor(localAnchor);
            j->setConnectedBody(b);
        };
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < kColumns; ++c) {
                eng::Rigidbody2D* b = cells[r * kColumns + c];
                if (c > 0) weld(b, cells[r * kColumns + c - 1], {-kW * 0.5f, 0});
                weld(b, r > 0 ? cells[(r - 1) * kColumns + c] : groundRb, {0, -kH * 0.5f});
            }
    }
    // Finds the physics world through the first root, the ground, which the constructor creates
    // before any cell. Step calls this each time, so the lookup is part of the measured engine
    // time.
    eng::PhysicsWorld& world() { return eng::PhysicsWorld::For(scene.roots().front()->GetComponent<eng::BoxCollider2D>()); }
    void Step() { world().Step(kDt); }
};

double g_raw = 0, g_engine = 0;

void BM_RawBox2D(benchmark::State& state) {
    RawWall w;
    for (int i = 0; i < kSettleSteps; ++i) w.Step();
    for (auto _ : state) w.Step();
    (void)0;
}

void BM_EngineLayer(benchmark::State& state) {
    EngineWall w;
    for (int i = 0; i < kSettleSteps; ++i) w.Step();
    for (auto _ : state) w.Step();
}

BENCHMARK(BM_RawBox2D)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_EngineLayer)->Unit(benchmark::kMillisecond)->Iterations(200);

// The same comparison interleaved, so machine noise falls on both alike.
double TimeSteps(auto& wall, int steps) {
    // The clock is read only around the whole batch, so its cost is spread over the steps.
    auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < steps; ++i) wall.Step();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count() / steps;
}

}  // namespace

// The paired comparison runs after the registered benchmarks, whatever filter was given for them.
// Its ratio is only printed; the exit code does not depend on it.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    {
        RawWall raw;
        EngineWall eng;
        for (int i = 0; i < kSettleSteps; ++i) {
            raw.Step();
            eng.Step();
        }
        for (int round = 0; round < 5; ++round) {
            g_raw += TimeSteps(raw, 40);
            g_engine += TimeSteps(eng, 40);
        }
        // Each round added a mean over 40 steps, so dividing by the five rounds gives the mean
        // over 200 steps per wall.
        g_raw /= 5;
        g_engine /= 5;
        std::printf("weld wall %dx%d: box2d %.3f ms/step, engine %.3f ms/step, ratio %.3f (target <= 1.15)\n",
                    kColumns, kRows, g_raw, g_engine, g_engine / g_raw);
    }
    benchmark::Shutdown();
    return 0;
}
