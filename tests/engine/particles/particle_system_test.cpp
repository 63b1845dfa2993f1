/*
 * Exercises the particle system through its whole life: emission, death, stop and pause, stop
 * actions, sub-emitters, drawing and copying. Each test builds its systems with Make, advances the
 * scene by a chosen number of ticks, then checks counts and states that follow from the configured
 * rate, lifetime and duration. Nothing is emitted by a playing system until the scene ticks, so
 * tests that need particles run at least one frame first. The fixed tick and seed make the
 * outcomes repeatable.
 */
#include <gtest/gtest.h>

#include "engine/render/renderer.hpp"
#include "particle_fixture.hpp"

using namespace eng;
using eng::testing::ParticleFixture;

namespace {
using ParticleSystemTest = ParticleFixture;

// Emission and life end at different times: the 0.2 s duration stops emission, but the system
// counts as alive until its 1 s particles die. Only then does it become stopped and drop out of
// the updater's active count.
TEST_F(ParticleSystemTest, BurstLivesForItsLifetimeThenStopsAndLeavesTheUpdater) {
    ParticleSystem* ps = Make(Burst(20, 1.0f));
    Frames(1);
    EXPECT_EQ(ps->particleCount(), 20);
    EXPECT_TRUE(ps->isPlaying());
    Frames(56);  // 0.95 s
    EXPECT_EQ(ps->particleCount(), 20);
    EXPECT_TRUE(ps->IsAlive());
    EXPECT_FALSE(ps->isEmitting());  // past its 0.2 s duration
    Frames(5);   // 1.03 s
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());
    EXPECT_TRUE(ps->isStopped());
    EXPECT_EQ(scene.GetSystem<ParticleSystemUpdater>()->activeCount(), 0u);
}

// IsAlive(false) looks at the system alone and IsAlive(true) at its children too. After 1.0 s the
// parent's 0.5 s particles are gone while the child's 2 s ones remain; a further 1.1 s takes the
// total to 2.1 s, past both lifetimes.
TEST_F(ParticleSystemTest, ParentIsAliveWithChildrenWhileAChildHasParticles) {
    ParticleSystem* parent = Make(Burst(5, 0.5f));
    ParticleSystem* child = Make(Burst(5, 2.0f), parent->transform());
    Seconds(1.0f);
    EXPECT_EQ(parent->particleCount(), 0);
    EXPECT_FALSE(parent->IsAlive(false));
    EXPECT_TRUE(parent->IsAlive(true));
    EXPECT_TRUE(child->IsAlive(false));
    Seconds(1.1f);
    EXPECT_FALSE(parent->IsAlive(true));

    // Play with children restarts the whole effect; without, only the parent.
    parent->Play(false);
    Frames(1);
    EXPECT_EQ(parent->particleCount(), 5);
    // The child finished earlier and was not restarted, so its count stays at zero.
    EXPECT_EQ(child->particleCount(), 0);
    parent->Play(true);
    Frames(1);
    EXPECT_EQ(child->particleCount(), 5);
}

TEST_F(ParticleSystemTest, LoopingRateEmitsAboutRatePerSecondAcrossCycles) {
    ParticleSystem* ps = Make([](ParticleSystem& p) {
        p.main.duration = 0.7f;  // several cycle wraps in the window
        p.main.startLifetime = 10;
        p.emission.rateOverTime = 50;
    });
    Seconds(2.0f);
    // 50 per second over 2 s is 100, and with a 10 s lifetime none have died, so the live count is
    // the number emitted. The clock wraps at 0.7 s and 1.4 s; emission lost or doubled at a wrap
    // would push the count out of tolerance.
    EXPECT_NEAR(ps->particleCount(), 100, 2);
    EXPECT_TRUE(ps->isEmitting());
    EXPECT_LE(ps->time(), 0.7f);
}

TEST_F(ParticleSystemTest, BurstCyclesRepeatAndMaxParticlesCaps) {
    ParticleSystem* ps = Make([](ParticleSystem& p) {
        p.main.loop = false;
        p.main.duration = 2;
        p.main.startLifetime = 5;
        p.main.maxParticles = 25;
        p.emission.rateOverTime = 0;
        // First burst at 0.1 s, 10 particles, 3 cycles, 0.5 s apart: they fire at 0.1, 0.6 and 1.1
        // s. The checks at 0.5 s and 1.0 s fall between them and see 10 and 20; the third burst
        // would make 30 but is cut to the cap of 25.
        p.emission.bursts = {ParticleBurst{0.1f, 10, 3, 0.5f}};
    });
    Seconds(0.5f);
    EXPECT_EQ(ps->particleCount(), 10);
    Seconds(0.5f);
    EXPECT_EQ(ps->particleCount(), 20);
    Seconds(1.0f);
    EXPECT_EQ(ps->particleCount(), 25);
}

TEST_F(ParticleSystemTest, StopEmittingKeepsParticlesAndStopAndClearRemovesThem) {
    auto looping = [](ParticleSystem& p) {
        p.main.startLifetime = 1;
        p.emission.rateOverTime = 100;
    };
    // Two identical systems run side by side, so the only difference between them is the way they
    // are stopped.
    ParticleSystem* soft = Make(looping);
    ParticleSystem* hard = Make(looping);
    Seconds(0.5f);
    // At 100 per second, half a second yields about 50. The oldest is then only 0.5 s into its 1 s
    // life, so the count can't drop in the next frame.
    const int before = soft->particleCount();
    ASSERT_GT(before, 40);

    soft->Stop();
    hard->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(soft->isEmitting());
    EXPECT_TRUE(soft->isStopped());
    EXPECT_TRUE(soft->IsAlive());
    EXPECT_EQ(hard->particleCount(), 0);
    EXPECT_FALSE(hard->IsAlive());

    Frames(1);
    EXPECT_EQ(soft->particleCount(), before);  // none born, none old enough to die
    // With the single frame before it, this makes 61 ticks since the stop, enough for even the
    // youngest particle to pass its 1 s lifetime.
    Seconds(1.0f);
    EXPECT_EQ(soft->particleCount(), 0);
    EXPECT_FALSE(soft->IsAlive());
}

TEST_F(ParticleSystemTest, DisablingClearsAndReenablingPlaysAgain) {
    ParticleSystem* ps = Make([](ParticleSystem& p) { p.emission.rateOverTime = 60; });
    Seconds(0.5f);
    ASSERT_GT(ps->particleCount(), 0);
    ps->gameObject()->SetActive(false);
    // Checked with no tick in between: the particles go during deactivation itself, not at the
    // next update.
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());
    ps->gameObject()->SetActive(true);
    EXPECT_TRUE(ps->isPlaying());
    Seconds(0.5f);
    EXPECT_GT(ps->particleCount(), 0);

    // Without playOnAwake it waits to be played.
    ps->main.playOnAwake = false;
    // The flag changes on a system that has already played, so this off-and-on cycle shows that it
    // is consulted at each activation and not just at creation.
    ps->gameObject()->SetActive(false);
    ps->gameObject()->SetActive(true);
    EXPECT_TRUE(ps->isStopped());
}

TEST_F(ParticleSystemTest, StopActionsRunOnceWhenTheSystemFinishes) {
    int calls = 0;
    ParticleSystem* cb = Make([&](ParticleSystem& p) {
        // Applies the ready-made burst first and then adds to it. Any setting that Burst also
        // writes must come after this call, or it would be overwritten.
        Burst(3, 0.3f)(p);
        p.main.stopAction = ParticleSystemStopAction::Callback;
        p.main.stopCallback = [&](ParticleSystem&) { ++calls; };
    });
    ParticleSystem* off = Make([](ParticleSystem& p) {
        Burst(3, 0.3f)(p);
        p.main.stopAction = ParticleSystemStopAction::Disable;
    });
    // At 0.2 s the emission period is over but the 0.3 s particles still live, so neither action
    // may have run. By 0.5 s they have died and both have.
    Seconds(0.2f);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(off->gameObject()->activeSelf());
    Seconds(0.3f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(off->gameObject()->activeSelf());
    Seconds(0.5f);
    EXPECT_EQ(calls, 1);
    // Disabling is not finishing.
    cb->Play();
    // The restarted system is switched off before it can finish. Its particles are cleared, yet
    // the callback must not count that as an ending, so calls stays at 1.
    cb->gameObject()->SetActive(false);
    Frames(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(ParticleSystemTest, LifetimeCurveReadsBackItsConstants) {
    MinMaxCurve two(0.5f, 2.0f);
    EXPECT_EQ(two.mode, ParticleSystemCurveMode::TwoConstants);
    EXPECT_FLOAT_EQ(two.constantMin, 0.5f);
    EXPECT_FLOAT_EQ(two.constantMax, 2.0f);
    MinMaxCurve one = 3.0f;
    EXPECT_FLOAT_EQ(one.constantMax, 3.0f);  // a constant is its own maximum
    one.setConstant(4);
    EXPECT_FLOAT_EQ(one.constant(), 4.0f);

    ParticleSystem* ps = Make([&](ParticleSystem& p) {
        Burst(200, 1)(p);
        // Must follow Burst, which sets the lifetime to a constant 1.
        p.main.startLifetime = two;
    });
    EXPECT_FLOAT_EQ(ps->main.startLifetime.constantMax, 2.0f);
    Frames(1);
    // Both start outside the 0.5 to 2.0 range on the far side, so the first particle replaces
    // them.
    float lo = 10, hi = 0;
    for (const Particle& p : ps->particles()) {
        lo = std::min(lo, p.lifetime);
        hi = std::max(hi, p.lifetime);
    }
    EXPECT_GE(lo, 0.5f);
    EXPECT_LE(hi, 2.0f);
    // The bounds above would also hold if every particle got the same value. These two demand a
    // real spread, which 200 draws over the range easily give.
    EXPECT_LT(lo, 0.7f);
    EXPECT_GT(hi, 1.8f);
}

// Reseeds the generator, runs a fresh system for 20 frames and returns its particles' world
// positions. They are copied out before scene.Clear, which takes the system away and leaves the
// next run an empty scene. Speed is drawn between 1 and 4 and the shape is a circle, so the seed
// shows in the result.
std::vector<Vec2> RunAndCollect(ParticleFixture& fx, uint64_t seed) {
    Random::InitState(seed);
    ParticleSystem* ps = fx.Make([](ParticleSystem& p) {
        p.shape.shapeType = ParticleSystemShapeType::Circle;
        p.main.startSpeed = MinMaxCurve(1, 4);
        p.main.gravityModifier = 1;
        p.emission.rateOverTime = 30;
        p.emission.bursts = {ParticleBurst{0, 10}};
    });
    fx.Frames(20);
    std::vector<Vec2> out;
    for (const Particle& p : ps->particles()) out.push_back(ps->WorldPosition(p));
    fx.scene.Clear();
    return out;
}

TEST_F(ParticleSystemTest, SameSeedGivesSameParticlePositions) {
    const auto a = RunAndCollect(*this, 7);
    const auto b = RunAndCollect(*this, 7);
    const auto c = RunAndCollect(*this, 8);
    ASSERT_FALSE(a.empty());
    // Vector equality is exact and ordered: the same seed must give the same particles in the same
    // sequence, without rounding differences.
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

TEST_F(ParticleSystemTest, EffectMovedRightAfterSpawnEmitsWhereItWasMoved) {
    // A pooled effect is activated at the origin and placed in the same frame.
    ParticleSystem* ps = Make([](ParticleSystem& p) {
        Burst(10, 1)(p);
        p.main.simulationSpace = ParticleSystemSimulationSpace::World;
        p.main.startSpeed = 0;
    });
    // Moved after activation but before the first tick. Had the burst been emitted on activation,
    // its world-space particles would have stayed near the origin.
    ps->transform()->setPosition({50, 20, 0});
    Frames(1);
    ASSERT_EQ(ps->particleCount(), 10);
    // Start speed is 0 but the shape is still on, so the tolerance leaves room for particles
    // placed around the emitter and not exactly on it.
    for (const Particle& p : ps->particles()) EXPECT_NEAR(Vec2::Distance(p.position, {50, 20}), 0, 1.01f);
}

TEST_F(ParticleSystemTest, LocalParticlesFollowTheObjectWorldParticlesStay) {
    ParticleSystem* local = Make([](ParticleSystem& p) {
        Burst(1, 5)(p);
        p.main.startSpeed = 0;
        // With the shape off and no speed, the particle starts exactly at the emitter, which lets
        // the positions be compared to within 1e-4.
        p.shape.enabled = false;
    });
    ParticleSystem* world = Make([](ParticleSystem& p) {
        Burst(1, 5)(p);
        p.main.startSpeed = 0;
        p.shape.enabled = false;
        p.main.simulationSpace = ParticleSystemSimulationSpace::World;
    });
    // Both particles must be born at x = 0 before the objects move to 3. Afterwards the local one
    // is found at 3 and the world one still at 0.
    Frames(1);
    local->transform()->setPosition({3, 0, 0});
    world->transform()->setPosition({3, 0, 0});
    Frames(1);
    EXPECT_NEAR(local->WorldPosition(local->particles()[0]).x, 3, 1e-4f);
    EXPECT_NEAR(world->WorldPosition(world->particles()[0]).x, 0, 1e-4f);
}

TEST_F(ParticleSystemTest, PauseFreezesAndPlayResumes) {
    ParticleSystem* ps = Make(Burst(4, 0.5f));
    Frames(3);
    ps->Pause();
    EXPECT_TRUE(ps->isPaused());
    // Four times the 0.5 s lifetime, so any ageing during the pause would kill the particles.
    // After Play, the 0.05 s lived before the pause plus 0.6 s is enough to finish them.
    Seconds(2);
    EXPECT_EQ(ps->particleCount(), 4);
    EXPECT_TRUE(ps->IsAlive());
    ps->Play();
    Seconds(0.6f);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleSystemTest, EmitWorksOnAStoppedSystemAndDeathSubEmittersFire) {
    // Created first because the second system's setup refers to it. Its 5 s lifetime keeps all its
    // particles alive until the final count.
    ParticleSystem* sub = Make([](ParticleSystem& p) {
        p.main.playOnAwake = false;
        p.main.simulationSpace = ParticleSystemSimulationSpace::World;
        p.main.startLifetime = 5;
    });
    ParticleSystem* ps = Make([&](ParticleSystem& p) {
        p.main.playOnAwake = false;
        p.main.startLifetime = 0.25f;
        p.subEmitters.enabled = true;
        p.subEmitters.subEmitters = {SubEmitter{sub, ParticleSystemSubEmitterType::Death, 2}};
    });
    ps->Emit(3);
    EXPECT_EQ(ps->particleCount(), 3);
    EXPECT_TRUE(ps->isStopped());
    // The system stays stopped, yet its emitted particles still age and die at 0.25 s. Each of the
    // 3 deaths emits 2 in the sub-emitter, giving 6.
    Seconds(0.3f);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_EQ(sub->particleCount(), 6);
}

TEST_F(ParticleSystemTest, SubmitDrawsOneQuadPerParticleAndCullsOffscreen) {
    ParticleSystem* ps = Make(Burst(12, 1));
    Frames(1);
    DrawList list;
    ps->Submit(list, Rect(-10, -10, 20, 20));
    ASSERT_EQ(list.commands().size(), 1u);
    // A quad is two triangles, so six indices; all 12 particles share one texture and fit in a
    // single draw command.
    EXPECT_EQ(list.indices().size(), 12u * 6u);
    EXPECT_EQ(list.commands()[0].texture, ParticleSystem::DefaultTexture().get());
    list.Clear();
    ps->Submit(list, Rect(100, 100, 20, 20));
    EXPECT_TRUE(list.commands().empty());
}

TEST_F(ParticleSystemTest, QuadSizeFollowsTheScalingMode) {
    struct Case {
        ParticleSystemScalingMode mode;
        float width;  // parent scaled 2, the system itself 3
    };
    // Hierarchy multiplies both scales, 2 × 3 = 6; Local uses only the system's own 3; Shape
    // leaves the particle size at 1.
    const Case cases[] = {
        {ParticleSystemScalingMode::Hierarchy, 6},
        {ParticleSystemScalingMode::Local, 3},
        {ParticleSystemScalingMode::Shape, 1},
    };
    for (const Case& c : cases) {
        GameObject* parent = scene.CreateGameObject("parent");
        parent->transform().setLocalScale({2, 2, 1});
        ParticleSystem* ps = Make(
            [&](ParticleSystem& p) {
                Burst(1, 1)(p);
                p.main.scalingMode = c.mode;
                p.main.startSpeed = 0;
            },
            parent->transformPtr());
        ps->transform()->setLocalScale({3, 3, 1});
        Frames(1);
        DrawList list;
        ps->Submit(list, Rect(-50, -50, 100, 100));
        ASSERT_EQ(list.vertices().size(), 4u);
        // The first two vertices are the ends of one horizontal edge, so their x difference is the
        // quad's width.
        EXPECT_NEAR(list.vertices()[1].pos.x - list.vertices()[0].pos.x, c.width, 1e-4f);
        // Takes the child system with it, so each case starts without the previous one's objects.
        scene.DestroyImmediate(parent);
    }
}

TEST_F(ParticleSystemTest, PrewarmStartsFullAndCopiesStartAfresh) {
    ParticleSystem* ps = Make([](ParticleSystem& p) {
        p.main.duration = 1;
        p.main.startLifetime = 10;
        p.main.prewarm = true;
        p.emission.rateOverTime = 50;
    });
    Frames(1);
    // Prewarming runs one full 1 s cycle ahead, about 50 particles, and the frame just ticked adds
    // nearly one more. The 10 s lifetime means none have died.
    EXPECT_NEAR(ps->particleCount(), 51, 2);

    // A copy has the settings and its own particles, and its sub-emitter is the copied child.
    ParticleSystem* sub = Make([](ParticleSystem& p) { p.main.playOnAwake = false; }, ps->transform());
    ps->subEmitters.subEmitters = {SubEmitter{sub}};
    GameObject* copy = scene.Instantiate(ps->gameObject());
    auto* cps = copy->GetComponent<ParticleSystem>();
    ASSERT_NE(cps, nullptr);
    EXPECT_FLOAT_EQ(cps->main.startLifetime.constantMax, 10);
    // The copy has not been ticked yet, so even its prewarm has produced nothing.
    EXPECT_EQ(cps->particleCount(), 0);
    // The reference must lead to the child inside the copy. If it still pointed at the original's
    // child, the copy's particles would trigger emission in another effect.
    EXPECT_EQ(cps->subEmitters.subEmitters[0].system.get(), copy->transform().GetChild(0)->gameObject()->GetComponent<ParticleSystem>());
}

}  // namespace
