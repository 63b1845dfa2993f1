// From process start to the first drawn frame: the game binary next to this program run
// headless for one frame (the menu), timed from outside, best and median of several starts;
// and in a window when there is a display.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

std::string g_game;

double RunOnce(const std::vector<std::string>& args) {
    const auto t0 = std::chrono::steady_clock::now();
    pid_t pid = fork();
    if (pid == 0) {
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(g_game.c_str()));
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        freopen("/dev/null", "w", stdout);
        freopen("/dev/null", "w", stderr);
        execv(g_game.c_str(), argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

void Report(benchmark::State& state, const char* label, const std::vector<std::string>& args) {
    std::vector<double> ms;
    for (auto _ : state)
        for (int i = 0; i < 5; ++i) ms.push_back(RunOnce(args));
    std::sort(ms.begin(), ms.end());
    std::printf("\n%s: best %.0f ms, median %.0f ms over %zu starts\n", label, ms.front(), ms[ms.size() / 2], ms.size());
    state.counters["best_ms"] = ms.front();
    state.counters["median_ms"] = ms[ms.size() / 2];
}

void BM_StartToMenuFrame(benchmark::State& state) {
    Report(state, "Start to the first drawn menu frame", {"--headless", "--frames", "1"});
}
void BM_StartToMap2FirstFrame(benchmark::State& state) {
    Report(state, "Start to the first drawn frame of map 2", {"--headless", "--frames", "1", "--map", "2"});
}
// The same in a window, with the sound device opened: only where there is a display to open
// it on (DISPLAY set, for example under Xvfb).
void BM_StartToMenuFrameInAWindow(benchmark::State& state) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        for (auto _ : state) {
        }
        std::printf("\nStart to the first drawn menu frame in a window: not measured (no DISPLAY)\n");
        return;
    }
    Report(state, "Start to the first drawn menu frame in a window", {"--frames", "1"});
}
BENCHMARK(BM_StartToMenuFrame)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartToMap2FirstFrame)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartToMenuFrameInAWindow)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    g_game = (std::filesystem::absolute(argv[0]).parent_path() / "demolish").string();
    if (!std::filesystem::exists(g_game)) {
        std::fprintf(stderr, "bench: no game binary at %s\n", g_game.c_str());
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
