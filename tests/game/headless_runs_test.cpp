// Whole runs of the game program, as the command line starts them: scripted play that once
// crashed, and what a run does with the files it is given.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/app/app.hpp"
#include "game/game_scene.hpp"

using namespace eng;
namespace fs = std::filesystem;

namespace {

fs::path TempDir(const std::string& name) {
    fs::path d = fs::temp_directory_path() / ("demolish_headless_runs_" + name);
    fs::remove_all(d);
    fs::create_directories(d);
    return d;
}

nlohmann::json ReadJson(const fs::path& p) {
    std::ifstream in(p);
    return nlohmann::json::parse(in);
}

struct HeadlessRuns : ::testing::Test {
    fs::path dir;
    AppOptions o;
    void SetUp() override {
        RegisterGame();
        dir = TempDir(::testing::UnitTest::GetInstance()->current_test_info()->name());
        o.headless = true;
        o.skipDraw = true;
        o.dataDir = dir.string();
        o.report = (dir / "r.json").string();
    }
    void TearDown() override { SetAppHooks({}); }
    std::string Write(const std::string& name, const std::string& text) {
        std::ofstream(dir / name, std::ios::binary) << text;
        return (dir / name).string();
    }
};

// Four bunker-busters on one spot of map 3 dig holes that meet below the surface; tracing the
// ground around that cave once read past the end of its outline.
TEST_F(HeadlessRuns, FourBunkerBustersOnOneSpotDigACaveAndTheRunEnds) {
    o.map = 3;
    o.frames = 700;
    o.script = Write("drops.json", R"([{"t": 1.5, "skill": "GBU_57"}, {"t": 2.0, "tap": [640, 300]},
        {"t": 4.0, "tap": [640, 300]}, {"t": 6.0, "tap": [640, 300]}, {"t": 8.0, "tap": [640, 300]}])");
    ASSERT_EQ(RunWithOptions(o), 0);
    const nlohmann::json r = ReadJson(o.report);
    EXPECT_EQ(r["frames"], 700);
    EXPECT_EQ(r["explosions"]["GBU_57Bomb"], 4);
    EXPECT_EQ(r["craters"], 4);
    EXPECT_EQ(r["log"]["errors"], 0);
}

}  // namespace
