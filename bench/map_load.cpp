// Built-in maps: the load of each, and for the densest one the physics step and the whole
// headless frame at rest and with every block awake after a large blast, against the same
// bodies and welds copied into a bare Box2D world and stepped alone in the same run.
//
// BM_LoadInGame plays every map in the whole game, with drawing, as a player would: from the
// menu to map 1, then each map from the map change panel (the first load of a map meets pools
// that hold none of its blocks yet), then each map again, then a reset. For each load it
// prints the worst frame from the press until the camera has framed the map, with its split,
// and the load's work: what those frames took above an idle frame of the wait (before the
// blocks are shown) or of the settled map (from then on).
#include "bare_world_copy.hpp"
#include "game_frames.hpp"
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <memory>
#include <unordered_map>

#include "engine/core/log.hpp"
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
#include "world/save_data.hpp"
#include "frontend/ui_main.hpp"
#include "frontend/ui_menu.hpp"
#include "frame/main_game.hpp"
#include "game/game_scene.hpp"
#include <algorithm>
#include <vector>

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

// Map files a careless author or a hostile one might write: each is read, loaded and played
// awake for a second; the figures are the read, the load and the worst frame. A pile of copies
// must load as one block and a file past the budget or the size cap must be refused at once;
// no case may make a frame take seconds.
std::string HostileCity(int n, float spacing, int kinds, bool chained, float jitter) {
    static const char* kKinds[] = {"BrickWall", "EliteRedIron", "WoodenBox", "SteelBlock", "TemperedGlass", "StoneWall"};
    std::string t = R"({"jsonBlocks":[)";
    eng::Random::InitState(7);
    const int row = std::max(1, static_cast<int>(std::sqrt(static_cast<float>(n))));
    for (int i = 0; i < n; ++i) {
        const float x = spacing * static_cast<float>(i % row) + jitter * eng::Random::Range(-1.0f, 1.0f);
        const float y = -18 + spacing * static_cast<float>(i / row) + jitter * eng::Random::Range(-1.0f, 1.0f);
        t += std::string(i ? "," : "") + R"({"objName":"b)" + std::to_string(i) + R"(","iD":")" + kKinds[i % kinds] +
             R"(","pos":{"x":)" + std::to_string(x) + R"(,"y":)" + std::to_string(y) +
             R"(},"rot":{"x":0,"y":0,"z":0,"w":1},"scale":{"x":1,"y":1,"z":1},"connectedRbName":")" +
             (chained && i ? "b" + std::to_string(i - 1) : std::string()) + R"(","connectedAnchor":{"x":0,"y":-1}})";
    }
    return t + "]}";
}

void BM_HostileMapFiles(benchmark::State& st) {
    struct Case {
        const char* what;
        std::string text;
    };
    std::vector<Case> cases;
    const int budget = SaveData::kMaxMapBlocks;
    cases.push_back({"5,000 copies on one spot", HostileCity(5000, 0, 1, false, 0)});
    cases.push_back({"1,000 mixed, one spot, chained", HostileCity(1000, 0, 6, true, 0)});
    cases.push_back({"1,000 mixed, within 0.3, chained", HostileCity(1000, 0, 6, true, 0.3f)});
    cases.push_back({"3,000 mixed, 0.4 apart, chained", HostileCity(3000, 0.4f, 6, true, 0)});
    cases.push_back({"budget of beams, 0.5 apart", HostileCity(budget, 0.5f, 2, false, 0)});
    cases.push_back({"4,000 mixed, 2.2 apart, chained", HostileCity(4000, 2.2f, 6, true, 0)});
    cases.push_back({"budget of mixed, 2.2 apart, chained", HostileCity(budget, 2.2f, 6, true, 0)});
    cases.push_back({"one past the budget", HostileCity(budget + 1, 0, 1, false, 0)});
    std::string big = HostileCity(1000, 2.2f, 6, true, 0);
    big.insert(big.size() - 2, std::string(50u << 20, ' '));
    cases.push_back({"50 MB (past the size cap)", big});
    std::printf("\nHostile map files: read, load, then 60 frames awake\n");
    std::printf("  %-34s %8s %9s %9s %8s %12s\n", "file", "records", "read ms", "load ms", "blocks", "worst frame");
    for (auto _ : st) {
        const char* only = std::getenv("HOSTILE_CASE");  // a part of one case's name, to profile it
        for (const Case& c : cases) {
            if (only && std::string(c.what).find(only) == std::string::npos) continue;
            const std::string path = "/tmp/demolish_bench_hostile.json";
            { std::ofstream(path, std::ios::binary) << c.text; }
            eng::Log::SetEcho(false);
            std::string error;
            const auto t0 = std::chrono::steady_clock::now();
            const bool ok = MainMap::CheckMapFile(path, error);
            SaveDataReadReport rep;
            if (ok) SaveData::FromJson(c.text, &rep);
            const auto t1 = std::chrono::steady_clock::now();
            double loadMs = 0, worst = 0;
            int blocks = 0;
            if (ok) {
                MainMap::customMapFile = path;
                const auto l0 = std::chrono::steady_clock::now();
                World w(1);
                loadMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - l0).count();
                blocks = w.map->lastLoad().blocks;
                if (blocks > 0) w.Blast();
                for (int f = 0; f < 60; ++f) {
                    const auto f0 = std::chrono::steady_clock::now();
                    w.scene->Tick(kDt);
                    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - f0).count();
                    if (only) std::printf("    frame %d: %.1f ms\n", f, ms);
                    worst = std::max(worst, ms);
                }
                MainMap::customMapFile.clear();
            }
            eng::Log::Clear();
            std::printf("  %-34s %8d %9.1f %9.1f %8s %12s\n", c.what, rep.records,
                        std::chrono::duration<double, std::milli>(t1 - t0).count(), loadMs,
                        ok ? std::to_string(blocks).c_str() : "refused", ok ? (std::to_string(worst).substr(0, 6) + " ms").c_str() : "-");
            std::remove(path.c_str());
        }
    }
}
BENCHMARK(BM_HostileMapFiles)->Iterations(1)->Unit(benchmark::kMillisecond);

using bench::kLoadWindow;
using bench::LoadFigures;
using bench::TimeLoad;

void BM_LoadInGame(benchmark::State& st) {
    std::vector<LoadFigures> loads;
    for (auto _ : st) {
        loads.clear();
        bench::GameRun run(0);
        for (int f = 0; f < 30; ++f) run.Frame();
        loads.push_back(TimeLoad(run, "map 1 from the menu", [] { UIMenu::instance()->PlayMap(0); }));
        for (int pass = 0; pass < 2; ++pass)
            for (int k = pass == 0 ? 2 : 1; k <= MainMap::kBuiltInMapCount; ++k)
                loads.push_back(TimeLoad(run, "map " + std::to_string(k) + (pass == 0 ? " first time" : " again"),
                                         [k] { UIMain::instance()->OnButtonSelectMap(k - 1); }));
        loads.push_back(TimeLoad(run, "map 5 reset", [] { UIMain::instance()->OnButtonResetMap(); }));
    }
    std::printf("\nLoads in the game (1280x720, software drawing), %d frames each from the press:\n", kLoadWindow);
    std::printf("  %-22s %9s %11s   %s\n", "load", "work ms", "worst ms", "worst frame's split (physics + logic + draw), frame");
    double worstAll = 0, workMax = 0;
    for (const LoadFigures& l : loads) {
        std::printf("  %-22s %9.2f %11.2f   %6.2f + %6.2f + %6.2f, frame %d\n", l.what.c_str(), l.workMs, l.worst.total,
                    l.worst.physics, l.worst.logic, l.worst.draw, l.worstAt);
        worstAll = std::max(worstAll, l.worst.total);
        workMax = std::max(workMax, l.workMs);
    }
    st.counters["worst_load_frame_ms"] = worstAll;
    st.counters["max_load_work_ms"] = workMax;
}
BENCHMARK(BM_LoadInGame)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    RegisterGame();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
