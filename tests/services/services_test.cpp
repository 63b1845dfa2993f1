/*
 * Runs the service components against a small HTTP server on the same machine and checks what they
 * do with good, late, broken and refused answers. A test sets an address, either in the static
 * `commandLineUrl` or in PlayerPrefs, builds the components on a Services or similar object, then
 * ticks the scene until a worker thread's answer has been taken in. The address has to be in place
 * before the component is created. Preferences, log, clock and data directory are shared by the
 * whole process, so the fixture resets them around each test. Game time moves only with the ticks,
 * while network time-outs run on the real clock, and several tests depend on that difference.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/storage/data_dir.hpp"
#include "engine/storage/player_prefs.hpp"
#include "services/ad_manager.hpp"
#include "services/analytics_events.hpp"
#include "services/check_ip_location.hpp"
#include "services/http_request.hpp"
#include "services/remote_configs.hpp"

using namespace eng;
namespace fs = std::filesystem;

namespace {

// A loopback server with good, broken, slow and failing answers.
struct Server {
    httplib::Server http;
    std::thread thread;
    int port = 0;
    // Atomic because the handlers count on the server's threads while the test reads from its own.
    std::atomic<int> ipHits{0};
    // Filled on the server's threads, so it is read and written only with `postedMutex` held.
    std::vector<std::string> posted;
    std::mutex postedMutex;
    Server() {
        http.Get("/good", [](const httplib::Request&, httplib::Response& r) {
            r.set_content(R"({"show_interstitial_ads_interval": "30", "secondary_interstitial_duration": "90",
                              "m_firstInterstitialOffset": "20", "in_game_ads_enabled": true,
                              "use_native_open": "true"})",
                          "application/json");
        });
        // Answers with status 200, so only parsing the body can show that it is unusable.
        http.Get("/garbage", [](const httplib::Request&, httplib::Response& r) { r.set_content("<html>", "text/html"); });
        http.Get("/fail", [](const httplib::Request&, httplib::Response& r) { r.status = 500; });
        // The body is valid JSON. What makes this route fail is a client time-out below its 1.5 s.
        http.Get("/slow", [](const httplib::Request&, httplib::Response& r) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            r.set_content("{}", "application/json");
        });
        http.Get("/hang/api/client/info", [](const httplib::Request&, httplib::Response& r) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            r.set_content(R"({"country": "CN"})", "application/json");
        });
        http.Get("/api/client/info", [this](const httplib::Request&, httplib::Response& r) {
            // The post-increment makes only the first request to this server fail: hit 0 gets the
            // 500, hits 1 and later get the country.
            if (ipHits++ == 0) r.status = 500;
            else r.set_content(R"({"country": "CN"})", "application/json");
        });
        http.Post("/events", [this](const httplib::Request& q, httplib::Response&) {
            std::lock_guard<std::mutex> lock(postedMutex);
            posted.push_back(q.body);
        });
        // Binding comes before the thread starts, so `port` already holds the system's free choice
        // when the constructor returns and `Url` can be used.
        port = http.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { http.listen_after_bind(); });
        while (!http.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~Server() {
        // Stopping makes the listen call return, which lets the join end. A thread still joinable
        // when destroyed would terminate the test program.
        http.stop();
        thread.join();
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }
};

// Gives each test an empty in-memory preference store and its own data directory, with the scene
// set as the current one.
struct ServicesFixture : ::testing::Test {
    Scene scene;
    fs::path dir;
    void SetUp() override {
        Scene::SetCurrent(&scene);
        Time::Reset();
        Log::Clear();
        // Process id and test name together keep tests that run in parallel processes out of each
        // other's files.
        dir = fs::temp_directory_path() / ("demolish_services_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        DataDir::SetOverride(dir.string());
        PlayerPrefs::OpenInMemory();
        RemoteConfigs::commandLineUrl.clear();
        AnalyticsEvents::ResetCount();
    }
    void TearDown() override {
        // The components go first, while their scene is still current and the data directory still
        // points at the test's own folder.
        scene.Clear();
        Scene::SetCurrent(nullptr);
        DataDir::SetOverride("");
        fs::remove_all(dir);
    }
    // A fresh services object, as the game builds it at start.
    RemoteConfigs* StartServices(double timeout = RemoteConfigs::kFetchTimeoutSeconds) {
        // The time-out is set after the component is added but before the first tick that a test
        // runs.
        GameObject* go = scene.CreateGameObject("Services");
        go->AddComponent<AdManager>();
        auto* rc = go->AddComponent<RemoteConfigs>();
        rc->fetchTimeoutSeconds = timeout;
        return rc;
    }
    // Frames until `done` holds, at most a few seconds of wall time (the answers come from a
    // worker thread).
    template <class F>
    bool TickUntil(F done, double seconds = 20) {
        // The limit is real time, but each pass adds 1/60 s of game time and sleeps only 2 ms, so
        // game time can run several times faster than the clock. The condition is looked at only
        // after a tick, so at least one frame passes even if it already holds.
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            scene.Tick(1.0f / 60);
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }
};

}  // namespace

TEST_F(ServicesFixture, ApplyReadsEachKeyOnItsOwnWithDefaultsAndClamps) {
    struct Case {
        const char* name;
        const char* values;
        bool force;
        bool ads;
        float interval, offset;
    };
    // All rows go through the same component in order, so they also show that nothing is carried
    // over: "missing keys" follows a row with interval 25 and still expects 45. Zero and negative
    // numbers are raised to 5, whereas unreadable ones fall back to the defaults 45 and 15. The
    // last row has the same 30 and 60 as the first, yet expects 60 because ads are removed.
    const Case cases[] = {
        {"good", R"({"show_interstitial_ads_interval": "30", "secondary_interstitial_duration": "60",
                     "m_firstInterstitialOffset": "10", "in_game_ads_enabled": true})", false, true, 30, 10},
        {"numbers as numbers", R"({"show_interstitial_ads_interval": 25, "in_game_ads_enabled": "true"})", false, true,
         25, 15},
        {"missing keys", "{}", false, false, 45, 15},
        {"not whole numbers", R"({"show_interstitial_ads_interval": "abc", "m_firstInterstitialOffset": "12.5",
                                  "in_game_ads_enabled": "yes"})", false, false, 45, 15},
        {"a bad key spares the others", R"({"show_interstitial_ads_interval": "", "m_firstInterstitialOffset": "20"})",
         false, false, 45, 20},
        {"zero and negative", R"({"show_interstitial_ads_interval": "0", "m_firstInterstitialOffset": "-5"})", false,
         false, 5, 5},
        {"ads removed", R"({"show_interstitial_ads_interval": "30", "secondary_interstitial_duration": "60",
                            "in_game_ads_enabled": true, "use_native_open": true})", true, false, 60, 15},
    };
    RemoteConfigs* rc = StartServices();
    AdManager* ads = AdManager::Instance();
    for (const Case& c : cases) {
        rc->forceRemoveAds = c.force;
        rc->Apply(nlohmann::json::parse(c.values));
        EXPECT_TRUE(ads->Isset) << c.name;
        EXPECT_EQ(ads->ShouldShowAds, c.ads) << c.name;
        EXPECT_FLOAT_EQ(ads->InterstitialInterval, c.interval) << c.name;
        EXPECT_FLOAT_EQ(ads->InterstitialShowFirstOffset, c.offset) << c.name;
        if (c.force) {
            EXPECT_FALSE(rc->use_native_open) << c.name;
        }
    }
    EXPECT_GE(Log::Count(LogLevel::Warning), 3);  // one line per unreadable value

    // From the second calendar day the secondary interval applies.
    rc->forceRemoveAds = false;
    // Any date at least a day back will do. The same two values that gave 30 above now give 60.
    PlayerPrefs::SetString("FirstLaunchDate", "2000-01-01");
    rc->Apply(nlohmann::json::parse(R"({"show_interstitial_ads_interval": "30", "secondary_interstitial_duration": "60"})"));
    EXPECT_FLOAT_EQ(ads->InterstitialInterval, 60);
    // An unreadable date counts as the first day, so the interval returns to 30.
    PlayerPrefs::SetString("FirstLaunchDate", "not a date");
    rc->Apply(nlohmann::json::parse(R"({"show_interstitial_ads_interval": "30", "secondary_interstitial_duration": "60"})"));
    EXPECT_FLOAT_EQ(ads->InterstitialInterval, 30);
}

TEST(RemoteConfigDays, CalendarDaysFromTheFirstLaunch) {
    // Builds a local time. `tm` counts years from 1900 and months from 0, so December 2026 is
    // stored as 126 and 11; -1 leaves daylight saving for the library to settle.
    auto at = [](int y, int m, int d, int hh, int mm) {
        std::tm t{};
        t.tm_year = y - 1900;
        t.tm_mon = m - 1;
        t.tm_mday = d;
        t.tm_hour = hh;
        t.tm_min = mm;
        t.tm_isdst = -1;
        return std::mktime(&t);
    };
    EXPECT_EQ(RemoteConfigs::DaysSince("2026-12-30", at(2026, 12, 30, 23, 59)), 0);
    EXPECT_EQ(RemoteConfigs::DaysSince("2026-12-30", at(2026, 12, 31, 0, 1)), 1);  // 23:59 then 00:01
    // Crosses the end of a 28-day February: 28 February, 1 March, 2 March make three days.
    EXPECT_EQ(RemoteConfigs::DaysSince("2026-02-27", at(2026, 3, 2, 8, 0)), 3);
    EXPECT_EQ(RemoteConfigs::DaysSince("2027-01-05", at(2026, 12, 31, 8, 0)), 0);  // the clock turned back
    // Unreadable dates give -1, which keeps them apart from the 0 of a first day. A trailing
    // character is enough to reject an otherwise good date.
    for (const char* bad : {"", "garbage", "2026-13-01", "2026-12-30x", "30/12/2026"})
        EXPECT_EQ(RemoteConfigs::DaysSince(bad, at(2026, 12, 31, 8, 0)), -1) << bad;
}

TEST_F(ServicesFixture, FirstLaunchDateIsWrittenOnce) {
    StartServices();
    scene.Tick(1.0f / 60);
    const std::string first = PlayerPrefs::GetString("FirstLaunchDate", "");
    EXPECT_EQ(first.size(), 10u);
    EXPECT_EQ(PlayerPrefs::GetInt("DayCount", 0), 1);
    // A marker date no real run would write: if `SetupDay` stored the date again, the marker would
    // be lost.
    PlayerPrefs::SetString("FirstLaunchDate", "2020-05-05");
    RemoteConfigs::SetupDay();
    EXPECT_EQ(PlayerPrefs::GetString("FirstLaunchDate", ""), "2020-05-05");
}

TEST_F(ServicesFixture, FetchedValuesAreAppliedAndKeptForAnOfflineStart) {
    Server server;
    RemoteConfigs::commandLineUrl = server.Url("/good");
    RemoteConfigs* rc = StartServices();
    ASSERT_TRUE(TickUntil([&] { return rc->applied(); }));
    EXPECT_EQ(rc->source(), "server");
    EXPECT_FLOAT_EQ(rc->inter_delay, 30);
    EXPECT_TRUE(rc->use_native_open);
    EXPECT_TRUE(AdManager::Instance()->ShouldShowAds);
    EXPECT_TRUE(PlayerPrefs::HasKey(RemoteConfigs::kKeptKey));

    // Next run: the server is gone, the last good values stay.
    scene.Clear();
    // The preferences outlive `scene.Clear()`, so the new component finds what the first one
    // stored. The old `rc` pointer must not be used after the clear.
    RemoteConfigs::commandLineUrl = "http://127.0.0.1:1/nothing-listens-here";
    rc = StartServices();
    ASSERT_TRUE(TickUntil([&] { return rc->applied(); }));
    EXPECT_EQ(rc->source(), "kept");
    EXPECT_FLOAT_EQ(rc->inter_delay, 30);
    EXPECT_TRUE(Log::Contains("FetchComplete was unsuccessful\nLastFetchStatus: "));
}

TEST_F(ServicesFixture, BadSlowAndFailingServersLeaveTheDefaults) {
    Server server;
    // Port 1 on this machine: nobody listens, the connection is refused.
    for (const std::string& url : {server.Url("/garbage"), server.Url("/fail"), server.Url("/slow"),
                                   std::string("http://127.0.0.1:1/config")}) {
        const std::string& path = url;
        // Every round must end without storing values, or the next one would report "kept" instead
        // of "defaults". The log is emptied too, so that the single expected error belongs to this
        // address.
        scene.Clear();
        Log::Clear();
        RemoteConfigs::commandLineUrl = url;
        // 0.3 s is well under the 1.5 s of the slow route, so that round ends by time-out.
        RemoteConfigs* rc = StartServices(/*timeout=*/0.3);
        ASSERT_TRUE(TickUntil([&] { return rc->applied(); })) << path;
        EXPECT_EQ(rc->source(), "defaults") << path;
        EXPECT_FLOAT_EQ(AdManager::Instance()->InterstitialInterval, 45) << path;
        EXPECT_FALSE(AdManager::Instance()->ShouldShowAds) << path;
        EXPECT_EQ(Log::Count(LogLevel::Error), 1) << path;
    }
    // No address at all: nothing is fetched, the facade still gets its defaults.
    scene.Clear();
    Log::Clear();
    RemoteConfigs::commandLineUrl.clear();
    RemoteConfigs* rc = StartServices();
    scene.Tick(1.0f / 60);
    EXPECT_TRUE(rc->applied());
    EXPECT_TRUE(AdManager::Instance()->Isset);
    EXPECT_EQ(Log::Count(LogLevel::Error), 0);
}

TEST(HttpRequest, OnlyWebAddressesAreFetched) {
    for (const char* bad : {"file:///etc/passwd", "ftp://example.org/x", "http:///nohost", "gopher://x", "", "localhost"}) {
        auto r = HttpRequest::Get(bad, 1);
        // Checked with no waiting or ticking in between: a refused address is already finished
        // when `Get` returns.
        ASSERT_TRUE(r->done()) << bad;
        EXPECT_FALSE(r->answer().ok) << bad;
    }
    EXPECT_TRUE(HttpRequest::IsFetchable("https://example.org"));
}

TEST_F(ServicesFixture, AnalyticsLinesCarryTheirNamesAndParameters) {
    Server server;
    PlayerPrefs::SetString(AnalyticsEvents::kUrlKey, server.Url("/events"));
    scene.CreateGameObject("Analytics")->AddComponent<AnalyticsEvents>();
    AnalyticsEvents::StartMode(3);
    AnalyticsEvents::LevelPassed("map2", 75);
    AnalyticsEvents::LevelFailed("map2", 12);
    AnalyticsEvents::NativeFailed("banner-1");
    AnalyticsEvents::setMaxLevel(4);
    // Four events but five lines in the file: the user property is written and posted like an
    // event, yet not counted.
    EXPECT_EQ(AnalyticsEvents::eventsLogged(), 4);

    // Read straight after the calls, without a tick, so each line must have reached the file
    // before its call returned.
    std::ifstream in(dir / AnalyticsEvents::kFileName);
    std::vector<nlohmann::json> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(nlohmann::json::parse(l));
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0]["event"], "start_mode");
    EXPECT_EQ(lines[0]["params"]["mapId"], 3);
    EXPECT_EQ(lines[1]["event"], "level_passed");
    // The time is sent as text, unlike the numeric `mapId` above.
    EXPECT_EQ(lines[1]["params"]["time_spent"], "75");
    EXPECT_EQ(lines[2]["event"], "level_failed");
    EXPECT_EQ(lines[3]["params"]["loadFaile"], "banner-1");
    EXPECT_EQ(lines[4]["user_property"], "level_max");
    EXPECT_EQ(lines[4]["value"], "4");
    EXPECT_TRUE(Log::Contains("User property 'level_max' set to '4'."));

    ASSERT_TRUE(TickUntil([&] {
        std::lock_guard<std::mutex> lock(server.postedMutex);
        return server.posted.size() == 5;
    }));
}

TEST_F(ServicesFixture, IpCheckRetriesAfterAFailureAndStopsAtTheFirstAnswer) {
    Server server;
    PlayerPrefs::SetString(CheckIpLocation::kUrlKey, server.Url(""));
    auto* check = scene.CreateGameObject("CheckIpLocation")->AddComponent<CheckIpLocation>();
    ASSERT_TRUE(TickUntil([&] { return server.ipHits == 1; }));
    // Nothing more for 120 s of game time, then the second try, which ends the checks.
    for (int i = 0; i < 60 * 119; ++i) scene.Tick(1.0f / 60);
    EXPECT_EQ(server.ipHits, 1);
    EXPECT_EQ(check->requestsSent(), 1);
    ASSERT_TRUE(TickUntil([&] { return check->finished(); }));
    EXPECT_EQ(server.ipHits, 2);
    // 130 s is longer than the 120 s retry wait, so a check that had not stopped would show up as
    // a third hit.
    for (int i = 0; i < 60 * 130; ++i) scene.Tick(1.0f / 60);
    EXPECT_EQ(server.ipHits, 2);
    EXPECT_FALSE(PlayerPrefs::HasKey("ipcountrycn"));  // the answer's body is not read into the flag

    // A service that hangs past the time-out counts as a failure: asked again 120 s later.
    scene.Clear();
    // The stored address is only a base. The check adds `/api/client/info` itself, which leads to
    // the hanging route.
    PlayerPrefs::SetString(CheckIpLocation::kUrlKey, server.Url("/hang"));
    // Holding the build open lets the short time-out be set before the component starts; the first
    // request is already out when `EndBuild` returns.
    scene.BeginBuild();
    check = scene.CreateGameObject("CheckIpLocation")->AddComponent<CheckIpLocation>();
    check->timeoutSeconds = 0.3;
    scene.EndBuild();
    ASSERT_EQ(check->requestsSent(), 1);
    for (int i = 0; i < 60 * 60; ++i) scene.Tick(1.0f / 60);  // a minute of game time
    // Real time has to pass here, since the time-out does not follow the ticks: 600 ms is beyond
    // the client's 0.3 s but short of the server's 1.5 s.
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    // Now 60 + 61 = 121 s of game time have passed since the request, but only about 61 s since
    // the failure was seen. A wait counted from the request would already have sent the second
    // one.
    for (int i = 0; i < 60 * 61; ++i) scene.Tick(1.0f / 60);
    EXPECT_FALSE(check->finished());
    EXPECT_EQ(check->requestsSent(), 1);  // the retry waits its 120 s from the failure
    // About 59 s of game time remain, some 3540 frames. With 2 ms of sleep each that is at least 7
    // s of real time, which the default limit of 20 s has to cover.
    ASSERT_TRUE(TickUntil([&] { return check->requestsSent() == 2; }));

    // No address stored: no request at all.
    scene.Clear();
    PlayerPrefs::DeleteKey(CheckIpLocation::kUrlKey);
    check = scene.CreateGameObject("CheckIpLocation")->AddComponent<CheckIpLocation>();
    scene.Tick(1.0f / 60);
    EXPECT_EQ(check->requestsSent(), 0);
}
