/*
 * Checks the effect prefabs as data and then in play. The list of ids with a non-empty pool path
 * drives the broad tests: it is compared with the preset table, each path is loaded and
 * instantiated, and the self-returning ones are spawned through a pool and timed.
 * EffectTemplates::ReturnedByOwner splits the ids into effects that carry ParticleDesSpawn and
 * effects that an owner must return. The prefabs come from the fixture's suite set-up, which
 * registers them once per program.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/resources/resources.hpp"
#include "frame/effects/effect_presets.hpp"
#include "frame/effects/particle_des_spawn.hpp"
#include "frame/pool_ids.hpp"
#include "frame/pool_mgr.hpp"
#include "effects_fixture.hpp"

using namespace eng;

namespace {
using EffectTemplatesTest = EffectsFixture;

// Walks the ids from zero upwards, so the result is in ascending order without duplicates, which
// the row-by-row comparison with the preset table relies on.
std::vector<PrefabsEffectName> EffectIdsWithPath() {
    std::vector<PrefabsEffectName> ids;
    for (size_t i = 0; i < PoolIdCount<PrefabsEffectName>(); ++i)
        if (!PoolIdPath(static_cast<PrefabsEffectName>(i)).empty()) ids.push_back(static_cast<PrefabsEffectName>(i));
    return ids;
}
}  // namespace

TEST_F(EffectTemplatesTest, PresetTableHasOneRowPerEffectInIdOrder) {
    const auto rows = EffectPresets::All();
    const auto ids = EffectIdsWithPath();
    ASSERT_EQ(ids.size(), 93u);
    // Stops the test on a length mismatch, because the loop below indexes both lists with one
    // counter.
    ASSERT_EQ(rows.size(), ids.size());
    for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].id, ids[i]) << PoolIdName(ids[i]);
    EXPECT_EQ(EffectPresets::Find(PrefabsEffectName::none), nullptr);
    EXPECT_EQ(EffectPresets::Find(PrefabsEffectName::randomExplode), nullptr);
}

TEST_F(EffectTemplatesTest, EveryPathBuildsAParticleEffectThatEndsOnItsOwn) {
    EXPECT_TRUE(Resources::HasPrefab("Effects/remainLighting"));
    for (PrefabsEffectName id : EffectIdsWithPath()) {
        const std::string path(PoolIdPath(id));
        const Prefab* p = Resources::LoadPrefab(path);
        ASSERT_NE(p, nullptr) << path;
        GameObject* go = Instantiate(*p);
        auto* ps = go->GetComponent<ParticleSystem>();
        ASSERT_NE(ps, nullptr) << path;
        EXPECT_EQ(go->name(), PoolIdName(id));
        const bool owned = EffectTemplates::ReturnedByOwner(id);
        // Checks both directions: a self-returning effect must have the component, and one
        // returned by its owner must not.
        EXPECT_EQ(go->GetComponent<ParticleDesSpawn>() != nullptr, !owned) << path;
        for (ParticleSystem* layer : go->GetComponentsInChildren<ParticleSystem>(true)) {
            // A looping layer would keep a self-returning effect out of its pool for ever.
            if (!owned) {
                EXPECT_FALSE(layer->main.loop) << path << " / " << layer->name();
            }
            EXPECT_EQ(layer->sortingLayerName(), TagAndLayer::EffectOverlaySortingLayer) << path;
            EXPECT_LE(layer->main.maxParticles, 100) << path << " / " << layer->name();
        }
    }
}

TEST_F(EffectTemplatesTest, ScriptedEffectsCarryTheNodesTheirScriptsRead) {
    struct Case {
        PrefabsEffectName id;
        std::vector<const char*> nodes;
    };
    for (const Case& c : {Case{PrefabsEffectName::AtomBombEffect, {"shockWaveParticle"}},
                          Case{PrefabsEffectName::AtomBombEffectInWater, {"shockWaveParticle"}},
                          Case{PrefabsEffectName::DragonDancePortal, {"axis", "core"}}}) {
        GameObject* go = Instantiate(*Resources::LoadPrefab(PoolIdPath(c.id)));
        for (const char* n : c.nodes) EXPECT_NE(go->FindChild(n, true), nullptr) << PoolIdName(c.id) << " " << n;
    }
}

TEST_F(EffectTemplatesTest, SpawnedEffectsAllReturnToTheirPoolsByThemselves) {
    auto* pools = scene.CreateGameObject("PoolMgr")->AddComponent<PoolMgr>();
    std::vector<GameObject*> out;
    for (PrefabsEffectName id : EffectIdsWithPath()) {
        if (EffectTemplates::ReturnedByOwner(id)) continue;
        GameObject* go = pools->SpawnObject(id, Vec2{0, 0});
        ASSERT_NE(go, nullptr) << PoolIdName(id);
        out.push_back(go);
    }
    // 2.9 s is 174 steps of 1/60 s, just short of the first self-return check. The further 3 s
    // bring the total to 5.9 s, so a template whose particles outlive that fails below.
    Seconds(2.9f);
    int live = 0;
    for (GameObject* go : out) live += go->activeSelf();
    EXPECT_EQ(live, static_cast<int>(out.size()));  // nothing goes back before 3 s
    Seconds(3.0f);
    for (GameObject* go : out) EXPECT_FALSE(go->activeSelf()) << go->name();
    // Each id was spawned once, so this prefab's pool must hold just the one instance that came
    // back.
    EXPECT_EQ(pools->GetPoolCount(pools->GetEffectPrefabs(PrefabsEffectName::RandomExplode1)), 1);
}

TEST_F(EffectTemplatesTest, BurningFireKeepsEmittingUntilItsOwnerStopsIt) {
    auto* pools = scene.CreateGameObject("PoolMgr")->AddComponent<PoolMgr>();
    GameObject* fire = pools->SpawnObject(PrefabsEffectName::FireBurnBuilding, Vec2{0, 0});
    ASSERT_NE(fire, nullptr);
    auto* ps = fire->GetComponent<ParticleSystem>();
    // Well past the 3 s at which a self-returning effect is first checked, so a wrongly attached
    // watch would have had its chance to act.
    Seconds(8.0f);
    EXPECT_TRUE(fire->activeSelf());
    EXPECT_TRUE(ps->isEmitting());
    EXPECT_GT(ps->particleCount(), 0);
    ps->Stop();
    Seconds(3.0f);
    EXPECT_FALSE(ps->IsAlive(true));
    EXPECT_TRUE(fire->activeSelf());  // still the block's: it returns it when it is returned
}
