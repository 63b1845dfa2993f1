/*
 * Makes a scene the current one for the length of a test and steps it by hand, so tweens advance
 * when the test calls Frames and not with the wall clock.
 */
#pragma once
#include <gtest/gtest.h>

#include "engine/core/random.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tweens.hpp"

// A fresh scene per test, frames of 1/60 s.
struct TweenFixture : ::testing::Test {
    eng::Scene scene;
    void SetUp() override {
        eng::Scene::SetCurrent(&scene);
        eng::Time::Reset();
        eng::Random::InitState(7);
    }
    void TearDown() override {
        eng::Time::setTimeScale(1);
        // Cleared while still current, so teardown that asks for the current scene finds this one.
        scene.Clear();
        eng::Scene::SetCurrent(nullptr);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.Tick(1.0f / 60.0f);
    }
    eng::Transform* MakeNode(const char* name = "node") { return &scene.CreateGameObject(name)->transform(); }
};
