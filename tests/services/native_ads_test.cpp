// Native ad slots and panels, the overlay's single retry, and the network client's consent
// step, foreground notice and app-open expiry, over the simulated network.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/app_state.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/render/camera.hpp"
#include "engine/storage/player_prefs.hpp"
#include "engine/ui/text.hpp"
#include "services/ad_manager.hpp"
#include "services/ad_network_client.hpp"
#include "services/ad_sim_network.hpp"
#include "services/native_ads.hpp"
#include "services/remote_configs.hpp"

using namespace eng;

namespace {

constexpr int64_t kNow = 1'800'000'000;

struct Natives : ::testing::Test {
    std::unique_ptr<Scene> scene;
    AdManager* ads = nullptr;
    AdNetworkClient* client = nullptr;
    RemoteConfigs* remote = nullptr;
    int64_t now = kNow;
    void SetUp() override {
        PlayerPrefs::OpenInMemory();
        Time::Reset();
        Time::SetWallClock([this] { return now; });
        Log::Clear();
        AppStateNotice::Reset();
        RemoteConfigs::commandLineUrl.clear();
        Camera::SetScreenSize(1280, 720);
    }
    // A start with these remote settings kept from an earlier run.
    void Start(AdSimNetwork::Mode mode, const char* settings) {
        PlayerPrefs::SetString(RemoteConfigs::kKeptKey, settings);
        AdSimNetwork::settings() = {};
        AdSimNetwork::settings().mode = mode;
        AdSimNetwork::settings().fillRate = 1;
        scene = std::make_unique<Scene>();
        Scene::SetCurrent(scene.get());
        GameObject* go = scene->CreateGameObject("Services");
        go->AddComponent<AdSimNetwork>();
        client = go->AddComponent<AdNetworkClient>();
        ads = go->AddComponent<AdManager>();
        remote = go->AddComponent<RemoteConfigs>();
        Frames(2);
        ASSERT_TRUE(remote->applied());
    }
    void TearDown() override {
        if (scene) scene->Clear();
        Scene::SetCurrent(nullptr);
        Time::SetWallClock(nullptr);
        AppStateNotice::Reset();
        AdSimNetwork::settings() = {};
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene->Tick(1.0f / 60);
    }
    void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
    NativeAdHandler* Slot() { return client->GetHandle(AdNetworkClient::kNativeOpenSlot); }
    NativeOverlayAdController* Overlay() { return client->GetOverlayNative(AdNetworkClient::kNativeOverlaySlot); }
    // A panel of the slot with a headline, enabled now.
    NativeAdsItem* Panel(Text** headline) {
        GameObject* go = scene->CreateGameObject("Panel");
        go->SetActive(false);
        GameObject* label = GameObject::Create("Headline", &go->transform());
        *headline = label->AddComponent<Text>();
        auto* item = go->AddComponent<NativeAdsItem>();
        item->ids = AdNetworkClient::kNativeOpenSlot;
        item->headline = *headline;
        go->SetActive(true);
        return item;
    }
};

constexpr const char* kNativeOn = R"({"in_game_ads_enabled": true, "show_default_native": true})";
constexpr const char* kNativeOff = R"({"in_game_ads_enabled": true})";

}  // namespace

TEST_F(Natives, SlotsAndOverlaysLoadAtPlatformStartOnlyWithTheRemoteSwitchOn) {
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on ? "show_default_native on" : "off");
        Start(AdSimNetwork::Mode::Instant, on ? kNativeOn : kNativeOff);
        ASSERT_NE(Slot(), nullptr);
        ASSERT_NE(Overlay(), nullptr);
        EXPECT_EQ(Slot()->ad.has_value(), on);
        EXPECT_EQ(Overlay()->ad.has_value(), on);
        // With the switch off a panel removes itself; with it on it fills at once.
        Text* headline = nullptr;
        NativeAdsItem* item = Panel(&headline);
        const Handle<GameObject> panel(item->gameObject());
        Frames(1);
        EXPECT_EQ(static_cast<bool>(panel), on);
        if (on) {
            EXPECT_TRUE(item->isset);
            EXPECT_FALSE(headline->text().empty());
        }
        TearDown();
        SetUp();
    }
}

TEST_F(Natives, APanelEnabledBeforeItsAdArrivesFillsWhenItLoads) {
    AdSimNetwork::settings().loadDelay = 1.5f;
    Start(AdSimNetwork::Mode::Sim, kNativeOn);
    AdSimNetwork::settings().loadDelay = 1.5f;
    Text* headline = nullptr;
    NativeAdsItem* item = Panel(&headline);
    EXPECT_FALSE(item->isset);
    EXPECT_TRUE(headline->text().empty());
    Seconds(2);
    EXPECT_TRUE(item->isset);
    EXPECT_EQ(headline->text(), Slot()->ad->headline);
}

TEST_F(Natives, AFailedLoadIsTriedAgainTenSecondsLaterWhileOnline) {
    Start(AdSimNetwork::Mode::None, kNativeOn);  // nothing fills; answers come after 0.5 s
    Seconds(1);
    EXPECT_EQ(Slot()->counts.failed, 1);
    Seconds(NativeAdHandler::kReloadSeconds - 1);
    EXPECT_EQ(Slot()->counts.failed, 1);
    Seconds(1.5f);
    EXPECT_EQ(Slot()->counts.failed, 2);
    // Offline at retry time: no new request.
    AdSimNetwork::settings().online = false;
    Seconds(NativeAdHandler::kReloadSeconds + 1);
    EXPECT_EQ(Slot()->counts.failed, 2);
    EXPECT_FALSE(Slot()->isLoading);
}

TEST_F(Natives, AClickSpendsTheAdAndLoadsTheNextWhichRefillsThePanel) {
    Start(AdSimNetwork::Mode::Instant, kNativeOn);
    Text* headline = nullptr;
    NativeAdsItem* item = Panel(&headline);
    ASSERT_TRUE(item->isset);
    const int first = Slot()->ad->id;
    Slot()->OnClicked();
    ASSERT_TRUE(Slot()->ad.has_value());
    EXPECT_NE(Slot()->ad->id, first);
    EXPECT_EQ(Slot()->counts.loaded, 2);
    EXPECT_EQ(headline->text(), Slot()->ad->headline);
}

TEST_F(Natives, AFailedOverlayLoadIsRetriedOnceAtOnceAndNeverAgain) {
    Start(AdSimNetwork::Mode::None, kNativeOn);
    Seconds(1.2f);
    EXPECT_EQ(Overlay()->loads, 2);
    EXPECT_TRUE(Overlay()->reloaded);
    Seconds(15);
    EXPECT_EQ(Overlay()->loads, 2);
    EXPECT_FALSE(Overlay()->ad.has_value());
    // With an ad, the network draws it over the game, kept on the screen.
    TearDown();
    SetUp();
    Start(AdSimNetwork::Mode::Instant, kNativeOn);
    client->ShowNativeOverlay(AdNetworkClient::kNativeOverlaySlot);
    EXPECT_TRUE(AdSimNetwork::instance()->overlayShown());
    client->HideNativeOverlay(AdNetworkClient::kNativeOverlaySlot);
    EXPECT_FALSE(AdSimNetwork::instance()->overlayShown());
}

TEST_F(Natives, ThePlatformStartsAfterTheConsentStepOnce) {
    Start(AdSimNetwork::Mode::Instant, kNativeOn);
    EXPECT_EQ(client->consentRequests(), 1);
    EXPECT_TRUE(AdNetworkClient::_isInitialized);
    EXPECT_TRUE(Log::Contains("Consent form not required."));
    // An error from the consent service is logged and goes no further.
    Log::Clear();
    client->OnConsentInfoUpdated("consent service unreachable");
    EXPECT_TRUE(Log::Contains("consent service unreachable"));
}

TEST_F(Natives, BackInTheForegroundALoadedAppOpenAdShowsUnlessItExpired) {
    Start(AdSimNetwork::Mode::Instant, kNativeOn);
    ASSERT_TRUE(client->appOpenAds.ready());
    EXPECT_EQ(client->appOpenAds.expireTime(), kNow + 4 * 3600);
    AppStateNotice::Raise(AppState::Background);
    EXPECT_EQ(client->appOpenAds.counts.shown, 0);
    AppStateNotice::Raise(AppState::Foreground);
    EXPECT_EQ(client->appOpenAds.counts.shown, 1);
    EXPECT_TRUE(Log::Contains("App State changed to : Foreground"));
    // The closed ad was replaced; four hours on, the new one has expired: it is not shown but
    // replaced by a fresh one, which a later show may use.
    ASSERT_TRUE(client->appOpenAds.ready());
    const int loadedBefore = client->appOpenAds.counts.loaded;
    now += 4 * 3600 + 1;
    AppStateNotice::Raise(AppState::Background);
    AppStateNotice::Raise(AppState::Foreground);
    EXPECT_EQ(client->appOpenAds.counts.shown, 1);
    client->ShowAoa();  // a fresh one is loaded and shown, and the next loaded after its close
    EXPECT_EQ(client->appOpenAds.counts.loaded, loadedBefore + 2);
    EXPECT_EQ(client->appOpenAds.counts.shown, 2);
}

TEST_F(Natives, TheBannerStaysAwayUnderTheNativePanelAndTheStartCover) {
    Start(AdSimNetwork::Mode::Instant, kNativeOn);
    ads->nativeOpenShown = true;
    ads->ShowBanner();
    EXPECT_FALSE(client->bannerAds.visible());
    ads->nativeOpenShown = false;
    ads->SetStartCover(true);
    ads->ShowBanner();
    EXPECT_FALSE(client->bannerAds.visible());
    ads->SetStartCover(false);  // asked for under the cover: shown when it goes
    EXPECT_TRUE(client->bannerAds.visible());
}

// The simulated network draws its fills from the run's seed: seeds differ in what fills, and
// the window's default seed gets its first app-open ad, so the start-up cover does not wait
// out its whole time.
TEST_F(Natives, TheNetworksFillsFollowTheRunsSeed) {
    EXPECT_NE(AdSimNetwork::SeedFor(1), AdSimNetwork::SeedFor(2));
    auto appOpenFills = [this](uint64_t seed, float fillRate) {
        Random::InitState(seed);
        Start(AdSimNetwork::Mode::Sim, kNativeOn);
        AdSimNetwork::settings().fillRate = fillRate;
        Seconds(AdSimNetwork::settings().loadDelay + 0.2f);
        const bool filled = client->appOpenAds.ready();
        TearDown();
        SetUp();
        return filled;
    };
    EXPECT_TRUE(appOpenFills(1, AdSimNetwork::Settings{}.fillRate));
    int filled = 0;
    for (uint64_t seed = 1; seed <= 12; ++seed) filled += appOpenFills(seed, 0.5f);
    EXPECT_GT(filled, 0);
    EXPECT_LT(filled, 12);
}
