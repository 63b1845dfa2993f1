// Two minutes of a city left alone with its people: they walk, turn at what stands in their
// way and sit on their chairs, the cars stay parked, and nothing of the city is hurt by it.
// Each map runs as its own game, all five at once.
#include <fstream>
#include <gtest/gtest.h>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "run/run_child.hpp"

namespace fs = std::filesystem;
using nlohmann::json;

TEST(CityAtRest, TwoMinutesWithoutInputLeaveEveryMapWhole) {
    constexpr int kMaps = 5;
    const fs::path d = fs::temp_directory_path() / ("demolish-rest-" + std::to_string(getpid()));
    fs::remove_all(d);
    fs::create_directories(d);
    struct Run {
        pid_t pid;
        fs::path report, out;
    };
    // Every map twice: a moment after loading (the cages as the map shuts them) and 120 s on.
    // The city and its people alone: the map's wandering creatures act on their own (the flyer's
    // breath sets blocks alight), so they are left out of this watch.
    const fs::path script = d / "no_creatures.json";
    {
        std::ofstream(script) << R"([{"t": 0, "ambient_creatures": false}])";
    }
    std::vector<Run> runs;
    for (int m = 1; m <= kMaps; ++m)
        for (const char* frames : {"120", "7200"}) {
            const std::string tag = std::to_string(m) + "-" + frames;
            const fs::path dataDir = d / tag;
            fs::create_directories(dataDir);
            Run r{0, d / (tag + ".json"), d / (tag + ".txt")};
            r.pid = runchild::Spawn({"--headless", "--map", std::to_string(m), "--frames", frames, "--seed", "1",
                                     "--skip-draw", "--data-dir", dataDir.string(), "--report", r.report.string(),
                                     "--script", script.string()},
                                    r.out.string());
            runs.push_back(r);
        }
    for (const Run& r : runs) EXPECT_EQ(runchild::Wait(r.pid), 0) << runchild::ReadAll(r.out);

    for (int m = 1; m <= kMaps; ++m) {
        SCOPED_TRACE("map " + std::to_string(m));
        const Run& start = runs[static_cast<size_t>(2 * (m - 1))];
        const Run& end = runs[static_cast<size_t>(2 * (m - 1) + 1)];
        ASSERT_TRUE(fs::exists(start.report) && fs::exists(end.report));
        const json a = json::parse(runchild::ReadAll(start.report));
        const json b = json::parse(runchild::ReadAll(end.report));
        EXPECT_EQ(b["log"]["errors"], 0);
        const json& blocks = b["blocks"];
        EXPECT_EQ(blocks["broken"], 0);
        EXPECT_EQ(blocks["cracked"], 0) << "damaged by its own people";
        EXPECT_EQ(blocks["burning"], 0);
        EXPECT_EQ(blocks["alive"], a["blocks"]["alive"]);
        EXPECT_TRUE(b["explosions"].empty()) << b["explosions"].dump();
        for (const auto& [clip, starts] : b["sounds"].items())
            EXPECT_EQ(clip.find("Explode"), std::string::npos) << clip << " played " << starts.dump();
        EXPECT_EQ(b["cars"]["burning"], 0);
        EXPECT_EQ(b["people"]["caged"], a["people"]["caged"]) << "a cage opened by itself";
        EXPECT_EQ(b["cars"]["caged"], a["cars"]["caged"]) << "a cage opened by itself";
    }
    fs::remove_all(d);
}
