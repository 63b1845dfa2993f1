/*
 * Gives tests a scene that advances only when Frame or Frames is called, 1/60 s per tick. A
 * derived SetUp has to call this one.
 */
#pragma once
// A fresh scene made current per test, the clock reset and the log emptied.
#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"

struct FrameFixture : ::testing::Test {
    eng::Scene scene;
    void SetUp() override {
        eng::Scene::SetCurrent(&scene);
        eng::Time::Reset();
        eng::Log::Clear();
    }
    // Objects are cleared while the scene is still current, so their teardown can reach it.
    void TearDown() override {
        scene.Clear();
        eng::Scene::SetCurrent(nullptr);
    }
    void Frame() { scene.Tick(1.0f / 60.0f); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    static int CountLog(std::string_view fragment) {
        int n = 0;
        for (auto& e : eng::Log::Entries())
            if (e.text.find(fragment) != std::string::npos) ++n;
        return n;
    }
};
