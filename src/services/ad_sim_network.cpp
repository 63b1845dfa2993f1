/*
 * Plays the part of an ad network inside the game: it makes up ads, answers load requests and
 * draws the full-screen ad, the banner and the native overlay on a canvas of its own. A load waits
 * in pending_ until Update finds it due and calls it back; a shown ad lives in showing_, where
 * Update runs its countdown until CloseFullScreen leads to Finish. The mode in settings() decides
 * the outcome: Sim fills by chance, None never fills, Instant does everything inside the call, and
 * Fail loads ads that then refuse to open.
 */
#include "services/ad_sim_network.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/button.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/canvas.hpp"
#include "frame/ui_builder.hpp"

using namespace eng;

namespace {
// Set in Awake and cleared in OnDestroy, so instance() is null outside that span and its callers
// have to test it.
AdSimNetwork* g_instance = nullptr;
constexpr Color kScreen{0.05f, 0.06f, 0.09f, 0.97f};
constexpr Color kCard{0.16f, 0.2f, 0.3f, 1.0f};
constexpr Color kAccent{0.98f, 0.62f, 0.18f, 1.0f};
constexpr Color kBanner{0.12f, 0.14f, 0.2f, 0.95f};

// Headline and body are drawn independently, and the tables' sizes are taken from the arrays, so
// lines can be added freely. Doing so changes which ads a given seed produces.
const char* kHeadlines[] = {"Crates of Dynamite, Half Price", "Rebuild Your Town in Minutes", "The Wrecking Crane Club",
                            "Hard Hats for Every Day", "Concrete That Bounces Back"};
const char* kBodies[] = {"Everything a demolition crew needs, delivered.", "Blocks, beams and bolts at builder prices.",
                         "Join the crews that knock it down best.", "Safety first, fun second, rubble third."};
}  // namespace

// AdNetworkClient::Counts uses these names as map keys, so they must stay distinct.
const char* AdKindName(AdKind k) {
    switch (k) {
        case AdKind::Interstitial: return "interstitial";
        case AdKind::Rewarded: return "rewarded";
        case AdKind::AppOpen: return "app_open";
        case AdKind::Banner: return "banner";
        case AdKind::Native: return "native";
    }
    return "";
}

// The match is exact, including case. Unknown text returns false and leaves out as it was.
bool AdSimNetwork::ParseMode(const std::string& text, Mode& out) {
    if (text == "sim") out = Mode::Sim;
    else if (text == "instant") out = Mode::Instant;
    else if (text == "none") out = Mode::None;
    else if (text == "fail") out = Mode::Fail;
    else return false;
    return true;
}

AdSimNetwork* AdSimNetwork::instance() { return g_instance; }

// Static, so the settings can be changed before the component exists and outlast it.
AdSimNetwork::Settings& AdSimNetwork::settings() {
    static Settings s;
    return s;
}

void AdSimNetwork::Awake() {
    if (g_instance && g_instance != this) {
        // A second instance removes itself before it builds any panels; the first stays in charge.
        eng::Destroy(gameObject());
        return;
    }
    g_instance = this;
    // The ads have their own generator, seeded from the run's seed: the same seed and the same
    // requests give the same ads.
    rng_.seed(SeedFor(Random::seed()));
    BuildPanels();
}

void AdSimNetwork::OnDestroy() {
    // The test keeps a duplicate that is being destroyed from clearing the pointer to the real
    // instance.
    if (g_instance == this) g_instance = nullptr;
}

double AdSimNetwork::Now() const { return Time::unscaledTime(); }

void AdSimNetwork::BuildPanels() {
    // Over everything else of the game, as a network's full-screen ad is.
    Canvas* canvas = Canvas::Create("AdCanvas", 1000);
    canvas->transform()->SetParent(transform(), false);
    RectTransform* screen = UiBuilder::Fill("AdScreen", canvas->transform());
    UiBuilder::Panel(screen, kScreen, false);
    RectTransform* card = UiBuilder::Box("AdCard", screen->transform(), {0.5f, 0.5f}, {980, 520});
    UiBuilder::Panel(card, kCard);
    UiBuilder::Label("AdTag", UiBuilder::Box("AdTagBox", card->transform(), {0, 1}, {200, 60}, {24, -16})->transform(), "Ad",
                     34, kAccent, true);
    screenTitle_ = UiBuilder::Label("AdTitle", UiBuilder::Box("AdTitleBox", card->transform(), {0.5f, 1}, {900, 110}, {0, -90})->transform(),
                                    "", 56, Color::white(), true);
    screenBody_ = UiBuilder::Label("AdBody", UiBuilder::Box("AdBodyBox", card->transform(), {0.5f, 0.5f}, {900, 120}, {0, 0})->transform(),
                                   "", 36, Color{0.8f, 0.84f, 0.9f, 1});
    screenCountdown_ = UiBuilder::Label("AdCountdown", UiBuilder::Box("AdCountdownBox", card->transform(), {0, 0}, {420, 70}, {30, 30})->transform(),
                                        "", 34, Color::white());
    Button* close = UiBuilder::MakeButton("CloseAdButton", card->transform(), {1, 0}, {260, 90}, {-30, 30}, kAccent, "Close", 40);
    // The button can be pressed during the countdown too; CloseFullScreen decides whether the
    // press counts.
    close->onClick.AddListener(this, [this] { CloseFullScreen(); });
    screen->gameObject()->SetActive(false);
    screen_ = screen->gameObject();

    RectTransform* banner = UiBuilder::Box("BannerAd", canvas->transform(), {0.5f, 0}, {1000, 96}, {0, 6});
    UiBuilder::Panel(banner, kBanner);
    bannerText_ = UiBuilder::Label("BannerText", banner->transform(), "", 32, Color::white(), true);
    banner->gameObject()->SetActive(false);
    banner_ = banner->gameObject();
    BuildOverlay(canvas->transform());
}

uint32_t AdSimNetwork::SeedFor(uint64_t runSeed) {
    // A mix of the run's seed (splitmix64's finaliser), so neighbouring seeds differ.
    uint64_t z = runSeed + 0x9E3779B97F4A7C15ULL;
    // Without the constant added above, a run seed of 0 would stay 0 through all these shifts and
    // multiplications. Overflow simply wraps, as the type is unsigned.
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    // The last shift folds high bits into the low 32, the only ones the cast keeps.
    return static_cast<uint32_t>(z ^ (z >> 31));
}

namespace {
// A box by fractions of its parent, with no offsets: placed the same at any canvas scale.
RectTransform* FractionBox(const char* name, Transform* parent, Vec2 min, Vec2 max, Color color) {
    GameObject* go = GameObject::Create(name, parent);
    auto* rt = go->AddComponent<RectTransform>();
    rt->setAnchors(min, max);
    rt->setOffsetMin({0, 0});
    rt->setOffsetMax({0, 0});
    // A fully transparent colour means no image at all; FractionLabel uses this to get a bare box
    // for its text.
    if (color.a > 0) {
        Image* img = go->AddComponent<Image>();
        img->setColor(color);
    }
    return rt;
}
Text* FractionLabel(const char* name, Transform* parent, Vec2 min, Vec2 max, int size, Color color) {
    RectTransform* rt = FractionBox(name, parent, min, max, {0, 0, 0, 0});
    Text* t = rt->gameObject()->AddComponent<Text>();
    t->fontSize = size;
    t->fontStyle = FontStyle::Bold;
    t->setColor(color);
    t->alignment = TextAnchor::MiddleCenter;
    // The given size is the upper limit: longer text shrinks to fit its box, down to 10.
    t->resizeTextForBestFit = true;
    t->resizeTextMinSize = 10;
    t->resizeTextMaxSize = size;
    t->raycastTarget = false;
    return t;
}
}  // namespace

void AdSimNetwork::BuildOverlay(Transform* canvas) {
    // The network's own template ("medium"): picture band, headline, text and its button.
    RectTransform* box = FractionBox("NativeOverlayAd", canvas, {0, 0}, {1, 1}, kCard);
    // The fractions count from the bottom of the box, so the picture lies on top (0.52 to 0.96),
    // then headline, text and button (0.04 to 0.18). All of them scale with whatever rectangle
    // ShowOverlay sets.
    FractionBox("NativeOverlayPicture", box->transform(), {0.04f, 0.52f}, {0.96f, 0.96f}, kAccent);
    overlayTitle_ = FractionLabel("NativeOverlayTitle", box->transform(), {0.04f, 0.36f}, {0.96f, 0.5f}, 40, Color::white());
    overlayBody_ = FractionLabel("NativeOverlayBody", box->transform(), {0.04f, 0.22f}, {0.96f, 0.36f}, 28, Color{0.8f, 0.84f, 0.9f, 1});
    RectTransform* cta = FractionBox("NativeOverlayCta", box->transform(), {0.3f, 0.04f}, {0.7f, 0.18f}, kAccent);
    overlayCta_ = FractionLabel("NativeOverlayCtaText", cta->transform(), {0, 0}, {1, 1}, 32, Color::white());
    FractionLabel("NativeOverlayTag", box->transform(), {0.02f, 0.9f}, {0.14f, 0.99f}, 24, Color::white())->setText("Ad");
    box->gameObject()->SetActive(false);
    overlay_ = box->gameObject();
}

void AdSimNetwork::ShowOverlay(const SimAd& ad, float x, float y, float w, float h) {
    if (!overlay_) return;
    // At least 1, so the divisions below never divide by zero and the clamps get a valid range.
    const float sw = static_cast<float>(std::max(1, Camera::screenWidth())), sh = static_cast<float>(std::max(1, Camera::screenHeight()));
    // Kept whole on the screen: a box asked for past an edge slides back in.
    w = std::clamp(w, 1.0f, sw);
    // Sizes are limited before positions, since sw - w and sh - h must not be negative. On a
    // screen 1000 wide, x 900 with w 400 becomes x 600.
    h = std::clamp(h, 1.0f, sh);
    x = std::clamp(x, 0.0f, sw - w);
    y = std::clamp(y, 0.0f, sh - h);
    auto* rt = overlay_->GetComponent<RectTransform>();
    // The position is given from the top left but anchors count from the bottom, so y is flipped.
    // On a 1000 by 500 screen, x 100, y 50, w 400, h 200 gives anchors from (0.1, 0.5) to (0.5,
    // 0.9).
    rt->setAnchors({x / sw, 1 - (y + h) / sh}, {(x + w) / sw, 1 - y / sh});
    rt->setOffsetMin({0, 0});
    rt->setOffsetMax({0, 0});
    if (overlayTitle_) overlayTitle_->setText(ad.headline);
    if (overlayBody_) overlayBody_->setText(ad.body);
    if (overlayCta_) overlayCta_->setText(ad.cta);
    overlay_->SetActive(true);
}

void AdSimNetwork::HideOverlay() {
    if (overlay_) overlay_->SetActive(false);
}

bool AdSimNetwork::overlayShown() const { return overlay_ && overlay_->activeSelf(); }

SimAd AdSimNetwork::Make(AdKind kind) {
    SimAd ad;
    ad.id = nextId_++;
    ad.kind = kind;
    // The order of the draws from rng_ matters: headline, body, then image height. Swapping them
    // changes every ad that follows for a given seed.
    ad.headline = kHeadlines[rng_() % std::size(kHeadlines)];
    ad.body = kBodies[rng_() % std::size(kBodies)];
    ad.cta = "Learn more";
    ad.advertiser = "Sponsored";
    ad.imageW = 400;
    // Gives a height from 100 to 299.
    ad.imageH = 100 + static_cast<int>(rng_() % 200);
    return ad;
}

void AdSimNetwork::Load(AdKind kind, LoadCallback done) {
    if (!done) return;
    // Both modes answer before Load returns, so a caller must have its own state ready beforehand.
    // Fail mode still delivers an ad here; the failure comes in Show.
    if (settings().mode == Mode::Instant || settings().mode == Mode::Fail) {
        const SimAd ad = Make(kind);
        done(&ad, "");
        return;
    }
    // None ignores loadDelay and always waits half a second: a request made at 12.0 s is answered
    // on the first frame from 12.5 s on.
    pending_.push_back({Now() + (settings().mode == Mode::None ? 0.5 : settings().loadDelay), kind, std::move(done)});
}

void AdSimNetwork::Update() {
    const double now = Now();
    // Answers may start new loads: take the due ones out first.
    std::vector<Pending> due;
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (it->at <= now) {
            due.push_back(std::move(*it));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    for (Pending& p : due) {
        // The mode is read when the answer is due, not when the request was made, so a switch in
        // between changes the result. Only Sim mode draws a random number here; a fillRate of 0.8
        // fills about four requests in five.
        const bool fills = settings().mode == Mode::Sim &&
                           std::uniform_real_distribution<float>(0, 1)(rng_) < settings().fillRate;
        if (fills) {
            const SimAd ad = Make(p.kind);
            p.done(&ad, "");
        } else {
            p.done(nullptr, "No fill");
        }
    }
    if (!fullScreenShowing()) return;
    const bool rewarded = showing_.ad.kind == AdKind::Rewarded;
    const double left = (rewarded ? settings().rewardSeconds : settings().interSeconds) - (now - showing_.started);
    // Rounded up, so 2.1 seconds left reads as 3 and the count never shows 0 while time remains.
    if (screenCountdown_)
        screenCountdown_->setText(left > 0 ? (rewarded ? "Reward in " : "Close in ") + std::to_string(static_cast<int>(std::ceil(left))) + " s"
                                           : (rewarded ? "Reward earned" : ""));
    // The reward is paid once, when the countdown ends. paid is set before the handler runs, and
    // the ad stays open until it is closed.
    if (rewarded && left <= 0 && !showing_.paid) {
        showing_.paid = true;
        if (showing_.handlers.rewarded) showing_.handlers.rewarded();
    }
}

void AdSimNetwork::Show(const SimAd& ad, ShowHandlers handlers) {
    // A refusal goes to the handlers of the new request; an ad already on screen carries on
    // untouched.
    if (settings().mode == Mode::Fail || fullScreenShowing()) {
        if (handlers.failedToOpen) handlers.failedToOpen(fullScreenShowing() ? "another ad is showing" : "The ad failed to open");
        return;
    }
    showing_ = {ad, std::move(handlers), Now(), false};
    if (screen_) {
        screen_->SetActive(true);
        if (screenTitle_) screenTitle_->setText(ad.headline);
        if (screenBody_) screenBody_->setText(ad.body);
    }
    if (showing_.handlers.opened) showing_.handlers.opened();
    // The whole life of the ad runs inside this call, in the usual order: opened, rewarded for a
    // rewarded ad, then closed.
    if (settings().mode == Mode::Instant) {
        if (ad.kind == AdKind::Rewarded && showing_.handlers.rewarded) {
            showing_.paid = true;
            showing_.handlers.rewarded();
        }
        Finish(false);
    }
}

// A rewarded ad may be closed at any time; before its countdown ends, closed then comes without
// rewarded. For an interstitial with interSeconds at 5 and started at 20 s, a press at 23 s is
// ignored and one at 25 s closes it.
void AdSimNetwork::CloseFullScreen() {
    if (!fullScreenShowing()) return;
    const bool rewarded = showing_.ad.kind == AdKind::Rewarded;
    const double left = (rewarded ? settings().rewardSeconds : settings().interSeconds) - (Now() - showing_.started);
    if (!rewarded && left > 0) return;  // an interstitial closes once its countdown is over
    Finish(true);
}

void AdSimNetwork::Finish(bool) {
    if (screen_) screen_->SetActive(false);
    // The handlers are moved out and showing_ is emptied before closed runs, so that handler can
    // start another ad without its entry being wiped afterwards.
    ShowHandlers h = std::move(showing_.handlers);
    showing_ = {};
    if (h.closed) h.closed();
}

void AdSimNetwork::SetBannerVisible(const SimAd* ad, bool visible) {
    if (!banner_) return;
    // Without an ad the banner is hidden whatever visible says, and its old text stays until the
    // next ad replaces it.
    banner_->SetActive(visible && ad);
    if (ad && bannerText_) bannerText_->setText("Ad  \xC2\xB7  " + ad->headline);
}
