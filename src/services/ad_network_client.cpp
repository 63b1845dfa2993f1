/*
 * Keeps an ad of every kind loaded, plays one on request and asks for the next when it closes.
 * Initialize passes through consent to OnPlatformReady, which starts the first loads; from then on
 * each show request goes to its controller, which hands AdSimNetwork a set of handlers. Those
 * handlers answer the caller, reload and send open and closed events. The client listens to the
 * same events to hide the banner and bring it back, so Start must have run for the banner to step
 * aside. App-open ads send neither event and handle the banner themselves.
 */
#include "services/ad_network_client.hpp"

#include <random>

#include "engine/core/app_state.hpp"
#include "engine/core/log.hpp"
#include "frame/time_static_mgr.hpp"
#include "engine/core/time.hpp"
#include "frame/event_data.hpp"
#include "frame/event_dispatcher.hpp"
#include "frame/event_names.hpp"
#include "services/ad_manager.hpp"

using eng::Log;

namespace {

// The payload is empty: listeners learn what happened from the event name alone.
void Send(std::string_view name) { EventDispatcher<EventData>::DispatchEvent(name, EventData{}); }

// One set of log messages per full-screen kind. The tables below fill it by position and all
// fields have the same type, so a field added or moved here must be moved in all three tables; the
// compiler won't notice a swap.
struct Texts {
    const char *loading, *destroying, *loadFailed, *unexpected, *loadedPrefix, *showing, *notReady, *opened, *closed,
        *failedToOpen, *paid, *impression, *clicked;
};

// The tables are static, so the returned reference stays valid for as long as a caller keeps it.
// Any kind other than Rewarded and AppOpen gets the interstitial's messages.
const Texts& TextsOf(AdKind k) {
    static const Texts inter{"Loading interstitial ad.",
                             "Destroying interstitial ad.",
                             "Interstitial ad failed to load an ad with error : ",
                             "Unexpected error: Interstitial load event fired with null ad and null error.",
                             "Interstitial ad loaded with response : ",
                             "Showing interstitial ad.",
                             "Interstitial ad is not ready yet.",
                             "Interstitial ad full screen content opened.",
                             "Interstitial ad full screen content closed.",
                             "Interstitial ad failed to open full screen content with error : ",
                             "Interstitial ad paid {0} {1}.",
                             "Interstitial ad recorded an impression.",
                             "Interstitial ad was clicked."};
    static const Texts reward{"Loading rewarded ad.",
                              "Destroying rewarded ad.",
                              "Rewarded ad failed to load an ad with error : ",
                              "Unexpected error: Rewarded load event fired with null ad and null error.",
                              "Rewarded ad loaded with response : ",
                              "Showing rewarded ad.",
                              "Rewarded ad is not ready yet.",
                              "Rewarded ad full screen content opened.",
                              "Rewarded ad full screen content closed.",
                              "Rewarded ad failed to open full screen content with error : ",
                              "Rewarded ad paid {0} {1}.",
                              "Rewarded ad recorded an impression.",
                              "Rewarded ad was clicked."};
    static const Texts aoa{"Loading app open ad.",
                           "Destroying app open ad.",
                           "App open ad failed to load an ad with error : ",
                           "Unexpected error: App open ad load event fired with  null ad and null error.",
                           "",
                           "Showing app open ad.",
                           "App open ad is not ready yet.",
                           "App open ad full screen content opened.",
                           "App open ad full screen content closed.",
                           "App open ad failed to open full screen content with error : ",
                           "App open ad paid {0} {1}.",
                           "App open ad recorded an impression.",
                           "App open ad was clicked."};
    return k == AdKind::Rewarded ? reward : k == AdKind::AppOpen ? aoa : inter;
}

// Null while there is no AdManager, so every caller tests the result before using it.
AdManager* Facade() { return AdManager::Exists() ? AdManager::Instance() : nullptr; }

// Builds an id in the shape of a version 4 UUID: the third group starts with a literal 4, and
// or-ing 0x8000 onto 14 random bits makes the fourth start with 8, 9, a or b. The text is 36
// characters plus the terminator, which fits the buffer of 40. The seed is fixed, so the sequence
// of ids is the same in each run.
std::string NewRequestId() {
    static std::mt19937_64 rng{0x5eedULL};
    const uint64_t a = rng(), b = rng();
    char buf[40];
    std::snprintf(buf, sizeof buf, "%08x-%04x-4%03x-%04x-%012llx", static_cast<unsigned>(a >> 32),
                  static_cast<unsigned>((a >> 16) & 0xffff), static_cast<unsigned>(a & 0xfff),
                  static_cast<unsigned>(0x8000 | ((b >> 48) & 0x3fff)), static_cast<unsigned long long>(b & 0xffffffffffffULL));
    return buf;
}

}  // namespace

// ---------------- full-screen controllers ----------------

void FullScreenAdController::LoadAd() {
    AdSimNetwork* net = AdSimNetwork::instance();
    // One request at a time: a call made while an answer is still due does nothing.
    if (!net || loading_) return;
    // The held ad goes before the request is sent, so ready() is false until the new one arrives.
    DestroyAd();
    Log::Debug(TextsOf(kind_).loading);
    // Must be set before Load. In some modes the network answers inside that call, and the answer
    // clears the flag; set afterwards, it would stay true and block every later load.
    loading_ = true;
    net->Load(kind_, [this](const SimAd* ad, const std::string& error) {
        loading_ = false;
        const Texts& t = TextsOf(kind_);
        if (!error.empty()) {
            ++counts.failed;
            // Only the rewarded ad retries by the clock: a failure at 30 s sets 40 s, and Tick
            // loads again on the first frame at or after that. The interstitial asks again when
            // ShowAd finds nothing loaded.
            if (kind_ == AdKind::Rewarded) reloadAt_ = eng::Time::unscaledTime() + kRewardReloadSeconds;
            Log::Error(t.loadFailed + error);
            return;
        }
        if (!ad) {
            Log::Error(t.unexpected);
            return;
        }
        OnLoaded(*ad);
    });
}

void FullScreenAdController::OnLoaded(const SimAd& ad) {
    ++counts.loaded;
    const Texts& t = TextsOf(kind_);
    switch (kind_) {
        case AdKind::Interstitial:
            Log::Debug(t.loadedPrefix + ad.headline);
            ad_ = ad;
            Send(EventNames::INTER_LOADED);
            break;
        case AdKind::Rewarded:
            Log::Debug(t.loadedPrefix + ad.headline);
            ad_ = ad;
            Send(EventNames::REWARD_LOADED);
            break;
        default:
            Send(EventNames::AOA_LOADED);
            // With a timeout of 14400 seconds, an ad loaded at second 1000000 expires at 1014400.
            // expired() compares with >=, so it already counts as expired in that very second.
            expireTime_ = TimeStaticMgr::GetTotalTimeInSeconds() + kAppOpenTimeout;
            ad_ = ad;
            break;
    }
}

// A negative reloadAt_ means no retry is planned. It is cleared before the load, so one failure
// leads to one retry, and another failure plans the next.
void FullScreenAdController::Tick(double now) {
    if (reloadAt_ >= 0 && now >= reloadAt_) {
        reloadAt_ = -1;
        LoadAd();
    }
}

// False when no ad is held and for the other kinds, which have no time limit here.
bool FullScreenAdController::expired() const {
    return kind_ == AdKind::AppOpen && ad_ && TimeStaticMgr::GetTotalTimeInSeconds() >= expireTime_;
}

void FullScreenAdController::DestroyAd() {
    if (!ad_) return;
    Log::Debug(TextsOf(kind_).destroying);
    ad_.reset();
}

void FullScreenAdController::ShowAd(std::function<void(bool)> onReward) {
    const Texts& t = TextsOf(kind_);
    AdSimNetwork* net = AdSimNetwork::instance();
    // An app-open ad kept past its four hours may no longer be served: a fresh one is asked for.
    if (expired()) {
        DestroyAd();
        // When the network answers inside the call, ad_ is filled again and the show goes on with
        // the fresh ad. When the answer comes later, ad_ is still empty and this request ends
        // below as not ready.
        LoadAd();
    }
    if (!ad_ || !net) {
        // A failed interstitial load plans no retry, so the next request to show one starts it. If
        // a load is already under way, LoadAd returns at once.
        if (kind_ == AdKind::Interstitial) LoadAd();
        if (onReward) onReward(false);
        Log::Error(t.notReady);
        return;
    }
    Log::Debug(t.showing);
    // A copy, because the handlers may run inside Show and reset ad_ while the network still holds
    // a reference to the ad.
    const SimAd ad = *ad_;
    // The answer of a rewarded request is given once, whatever happens after.
    auto answer = std::make_shared<std::function<void(bool)>>(std::move(onReward));
    // Each handler takes its own copy of reply, but all share one callback through the pointer.
    // For an ad that pays and is then closed, rewarded calls reply(true) and empties it, so the
    // reply(false) in closed does nothing.
    auto reply = [answer](bool earned) {
        if (*answer) {
            // Taken out and cleared before it runs, so a callback that leads back here finds
            // nothing left to call.
            auto f = std::move(*answer);
            *answer = nullptr;
            f(earned);
        }
    };
    AdSimNetwork::ShowHandlers h;
    h.opened = [this, t] {
        ++counts.shown;
        Log::Debug(Log::Format(t.paid, 0, "USD"));
        Log::Debug(t.impression);
        // The interstitial takes down the notice that announced it, then its event makes the
        // client hide the banner.
        if (kind_ == AdKind::Interstitial) {
            if (AdManager* f = Facade()) f->CloseAdNotification();
            Send(EventNames::INTER_OPEN);
        } else if (kind_ == AdKind::Rewarded) {
            Send(EventNames::REWARD_OPEN);
        }
        Log::Debug(t.opened);
    };
    h.rewarded = [this, reply] {
        ++counts.rewarded;
        reply(true);
    };
    h.closed = [this, t, reply] {
        // The caller gets its answer before the reload and before the closed event.
        reply(false);  // closed before it paid
        switch (kind_) {
            case AdKind::Interstitial:
                // Reset directly instead of through DestroyAd, so the log gets no "destroying"
                // line for an ad that was simply used up.
                ad_.reset();
                LoadAd();
                if (AdManager* f = Facade()) f->CloseAdNotification();
                Send(EventNames::INTER_CLOSED);
                Log::Debug(t.closed);
                break;
            case AdKind::Rewarded:
                DestroyAd();
                LoadAd();
                Send(EventNames::REWARD_CLOSED);
                Log::Debug(t.closed);
                break;
            default:
                Log::Debug(t.closed);
                ad_.reset();
                LoadAd();
                // No closed event is sent for this kind, so the banner is asked for here, through
                // the facade.
                if (AdManager* f = Facade()) f->ShowBanner();
                break;
        }
    };
    h.failedToOpen = [this, t, reply](const std::string& error) {
        ++counts.failed;
        reply(false);
        switch (kind_) {
            case AdKind::Interstitial:
                ad_.reset();
                LoadAd();
                if (AdManager* f = Facade()) f->CloseAdNotification();
                // Sent although no open event came before it, so a listener waiting for the ad to
                // be over goes on after a failure as it does after a close.
                Send(EventNames::INTER_CLOSED);
                break;
            case AdKind::Rewarded:
                DestroyAd();
                Send(EventNames::REWARD_CLOSED);
                LoadAd();
                break;
            // The app-open ad stays loaded after a failure to open, and can be tried again on a
            // later return to the foreground.
            default:
                break;
        }
        Log::Error(t.failedToOpen + error);
    };
    // The handlers may run before Show returns: a refusal comes at once, and in instant mode so do
    // opened, rewarded and closed. Nothing they rely on may be set up after this line.
    net->Show(ad, std::move(h));
    // The client's open listener never hears of an app-open ad, so the banner is hidden from here.
    if (kind_ == AdKind::AppOpen)
        if (AdManager* f = Facade())
            if (f->AdController) f->AdController->HideBanner();
}

// ---------------- banner ----------------


void BannerViewController::CreateBannerView() {
    Log::Debug("Creating banner view.");
    // Clears an earlier view. When LoadAd calls this there is none, so DestroyAd returns at once
    // and the wantVisible_ that ShowAd has just set survives.
    DestroyAd();
    hasView_ = true;
    Log::Debug("Banner view created.");
}

void BannerViewController::LoadAd() {
    AdSimNetwork* net = AdSimNetwork::instance();
    const AdManager* f = Facade();
    // Banners load only while in-game ads are enabled; otherwise no view is created either.
    if (!net || !f || !f->ingameAdsEnabled()) return;
    if (!hasView_) CreateBannerView();
    lastRequestId_ = NewRequestId();  // "collapsible" = "bottom", a new id for every request
    Log::Debug("Loading banner ad.");
    net->Load(AdKind::Banner, [this](const SimAd* ad, const std::string& error) {
        // A failed load leaves an earlier ad in place.
        if (!ad) {
            ++counts.failed;
            Log::Error("Banner view failed to load an ad with error : " + error);
            return;
        }
        ++counts.loaded;
        ad_ = *ad;
        Log::Debug("Banner view loaded an ad with response : " + ad->headline);
        // ShowAd was called before the ad arrived, so it is run again now that there is something
        // to show.
        if (wantVisible_) ShowAd();
    });
}

// Without a view this only records the wish and starts a load, whose answer calls back here. With
// a view but no ad yet, the banner stays hidden until that answer.
void BannerViewController::ShowAd() {
    wantVisible_ = true;
    if (!hasView_) {
        LoadAd();
        return;
    }
    Log::Debug("Showing banner view.");
    // An impression counts only when the banner goes from hidden to visible: two calls in a row
    // with an ad loaded add one to shown.
    if (!visible_ && ad_) {
        ++counts.shown;
        Log::Debug("Banner view recorded an impression.");
    }
    visible_ = ad_.has_value();
    if (AdSimNetwork* net = AdSimNetwork::instance()) net->SetBannerVisible(ad_ ? &*ad_ : nullptr, visible_);
}

void BannerViewController::HideAd() {
    // Cleared before anything else, so a load still on its way keeps its ad without showing it.
    wantVisible_ = false;
    if (!hasView_) return;
    Log::Debug("Hiding banner view.");
    visible_ = false;
    if (AdSimNetwork* net = AdSimNetwork::instance()) net->SetBannerVisible(nullptr, false);
}

void BannerViewController::DestroyAd() {
    if (!hasView_) return;
    Log::Debug("Destroying banner view.");
    // Must run while hasView_ is still true, or HideAd returns before telling the network to take
    // the banner down.
    HideAd();
    hasView_ = false;
    ad_.reset();
}

// ---------------- the client ----------------

void AdNetworkClient::Start() {
    // Tied to this object, so a client of an earlier scene is never called.
    using D = EventDispatcher<EventData>;
    D::AddListener(EventNames::REWARD_OPEN, this, &AdNetworkClient::OnFullScreenAdShow);
    D::AddListener(EventNames::INTER_OPEN, this, &AdNetworkClient::OnFullScreenAdShow);
    D::AddListener(EventNames::REWARD_CLOSED, this, &AdNetworkClient::OnFullScreenClosed);
    D::AddListener(EventNames::INTER_CLOSED, this, &AdNetworkClient::OnFullScreenClosed);
    // The callback holds this object, so OnDestroy has to unsubscribe it.
    eng::AppStateNotice::Subscribe(this, [this](eng::AppState s) { OnAppStateChanged(static_cast<int>(s)); });
}

// Runs after a failure to open as well, since that sends the same closed events.
void AdNetworkClient::OnFullScreenClosed(const EventData&) {
    const AdManager* f = Facade();
    if (f && f->nativeOpenShown) return;
    bannerAds.ShowAd();
}

AdNetworkClient::AdNetworkClient() {
    totalNatives.push_back(std::make_unique<NativeAdHandler>(kNativeOpenSlot, "sim-native-open"));
    nativeOverlay.push_back(std::make_unique<NativeOverlayAdController>(kNativeOverlaySlot, "sim-native-overlay"));
}

void AdNetworkClient::Initialize() {
    // The simulated consent service has the answer at hand: the update comes back at once.
    ++consentRequests_;
    Log::Debug("Requesting consent information update.");
    OnConsentInfoUpdated("");
    InitSdk();
}

// An empty string means success.
void AdNetworkClient::OnConsentInfoUpdated(const std::string& error) {
    if (!error.empty()) {
        Log::Error(error);
        return;
    }
    // No consent form is required here, so none is shown and it is dismissed without error.
    if (enableGdpr) Log::Debug("Consent form not required.");
}

void AdNetworkClient::InitSdk() {
    // The flag is static and shared by all clients; OnDestroy clears it so that the client of a
    // later scene can start up.
    if (_isInitialized) return;
    OnPlatformReady();
}

void AdNetworkClient::OnPlatformReady() {
    // The simulated platform is ready at once; its one adapter reports in.
    Log::Debug(Log::Format("Adapter {0} is {1}", "SimAdNetwork", "Ready"));
    Log::Debug("Adapter: SimAdNetwork is initialized.");
    _isInitialized = true;
    for (auto& h : totalNatives) h->LoadAd();
    for (auto& o : nativeOverlay) o->LoadAd();
    // The ads switch holds back the banner, interstitial and app-open ads only; native and
    // rewarded ads load regardless. It is read once here: if it is off now, the banner and
    // interstitial load on their first ShowAd.
    const AdManager* f = Facade();
    if (f && f->ShouldShowAds) {
        bannerAds.LoadAd();
        interAds.LoadAd();
        appOpenAds.LoadAd();
    }
    rewardedAds.LoadAd();
}

// Null for an unknown id. The handler stays owned by totalNatives, so callers must not delete it.
NativeAdHandler* AdNetworkClient::GetHandle(const std::string& id) const {
    for (const auto& h : totalNatives)
        if (h->adsID == id) return h.get();
    return nullptr;
}

NativeOverlayAdController* AdNetworkClient::GetOverlayNative(const std::string& id) const {
    for (const auto& o : nativeOverlay)
        if (o->adsID == id) return o.get();
    return nullptr;
}

// An id that matches no overlay is ignored, here and in the two methods below.
void AdNetworkClient::ShowNativeOverlay(const std::string& id) {
    if (NativeOverlayAdController* o = GetOverlayNative(id)) o->RenderAd();
}

void AdNetworkClient::ShowNativeOverlayCenter(const std::string& id) {
    if (NativeOverlayAdController* o = GetOverlayNative(id)) o->RenderAdCenter();
}

void AdNetworkClient::HideNativeOverlay(const std::string& id) {
    if (NativeOverlayAdController* o = GetOverlayNative(id); o && o->enablenative) o->HideAd();
}

void AdNetworkClient::OnAppStateChanged(int state) {
    const auto s = static_cast<eng::AppState>(state);
    Log::Debug(std::string("App State changed to : ") + eng::AppStateName(s));
    // Both tests are made before ShowAd, so coming back with no usable ad doesn't log a "not
    // ready" error.
    if (s == eng::AppState::Foreground && appOpenAds.ready() && !appOpenAds.expired()) appOpenAds.ShowAd();
}

void AdNetworkClient::OnDestroy() {
    eng::AppStateNotice::Unsubscribe(this);
    _isInitialized = false;
}

void AdNetworkClient::ShowReward(std::function<void(bool)> callback) {
    // The copy has to be taken first: the next line moves callback away.
    rewardSuccess = callback;
    rewardedAds.ShowAd(std::move(callback));
}

void AdNetworkClient::Update() {
    // The same clock that LoadAd uses to set the time of a retry.
    const double now = eng::Time::unscaledTime();
    rewardedAds.Tick(now);
    for (auto& h : totalNatives) h->Tick(now);
}

// The native row adds up all handlers and takes its shown figure from filled; its rewarded count
// stays 0. Overlays are not counted.
std::map<std::string, AdCounts> AdNetworkClient::Counts() const {
    AdCounts native;
    for (const auto& h : totalNatives) {
        native.loaded += h->counts.loaded;
        native.failed += h->counts.failed;
        native.shown += h->counts.filled;
    }
    return {{AdKindName(AdKind::Interstitial), interAds.counts},
            {AdKindName(AdKind::Rewarded), rewardedAds.counts},
            {AdKindName(AdKind::AppOpen), appOpenAds.counts},
            {AdKindName(AdKind::Banner), bannerAds.counts},
            {AdKindName(AdKind::Native), native}};
}
