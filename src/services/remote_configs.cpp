/*
 * Fetches a JSON object of settings over HTTP, turns it into typed fields and hands the ad timings
 * to AdManager. Start either begins a request, which Update polls until it is done, or goes
 * straight to the values kept from an earlier run. A good answer is written to PlayerPrefs before
 * it is applied; a failed one falls back to the kept values, then to the defaults. Each of these
 * routes ends in Apply, so REMOTE_FEATCHED is dispatched after a failed fetch too.
 */
#include "services/remote_configs.hpp"

#include <cmath>
#include <cstdio>

#include "engine/core/log.hpp"
#include "engine/storage/player_prefs.hpp"
#include "frame/event_data.hpp"
#include "frame/event_dispatcher.hpp"
#include "frame/event_names.hpp"
#include "services/ad_manager.hpp"

using eng::Log;
using eng::PlayerPrefs;

namespace {

// An interval key: whole seconds as text ("45") or as a number. False for anything else.
bool ReadWholeSeconds(const nlohmann::json& v, float& out) {
    if (v.is_number_integer()) {
        out = static_cast<float>(v.get<long long>());
        return true;
    }
    if (v.is_number_float()) {
        const double d = v.get<double>();
        // 45.0 passes as 45 and 45.5 is refused. Infinity equals its own floor, so it needs the
        // separate finite test.
        if (!std::isfinite(d) || d != std::floor(d)) return false;
        out = static_cast<float>(d);
        return true;
    }
    if (!v.is_string()) return false;
    const std::string& s = v.get_ref<const std::string&>();
    // Nine characters at most keep the number within even a 32-bit long, so std::stol below cannot
    // throw for range; the digit loop keeps it from throwing for bad text.
    if (s.empty() || s.size() > 9) return false;
    size_t i = s[0] == '-' ? 1 : 0;
    // A lone "-" has no digits.
    if (i == s.size()) return false;
    for (size_t k = i; k < s.size(); ++k)
        if (s[k] < '0' || s[k] > '9') return false;
    out = static_cast<float>(std::stol(s));
    return true;
}

// Takes a JSON boolean, the integers 0 and 1, or exactly "true", "1", "false" or "0"; "True" is
// refused. On refusal `out` is left as it was.
bool ReadBool(const nlohmann::json& v, bool& out) {
    if (v.is_boolean()) {
        out = v.get<bool>();
        return true;
    }
    if (v.is_string()) {
        const std::string& s = v.get_ref<const std::string&>();
        if (s == "true" || s == "1") return out = true, true;
        if (s == "false" || s == "0") return out = false, true;
    }
    if (v.is_number_integer() && (v.get<long long>() == 0 || v.get<long long>() == 1)) {
        out = v.get<long long>() == 1;
        return true;
    }
    return false;
}

// A missing key gives `def` silently, an unreadable one gives it with a warning. The contains()
// test must stay ahead of values[key], because a const lookup of an absent key is undefined.
float Interval(const nlohmann::json& values, const char* key, float def) {
    float v = def;
    if (values.is_object() && values.contains(key) && !ReadWholeSeconds(values[key], v)) {
        Log::Warning(Log::Format("RemoteConfigs: \"{0}\" is not a whole number of seconds ({1}); {2} s is used",
                                 key, values[key].dump(), def));
        v = def;
    }
    // The floor also catches zero and negative values: "2" and "-30" both become 5.
    if (v < RemoteConfigs::kMinInterval) v = RemoteConfigs::kMinInterval;
    return v;
}

bool Flag(const nlohmann::json& values, const char* key) {
    bool v = false;
    if (values.is_object() && values.contains(key) && !ReadBool(values[key], v)) {
        Log::Warning(Log::Format("RemoteConfigs: \"{0}\" is not true or false ({1}); false is used", key,
                                 values[key].dump()));
        v = false;
    }
    return v;
}

// Zero padding makes the text ten characters long, the length DaysSince insists on.
std::string Today(std::time_t now) {
    std::tm local{};
    localtime_r(&now, &local);
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    return buf;
}

}  // namespace

void RemoteConfigs::OnInitialize() { SetupDay(); }

void RemoteConfigs::SetupDay() {
    // Once stored the date is never rewritten here, so day counts keep their starting point.
    if (PlayerPrefs::HasKey("FirstLaunchDate")) return;
    PlayerPrefs::SetString("FirstLaunchDate", Today(std::time(nullptr)));
    PlayerPrefs::SetInt("DayCount", 1);
    PlayerPrefs::Save();
}

int RemoteConfigs::DaysSince(const std::string& date, std::time_t now) {
    int y = 0, m = 0, d = 0;
    char tail = 0;
    // The trailing %c must find nothing: exactly three conversions means the text ended after the
    // day. "2024-1-015" has ten characters too, but its "5" is left over, which makes four, so it
    // is refused.
    if (date.size() != 10 || std::sscanf(date.c_str(), "%4d-%2d-%2d%c", &y, &m, &d, &tail) != 3 || m < 1 || m > 12 ||
        d < 1 || d > 31)
        return -1;
    std::tm first{};
    first.tm_year = y - 1900;
    first.tm_mon = m - 1;
    first.tm_mday = d;
    // -1 lets mktime work out whether daylight saving applies on that date.
    first.tm_isdst = -1;
    const std::time_t start = std::mktime(&first);
    if (start == static_cast<std::time_t>(-1)) return -1;
    // Giving 0 here keeps -1 free to mean an unreadable date.
    if (now < start) return 0;  // the clock was turned back
    // Calendar days, not 24-hour spans: a launch at 23:59 and a start at 00:01 are a day apart,
    // and a daylight-saving night does not lose one.
    std::tm nowLocal{};
    localtime_r(&now, &nowLocal);
    std::tm today{};
    today.tm_year = nowLocal.tm_year;
    today.tm_mon = nowLocal.tm_mon;
    today.tm_mday = nowLocal.tm_mday;
    // Both days are measured at noon and the result is rounded. Across a clock change neighbouring
    // noons can be 23 hours apart: 23/24 + 0.5 is about 1.46, whose floor is still 1.
    today.tm_hour = 12;
    first.tm_hour = 12;
    first.tm_isdst = today.tm_isdst = -1;
    const double seconds = std::difftime(std::mktime(&today), std::mktime(&first));
    return static_cast<int>(std::floor(seconds / 86400.0 + 0.5));
}

int RemoteConfigs::GetDaysSinceFirstLaunch(std::time_t now) {
    const std::string date = PlayerPrefs::GetString("FirstLaunchDate", "");
    const int days = DaysSince(date, now);
    if (days >= 0) return days;
    Log::Warning("RemoteConfigs: the stored first-launch date \"" + date + "\" is unreadable; day 0 is used");
    return 0;
}

void RemoteConfigs::Start() {
    std::string url = commandLineUrl.empty() ? PlayerPrefs::GetString(kUrlKey, "") : commandLineUrl;
    if (url.empty()) {
        ApplyKeptOrDefaults();
        return;
    }
    // A bad address still goes through Apply, otherwise the ads would not be set up in this run.
    if (!HttpRequest::IsFetchable(url)) {
        Log::Error("RemoteConfigs: \"" + url + "\" is not an http or https address; nothing is fetched");
        ApplyKeptOrDefaults();
        return;
    }
    FetchDataAsync(url);
}

void RemoteConfigs::FetchDataAsync(const std::string& url) {
    Log::Debug("FetchDataAsync...");
    request_ = HttpRequest::Get(url, fetchTimeoutSeconds, {{"Cache-Control", "no-cache"}});
}

void RemoteConfigs::Update() {
    // FetchComplete clears request_, so each request is handled once.
    if (request_ && request_->done()) FetchComplete();
}

void RemoteConfigs::FetchComplete() {
    // The answer is copied out first because reset() destroys the request.
    const HttpAnswer a = request_->answer();
    request_.reset();
    // Means that the request has ended, not that it succeeded; source() tells which values are in
    // use.
    fetched_ = true;
    std::string status;
    nlohmann::json values;
    if (!a.ok) {
        status = a.error;
    } else if (a.status != 200) {
        status = "HTTP " + std::to_string(a.status);
    } else {
        // With exceptions off, broken JSON yields a discarded value, which is not an object, so it
        // fails the same test as an array or a bare number.
        values = nlohmann::json::parse(a.body, nullptr, false);
        if (!values.is_object()) status = "the answer is not a JSON object";
    }
    if (!status.empty()) {
        Log::Error(Log::Format("{0} was unsuccessful\n{1}: {2}", "FetchComplete", "LastFetchStatus", status));
        ApplyKeptOrDefaults();
        return;
    }
    // The whole object is kept as received, bad values included; Apply checks each key again when
    // it is read back.
    PlayerPrefs::SetString(kKeptKey, values.dump());
    PlayerPrefs::Save();
    source_ = "server";
    Apply(values);
}

void RemoteConfigs::ApplyKeptOrDefaults() {
    nlohmann::json kept = nlohmann::json::parse(PlayerPrefs::GetString(kKeptKey, ""), nullptr, false);
    if (kept.is_object()) {
        source_ = "kept";
        Apply(kept);
        return;
    }
    // Warns only if something was stored; a run with nothing kept moves on to the defaults
    // silently.
    if (PlayerPrefs::HasKey(kKeptKey)) Log::Warning("RemoteConfigs: the kept settings are unreadable; defaults are used");
    source_ = "defaults";
    // An empty object makes each interval take its default and each flag false.
    Apply(nlohmann::json::object());
}

void RemoteConfigs::Apply(const nlohmann::json& values) {
    inter_delay = Interval(values, "show_interstitial_ads_interval", kDefaultInterval);
    secondary_interstitial_duration = Interval(values, "secondary_interstitial_duration", kDefaultSecondaryInterval);
    m_firstInterstitialOffset = Interval(values, "m_firstInterstitialOffset", kDefaultFirstOffset);
    ingame_ads_enable = Flag(values, "in_game_ads_enabled");
    show_default_native = Flag(values, "show_default_native");
    use_native_open = Flag(values, "use_native_open");
    use_native_inter = Flag(values, "use_native_inter");
    // Applied before the ad set-up hears of it: its first banner load asks whether in-game ads
    // are on, and must see these values.
    applied_ = true;

    // Without an ad manager the fields are still filled and the event still goes out.
    AdManager* ads = AdManager::Exists() ? AdManager::Instance() : nullptr;
    if (forceRemoveAds) {
        if (ads) ads->SetupIEnumerator(false, secondary_interstitial_duration, m_firstInterstitialOffset);
        // Clears the flags read above, so the override wins over whatever the server sent.
        show_default_native = use_native_open = use_native_inter = false;
    } else {
        const int days = GetDaysSinceFirstLaunch(std::time(nullptr));
        // The launch day uses inter_delay, later days the secondary duration: with 60 and 30, day
        // 0 gets 60 s and day 1 gets 30 s.
        const float interval = days <= 0 ? inter_delay : secondary_interstitial_duration;
        if (ads) ads->SetupIEnumerator(ingame_ads_enable, interval, m_firstInterstitialOffset);
    }
    // Comes last so that listeners read the final fields.
    EventDispatcher<EventData>::DispatchEvent(EventNames::REMOTE_FEATCHED, EventData{});
}
