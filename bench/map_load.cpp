// Built-in maps: the load of each, and for the densest one the physics step and the whole
// headless frame at rest and with every block awake after a large blast, against the same
// bodies and welds copied into a bare Box2D world and stepped alone in the same run.
#include "bare_world_copy.hpp"
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cstdio>
#include <memory>
#include <unordered_map>

#include "engine/core/random.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/storage/player_prefs.hpp"
#include "frame/effects/effect_templates.hpp"
#include "frame/game_config2.hpp"
#include "frame/pool_mgr.hpp"
#include "frame/tag_and_layer.hpp"
#include "world/art/block_art.hpp"
#include "world/block_base.hpp"
#include "world/blocks/block_templates.hpp"
#include "world/debris/break_part_templates.hpp"
#include "world/fire/burning_object_loop_main.hpp"
#include "world/ground/terrain_templates.hpp"
#include "world/main_map.hpp"

namespace {

constexpr int kDensest = 2;
constexpr float kDt = 1.0f / 60.0f;

struct World {
    std::unique_ptr<eng::Scene> scene = std::make_unique<eng::Scene>();
    MainMap* map = nullptr;
    explicit World(int k) {
        static bool registered = false;
        if (!registered) {
            registered = true;
            TagAndLayer::RegisterLayersAndSortingLayers();
            RegisterBlockArt();
            RegisterBlockTemplates();
            RegisterBreakPartTemplates();
            RegisterEffectTemplates();
            TerrainTemplates::Register();
        }
        eng::Scene::SetCurrent(scene.get());
        eng::Time::Reset();
        eng::Random::InitState(1);
        eng::PlayerPrefs::OpenInMemory();
        GameConfig2::InitStaticColor();
        scene->CreateGameObject("PoolMgr")->AddComponent<PoolMgr>();
        scene->CreateGameObject("BurningObjectLoopMain")->AddComponent<BurningObjectLoopMain>();
        map = scene->CreateGameObject("MainMap")->AddComponent<MainMap>();
        map->StartLoadMapAuto(k - 1);
        for (int i = 0; i < 52; ++i) scene->Tick(kDt);
    }
    ~World() {
        scene->Clear();
        eng::Scene::SetCurrent(nullptr);
    }
    std::vector<BlockBase*> Blocks() {
        return PoolMgr::instance()->buildingBlockHolder->gameObject()->GetComponentsInChildren<BlockBase>(false);
    }
    // Every block flung outward from the city's middle, as after a very large blast.
    void Blast() {
        const float cx = (map->minBlocksX() + map->maxBlockX()) / 2;
        for (BlockBase* b : Blocks())
            if (auto* rb = b->GetComponent<eng::Rigidbody2D>()) {
                const eng::Vec3 p = b->transform()->position();
                rb->WakeUp();
                rb->setVelocity({(p.x - cx) * 0.05f, 6.0f});
            }
    }
    b2World& physics() { return eng::PhysicsWorld::For(Blocks().front()->GetComponent<eng::Rigidbody2D>()).world(); }
};


void BM_LoadMap(benchmark::State& st) {
    const int k = static_cast<int>(st.range(0));
    for (auto _ : st) {
        World w(k);
        benchmark::DoNotOptimize(w.map->lastLoad().blocks);
    }
}
BENCHMARK(BM_LoadMap)->DenseRange(1, 5)->Unit(benchmark::kMillisecond)->Iterations(3);

// range(0): 0 at rest, 1 after the blast; range(1): 0 whole frame, 1 engine physics step, 2 bare Box2D.
void BM_DensestMap(benchmark::State& st) {
    World w(kDensest);
    if (st.range(0)) w.Blast();
    std::unique_ptr<b2World> raw = st.range(1) == 2 ? CopyOf(w.physics()) : nullptr;
    for (auto _ : st) {
        switch (st.range(1)) {
            case 0: w.scene->Tick(kDt); break;
            case 1: eng::PhysicsWorld::For(w.Blocks().front()->GetComponent<eng::Rigidbody2D>()).Step(0.02f); break;
            default: raw->Step(0.02f, 8, 3); break;
        }
    }
    st.SetLabel(std::string(st.range(0) ? "awake " : "rest ") +
                (st.range(1) == 0 ? "whole frame" : st.range(1) == 1 ? "engine step" : "bare Box2D step"));
}
BENCHMARK(BM_DensestMap)->ArgsProduct({{0, 1}, {0, 1, 2}})->Unit(benchmark::kMillisecond)->Iterations(60);

}  // namespace

BENCHMARK_MAIN();
