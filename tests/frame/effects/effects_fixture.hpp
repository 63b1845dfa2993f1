#pragma once
// A fresh scene made current per test with the game's layers and every effect template.
#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/render/particle_system_updater.hpp"
#include "frame/effects/effect_templates.hpp"
#include "frame/tag_and_layer.hpp"

struct EffectsFixture : ::testing::Test {
    static constexpr float kDt = 1.0f / 60.0f;
    eng::Scene scene;

    static void SetUpTestSuite() {
        TagAndLayer::RegisterLayersAndSortingLayers();
        // Once per program: pools key their stacks by template, so templates stay put.
        static const bool registered = (RegisterEffectTemplates(), true);
        (void)registered;
    }
    void SetUp() override {
        eng::Scene::SetCurrent(&scene);
        eng::Time::Reset();
        eng::Random::InitState(7);
        eng::Log::Clear();
        eng::ParticleSystemUpdater::Install(scene);
    }
    void TearDown() override {
        scene.Clear();
        eng::Scene::SetCurrent(nullptr);
    }
    void Frame() { scene.Tick(kDt); }
    void Seconds(float s) {
        for (int i = 0, n = static_cast<int>(s / kDt + 0.5f); i < n; ++i) Frame();
    }
    // Steps until pred holds (or the limit passes) and gives the game time it first held.
    template <class Pred>
    float TimeWhen(Pred pred, float limit) {
        while (eng::Time::time() < limit) {
            Frame();
            if (pred()) return eng::Time::time();
        }
        return -1;
    }
};
