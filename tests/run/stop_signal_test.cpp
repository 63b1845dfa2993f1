#include <gtest/gtest.h>

#include <signal.h>

#include <nlohmann/json.hpp>

#include "engine/storage/key_value_store.hpp"
#include "run/run_child.hpp"

namespace fs = std::filesystem;

// Ctrl+C or a shutdown's SIGTERM ends the run as its last frame would: the settings of the
// run are on disk and the report is written.
TEST(StopSignal, RunFinishesItsFrameFlushesTheStoreAndWritesTheReport) {
    for (int sig : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(sig);
        const fs::path d = fs::temp_directory_path() / ("demolish-stop-" + std::to_string(getpid()) + "-" +
                                                        std::to_string(sig));
        fs::remove_all(d);
        fs::create_directories(d);
        const fs::path report = d / "r.json", shot = d / "running.png";
        // The screenshot marks that the frame loop has begun; the run itself would take hours.
        pid_t pid = runchild::Spawn({"--headless", "--map", "1", "--frames", "10000000", "--skip-draw",
                                     "--data-dir", d.string(), "--report", report.string(),
                                     "--screenshot-at", "0.1:" + shot.string()},
                                    (d / "out.txt").string());
        ASSERT_TRUE(runchild::WaitForFile(shot, 120)) << runchild::ReadAll(d / "out.txt");
        kill(pid, sig);
        EXPECT_EQ(runchild::Wait(pid), 128 + sig) << runchild::ReadAll(d / "out.txt");

        ASSERT_TRUE(fs::exists(report));
        const auto r = nlohmann::json::parse(runchild::ReadAll(report));
        EXPECT_GT(r["frames"].get<int>(), 5);
        EXPECT_LT(r["frames"].get<int>(), 10000000);
        EXPECT_EQ(r["log"]["errors"], 0);
        EXPECT_NE(r["log"]["messages"].dump().find("Stopped by signal " + std::to_string(sig)), std::string::npos);

        // Starting a map for the first time marks the tutorial as seen; that mark was only in
        // the open transaction until the run ended.
        eng::KeyValueStore s;
        ASSERT_TRUE(s.Open((d / "prefs.db").string()));
        EXPECT_EQ(s.GetInt("GBU57Tutorial", -1), 1);
        fs::remove_all(d);
    }
}
