/*
 * Gives each physics test an empty scene, made current for the test's life, with helpers that fill
 * it with boxes, balls and a ground and advance it by fixed steps. Engine-wide switches are put
 * back to known values before the test body runs, so one test's changes don't reach the next. A
 * recorder component counts and logs the callbacks its object gets.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/layers.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/circle_collider2d.hpp"
#include "engine/physics/physics2d.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody2d.hpp"

namespace eng::test {

// Counts what the physics tells an object.
class Recorder : public Component {
public:
    int enters = 0, exits = 0, stays = 0, triggerEnters = 0, triggerExits = 0, breaks = 0;
    std::vector<std::string> log;
    Collision2D lastEnter;
    // Answers wantsStayCallbacks; off unless a test turns it on.
    bool stay = false;
    void OnCollisionEnter2D(const Collision2D& c) override {
        ++enters;
        lastEnter = c;
        log.push_back("enter:" + c.gameObject->name());
    }
    void OnCollisionStay2D(const Collision2D&) override { ++stays; }
    void OnCollisionExit2D(const Collision2D& c) override {
        ++exits;
        // The other object may be null on exit, so "?" is logged in place of its name.
        log.push_back("exit:" + (c.gameObject ? c.gameObject->name() : std::string("?")));
    }
    void OnTriggerEnter2D(Collider2D*) override { ++triggerEnters; }
    void OnTriggerExit2D(Collider2D*) override { ++triggerExits; }
    void OnJointBreak2D(Joint2D*) override { ++breaks; }
    bool wantsStayCallbacks() const override { return stay; }
};

class PhysicsTest : public ::testing::Test {
protected:
    Scene scene;

    PhysicsTest() {
        Scene::SetCurrent(&scene);
        Time::Reset();
        Physics2D::ResetLayerCollisions();
        Physics2D::queriesHitTriggers = true;
        Physics2D::queriesStartInColliders = true;
    }
    ~PhysicsTest() override {
        // Cleared while still current; the pointer is then reset because the scene member is
        // destroyed right after this body.
        scene.Clear();
        Scene::SetCurrent(nullptr);
    }

    // One frame of exactly one fixed step (end-of-frame destruction included).
    void Step(int n = 1) {
        for (int i = 0; i < n; ++i) scene.Tick(Time::fixedDeltaTime());
    }

    GameObject* Box(const std::string& name, Vec2 pos, Vec2 size, bool dynamic, int layer = 0) {
        GameObject* go = scene.CreateGameObject(name);
        go->setLayer(layer);
        go->transform().setPosition(pos);
        if (dynamic) go->AddComponent<Rigidbody2D>();
        go->AddComponent<BoxCollider2D>()->setSize(size);
        return go;
    }
    GameObject* Ball(const std::string& name, Vec2 pos, float r, int layer = 0) {
        GameObject* go = scene.CreateGameObject(name);
        go->setLayer(layer);
        go->transform().setPosition(pos);
        go->AddComponent<Rigidbody2D>();
        go->AddComponent<CircleCollider2D>()->setRadius(r);
        return go;
    }
    // Centre -0.5 and height 1 put the top at y = 0, from x = -20 to 20.
    GameObject* Ground() { return Box("ground", {0, -0.5f}, {40, 1}, false); }
};

}  // namespace eng::test
