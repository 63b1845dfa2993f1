/*
 * Drives the command-line parser and whole engine runs from the outside, through AppOptions,
 * AppHooks and the returned exit code: 0 for a good run, 2 for bad input. The run tests make a
 * fresh directory, install hooks with SetAppHooks, call RunWithOptions and then check what the
 * hooks saw and which files were written. The hooks capture locals of the test by reference, so
 * empty ones are put back once the run that needs them is over.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/app/app.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/resources/resources.hpp"

using namespace eng;
namespace fs = std::filesystem;

namespace {
// Takes args by value so that the strings' own buffers can serve as the mutable char pointers argv
// needs; those pointers are good only until this call returns. The program name goes in first, so
// the flags start at index 1.
int Parse(std::vector<std::string> args, AppOptions& o, std::string& err) {
    std::vector<char*> argv;
    static std::string prog = "demolish";
    argv.push_back(prog.data());
    for (auto& a : args) argv.push_back(a.data());
    std::string help;
    return ParseCommandLine(static_cast<int>(argv.size()), argv.data(), o, err, help);
}

// The path depends on the name alone, so leftovers of an earlier run are removed first, and two
// tests using one name would wipe each other's files.
fs::path TempDir(const std::string& name) {
    fs::path d = fs::temp_directory_path() / ("demolish_app_test_" + name);
    fs::remove_all(d);
    fs::create_directories(d);
    return d;
}
}  // namespace

TEST(CommandLine, BadInputIsRejectedWithExitCodeTwo) {
    struct Case {
        std::vector<std::string> args;
        int rc;
    };
    const Case cases[] = {
        {{"--headless", "--frames", "30"}, 0},
        {{"--frames", "abc"}, 2},
        {{"--frames", "0"}, 2},
        {{"--no-such-flag"}, 2},
        {{"--screenshot-at", "oops"}, 2},
        {{"--screenshot-at", "x:out.png"}, 2},
        {{"--screenshot-at", "1.5:out.png"}, 0},
        {{"--map", "2", "--map-file", "a.json"}, 2},
    };
    for (const Case& c : cases) {
        AppOptions o;
        std::string err;
        EXPECT_EQ(Parse(c.args, o, err), c.rc) << (c.args.empty() ? "" : c.args[0]) << " " << err;
        // A rejection has to give its reason too, so an empty err counts as a failure.
        if (c.rc == 2) {
            EXPECT_FALSE(err.empty());
        }
    }
    // Fresh options, so that no value from the table above is left in frames: 600 frames at 60 a
    // second are the ten seconds.
    AppOptions o;
    std::string err;
    ASSERT_EQ(Parse({"--headless"}, o, err), 0);
    EXPECT_EQ(o.frames, 600);  // headless runs default to ten seconds
}

TEST(HeadlessRun, MissingOrMalformedScriptExitsTwo) {
    fs::path d = TempDir("script");
    AppOptions o;
    o.headless = true;
    o.frames = 2;
    o.dataDir = d.string();
    o.script = (d / "missing.json").string();
    // A run that ends before its first frame still waits for what its early hook set going.
    std::atomic<bool> made{false};
    AppHooks hooks;
    hooks.early = [&made](const AppOptions&) {
        Resources::RegisterClip("Test/earlyclip", [&made] {
            // The delay makes it likely that the run has failed on its script before the clip is
            // made; made can then be true afterwards only if the run waited.
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            made = true;
            return AudioClip::Create("earlyclip", std::vector<float>(10, 0.0f));
        });
        Resources::BeginLoadingClips({"Test/earlyclip"});
    };
    SetAppHooks(hooks);
    EXPECT_EQ(RunWithOptions(o), 2);
    // The runs below reuse o but must not set the clip loading again.
    SetAppHooks({});
    EXPECT_TRUE(made.load());
    // The JSON stops inside an object. The temporary stream closes at the end of the statement, so
    // the text is on disk before the run reads it.
    std::ofstream(d / "bad.json") << "[{\"t\": 1, \"down\": ";
    o.script = (d / "bad.json").string();
    EXPECT_EQ(RunWithOptions(o), 2);
    // Values that used to abort the program or fail halfway through the run.
    for (const char* text : {R"([{"t": 1e309, "tap": [1, 2]}])", R"([{"t": 1, "tap": [1, 2], "finger": 4294967296}])",
                             R"([{"t": 1, "key": 27}])"}) {
        // The texts hold a time beyond the range of a double, a finger of 2^32, one past the
        // largest 32-bit unsigned value, and a key given as a number.
        std::ofstream(d / "bad.json", std::ios::trunc) << text;
        EXPECT_EQ(RunWithOptions(o), 2) << text;
    }
}

TEST(HeadlessRun, WritesReportAndScreenshots) {
    fs::path d = TempDir("report");
    AppHooks hooks;
    // The early hook comes once, before the run's scene exists.
    int early = 0;
    const Scene* sceneAtEarly = nullptr;
    // Both flags start at the value that fails the checks below, so a start hook that never ran is
    // noticed.
    bool earlyBeforeStart = false, runSceneAtEarly = true;
    hooks.early = [&](const AppOptions&) {
        ++early;
        sceneAtEarly = Scene::HasCurrent() ? &Scene::Current() : nullptr;
    };
    hooks.start = [&](Scene& scene, const AppOptions&) {
        earlyBeforeStart = early == 1;
        runSceneAtEarly = sceneAtEarly == &scene;
        GameObject* cam = scene.CreateGameObject("Main Camera");
        cam->AddComponent<Camera>()->orthographicSize = 5;
        GameObject* box = scene.CreateGameObject("box");
        box->setTag("node");
        auto tex = std::make_shared<Texture>(4, 4);
        tex->Fill({255, 0, 0, 255});
        box->AddComponent<SpriteRenderer>()->setSprite(Sprite::Create(tex, {0, 0, 4, 4}, {0.5f, 0.5f}, 4));
    };
    hooks.report = [](nlohmann::json& r) { r["game"] = "here"; };
    // One slow frame of logic in the middle of the run: the report must name it, not the
    // start-up frame.
    int frame = 0;
    hooks.afterFrame = [&frame] {
        // The old value of frame is compared, so the sleep comes after the thirteenth frame, which
        // the report counts as 12.
        if (frame++ == 12) std::this_thread::sleep_for(std::chrono::milliseconds(150));
    };
    SetAppHooks(hooks);
    AppOptions o;
    o.headless = true;
    // 30 frames at 1/60 s make 0.5 s of game time, so the screenshot asked for at 0.25 s falls
    // inside the run.
    o.frames = 30;
    o.seed = 7;
    o.dataDir = d.string();
    o.report = (d / "r.json").string();
    o.screenshot = (d / "last.png").string();
    o.screenshotsAt = {{0.25f, (d / "early.png").string()}};
    ASSERT_EQ(RunWithOptions(o), 0);
    SetAppHooks({});
    EXPECT_EQ(early, 1);
    EXPECT_TRUE(earlyBeforeStart);
    EXPECT_FALSE(runSceneAtEarly);

    std::ifstream in(o.report);
    nlohmann::json r = nlohmann::json::parse(in);
    EXPECT_EQ(r["frames"], 30);
    EXPECT_EQ(r["seed"], 7);
    EXPECT_NEAR(r["sim_seconds"].get<double>(), 0.5, 1e-3);
    EXPECT_EQ(r["objects_by_tag"]["node"], 1);
    for (const char* k : {"objects_by_layer", "sounds", "log", "frame_ms"}) EXPECT_TRUE(r.contains(k)) << k;
    for (const char* k : {"physics", "logic", "draw", "total"}) EXPECT_TRUE(r["frame_ms"][k].contains("max")) << k;
    EXPECT_EQ(r["game"], "here");
    const auto& worst = r["frame_ms"]["worst"];
    ASSERT_EQ(worst.size(), 5u);
    bool slowNamed = false;  // the early screenshot's frame may be slower still
    for (size_t i = 0; i < worst.size(); ++i) {
        EXPECT_NE(worst[i]["frame"], 0);
        if (i > 0) {
            EXPECT_LE(worst[i]["total"].get<double>(), worst[i - 1]["total"].get<double>());
        }
        if (worst[i]["frame"] != 12) continue;
        slowNamed = true;
        // The time is that of the frame's end: frame 12 is the thirteenth, so 13/60, about 0.217
        // s.
        EXPECT_NEAR(worst[i]["time"].get<double>(), 13 / 60.0, 1e-3);
        // A little under the 150 ms slept, to leave room for timer differences.
        EXPECT_GE(worst[i]["logic"].get<double>(), 140);
        EXPECT_GE(worst[i]["total"].get<double>(), worst[i]["logic"].get<double>());
    }
    EXPECT_TRUE(slowNamed);
    EXPECT_LE(r["frame_ms"]["p99"].get<double>(), worst[0]["total"].get<double>());
    EXPECT_TRUE(fs::exists(o.screenshot));
    EXPECT_TRUE(fs::exists(d / "early.png"));
    EXPECT_TRUE(fs::exists(d / "prefs.db"));
}
