#pragma once
// The one object the game talks to for ads. It holds the ads switch and the interstitial
// clock (set by the remote configuration), forwards banner, interstitial, app-open and
// rewarded requests to its mediation, and shows the notice that an ad is coming half a second
// before a timed interstitial.
#include <functional>

#include "engine/core/routine.hpp"
#include "frame/singletonn.hpp"
#include "services/ad_mediation.hpp"

class AdNetworkClient;

class AdManager : public Singletonn<AdManager> {
public:
    static constexpr float kNoticeSeconds = 0.5f;

    // The mediation receiving the requests; never null once set up (a silent stand-in until the
    // network client is there).
    AdMediation* AdController = nullptr;
    AdNetworkClient* networkClient = nullptr;
    int adNetwork = 1;
    eng::Handle<eng::GameObject> adNotification;

    bool ShouldShowAds = true;
    bool Isset = false;
    bool showIntersitialByTimer = true;
    float InterstitialInterval = 45;
    float InterstitialShowFirstOffset = 15;
    float deltaInterstitial = 0;

    void OnInitialize() override;
    void Update() override;

    void SetupIEnumerator(bool shouldShowAds, float interval, float firstOffset);
    void SetConfig(bool shouldShowAds, float interval, float firstOffset) { SetupIEnumerator(shouldShowAds, interval, firstOffset); }
    void ShowInterButton();
    void ShowInterstitialDefault();
    void ShowInterstitial();
    void ShowInter();
    void ResetIntersitialTime() { deltaInterstitial = 0; }
    void ShowBanner();
    void HideBanner();
    void ShowAOA();
    // Completes exactly once: true when the reward was earned (or ads are removed), false when
    // ads are off, none is ready, it fails to open or is closed early.
    void ShowReward(std::function<void(bool)> onDone);
    void ShowNative();
    void CloseAdNotification();

    // Banners and native ads follow the remote "in_game_ads_enabled"; the rewarded ad never does.
    bool ingameAdsEnabled() const;
    bool forceRemoveAds() const;
    int bannerRequests() const { return bannerRequests_; }
    // Set while the full-screen native panel covers the game: a full-screen ad closing under
    // it must not bring the banner back over the panel (the panel's close does).
    bool nativeOpenShown = false;
    // Set while the start-up cover is up: a banner asked for under it waits for it to go.
    void SetStartCover(bool shown);
    bool startCoverShown() const { return startCover_; }

private:
    eng::Routine ShowADNotificationDelay();
    AdMediation* Controller();
    int bannerRequests_ = 0;
    bool startCover_ = false, bannerWaiting_ = false;
    AdMediation fallback_;  // never attached: only its do-nothing answers are used
};
