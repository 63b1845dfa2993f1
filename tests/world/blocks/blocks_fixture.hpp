#pragma once
// A headless game scene with the block catalogue, its art and every block, debris and frost
// template registered (the acid and vine overlays with them), the pools standing, and
// stand-in templates for the effects other parts of the world own.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/physics2d.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/resources/resources.hpp"
#include "engine/storage/player_prefs.hpp"
#include "frame/game_config2.hpp"
#include "frame/pool_mgr.hpp"
#include "frame/tag_and_layer.hpp"
#include "world/art/block_art.hpp"
#include "world/block_base.hpp"
#include "world/blocks/block_templates.hpp"
#include "world/debris/break_part_templates.hpp"
#include "world/rubblon_data.hpp"

// Lists what the fire loop would be told.
struct FireLoopProbe : eng::Component, IFireLoop {
    std::vector<ObjBase*> burning, spreading;
    void AddObjectBurning(ObjBase* o) override { burning.push_back(o); }
    void AddObjectSpearFire(ObjBase* o) override { spreading.push_back(o); }
    void RemoveObjectBurning(ObjBase* o) override {
        std::erase(burning, o);
        std::erase(spreading, o);
    }
};

struct BlocksFixture : ::testing::Test {
    eng::Scene scene;
    PoolMgr* pools = nullptr;

    static void RegisterOnce() {
        static bool done = false;
        if (done) return;
        done = true;
        TagAndLayer::RegisterLayersAndSortingLayers();
        RegisterBlockArt();
        RegisterBlockTemplates();
        RegisterBreakPartTemplates();
        using eng::GameObject;
        for (auto id : {PrefabsEffectName::DirtFromBuildingBreak1, PrefabsEffectName::DirtFromBuildingBreak2,
                        PrefabsEffectName::DirtFromBuildingBreak3, PrefabsEffectName::VinesEffect})
            eng::Resources::RegisterPrefab(std::string(PoolIdPath(id)), [](GameObject&) {});
        eng::Resources::RegisterPrefab(std::string(PoolIdPath(PrefabsEffectName::FireBurnBuilding)),
                                       [](GameObject& g) { g.AddComponent<eng::ParticleSystem>(); });
    }

    void SetUp() override {
        eng::Scene::SetCurrent(&scene);
        eng::Time::Reset();
        eng::Random::InitState(1);
        eng::PlayerPrefs::OpenInMemory();
        eng::Log::Clear();
        eng::Physics2D::ResetLayerCollisions();
        RegisterOnce();
        GameConfig2::InitStaticColor();
        BlockBase::lastTimeCreateBreakParts = 0;
        BlockBase::createBreakPartsTooFastCount = 0;
        BlockBase::limitBreakPartByOneTill = 0;
        pools = scene.CreateGameObject("PoolMgr")->AddComponent<PoolMgr>();
    }
    void TearDown() override {
        scene.Clear();
        eng::Scene::SetCurrent(nullptr);
    }

    void Frame() { scene.Tick(1.0f / 60.0f); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }

    // A block of kind from its pool, as the map loader places it; its weld holds the world
    // unless welded to partner.
    BlockBase* Spawn(NodeID kind, eng::Vec2 pos, BlockBase* partner = nullptr) {
        eng::GameObject* go = pools->zzSpawnBlock(pools->GetBuildingBlockPrefabs(static_cast<int>(kind)), pos,
                                                  eng::Quat::identity());
        if (!go) return nullptr;
        auto* b = go->GetComponent<BlockBase>();
        if (auto* j = b->GetFixedJoint()) j->setConnectedBody(partner ? partner->GetComponent<eng::Rigidbody2D>() : nullptr);
        b->BlockAttachDeclare();
        return b;
    }
    // Places blocks the way the map loader does: under the hidden block holder, so their
    // bodies and welds are made only when the holder is shown again, all at once.
    template <class F> void Load(F&& place) {
        pools->SetActiveBuildingBlockHolder(false);
        place();
        pools->SetActiveBuildingBlockHolder(true);
    }
    // A block standing free (no weld).
    BlockBase* SpawnFree(NodeID kind, eng::Vec2 pos) {
        BlockBase* b = Spawn(kind, pos);
        b->BreakThisFixedJoint();
        return b;
    }
    // A static floor whose top is at y = 0.
    eng::GameObject* Ground() {
        eng::GameObject* g = scene.CreateGameObject("ground");
        g->transform().setPosition({0, -0.5f, 0});
        g->AddComponent<eng::BoxCollider2D>()->setSize({200, 1});
        return g;
    }
    int ActiveUnderBlockHolder(std::string_view name) {
        int n = 0;
        for (eng::Transform* t : pools->buildingBlockHolder->children())
            if (t->gameObject()->activeSelf() && t->gameObject()->name() == name) ++n;
        return n;
    }
    static int CountLogLines(std::string_view fragment) {
        int n = 0;
        for (auto& e : eng::Log::Entries())
            if (e.text.find(fragment) != std::string::npos) ++n;
        return n;
    }
    eng::SpritePtr Icon(NodeID k) { return RubblonData::TryGetRow(k)->icon; }
    eng::SpritePtr Crack(NodeID k) { return RubblonData::TryGetRow(k)->crackSprite; }
};
