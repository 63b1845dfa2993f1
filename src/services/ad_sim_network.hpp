#pragma once
// The ad network of this desktop build: an in-process simulation behind the calls a real
// network client would offer (load an ad of a kind, show it, hear it open, pay, close or fail),
// so a real one could take its place. Ads load after a delay and may fail; a shown full-screen
// ad is a panel of the game's own look with a countdown and a close button, the banner a strip
// at the bottom.
//
// Modes (`--ads`): "sim" (the window's default: delays, a fill rate, a 5 s rewarded countdown),
// "instant" (headless and tests: every answer at once, a shown ad opens, pays and closes in the
// same call), "none" (nothing fills) and "fail" (loads succeed, every show fails to open).
// Its own random generator, seeded from the run's seed, keeps the game's seeded runs unchanged
// while each seed gets its own fills.
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/ui/text.hpp"

enum class AdKind { Interstitial, Rewarded, AppOpen, Banner, Native };
const char* AdKindName(AdKind k);

struct SimAd {
    int id = 0;
    AdKind kind = AdKind::Interstitial;
    std::string headline, body, cta, advertiser;
    int imageW = 0, imageH = 0;  // the native ad's picture
};

class AdSimNetwork final : public eng::Component {
public:
    enum class Mode { Sim, Instant, None, Fail };
    struct Settings {
        Mode mode = Mode::Instant;
        float loadDelay = 1.5f;     // seconds of real time
        float fillRate = 0.9f;      // share of loads that fill
        float rewardSeconds = 5;    // countdown before a rewarded ad pays
        float interSeconds = 3;     // countdown before an interstitial may be closed
        bool online = true;         // the device has a network connection (retries need it)
    };
    // Handlers of one shown ad.
    struct ShowHandlers {
        std::function<void()> opened;
        std::function<void()> rewarded;  // rewarded ads only, at the end of the countdown
        std::function<void()> closed;
        std::function<void(const std::string&)> failedToOpen;
    };
    using LoadCallback = std::function<void(const SimAd* ad, const std::string& error)>;

    static Settings& settings();
    static bool ParseMode(const std::string& text, Mode& out);

    static AdSimNetwork* instance();
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    void Load(AdKind kind, LoadCallback done);
    void Show(const SimAd& ad, ShowHandlers handlers);
    void SetBannerVisible(const SimAd* ad, bool visible);
    // A native overlay ad drawn by the network over the game: a box in screen pixels from the
    // top left, kept on the screen.
    void ShowOverlay(const SimAd& ad, float x, float y, float w, float h);
    void HideOverlay();
    bool overlayShown() const;
    // The generator's seed for a run's seed.
    static uint32_t SeedFor(uint64_t runSeed);
    bool fullScreenShowing() const { return static_cast<bool>(showing_.handlers.closed); }
    // The close button of the full-screen panel (a finger, or a script's "press").
    void CloseFullScreen();

private:
    struct Pending {
        double at;
        AdKind kind;
        LoadCallback done;
    };
    struct Showing {
        SimAd ad;
        ShowHandlers handlers;
        double started = 0;
        bool paid = false;
    };
    void BuildPanels();
    void BuildOverlay(eng::Transform* canvas);
    void Finish(bool closedByUser);
    SimAd Make(AdKind kind);
    double Now() const;

    std::mt19937 rng_{SeedFor(1)};
    int nextId_ = 1;
    std::vector<Pending> pending_;
    Showing showing_;
    eng::Handle<eng::GameObject> screen_, banner_, overlay_;
    eng::Handle<eng::Text> overlayTitle_, overlayBody_, overlayCta_;
    eng::Handle<eng::Text> screenTitle_, screenCountdown_, screenBody_, bannerText_;
};
