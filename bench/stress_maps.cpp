// The cost curve of a growing city: stress maps of 1,000, 2,000 and 4,000 blocks, written by the
// map tool next to this program (`mapgen --stress N FILE`, benchmark input only), each played in
// the whole game with drawing (software, headless, 1280x720) as a map file from the menu.
// For each: the load (its work and worst frame), then frames at rest once the city has settled,
// then frames with every block woken and flung outward as after a very large blast. Next to the
// awake frames, the same bodies, fixtures and welds copied into bare Box2D worlds at that
// moment and stepped alone as many times, one right after each game frame and one back to back
// at the end; after each frame the copies lose the welds the game broke and the bodies it took
// out in that frame, so all solve the same city (pieces the game adds, such as debris, are not
// in the copies).
#include "bare_world_copy.hpp"
#include "game_frames.hpp"
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "frame/pool_mgr.hpp"
#include "frontend/ui_menu.hpp"
#include "world/block_base.hpp"

namespace {

std::string g_dir;
// `--blocks=N` measures one stress map alone (to profile one size).
int g_only = 0;

constexpr int kSettleFrames = 180;
constexpr int kMeasured = 120;

bool WriteStressMap(int blocks, const std::string& file) {
    const std::string tool = (std::filesystem::path(g_dir) / "mapgen").string();
    pid_t pid = fork();
    if (pid == 0) {
        freopen("/dev/null", "w", stdout);
        const std::string n = std::to_string(blocks);
        execl(tool.c_str(), tool.c_str(), "--stress", n.c_str(), file.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::vector<BlockBase*> Blocks() {
    return PoolMgr::instance()->buildingBlockHolder->gameObject()->GetComponentsInChildren<BlockBase>(false);
}

struct Series {
    std::vector<double> total, physics, logic, draw;
    void Add(const bench::Split& s) {
        total.push_back(s.total);
        physics.push_back(s.physics);
        logic.push_back(s.logic);
        draw.push_back(s.draw);
    }
    static double Mean(const std::vector<double>& v) {
        double sum = 0;
        for (double x : v) sum += x;
        return v.empty() ? 0 : sum / static_cast<double>(v.size());
    }
    static double Max(const std::vector<double>& v) { return v.empty() ? 0 : *std::max_element(v.begin(), v.end()); }
};

struct Figures {
    int blocks = 0, awakeAtRest = 0, awakeAfterBlast = 0, joints = 0, broken = 0, removed = 0;
    bench::LoadFigures load;
    Series rest, awake;
    double bareMs = 0;     // bare Box2D, per frame's worth of steps, stepped between the game's frames
    double bareHotMs = 0;  // the same, stepped back to back
};

int AwakeBodies(b2World& w) {
    int n = 0;
    for (b2Body* b = w.GetBodyList(); b; b = b->GetNext()) n += b->GetType() != b2_staticBody && b->IsAwake();
    return n;
}

Figures Measure(int blocks, const std::string& file) {
    Figures out;
    out.blocks = blocks;
    bench::GameRun run(0, {}, 1, true, file);
    if (!run.ok()) return out;
    for (int f = 0; f < 30; ++f) run.Frame();
    out.load = bench::TimeLoad(run, std::to_string(blocks) + " blocks", [] { UIMenu::instance()->PlayMap(0); });
    for (int f = 0; f < kSettleFrames; ++f) run.Frame();
    std::vector<BlockBase*> all = Blocks();
    eng::Rigidbody2D* any = nullptr;
    for (BlockBase* b : all)
        if ((any = b->GetComponent<eng::Rigidbody2D>())) break;
    if (!any) return out;
    b2World& world = eng::PhysicsWorld::For(any).world();
    out.awakeAtRest = AwakeBodies(world);
    for (int f = 0; f < kMeasured; ++f) out.rest.Add(run.Frame());

    float lo = 1e9f, hi = -1e9f;
    for (BlockBase* b : all) lo = std::min(lo, b->transform()->position().x), hi = std::max(hi, b->transform()->position().x);
    const float cx = (lo + hi) / 2;
    for (BlockBase* b : all)
        if (auto* rb = b->GetComponent<eng::Rigidbody2D>()) {
            const eng::Vec3 p = b->transform()->position();
            rb->WakeUp();
            rb->setVelocity({(p.x - cx) * 0.01f, 6.0f});
        }
    out.awakeAfterBlast = AwakeBodies(world);
    out.joints = world.GetJointCount();
    BareFollower bare(world, eng::Time::fixedDeltaTime(), eng::PhysicsWorld::kDefaultVelocityIterations,
                      eng::PhysicsWorld::kDefaultPositionIterations);
    for (int f = 0; f < kMeasured; ++f) {
        out.awake.Add(run.Frame());
        bare.AfterFrame(bench::kDt);
    }
    out.bareMs = bare.betweenMs() / kMeasured;
    out.bareHotMs = bare.StepBackToBack() / kMeasured;
    out.broken = bare.broken();
    out.removed = bare.removed();
    return out;
}

void BM_StressMaps(benchmark::State& state) {
    std::vector<Figures> figures;
    for (auto _ : state) {
        figures.clear();
        for (int n : {1000, 2000, 4000}) {
            if (g_only && n != g_only) continue;
            const std::string file = bench::ScratchPath("stress" + std::to_string(n) + ".json");
            if (!WriteStressMap(n, file)) {
                state.SkipWithError("mapgen --stress failed");
                return;
            }
            figures.push_back(Measure(n, file));
            std::error_code gone;
            std::filesystem::remove(file, gone);
        }
    }
    std::printf("\nStress maps (1280x720, software drawing), ms a frame (mean / worst), split physics + logic + draw:\n");
    for (const Figures& f : figures) {
        const double phys = Series::Mean(f.awake.physics);
        std::printf("  %4d blocks: load work %6.2f, worst load frame %6.2f (%5.2f + %5.2f + %5.2f)\n", f.blocks,
                    f.load.workMs, f.load.worst.total, f.load.worst.physics, f.load.worst.logic, f.load.worst.draw);
        std::printf("    at rest (%4d bodies awake): %6.2f / %6.2f = %5.2f + %5.2f + %5.2f\n", f.awakeAtRest,
                    Series::Mean(f.rest.total), Series::Max(f.rest.total), Series::Mean(f.rest.physics),
                    Series::Mean(f.rest.logic), Series::Mean(f.rest.draw));
        std::printf("    awake   (%4d bodies, %4d joints): %6.2f / %6.2f = %5.2f + %5.2f + %5.2f; bare Box2D %5.2f, "
                    "ratio %4.2f (back to back %5.2f, ratio %4.2f)\n",
                    f.awakeAfterBlast, f.joints, Series::Mean(f.awake.total), Series::Max(f.awake.total), phys,
                    Series::Mean(f.awake.logic), Series::Mean(f.awake.draw), f.bareMs, f.bareMs > 0 ? phys / f.bareMs : 0.0,
                    f.bareHotMs, f.bareHotMs > 0 ? phys / f.bareHotMs : 0.0);
        std::printf("      (the game broke %d welds and took out %d bodies; the copy followed)\n", f.broken, f.removed);
        const std::string n = std::to_string(f.blocks);
        state.counters["rest_ms_" + n] = Series::Mean(f.rest.total);
        state.counters["awake_ms_" + n] = Series::Mean(f.awake.total);
    }
    std::printf("(ratio: the game's physics per frame over bare Box2D stepping the copy as often, right after each game\n"
                " frame; back to back: the other copy stepped through all the frames at the end, its data hot in the caches)\n");
}
BENCHMARK(BM_StressMaps)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
    g_dir = std::filesystem::absolute(argv[0]).parent_path().string();
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--blocks=", 9) == 0) {
            g_only = std::atoi(argv[i] + 9);
            for (int k = i; k + 1 < argc; ++k) argv[k] = argv[k + 1];
            --argc;
            break;
        }
    RegisterGame();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
