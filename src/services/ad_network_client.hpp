#pragma once
// The ad network's client: starts the network, loads every kind once it is ready and forwards
// the facade's requests to one controller per kind. The three full-screen controllers share one
// shape, told apart by their kind (messages, events, what a close or failure does).
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <memory>

#include "services/ad_mediation.hpp"
#include "services/ad_sim_network.hpp"
#include "services/native_ads.hpp"

struct AdCounts {
    int loaded = 0, shown = 0, failed = 0, rewarded = 0;
};

class FullScreenAdController {
public:
    explicit FullScreenAdController(AdKind kind) : kind_(kind) {}
    static constexpr float kRewardReloadSeconds = 10;  // the rewarded ad's `reloadAtemp`
    static constexpr int64_t kAppOpenTimeout = 4 * 3600;  // an app-open ad's `TIMEOUT`, seconds

    void LoadAd();
    // Rewarded ads take the callback: it runs exactly once, true when the reward is earned,
    // false when no ad is ready, the ad fails to open or is closed before it pays.
    void ShowAd(std::function<void(bool)> onReward = nullptr);
    void DestroyAd();
    bool ready() const { return ad_.has_value(); }
    void Tick(double now);  // the rewarded ad's delayed reload
    // The app-open ad's `_expireTime` (Unix seconds), set at load; an ad past it is not shown
    // but replaced.
    int64_t expireTime() const { return expireTime_; }
    bool expired() const;

    AdCounts counts;

private:
    void OnLoaded(const SimAd& ad);
    AdKind kind_;
    std::optional<SimAd> ad_;
    bool loading_ = false;
    double reloadAt_ = -1;
    int64_t expireTime_ = 0;
};

class BannerViewController {
public:
    void LoadAd();
    void ShowAd();
    void HideAd();
    void DestroyAd();
    bool visible() const { return visible_; }
    bool hasView() const { return hasView_; }
    const std::string& lastRequestId() const { return lastRequestId_; }

    AdCounts counts;

private:
    void CreateBannerView();
    bool hasView_ = false, visible_ = false, wantVisible_ = false;
    std::optional<SimAd> ad_;
    std::string lastRequestId_;
};

class AdNetworkClient final : public AdMediation {
public:
    static inline bool _isInitialized = false;
    static inline bool enableGdpr = true;
    // The native slots of the game: the in-game display's full-screen panel.
    static constexpr const char* kNativeOpenSlot = "NativeOpen";
    static constexpr const char* kNativeOverlaySlot = "NativeOverlay";

    AdNetworkClient();

    FullScreenAdController interAds{AdKind::Interstitial};
    FullScreenAdController rewardedAds{AdKind::Rewarded};
    FullScreenAdController appOpenAds{AdKind::AppOpen};
    BannerViewController bannerAds;
    std::vector<std::unique_ptr<NativeAdHandler>> totalNatives;
    std::vector<std::unique_ptr<NativeOverlayAdController>> nativeOverlay;

    // Consent first (the simulated consent service answers at once), then the platform.
    void Initialize() override;
    void InitSdk();
    void OnConsentInfoUpdated(const std::string& error);
    int consentRequests() const { return consentRequests_; }
    NativeAdHandler* GetHandle(const std::string& id) const;
    NativeOverlayAdController* GetOverlayNative(const std::string& id) const;
    void ShowNativeOverlay(const std::string& id);
    void ShowNativeOverlayCenter(const std::string& id);
    void HideNativeOverlay(const std::string& id);
    void ShowInterstitial() override { interAds.ShowAd(); }
    void ShowAoa() override { appOpenAds.ShowAd(); }
    void ShowBanner() override { bannerAds.ShowAd(); }
    void HideBanner() override { bannerAds.HideAd(); }
    void ShowReward(std::function<void(bool)> callback) override;
    // The banner steps aside while a full-screen ad covers the game.
    void Start() override;
    void OnFullScreenAdShow(const struct EventData&) { bannerAds.HideAd(); }
    void OnFullScreenClosed(const struct EventData&);
    void Update() override;
    void OnDestroy() override;
    // The app-open ad hears the application come back to the foreground.
    void OnAppStateChanged(int state);

    std::map<std::string, AdCounts> Counts() const;

private:
    void OnPlatformReady();
    int consentRequests_ = 0;
};
