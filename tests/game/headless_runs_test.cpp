// Whole runs of the game program, as the command line starts them: scripted play that once
// crashed, and what a run does with the files it is given.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include <SDL_image.h>
#include <nlohmann/json.hpp>

#include "engine/app/app.hpp"
#include "game/game_scene.hpp"
#include "weapons/weapon_stats.hpp"
#include "world/save_data.hpp"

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
    // One program run, with the class-wide counts a fresh process starts with.
    int Run() {
        WeaponStats::Reset();
        return RunWithOptions(o);
    }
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
    ASSERT_EQ(Run(), 0);
    const nlohmann::json r = ReadJson(o.report);
    EXPECT_EQ(r["frames"], 700);
    EXPECT_EQ(r["explosions"]["GBU_57Bomb"], 4);
    EXPECT_EQ(r["craters"], 4);
    EXPECT_EQ(r["log"]["errors"], 0);
}

// Reset after a bunker-buster on map 1 rebuilds the city from blocks that were flung a moment
// before: it must stand as a first load does, every weld whole a second and six seconds later.
TEST_F(HeadlessRuns, ResetAfterABlastRebuildsACityThatStands) {
    o.map = 1;
    // The map's wandering creatures would act on the rebuilt city too; this watches the city alone.
    o.script = Write("reset.json", R"([{"t": 0, "ambient_creatures": false}, {"t": 1.5, "skill": "GBU_57"}, {"t": 2.0, "tap": {"world": [28, 30]}},
        {"t": 6.0, "press": "ResetMapButton"}])");
    // The reload makes its blocks 0.75 s after the press.
    for (float after : {1.0f, 6.0f}) {
        SCOPED_TRACE(after);
        o.frames = static_cast<int>((6.0f + 0.75f + after) * 60);
        ASSERT_EQ(Run(), 0);
        const nlohmann::json r = ReadJson(o.report);
        ASSERT_EQ(r["explosions"]["GBU_57Bomb"], 1);
        const int records = r["map"]["records"];
        ASSERT_GT(records, 100);
        EXPECT_EQ(r["blocks"]["alive"], records);
        EXPECT_EQ(r["blocks"]["cracked"], 0);
        EXPECT_GE(r["joints_alive"].get<int>(), records - 1);
    }
}

// The shipped first map as a file plays exactly as the built-in map does.
TEST_F(HeadlessRuns, MapFilePlaysLikeTheBuiltInMap) {
    o.frames = 120;
    o.map = 1;
    ASSERT_EQ(Run(), 0);
    const nlohmann::json builtIn = ReadJson(o.report);
    o.map = -1;
    o.mapFile = std::string(DEMOLISH_CONTENT_DIR) + "/Data/MapJson/map1.json";
    ASSERT_EQ(Run(), 0);
    const nlohmann::json file = ReadJson(o.report);
    EXPECT_EQ(file["map"]["number"], 0);
    EXPECT_GT(file["map"]["records"].get<int>(), 100);
    EXPECT_EQ(file["map"]["records"], builtIn["map"]["records"]);
    EXPECT_EQ(file["blocks"]["alive"], builtIn["blocks"]["alive"]);
    EXPECT_EQ(file["joints_alive"], builtIn["joints_alive"]);
    EXPECT_EQ(file["map"]["min_x"], builtIn["map"]["min_x"]);
    EXPECT_EQ(file["log"]["warnings"], 0);
}

// A file the run cannot play stops it before it starts: one message, exit code 2, no report.
TEST_F(HeadlessRuns, UnplayableMapFileExitsTwoBeforeTheRun) {
    fs::create_directories(dir / "folder.json");
    struct Case {
        std::string path;
        const char* says;
    };
    const Case cases[] = {
        {(dir / "missing.json").string(), "not found file: "},
        {(dir / "folder.json").string(), "cannot be read"},
        {Write("broken.json", R"({"jsonBlocks": [{"objName": )"), "is not JSON"},
        {Write("list.json", "[1, 2]"), "no \"jsonBlocks\" list"},
        {Write("empty.json", ""), "is not JSON"},
    };
    o.frames = 5;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        fs::remove(o.report);
        o.mapFile = c.path;
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(Run(), 2);
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find(c.says), std::string::npos) << err;
        EXPECT_NE(err.find(c.path), std::string::npos) << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_FALSE(fs::exists(o.report));
    }
}

// A map file whose records are partly bad plays the sound ones and names each one left out.
TEST_F(HeadlessRuns, MapFileWithBadRecordsPlaysTheRest) {
    const std::string good = R"("iD": "BrickWall", "pos": {"x": 0, "y": -20.15}, "rot": {"x": 0, "y": 0, "z": 0, "w": 1},
        "scale": {"x": 1, "y": 1, "z": 1}, "connectedRbName": "", "connectedAnchor": {"x": 0, "y": -2})";
    o.frames = 60;
    o.mapFile = Write("partly.json", R"({"jsonBlocks": [
        {"objName": "A", )" + good + R"(},
        {"objName": "B", "iD": "NoSuchKind", "pos": {"x": 4, "y": 0}, "rot": {"x": 0, "y": 0, "z": 0, "w": 1},
         "scale": {"x": 1, "y": 1, "z": 1}},
        {"objName": "C", "iD": "StoneWall", "pos": {"x": 8, "y": -20.15}, "rot": {"x": 0, "y": 0, "z": 0, "w": 1},
         "scale": {"x": 0, "y": 1, "z": 1}},
        "not a record",
        {"objName": "E", )" + good.substr(0, good.find("\"x\": 0")) + R"("x": 12)" +
                                      good.substr(good.find("\"x\": 0") + 6) + R"(}]})");
    ASSERT_EQ(Run(), 0);
    const nlohmann::json r = ReadJson(o.report);
    EXPECT_EQ(r["map"]["records"], 5);
    EXPECT_EQ(r["map"]["skipped"], 3);
    EXPECT_EQ(r["blocks"]["alive"], 2);
    int skippedLines = 0;
    for (const auto& m : r["log"]["messages"])
        if (m.get<std::string>().find("skipped block") != std::string::npos) ++skippedLines;
    EXPECT_EQ(skippedLines, 3);
}

// Generated map files of many blocks: piles of copies load as one block, crowds of near-copies
// as a few, a spread city whole; a file past the block budget or the size cap stops the run
// before it starts with one message and exit code 2.
TEST_F(HeadlessRuns, PilesAndOversizedMapFilesLoadBoundedOrAreRefused) {
    const char* kinds[] = {"BrickWall", "StoneWall", "WoodenWall", "SteelBlock", "WoodenBox", "TemperedGlass"};
    // n records chained each to the one before, at (x(i), y(i)).
    auto city = [&](int n, auto x, auto y) {
        std::string t = R"({"jsonBlocks":[)";
        for (int i = 0; i < n; ++i)
            t += std::string(i ? "," : "") + R"({"objName":"b)" + std::to_string(i) + R"(","iD":")" + kinds[i % 6] +
                 R"(","pos":{"x":)" + std::to_string(x(i)) + R"(,"y":)" + std::to_string(y(i)) +
                 R"(},"rot":{"x":0,"y":0,"z":0,"w":1},"scale":{"x":1,"y":1,"z":1},"connectedRbName":")" +
                 (i ? "b" + std::to_string(i - 1) : std::string()) + R"(","connectedAnchor":{"x":0,"y":-1}})";
        return t + "]}";
    };
    auto spot = [](int) { return 0.0f; };
    auto ground = [](int) { return -20.0f; };
    auto jitter = [](int i) { return 0.45f * static_cast<float>((i * 7919) % 101) / 101.0f; };
    struct Case {
        const char* what;
        std::string text;
        int exit, maxBlocks, minBlocks;
        const char* says;
    };
    const Case cases[] = {
        {"300 copies on one spot", city(300, spot, ground), 0, 1, 1, ""},
        {"3,000 mixed kinds on one spot, chained", city(3000, spot, ground), 0, 1, 1, ""},
        {"3,000 near-copies within half a unit", city(3000, jitter, [&](int i) { return -20 + jitter(i * 31); }), 0,
         4 * SaveData::kMaxDeepOverlaps, 1, ""},
        {"3,000 in a row, one apart", city(3000, [](int i) { return static_cast<float>(i % 300) - 150; },
                                           [](int i) { return -20.0f + static_cast<float>(i / 300); }),
         0, 3000, 3000, ""},
        {"one block past the budget", city(SaveData::kMaxMapBlocks + 1, spot, ground), 2, 0, 0, "more than"},
        {"a file past the size cap",
         R"({"jsonBlocks":[]})" + std::string(static_cast<size_t>(SaveData::kMaxMapFileBytes), ' '), 2, 0, 0, "bytes"},
    };
    o.frames = 60;  // the blocks are made at 0.75 s
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(o.report);
        o.mapFile = Write("gen" + std::to_string(n++) + ".json", c.text);
        ::testing::internal::CaptureStderr();
        const int code = Run();
        const std::string err = ::testing::internal::GetCapturedStderr();
        ASSERT_EQ(code, c.exit) << err.substr(0, 400);
        if (c.exit != 0) {
            EXPECT_NE(err.find(c.says), std::string::npos) << err;
            EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
            EXPECT_FALSE(fs::exists(o.report));
            continue;
        }
        const nlohmann::json r = ReadJson(o.report);
        const int made = r["map"]["records"].get<int>() - r["map"]["skipped"].get<int>();
        EXPECT_LE(made, c.maxBlocks);
        EXPECT_GE(made, c.minBlocks);
        EXPECT_EQ(r["log"]["errors"], 0);
    }
}

// A run asked for a picture or a report it cannot write does not end as a success.
TEST_F(HeadlessRuns, UnwritableOutputsFailTheRun) {
    o.frames = 3;
    o.map = 1;
    const std::string nowhere = (dir / "no" / "such" / "folder").string();
    struct Case {
        std::string screenshot, shotAt, report;
    };
    const Case cases[] = {
        {nowhere + "/last.png", "", (dir / "r.json").string()},
        {"", nowhere + "/early.png", (dir / "r.json").string()},
        {"", "", nowhere + "/r.json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screenshot + c.shotAt + c.report);
        o.screenshot = c.screenshot;
        o.screenshotsAt.clear();
        if (!c.shotAt.empty()) o.screenshotsAt.push_back({0.01f, c.shotAt});
        o.report = c.report;
        EXPECT_NE(Run(), 0);
    }
    o.screenshot = (dir / "last.png").string();
    o.screenshotsAt.clear();
    o.report = (dir / "r.json").string();
    EXPECT_EQ(Run(), 0);
    EXPECT_TRUE(fs::exists(o.screenshot));
}

}  // namespace

// Screenshot times are read on the script's clock: the building mode stops the game's time, and
// a shot asked for while it is open shows it (the palette's "Done" button, top right).
TEST_F(HeadlessRuns, AScreenshotInsideTheBuildingModeShowsTheBuildingPalette) {
    o.map = 1;
    o.width = 1280;
    o.height = 720;
    o.frames = 5 * 60;
    o.script = Write("s.json", R"([{"t": 1.0, "press": "setUpBlockButton"}, {"t": 3.0, "press": "closeSetBlockButton"}])");
    o.screenshotsAt = {{2.0f, (dir / "inside.png").string()}, {4.5f, (dir / "after.png").string()}};
    ASSERT_EQ(Run(), 0);
    EXPECT_EQ(ReadJson(dir / "r.json")["building_mode"]["opened"], 1);
    // The share of the "Done" button's red in the box it stands in.
    auto doneRed = [](const fs::path& p) {
        SDL_Surface* img = IMG_Load(p.string().c_str());
        if (!img) return -1.0;
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(img, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(img);
        int red = 0, n = 0;
        for (int y = 140; y < 180; y += 2)
            for (int x = 1090; x < 1240; x += 2, ++n) {
                const uint32_t px = static_cast<const uint32_t*>(argb->pixels)[y * (argb->pitch / 4) + x];
                const int r = (px >> 16) & 255, g = (px >> 8) & 255, b = px & 255;
                red += r > 180 && g < 120 && b < 120;
            }
        SDL_FreeSurface(argb);
        return static_cast<double>(red) / n;
    };
    EXPECT_GT(doneRed(dir / "inside.png"), 0.3);
    EXPECT_LT(doneRed(dir / "after.png"), 0.05);
}

// The map loader announces each load and the spawner answers: two creatures on the map after
// the start and after resets pressed while a creature was still on its way, never more.
TEST_F(HeadlessRuns, EveryMapLoadBringsTwoWanderingCreatures) {
    o.map = 2;
    o.frames = 9 * 60;
    o.script = Write("resets.json", R"([{"t": 2.5, "press": "ResetMapButton"}, {"t": 2.7, "press": "ResetMapButton"},
        {"t": 5.0, "press": "ResetMapButton"}])");
    ASSERT_EQ(Run(), 0);
    const nlohmann::json r = ReadJson(o.report);
    EXPECT_EQ(r["creatures"]["alive"], 2);
    EXPECT_EQ(r["creatures"]["dead"], 0);
    int out = 0;
    for (const char* kind : {"CamelcinoGusini", "ElephactusSandalino", "DinomotoPropellino", "TralaleroVitrallino",
                             "TrulimeroTankino", "TungmurinoSahulombre"})
        if (r["pools"].contains(kind)) out += r["pools"][kind]["active"].get<int>();
    EXPECT_EQ(out, 2);
    EXPECT_EQ(r["log"]["errors"], 0);
}
