#pragma once
// Native ads: ads whose parts (headline, body, call to action, picture, choices logo,
// advertiser) the game lays out in its own panels. One handler per ad slot loads and holds the
// slot's ad (a failed load is tried again ten seconds later, a click spends the ad and loads
// the next); a panel carrying a NativeAdsItem asks the handler of its slot for the ad and fills
// its widgets, at once or when the ad arrives. The overlay form is an ad the network draws
// itself over the game. Both load only while the remote setting "show_default_native" is on.
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "services/ad_sim_network.hpp"

// The picture of a native ad is fitted into its panel: a side over 200 pixels scales the
// larger side down to 200 (keeping the shape); a picture with no width or height is skipped.
inline std::optional<std::pair<int, int>> NativeImageSize(int w, int h) {
    if (w <= 0 || h <= 0) return std::nullopt;
    if (w <= 200 && h <= 200) return std::make_pair(w, h);
    if (w >= h) return std::make_pair(200, std::max(1, static_cast<int>(static_cast<long long>(h) * 200 / w)));
    return std::make_pair(std::max(1, static_cast<int>(static_cast<long long>(w) * 200 / h)), 200);
}

// Whether the remote configuration lets native ads load ("show_default_native").
bool ShowDefaultNative();

class NativeAdsItem;

struct NativeCounts {
    int loaded = 0, failed = 0, clicked = 0, filled = 0;
};

class NativeAdHandler {
public:
    static constexpr float kReloadSeconds = 10;  // `reloadAtemp`
    static constexpr const char* kTestUnit = "sim-native-test-unit";

    NativeAdHandler(std::string id, std::string androidUnit, bool test = false);
    ~NativeAdHandler();
    NativeAdHandler(const NativeAdHandler&) = delete;
    NativeAdHandler& operator=(const NativeAdHandler&) = delete;

    std::string adsID;
    std::string android_adUnitId, ios_adUnitId;
    bool testMode = false;
    std::string adUnitId;
    std::optional<SimAd> ad;
    bool isLoading = false;
    std::function<void(bool)> OnSuccess;
    float reloadAtemp = kReloadSeconds;
    bool hasReloaded = false;
    NativeCounts counts;

    // The platform is ready: loads when "show_default_native" is on and no load runs.
    void LoadAd();
    // Loads when no load runs, whatever the remote setting; onSuccess hears how it went.
    void LoadAd(std::function<void(bool)> onSuccess);
    // When the device is online and no load runs: LoadAd(OnSuccess).
    void Reload();
    // Fills the item from the loaded ad; false (the item waits) without one.
    bool RegisterObject(NativeAdsItem* item);
    void DestroyAd();
    // The player clicked the ad: it is spent, the next one loads.
    void OnClicked();
    // The delayed retry of a failed load (real seconds).
    void Tick(double now);
    double retryAt() const { return reloadAt_; }

    // OnNativeLoaded / OnNativeLoading, keyed by their owner so a panel can leave.
    void AddLoadedListener(const void* owner, std::function<void(const SimAd&)> fn);
    void RemoveLoadedListener(const void* owner);
    std::vector<std::function<void()>> OnNativeLoading;
    // Expires with this handler: a panel may outlive the ad client that owns it.
    std::weak_ptr<bool> lifeToken() const { return alive_; }

private:
    void Load();
    struct Listener {
        const void* owner;
        std::function<void(const SimAd&)> fn;
    };
    std::vector<Listener> loaded_;
    double reloadAt_ = -1;
    // Shared with the load's callback, so an answer after this handler is gone is dropped.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// A panel that shows the native ad of its slot.
class NativeAdsItem final : public eng::Cloneable<NativeAdsItem> {
public:
    std::string ids;
    eng::Handle<eng::Image> img, adChoiseIcon;
    eng::Handle<eng::Text> headline, description, ctaText, adText;
    NativeAdHandler* handle = nullptr;
    bool isset = false;

    void OnEnable() override;
    void OnDestroy() override;
    void RegisterAd();
    void NativeLoaded(const SimAd& ad);
    void SetUpAds(const SimAd& ad);
    void CheckShow();
    void Close();
    void DelayClose();

private:
    // The slot's handler while it still exists (the client may go first when a scene is cleared).
    NativeAdHandler* LiveHandle();
    std::weak_ptr<bool> handleAlive_;
};

// A native ad the network draws itself from a template, over the game.
class NativeOverlayAdController {
public:
    NativeOverlayAdController(std::string id, std::string androidUnit) : adsID(std::move(id)), _adUnitIdAndroid(std::move(androidUnit)) {}
    ~NativeOverlayAdController();
    NativeOverlayAdController(const NativeOverlayAdController&) = delete;
    NativeOverlayAdController& operator=(const NativeOverlayAdController&) = delete;

    std::string adsID;
    bool enablenative = true;
    bool reloaded = false;
    std::string _adUnitId, _adUnitIdAndroid, _adUnitIdIOS;
    std::optional<SimAd> ad;
    int loads = 0;  // requests made, the one retry included

    // The platform is ready: loads when "show_default_native" is on.
    void LoadAd();
    void ReloadAd();
    void ShowAd();
    // Beside the game, right of centre, half the screen high.
    void RenderAd();
    // Centred, most of the screen.
    void RenderAdCenter();
    void HideAd();
    bool shown() const { return shown_; }

private:
    void Request();
    bool shown_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
