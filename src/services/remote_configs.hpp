#pragma once
// The game's remote settings: fetched once a run from the address in the store key
// "remote_config_url" (or `--remote-config`), applied to the ad facade, and kept in the store so
// the last good values survive a restart and an offline start. With no address set no request
// leaves the machine and the facade is set up from the kept values or its defaults.
#include <ctime>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "frame/singletonn.hpp"
#include "services/http_request.hpp"

class RemoteConfigs : public Singletonn<RemoteConfigs> {
public:
    // The facade's own defaults, used for any key that is missing or unreadable.
    static constexpr float kDefaultInterval = 45;
    static constexpr float kDefaultSecondaryInterval = 45;
    static constexpr float kDefaultFirstOffset = 15;
    // An interval shorter than this would put an ad on screen every few frames.
    static constexpr float kMinInterval = 5;
    static constexpr double kFetchTimeoutSeconds = 10;
    double fetchTimeoutSeconds = kFetchTimeoutSeconds;
    static constexpr const char* kUrlKey = "remote_config_url";
    static constexpr const char* kKeptKey = "remote_config_last";

    float inter_delay = 0;
    bool ingame_ads_enable = false;
    bool show_default_native = false;
    float secondary_interstitial_duration = 0;
    float m_firstInterstitialOffset = 0;
    bool use_native_open = false;
    bool use_native_inter = false;
    bool forceRemoveAds = false;

    // Set from the command line before the scene starts; wins over the stored address.
    static inline std::string commandLineUrl;

    void OnInitialize() override;
    void Start() override;
    void Update() override;

    // Stores today's local date as "FirstLaunchDate" and "DayCount" = 1 on the first launch.
    static void SetupDay();
    // Whole days from the stored first-launch date's midnight to `now`; 0 for a date that is
    // missing, unreadable (with one log line) or in the future.
    static int GetDaysSinceFirstLaunch(std::time_t now);
    // Calendar days from a "yyyy-MM-dd" date to `now`; -1 when the text is not such a date.
    static int DaysSince(const std::string& yyyyMmDd, std::time_t now);

    // The apply step: each key on its own, so one bad value costs only that value.
    void Apply(const nlohmann::json& values);

    bool fetched() const { return fetched_; }
    bool applied() const { return applied_; }
    // Where the values of the last apply came from: "server", "kept" or "defaults".
    const std::string& source() const { return source_; }

private:
    void FetchDataAsync(const std::string& url);
    void FetchComplete();
    void ApplyKeptOrDefaults();

    std::unique_ptr<HttpRequest> request_;
    bool fetched_ = false;
    bool applied_ = false;
    std::string source_;
};
