/*
 * Gives each test its own scene, driven by hand. SetUp makes that scene current, resets the clock
 * and seeds the random generator with 42; after that, time moves only through Frames and Seconds,
 * in ticks of 1/60 s. Make builds a system inside a BeginBuild/EndBuild pair, and Burst supplies a
 * ready setup to pass to it.
 */
#pragma once
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/random.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/particle_system_updater.hpp"

namespace eng::testing {

struct ParticleFixture : ::testing::Test {
    static constexpr float kDt = 1.0f / 60.0f;
    Scene scene;

    void SetUp() override {
        Scene::SetCurrent(&scene);
        Time::Reset();
        Random::InitState(42);
    }
    void TearDown() override { scene.Clear(); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.Tick(kDt);
    }
    // Rounds to the nearest whole tick, so 0.2 s is 12 ticks; plain truncation could lose one to
    // float error.
    void Seconds(float s) { Frames(static_cast<int>(s / kDt + 0.5f)); }

    // Fields are set before the object comes alive, as a template builder would.
    ParticleSystem* Make(const std::function<void(ParticleSystem&)>& setup, Transform* parent = nullptr,
                         Vec3 pos = {}) {
        scene.BeginBuild();
        GameObject* go = scene.CreateGameObject("fx", parent);
        go->transform().setPosition(pos);
        auto* ps = go->AddComponent<ParticleSystem>();
        setup(*ps);
        scene.EndBuild();
        return ps;
    }

    // A one-shot burst of n particles living `life` seconds.
    static std::function<void(ParticleSystem&)> Burst(int n, float life, float duration = 0.2f) {
        // Captures by copy, so the setup stays valid after Burst has returned.
        return [=](ParticleSystem& ps) {
            ps.main.loop = false;
            ps.main.duration = duration;
            ps.main.startLifetime = life;
            ps.emission.rateOverTime = 0;
            ps.emission.bursts = {ParticleBurst{0, static_cast<float>(n)}};
        };
    }
};

}  // namespace eng::testing
