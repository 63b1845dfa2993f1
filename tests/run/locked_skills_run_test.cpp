#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "run/run_child.hpp"

namespace fs = std::filesystem;

// A scripted player opens locked skills with rewarded ads: a time-locked bomb opens with one
// ad, a character with its three; with no ad to show nothing opens. The report's ad and lock
// counts and the stored unlock time tell it.
TEST(LockedSkillsRun, RewardedAdsOpenSkillsOnlyWhenAnAdIsWatched) {
    struct Case {
        const char* ads;
        int rewarded, unlocked;
        bool characterKept;
    };
    const Case cases[] = {{"instant", 4, 2, true}, {"none", 0, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ads);
        const fs::path d = fs::temp_directory_path() / ("demolish-locks-" + std::to_string(getpid()) + "-" + c.ads);
        fs::remove_all(d);
        fs::create_directories(d);
        std::ofstream(d / "s.json") << R"([{"t": 1.5, "skill": "AtomBomb"}, {"t": 3.0, "tap": [640, 300]},
            {"t": 4.0, "skill": "Wukong"}, {"t": 5.5, "skill": "Wukong"}, {"t": 7.0, "skill": "Wukong"}])";
        const fs::path report = d / "r.json";
        const int rc = runchild::Run({"--headless", "--map", "2", "--frames", "600", "--skip-draw", "--ads", c.ads,
                                      "--data-dir", d.string(), "--script", (d / "s.json").string(), "--report",
                                      report.string()},
                                     (d / "out.txt").string());
        ASSERT_EQ(rc, 0) << runchild::ReadAll(d / "out.txt");
        const auto r = nlohmann::json::parse(runchild::ReadAll(report));
        EXPECT_EQ(r["ads"]["rewarded"]["rewarded"].get<int>(), c.rewarded);
        EXPECT_EQ(r["locks"]["unlocked"].get<int>(), c.unlocked);
        EXPECT_EQ(r["store"].contains("Wukong_UnlockAtTotalSeconds"), c.characterKept) << r["store"].dump();
        // With no ad each press says so, in the ad network's own words.
        int notReady = 0;
        for (const auto& m : r["log"]["messages"]) notReady += m.get<std::string>() == "Rewarded ad is not ready yet.";
        EXPECT_EQ(notReady, c.rewarded ? 0 : 4) << r["log"]["messages"].dump();
        if (c.rewarded) {
            EXPECT_EQ(r["log"]["errors"], 0) << r["log"]["messages"].dump();
        }
        if (!HasFailure()) fs::remove_all(d);
    }
}
