/*
 * Turns calls made anywhere in the game into JSON lines, through static methods that need no
 * object. The named operations go through LogEvent or SetUserProperty, and both end in Write,
 * which appends to the local file first and then may post the same line. The live component only
 * owns the posts in flight: Update drops the finished ones, and without an instance nothing is
 * posted. The strings here are the recorded vocabulary, odd spellings included, so changing one
 * changes the data.
 */
#include "services/analytics_events.hpp"

#include <chrono>
#include <fstream>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/storage/data_dir.hpp"
#include "engine/storage/player_prefs.hpp"

using eng::Log;

AnalyticsEvents* AnalyticsEvents::instance = nullptr;

void AnalyticsEvents::Awake() {
    // The first component keeps the role; a later one removes its whole game object and leaves the
    // pointer alone.
    if (instance && instance != this) {
        eng::Destroy(gameObject());
        return;
    }
    instance = this;
}

void AnalyticsEvents::OnDestroy() {
    // A duplicate destroyed by Awake also ends up here, and must not clear the pointer to the
    // component that stays.
    if (instance == this) instance = nullptr;
}

void AnalyticsEvents::Update() {
    // Frees the places of finished posts, which Write counts against its limit. A failed post is
    // logged and dropped, not sent again; the line in the file remains.
    std::erase_if(sending_, [](const std::unique_ptr<HttpRequest>& r) {
        if (!r->done()) return false;
        const HttpAnswer a = r->answer();
        // `ok` only says that the transfer completed, so a 404 or 500 has to be caught by its
        // status.
        if (!a.ok || a.status >= 300)
            Log::Debug("Analytics: an event was not delivered (" + (a.ok ? "HTTP " + std::to_string(a.status) : a.error) + ")");
        return true;
    });
}

// Opens and closes the file for each line, so earlier lines are already handed to the system if
// the game stops. Binary mode keeps the line end a single "\n" on every platform. Strings must be
// valid UTF-8, or dump() throws.
void AnalyticsEvents::Write(const nlohmann::json& line) {
    const std::string dir = eng::DataDir::Path();
    if (!dir.empty()) {
        std::ofstream out(dir + "/" + kFileName, std::ios::app | std::ios::binary);
        if (out) out << line.dump() << "\n";
    }
    const std::string url = eng::PlayerPrefs::GetString(kUrlKey, "");
    // At most 64 posts are held at once; with 64 still waiting, a further line goes to the file
    // only. This bounds the worker threads when a server hangs, since each post has its own.
    if (!url.empty() && instance && instance->sending_.size() < 64)
        instance->sending_.push_back(HttpRequest::Post(url, line.dump(), "application/json", kSendTimeoutSeconds));
}

// The count goes up before writing, so it includes events whose line could not be stored.
void AnalyticsEvents::LogEvent(const std::string& name, const nlohmann::json& params) {
    ++eventsLogged_;
    const auto wall = std::chrono::duration_cast<std::chrono::milliseconds>(
                          std::chrono::system_clock::now().time_since_epoch())
                          .count();
    Write({{"event", name}, {"params", params}, {"game_time", eng::Time::time()}, {"unix_ms", wall}});
}

// Property lines carry no time and do not add to eventsLogged().
void AnalyticsEvents::SetUserProperty(const std::string& propertyName, const std::string& propertyValue) {
    Write({{"user_property", propertyName}, {"value", propertyValue}});
    Log::Debug("User property '" + propertyName + "' set to '" + propertyValue + "'.");
}

void AnalyticsEvents::StartMode(int mode) { LogEvent("start_mode", {{"mapId", mode}}); }
void AnalyticsEvents::ClickButton(const std::string& name) { LogEvent("button_click", {{"buttonName", name}}); }
void AnalyticsEvents::UsedByUser(const std::string& itemName) { LogEvent("usedByUser", {{"item_name", itemName}}); }
void AnalyticsEvents::LevelPassed(const std::string& level, int time_spent) {
    // The seconds are recorded as a string, unlike the number in StartMode: level "7" in 42 s
    // gives {"level":"7","time_spent":"42"}.
    LogEvent("level_passed", {{"level", level}, {"time_spent", std::to_string(time_spent)}});
}
// Sent without the trailing blank the name was once written with: no reader of these lines
// looks for the blank, and every other event name has none.
void AnalyticsEvents::LevelFailed(const std::string& level, int time_spent) {
    LogEvent("level_failed", {{"level", level}, {"time_spent", std::to_string(time_spent)}});
}
void AnalyticsEvents::ShowIntersial() { LogEvent("show_interstitial_ads"); }
void AnalyticsEvents::IntersialSuccess(const std::string& placement) {
    LogEvent("interstitial_ads_success", {{"placement", placement}});
}
void AnalyticsEvents::ShowReward(const std::string& rw_item) { LogEvent("show_rewarded_ads", {{"rw_item", rw_item}}); }
void AnalyticsEvents::RewardSuccess(const std::string& placement, const std::string& result) {
    LogEvent("rewarded_ads_success", {{"placement", placement}, {"result", result}});
}
void AnalyticsEvents::UIAppear(const std::string& screenName, const std::string& popupName) {
    LogEvent("ui_appear", {{"screen_name", screenName}, {"name", popupName}});
}
void AnalyticsEvents::ButtonClicked(const std::string& buttonName) {
    LogEvent("buttonClicked", {{"buttonName", buttonName}});
}
void AnalyticsEvents::ItemUnlocked(const std::string& itemName, const std::string& itemLevel,
                                   const std::string& itemLevelName) {
    LogEvent("ItemUnlocked", {{"itemName", itemName}, {"itemlevel", itemLevel}, {"itemLevelName", itemLevelName}});
}
void AnalyticsEvents::NativeFailed(const std::string& id) { LogEvent("NativeFailed", {{"loadFaile", id}}); }
void AnalyticsEvents::NativeClicked(const std::string& id) { LogEvent("NativeClicked", {{"Click", id}}); }
void AnalyticsEvents::NativeApiSuccess(const std::string& id) { LogEvent("NativeApiSuccess", {{"Success", id}}); }
void AnalyticsEvents::NativeApiCall() { LogEvent("NativeApiCall"); }
void AnalyticsEvents::InterClicked() { LogEvent("InterClicked"); }
void AnalyticsEvents::ShowIntersialFailded() { LogEvent("ShowIntersialFailded"); }
// Not a shorthand for the overload with arguments: this one records "RewardSuccess", the other
// "rewarded_ads_success". The two ShowReward overloads differ in the same way.
void AnalyticsEvents::RewardSuccess() { LogEvent("RewardSuccess"); }
void AnalyticsEvents::ShowReward() { LogEvent("ShowReward"); }
void AnalyticsEvents::RewardClicked() { LogEvent("RewardClicked"); }
void AnalyticsEvents::RewardFaild() { LogEvent("RewardFaild"); }
void AnalyticsEvents::TrackingClickButton(const std::string& name, const std::string& parameterName,
                                          const std::string& value) {
    // The caller supplies both the event name and its single parameter key here, so neither is
    // checked against the fixed vocabulary.
    LogEvent(name, {{parameterName, value}});
}
void AnalyticsEvents::TrackingNormal(const std::string& name, const std::string& parameterName,
                                     const std::string& value) {
    LogEvent(name, {{parameterName, value}});
}

void AnalyticsEvents::setMaxLevel(int level) { SetUserProperty("level_max", std::to_string(level)); }
void AnalyticsEvents::setLastLevel(int level) { SetUserProperty("level_max", std::to_string(level)); }
void AnalyticsEvents::lastPlacement(const std::string& placement) { SetUserProperty("last_placement", placement); }
void AnalyticsEvents::totalIntertisal(int count) { SetUserProperty("total_interstitial_ads", std::to_string(count)); }
void AnalyticsEvents::total_rewarded_ads(int count) { SetUserProperty("total_rewarded_ads", std::to_string(count)); }
