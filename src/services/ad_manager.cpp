/*
 * Decides when ads may appear and passes the permitted requests to one mediation object. Setup
 * stores the switch and the timings; after it, Update accumulates the time since the last
 * interstitial, which the interstitial paths compare with their thresholds and reset. Timed
 * interstitials go through a coroutine that shows a notice first, while banners can be held back
 * until the start cover goes.
 */
#include "services/ad_manager.hpp"

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "frame/event_data.hpp"
#include "frame/event_dispatcher.hpp"
#include "frame/event_names.hpp"
#include "services/ad_network_client.hpp"
#include "services/remote_configs.hpp"

using eng::Log;

namespace {
// Null when no instance exists, so both queries below then answer false.
RemoteConfigs* Remote() { return RemoteConfigs::Exists() ? RemoteConfigs::Instance() : nullptr; }
}  // namespace

void AdManager::OnInitialize() {
    if (!networkClient) networkClient = gameObject()->GetComponent<AdNetworkClient>();
    if (!adNotification)
        if (eng::GameObject* n = eng::GameObject::Find("warringShowInterPopup")) adNotification = n;
}

// Never returns null: without a chosen network the calls land on fallback_. The choice is retried
// here, so requests made before setup also work.
AdMediation* AdManager::Controller() {
    if (!AdController && adNetwork == 1 && networkClient) AdController = networkClient;
    return AdController ? AdController : &fallback_;
}

bool AdManager::ingameAdsEnabled() const {
    const RemoteConfigs* rc = Remote();
    return rc && rc->applied() && rc->ingame_ads_enable && !rc->forceRemoveAds;
}

bool AdManager::forceRemoveAds() const {
    const RemoteConfigs* rc = Remote();
    return rc && rc->forceRemoveAds;
}

void AdManager::SetupIEnumerator(bool shouldShowAds, float interval, float firstOffset) {
    if (adNetwork == 1 && networkClient) AdController = networkClient;
    ShouldShowAds = shouldShowAds;
    InterstitialInterval = interval;
    InterstitialShowFirstOffset = firstOffset;
    Controller()->Initialize();
    if (adNetwork != 1 && networkClient) networkClient->Initialize();
    Isset = true;
}

void AdManager::Update() {
    if (!Isset) return;
    // Game time: the clock stands still while the game does (the building mode).
    deltaInterstitial += eng::Time::deltaTime();
    // The reset in the same frame keeps the next Update from starting a second routine while this
    // one waits.
    if (showIntersitialByTimer && deltaInterstitial > InterstitialInterval) {
        StartRoutine(ShowADNotificationDelay());
        deltaInterstitial = 0;
    }
}

eng::Routine AdManager::ShowADNotificationDelay() {
    if (forceRemoveAds() || !ShouldShowAds) co_return;
    if (adNotification) adNotification->SetActive(true);
    co_await eng::Wait(kNoticeSeconds);
    // ShowInter leaves the timer alone because whoever started this routine has already reset it.
    ShowInter();
    ShowNative();
    co_await eng::Wait(kNoticeSeconds);
    if (adNotification) adNotification->SetActive(false);
}

void AdManager::ShowInterButton() {
    if (ShouldShowAds && deltaInterstitial > InterstitialShowFirstOffset) {
        Controller()->ShowInterstitial();
        deltaInterstitial = 0;
    }
}

void AdManager::ShowInterstitialDefault() {
    // The first offset counts once: with interval 60 and offset 30, the first ad needs more than
    // 90 seconds, later ones more than 60, since the offset is zeroed below.
    if (!showIntersitialByTimer && ShouldShowAds && deltaInterstitial > InterstitialInterval + InterstitialShowFirstOffset &&
        !forceRemoveAds()) {
        deltaInterstitial = 0;
        InterstitialShowFirstOffset = 0;
        StartRoutine(ShowADNotificationDelay());
    }
}

void AdManager::ShowInterstitial() {
    if (!forceRemoveAds() && ShouldShowAds) {
        Controller()->ShowInterstitial();
        deltaInterstitial = 0;
    }
}

void AdManager::ShowInter() {
    if (ShouldShowAds) Controller()->ShowInterstitial();
}

void AdManager::ShowBanner() {
    if (!ShouldShowAds) return;
    // The full-screen native panel keeps the banner away until it closes (its close asks).
    if (nativeOpenShown) return;
    // A request under the cover is only remembered; several collapse into one, and HideBanner
    // cancels it.
    if (startCover_) {
        bannerWaiting_ = true;
        return;
    }
    ++bannerRequests_;
    Controller()->ShowBanner();
}

void AdManager::HideBanner() {
    bannerWaiting_ = false;
    Controller()->HideBanner();
}

void AdManager::SetStartCover(bool shown) {
    startCover_ = shown;
    if (shown || !bannerWaiting_) return;
    // Cleared before the replay, which goes through ShowBanner so that its other conditions are
    // checked again.
    bannerWaiting_ = false;
    ShowBanner();
}

void AdManager::ShowAOA() {
    if (ShouldShowAds) Controller()->ShowAoa();
}

void AdManager::ShowReward(std::function<void(bool)> onDone) {
    // With ads removed the reward is granted at once, and onDone runs before this call returns.
    if (forceRemoveAds()) {
        if (onDone) onDone(true);
        return;
    }
    // The rewarded ad is the player's way to open a locked skill: it does not follow the
    // in-game ads switch, which governs interstitials, banners and native ads only.
    Controller()->ShowReward(std::move(onDone));
}

void AdManager::ShowNative() {
    if (!ShouldShowAds) return;
    EventDispatcher<EventData>::DispatchEvent(EventNames::SHOW_NATIVE_OPEN, EventData());
}

void AdManager::CloseAdNotification() {
    if (adNotification) adNotification->SetActive(false);
}
