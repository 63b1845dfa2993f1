#pragma once
// The game's analytics vocabulary: each operation logs one named event with fixed parameter
// names, or sets one user property. Events are appended as JSON lines to
// "<data dir>/analytics.jsonl" and, when the store key "analytics_url" holds an address, posted
// there one by one (never waited for).
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "services/http_request.hpp"

class AnalyticsEvents final : public eng::Component {
public:
    static constexpr const char* kFileName = "analytics.jsonl";
    static constexpr const char* kUrlKey = "analytics_url";
    static constexpr double kSendTimeoutSeconds = 10;

    static AnalyticsEvents* instance;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    // Works without a live object too: the line is written all the same.
    static void LogEvent(const std::string& name, const nlohmann::json& params = nlohmann::json::object());
    static void SetUserProperty(const std::string& propertyName, const std::string& propertyValue);
    static int eventsLogged() { return eventsLogged_; }
    static void ResetCount() { eventsLogged_ = 0; }

    static void StartMode(int mode);
    static void ClickButton(const std::string& name);
    static void UsedByUser(const std::string& itemName);
    static void LevelPassed(const std::string& level, int time_spent);
    static void LevelFailed(const std::string& level, int time_spent);
    static void ShowIntersial();
    static void IntersialSuccess(const std::string& placement);
    static void ShowReward(const std::string& rw_item);
    static void RewardSuccess(const std::string& placement, const std::string& result);
    static void UIAppear(const std::string& screenName, const std::string& popupName);
    static void ButtonClicked(const std::string& buttonName);
    static void ItemUnlocked(const std::string& itemName, const std::string& itemLevel, const std::string& itemLevelName);
    static void NativeFailed(const std::string& naviveID);
    static void NativeClicked(const std::string& naviveID);
    static void NativeApiSuccess(const std::string& naviveID);
    static void NativeApiCall();
    static void InterClicked();
    static void ShowIntersialFailded();
    static void RewardSuccess();
    static void ShowReward();
    static void RewardClicked();
    static void RewardFaild();
    static void TrackingClickButton(const std::string& name, const std::string& parameterName, const std::string& value);
    static void TrackingNormal(const std::string& name, const std::string& parameterName, const std::string& value);

    static void setMaxLevel(int level);
    static void setLastLevel(int level);
    static void lastPlacement(const std::string& placement);
    static void totalIntertisal(int count);
    static void total_rewarded_ads(int count);

private:
    static void Write(const nlohmann::json& line);
    static inline int eventsLogged_ = 0;
    std::vector<std::unique_ptr<HttpRequest>> sending_;
};
