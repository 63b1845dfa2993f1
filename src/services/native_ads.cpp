/*
 * Loads native ads from the simulated network and shows them in two ways. A NativeAdHandler holds
 * one slot's ad and its retry time, and passes each new ad to the panels registered as listeners;
 * a NativeAdsItem finds its handler by id and copies the ad into its labels and image.
 * NativeOverlayAdController works apart from both, keeping its own ad and asking the network to
 * draw it. Answers may arrive inside the Load call or after the asker is gone, so state is set
 * before asking and life tokens are checked in the callbacks.
 */
#include "services/native_ads.hpp"

#include <cmath>
#include <memory>

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/texture.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/rect_transform.hpp"
#include "services/ad_manager.hpp"
#include "services/ad_network_client.hpp"
#include "services/remote_configs.hpp"

using namespace eng;

// Native ads stay off until the remote configuration exists and has been applied; forceRemoveAds
// overrides show_default_native.
bool ShowDefaultNative() {
    const RemoteConfigs* rc = RemoteConfigs::Exists() ? RemoteConfigs::Instance() : nullptr;
    return rc && rc->applied() && rc->show_default_native && !rc->forceRemoveAds;
}

// ---------------- handler ----------------

NativeAdHandler::NativeAdHandler(std::string id, std::string androidUnit, bool test)
    : adsID(std::move(id)), android_adUnitId(std::move(androidUnit)), testMode(test) {
    adUnitId = testMode ? kTestUnit : android_adUnitId;
}

// Panels hold a plain pointer to this handler and test this flag before using it.
NativeAdHandler::~NativeAdHandler() { *alive_ = false; }

void NativeAdHandler::LoadAd() {
    if (!ShowDefaultNative() || isLoading) return;
    Load();
}

// Unlike the overload without arguments, this one does not ask ShowDefaultNative(). While a load
// is running the new callback is discarded, not queued.
void NativeAdHandler::LoadAd(std::function<void(bool)> onSuccess) {
    if (isLoading) return;
    OnSuccess = std::move(onSuccess);
    Load();
}

void NativeAdHandler::Reload() {
    if (!AdSimNetwork::settings().online || isLoading) return;
    LoadAd(OnSuccess);
}

void NativeAdHandler::Load() {
    AdSimNetwork* net = AdSimNetwork::instance();
    if (!net) return;
    // Must be set before net->Load: in instant mode the answer comes inside that call, and setting
    // it afterwards would leave the handler loading for good. Clearing reloadAt_ cancels a retry
    // that this load replaces.
    isLoading = true;
    reloadAt_ = -1;
    // Goes over a copy, so a callback may change the list while it runs.
    for (auto& f : std::vector<std::function<void()>>(OnNativeLoading)) f();
    std::weak_ptr<bool> alive = alive_;
    net->Load(AdKind::Native, [this, alive](const SimAd* loadedAd, const std::string& error) {
        if (alive.expired()) return;
        // Cleared before any callback, so that OnSuccess may start another load.
        isLoading = false;
        if (!loadedAd) {
            ++counts.failed;
            Log::Error("AdLoad Failed: " + adsID + " cause " + (error.empty() ? std::string("no ad") : error));
            // Every failure schedules a retry (nothing sets hasReloaded).
            reloadAt_ = Time::unscaledTime() + reloadAtemp;
            if (OnSuccess) OnSuccess(false);
            return;
        }
        ++counts.loaded;
        ad = *loadedAd;
        if (OnSuccess) OnSuccess(true);
        Log::Debug("AdLoad Success: " + adsID);
        // The listeners get their own copy, which stays valid if one of them calls DestroyAd() or
        // starts a new load.
        const SimAd copy = *loadedAd;
        for (const Listener& l : std::vector<Listener>(loaded_)) l.fn(copy);
    });
}

// Returns false while no ad is held; the panel is then filled later through its listener. A
// missing image is only logged, and the texts are still set.
bool NativeAdHandler::RegisterObject(NativeAdsItem* item) {
    if (!ad || !item) return false;
    if (!item->img) Log::Debug("error registering icon: " + adsID);
    item->SetUpAds(*ad);
    ++counts.filled;
    return true;
}

void NativeAdHandler::DestroyAd() {
    if (ad) Log::Debug("Destroying native ad: " + adsID);
    ad.reset();
}

// An ad serves one click: it is dropped at once, and the replacement reaches the panels through
// their listeners. Until then they keep showing the old content.
void NativeAdHandler::OnClicked() {
    ++counts.clicked;
    DestroyAd();
    Reload();
}

// `now` must come from the same unscaled clock that Load uses for reloadAt_; a negative reloadAt_
// means no retry is due.
void NativeAdHandler::Tick(double now) {
    if (reloadAt_ >= 0 && now >= reloadAt_) {
        // Cleared first, because Reload may fail inside the call and set the next retry time,
        // which must survive.
        reloadAt_ = -1;
        Reload();
    }
}

void NativeAdHandler::AddLoadedListener(const void* owner, std::function<void(const SimAd&)> fn) {
    // Keeps one listener per owner, so registering again replaces the old one instead of filling
    // the panel twice.
    RemoveLoadedListener(owner);
    loaded_.push_back({owner, std::move(fn)});
}

void NativeAdHandler::RemoveLoadedListener(const void* owner) {
    loaded_.erase(std::remove_if(loaded_.begin(), loaded_.end(), [owner](const Listener& l) { return l.owner == owner; }),
                  loaded_.end());
}

// ---------------- panel ----------------

namespace {

// The simulated ad's pictures: its image in the ad's own colours, and the choices logo.
SpritePtr AdPicture(const SimAd& ad, int w, int h) {
    auto tex = std::make_shared<Texture>(w, h, "NativeImage");
    // The id picks one of seven tints: id 8 gives 1/7, so red is about 0.39 and blue about 0.78.
    // Ads whose ids differ by 7 look alike.
    const float hue = static_cast<float>(ad.id % 7) / 7.0f;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float t = static_cast<float>(y) / static_cast<float>(h);
            tex->SetPixel(x, y, Color{0.3f + 0.6f * hue, 0.35f + 0.4f * t, 0.85f - 0.5f * hue, 1});
        }
    tex->Apply();
    return Sprite::Create(tex, {0, 0, static_cast<float>(w), static_cast<float>(h)}, {0.5f, 0.5f}, 1, "NativeImage");
}

SpritePtr ChoicesLogo() {
    // Drawn once and shared by every panel.
    static SpritePtr s = [] {
        constexpr int n = 40;
        auto tex = std::make_shared<Texture>(n, n, "NativeChoices");
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                const float d = std::hypot(x + 0.5f - n / 2.0f, y + 0.5f - n / 2.0f);
                // With n = 40 the ring lies between radius 15 and 19, the stem covers columns 18
                // to 21 and rows 9 to 23, and the dot has radius 3 around (20, 29).
                const bool ring = d < n / 2.0f - 1 && d > n / 2.0f - 5;
                const bool stem = std::abs(x + 0.5f - n / 2.0f) < 2.5f && y > 8 && y < 24;
                const bool dot = std::hypot(x + 0.5f - n / 2.0f, y + 0.5f - 29) < 3;
                tex->SetPixel32(x, y, ring || stem || dot ? Color32{90, 170, 230, 255} : Color32{0, 0, 0, 0});
            }
        tex->Apply();
        return Sprite::Create(tex, {0, 0, static_cast<float>(n), static_cast<float>(n)}, {0.5f, 0.5f}, 1, "NativeChoices");
    }();
    return s;
}

void SetText(Handle<Text>& label, const std::string& text) {
    // An empty field leaves the label's present text in place.
    if (label && !text.empty()) label->setText(text);
}

}  // namespace

void NativeAdsItem::OnEnable() {
    if (!ShowDefaultNative()) {
        eng::Destroy(gameObject());
        return;
    }
    RegisterAd();
}

void NativeAdsItem::RegisterAd() {
    // Registers once, however often the panel is enabled. If no slot was found, handle is still
    // null and the next enabling tries again.
    if (isset || handle) return;
    AdManager* facade = AdManager::Exists() ? AdManager::Instance() : nullptr;
    AdNetworkClient* client = facade ? facade->networkClient : nullptr;
    handle = client ? client->GetHandle(ids) : nullptr;
    if (!handle) {
        Log::Warning("NativeAdsItem: no native ad slot \"" + ids + "\"");
        return;
    }
    handleAlive_ = handle->lifeToken();
    Handle<NativeAdsItem> self(this);
    // The callback holds a checked handle rather than `this`, since the panel may be destroyed
    // before an ad arrives.
    handle->AddLoadedListener(this, [self](const SimAd& ad) {
        if (self) self->NativeLoaded(ad);
    });
    // Fills the panel now if the slot already has an ad; otherwise NativeLoaded does it when one
    // comes.
    isset = handle->RegisterObject(this);
}

// Every later use of the handler goes through here: once its token is gone or false, the pointer
// is cleared and null returned.
NativeAdHandler* NativeAdsItem::LiveHandle() {
    const std::shared_ptr<bool> alive = handleAlive_.lock();
    if (!alive || !*alive) handle = nullptr;
    return handle;
}

void NativeAdsItem::NativeLoaded(const SimAd&) {
    if (NativeAdHandler* h = LiveHandle(); h && h->RegisterObject(this)) isset = true;
}

void NativeAdsItem::OnDestroy() {
    if (NativeAdHandler* h = LiveHandle()) h->RemoveLoadedListener(this);
    handle = nullptr;
}

void NativeAdsItem::SetUpAds(const SimAd& ad) {
    SetText(headline, ad.headline);
    SetText(description, ad.body);
    SetText(ctaText, ad.cta);
    if (adChoiseIcon) adChoiseIcon->setSprite(ChoicesLogo());
    if (img) {
        // Without a usable size the image keeps its current sprite. The rectangle is 1.6 times the
        // picture: 200 by 100 pixels would give 320 by 160.
        if (const auto size = NativeImageSize(ad.imageW, ad.imageH)) {
            img->setSprite(AdPicture(ad, size->first, size->second));
            if (auto* rt = img->gameObject()->GetComponent<RectTransform>())
                rt->setSizeDelta({static_cast<float>(size->first) * 1.6f, static_cast<float>(size->second) * 1.6f});
        }
    }
    SetText(adText, ad.advertiser);
}

void NativeAdsItem::CheckShow() { gameObject()->SetActive(true); }
// Only hides the panel. Its listener stays until OnDestroy, so a hidden panel is still filled with
// new ads.
void NativeAdsItem::Close() { gameObject()->SetActive(false); }
void NativeAdsItem::DelayClose() {
    Handle<NativeAdsItem> self(this);
    Tweens::DelayedCall(0.75f, [self] {
        if (self) self->Close();
    });
}

// ---------------- overlay ----------------

NativeOverlayAdController::~NativeOverlayAdController() {
    *alive_ = false;
    // The network draws the overlay and would keep it up after this controller is gone. The flag
    // avoids hiding one that this controller did not show.
    if (shown_)
        if (AdSimNetwork* net = AdSimNetwork::instance()) net->HideOverlay();
}

void NativeOverlayAdController::LoadAd() {
    if (!ShowDefaultNative()) return;
    Request();
}

void NativeOverlayAdController::ReloadAd() {
    // Shares its flag with the automatic retry in Request, so whichever comes first uses up the
    // single reload.
    if (reloaded) return;
    reloaded = true;
    Request();
}

void NativeOverlayAdController::Request() {
    AdSimNetwork* net = AdSimNetwork::instance();
    if (!net) return;
    _adUnitId = _adUnitIdAndroid;
    // The old ad is given up before the answer is known, so a failed request leaves nothing to
    // show.
    ad.reset();
    ++loads;
    std::weak_ptr<bool> alive = alive_;
    net->Load(AdKind::Native, [this, alive](const SimAd* loadedAd, const std::string&) {
        if (alive.expired()) return;
        if (loadedAd) {
            ad = *loadedAd;
            return;
        }
        // One retry, at once, for the whole run.
        if (!reloaded) {
            // Set before asking again, because the second answer may come inside the call. Two
            // failures in a row therefore stop at loads == 2 instead of recursing.
            reloaded = true;
            Request();
        }
    });
}

void NativeOverlayAdController::ShowAd() {
    if (!enablenative) return;
    // With no ad this call only requests one; nothing is drawn on arrival, so ShowAd must be
    // called again.
    if (!ad) {
        Request();
        return;
    }
    RenderAdCenter();
}

void NativeOverlayAdController::RenderAd() {
    AdSimNetwork* net = AdSimNetwork::instance();
    if (!enablenative || !ad || !net) return;
    const float sw = static_cast<float>(Camera::screenWidth()), sh = static_cast<float>(Camera::screenHeight());
    // The network places it in density-independent units from the top left; at the desktop's
    // 160 dpi they are pixels.
    const float h = std::floor(sh * 0.5f);
    // On a 1920 by 1080 screen the box is 720 by 540 at (1248, 270). Its right edge would be at
    // 1968, so it relies on ShowOverlay keeping the box on the screen.
    const float w = std::floor(h * 4 / 3);
    const float x = std::floor(sw * 65 / 100), y = std::floor(sh * 25 / 100);
    net->ShowOverlay(*ad, x, y, w, h);
    shown_ = true;
}

void NativeOverlayAdController::RenderAdCenter() {
    AdSimNetwork* net = AdSimNetwork::instance();
    if (!enablenative || !ad || !net) return;
    const float sw = static_cast<float>(Camera::screenWidth()), sh = static_cast<float>(Camera::screenHeight());
    // On 1920 by 1080 this gives 1536 by 972 at (192, 54).
    const float w = std::floor(sw * 0.8f), h = std::floor(sh * 0.9f);
    net->ShowOverlay(*ad, std::floor((sw - w) / 2), std::floor((sh - h) / 2), w, h);
    shown_ = true;
}

// Keeps the ad, so ShowAd can draw the same one again. With enablenative off it does nothing, and
// shown_ stays set for the destructor.
void NativeOverlayAdController::HideAd() {
    if (!enablenative) return;
    if (AdSimNetwork* net = AdSimNetwork::instance()) net->HideOverlay();
    shown_ = false;
}
