/*
 * Gives a weapon test its own scene and puts the shared static state (current scene, time, random
 * seed, prefs, log, layer collisions, weapon counters) back to a known start before the body runs.
 * The pool component is created last, after the templates are registered. Tests then place
 * targets, spawn weapons through the pool, step the scene by hand, and read results from the
 * dummies' lists, the explosion counters and the pool statistics.
 */
#pragma once
// A headless scene with the pools and the bomb templates, a static ground and damage dummies:
// plain ObjBase objects that write down every hit and push they receive.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/layers.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/physics2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/storage/player_prefs.hpp"
#include "frame/effects/effect_templates.hpp"
#include "frame/pool_mgr.hpp"
#include "frame/tag_and_layer.hpp"
#include "weapons/bombs/bomb_templates.hpp"
#include "weapons/weapon_stats.hpp"
#include "world/obj_base.hpp"

struct Dummy : ObjBase {
    std::vector<float> damages;
    std::vector<eng::Vec2> pushes;
    void IDamage(float d, eng::Vec2 p) override {
        // Recorded before the base class handles the hit, so the list holds the raw amount passed
        // in, whatever the base does with it.
        damages.push_back(d);
        ObjBase::IDamage(d, p);
    }
    void ISetVelocity(eng::Vec2 v) override {
        pushes.push_back(v);
        ObjBase::ISetVelocity(v);
    }
};

struct WeaponsFixture : ::testing::Test {
    eng::Scene scene;
    PoolMgr* pools = nullptr;

    void SetUp() override {
        eng::Scene::SetCurrent(&scene);
        eng::Time::Reset();
        eng::Random::InitState(1);
        eng::PlayerPrefs::OpenInMemory();
        eng::Log::Clear();
        eng::Physics2D::ResetLayerCollisions();
        TagAndLayer::RegisterLayersAndSortingLayers();
        RegisterEffectTemplates();
        BombTemplates::Register();
        WeaponStats::Reset();
        pools = scene.CreateGameObject("PoolMgr")->AddComponent<PoolMgr>();
    }
    void TearDown() override {
        // Cleared while this scene is still the current one; the pointer is then dropped because
        // the scene dies with the fixture.
        scene.Clear();
        eng::Scene::SetCurrent(nullptr);
    }
    void Frames(int n) {
        // Fixed steps make simulated time independent of the real clock: Frames(90) advances 1.5
        // s.
        for (int i = 0; i < n; ++i) scene.Tick(1.0f / 60.0f);
    }

    static int Layer(std::string_view n) { return eng::Layers::NameToLayer(n); }

    // A dummy block: a weightless dynamic box on the building layer.
    Dummy* MakeDummy(eng::Vec2 at, eng::Vec2 size = {1, 1}, float health = 1000) {
        eng::GameObject* go = scene.CreateGameObject("dummy");
        go->setLayer(Layer(TagAndLayer::buildingLayerMask));
        go->transform().setPosition({at.x, at.y, 0});
        auto* rb = go->AddComponent<eng::Rigidbody2D>();
        rb->setGravityScale(0);
        go->AddComponent<eng::BoxCollider2D>()->setSize(size);
        auto* d = go->AddComponent<Dummy>();
        d->maxHealth = health;
        d->setHealth(health);
        return d;
    }

    // A wide static ground slab whose top is at y.
    eng::GameObject* MakeGround(float topY) {
        eng::GameObject* go = scene.CreateGameObject("ground");
        go->setLayer(Layer(TagAndLayer::groundLayerMask));
        go->setTag(std::string(TagAndLayer::groundTag));
        // The box is 10 high, so its centre sits 5 below the top: topY 0 gives a slab from -10 to
        // 0.
        go->transform().setPosition({0, topY - 5, 0});
        go->AddComponent<eng::BoxCollider2D>()->setSize({400, 10});
        return go;
    }

    template <class B>
    B* Spawn(PrefabsSkillName id, eng::Vec2 at) {
        eng::GameObject* go = pools->SpawnObject(id, at);
        // Null when the pool hands out no object, so check the result before using it.
        return go ? go->GetComponent<B>() : nullptr;
    }

    int Explosions(const std::string& cls) const {
        // A class with no entry counts as 0, and find adds none.
        auto it = WeaponStats::explosions().find(cls);
        return it == WeaponStats::explosions().end() ? 0 : it->second;
    }
    int ActiveCopies(PrefabsSkillName id) const {
        // Held in a local so that find and end refer to the same map.
        auto stats = pools->PoolStats();
        auto it = stats.find(std::string(PoolIdName(id)));
        return it == stats.end() ? 0 : it->second.active;
    }
    int ActiveCopies(PrefabsEffectName id) const {
        auto stats = pools->PoolStats();
        auto it = stats.find(std::string(PoolIdName(id)));
        return it == stats.end() ? 0 : it->second.active;
    }
};
