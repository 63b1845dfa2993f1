/*
 * Gives each test a newly built world and the means to drive it. SetUp resets the shared state
 * that would otherwise leak from one test to the next, then creates the pool manager, the spawner
 * and the ground. Time stands still until a test ticks the scene through one of the stepping
 * helpers. The remaining helpers take creatures out of the pools, find those still alive and hit
 * them.
 */
#pragma once
// A headless scene with the pools, the effect and creature templates, the spawner and a wide
// static ground whose top is the map's ground surface.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "creatures/brainrot_creature_controller_base.hpp"
#include "creatures/brainrot_creature_templates.hpp"
#include "creatures/brainrot_part_base.hpp"
#include "creatures/creature_stats.hpp"
#include "creatures/spawn_brainrot_creatures.hpp"
#include "engine/core/layers.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/physics2d.hpp"
#include "engine/storage/player_prefs.hpp"
#include "frame/effects/effect_templates.hpp"
#include "frame/event_dispatcher.hpp"
#include "frame/pool_mgr.hpp"
#include "frame/tag_and_layer.hpp"

struct CreaturesFixture : ::testing::Test {
    static constexpr float kGroundTop = -22.15f;
    eng::Scene scene;
    // Both pointers are borrowed: the scene owns the objects, so they are not to be used after
    // TearDown clears it.
    PoolMgr* pools = nullptr;
    SpawnBrainrotCreatures* spawner = nullptr;

    void SetUp() override {
        eng::Scene::SetCurrent(&scene);
        eng::Time::Reset();
        // A fixed seed repeats the same random draws on every run.
        eng::Random::InitState(7);
        eng::PlayerPrefs::OpenInMemory();
        eng::Log::Clear();
        eng::Physics2D::ResetLayerCollisions();
        EventDispatcher<EventData>::ClearAll();
        // Has to come before the ground is made, which looks its layer up by name.
        TagAndLayer::RegisterLayersAndSortingLayers();
        RegisterEffectTemplates();
        BrainrotCreatureTemplates::Register();
        CreatureStats::Reset();
        pools = scene.CreateGameObject("PoolMgr")->AddComponent<PoolMgr>();
        spawner = scene.CreateGameObject("SpawnBrainrotCreatures")->AddComponent<SpawnBrainrotCreatures>();
        eng::GameObject* ground = scene.CreateGameObject("ground");
        ground->setLayer(eng::Layers::NameToLayer(TagAndLayer::groundLayerMask));
        ground->setTag(std::string(TagAndLayer::groundTag));
        // The box is 10 high and centred 5 below the surface: centre -27.15, top -22.15.
        ground->transform().setPosition({0, kGroundTop - 5, 0});
        ground->AddComponent<eng::BoxCollider2D>()->setSize({600, 10});
    }
    void TearDown() override {
        scene.Clear();
        eng::Scene::SetCurrent(nullptr);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.Tick(1.0f / 60.0f);
    }
    // Whole frames of at most 0.25 s (the clock's cap), so binary fractions land exactly.
    void Advance(float s) {
        // 0.6 s becomes ticks of 0.25, 0.25 and about 0.1; exactly 0.25 skips the loop and is one
        // tick.
        while (s > 0.25f) {
            scene.Tick(0.25f);
            s -= 0.25f;
        }
        if (s > 0) scene.Tick(s);
    }
    // Adding 0.5 rounds to the nearest frame, so a product just under a whole number loses no
    // frame.
    void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }

    template <class C = BrainrotCreatureControllerBase>
    C* Spawn(PrefabsSkillName id, eng::Vec2 at = {0, kGroundTop + 4}, float facing = 1) {
        eng::GameObject* go = pools->SpawnObject(id, at);
        if (!go) return nullptr;
        // A reused creature may still be mirrored, so the sign is set from the absolute width, and
        // before SetStart runs. Pass 1 or -1, as other values also stretch it.
        eng::Vec3 s = go->transform().localScale();
        s.x = facing * std::abs(s.x);
        go->transform().setLocalScale(s);
        C* c = go->GetComponent<C>();
        if (c) c->SetStart();
        return c;
    }
    // The creatures of the spawner's pools now out on the map.
    std::vector<BrainrotCreatureControllerBase*> OnMap() const {
        // The list is a copy, so a test may kill creatures while looping over it.
        std::vector<BrainrotCreatureControllerBase*> out;
        for (BrainrotCreatureControllerBase* c : scene.FindObjectsOfType<BrainrotCreatureControllerBase>())
            if (c->isAlive()) out.push_back(c);
        return out;
    }
    // Past the field and the spacing: the creature dies of this hit.
    static void Kill(BrainrotCreatureControllerBase* c) {
        c->possessTungTungTungForceField = false;
        c->lastTimeDamager = BrainrotCreatureControllerBase::kLowestTime;
        c->IDamage(1e6f, {0, 0});
    }
    static BrainrotPartBase* PartOf(BrainrotCreatureControllerBase* c) {
        return c->GetComponentInChildren<BrainrotPartBase>();
    }
};
