// The ad facade over the simulated network: what a rewarded request answers, the
// interstitial clock, the banner stepping aside, and the native picture's fit.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/storage/player_prefs.hpp"
#include "frame/event_data.hpp"
#include "frame/event_dispatcher.hpp"
#include "frame/event_names.hpp"
#include "services/ad_manager.hpp"
#include "services/ad_network_client.hpp"
#include "services/ad_sim_network.hpp"
#include "services/native_ads.hpp"
#include "services/remote_configs.hpp"

using namespace eng;

namespace {

struct Ads : ::testing::Test {
    std::unique_ptr<Scene> scene;
    AdManager* ads = nullptr;
    AdNetworkClient* client = nullptr;
    AdSimNetwork* net = nullptr;
    RemoteConfigs* remote = nullptr;
    double wall = 0;
    void SetUp() override {
        PlayerPrefs::OpenInMemory();
        Time::Reset();
        Log::Clear();
        RemoteConfigs::commandLineUrl.clear();
    }
    void Start(AdSimNetwork::Mode mode, bool withClient = true) {
        AdSimNetwork::settings() = {};
        AdSimNetwork::settings().mode = mode;
        AdSimNetwork::settings().fillRate = 1;
        scene = std::make_unique<Scene>();
        Scene::SetCurrent(scene.get());
        GameObject* go = scene->CreateGameObject("Services");
        net = go->AddComponent<AdSimNetwork>();
        if (withClient) client = go->AddComponent<AdNetworkClient>();
        ads = go->AddComponent<AdManager>();
        remote = go->AddComponent<RemoteConfigs>();
        Frames(1);
    }
    void TearDown() override {
        if (scene) scene->Clear();
        Scene::SetCurrent(nullptr);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene->Tick(1.0f / 60);
    }
    void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
    // Answers a rewarded request received.
    std::vector<bool> Reward() {
        auto got = std::make_shared<std::vector<bool>>();
        ads->ShowReward([got](bool ok) { got->push_back(ok); });
        answers = got;
        return *got;
    }
    std::shared_ptr<std::vector<bool>> answers;
};

}  // namespace

TEST_F(Ads, ARewardedRequestIsAnsweredExactlyOnce) {
    // At once (headless): earned.
    Start(AdSimNetwork::Mode::Instant);
    EXPECT_EQ(Reward(), (std::vector<bool>{true}));
    EXPECT_EQ(client->rewardedAds.counts.rewarded, 1);
    EXPECT_TRUE(client->rewardedAds.ready());  // the next one is loaded again

    // Simulated delays: none ready before the first load, then a countdown.
    Start(AdSimNetwork::Mode::Sim);
    EXPECT_EQ(Reward(), (std::vector<bool>{false}));
    Seconds(2);  // the load delay
    ASSERT_TRUE(client->rewardedAds.ready());
    Reward();
    EXPECT_TRUE(answers->empty());
    Seconds(1);
    net->CloseFullScreen();  // closed before it paid
    EXPECT_EQ(*answers, (std::vector<bool>{false}));
    Seconds(2);
    Reward();
    Seconds(AdSimNetwork::settings().rewardSeconds + 0.5f);
    EXPECT_EQ(*answers, (std::vector<bool>{true}));  // paid at the end of the countdown
    net->CloseFullScreen();
    EXPECT_EQ(*answers, (std::vector<bool>{true}));  // and not again at the close

    // Every show fails to open: false, the banner told the screen is free, a new load started.
    Start(AdSimNetwork::Mode::Fail);
    int closedEvents = 0;
    const auto id = EventDispatcher<EventData>::AddListener(EventNames::REWARD_CLOSED, [&](const EventData&) { ++closedEvents; });
    EXPECT_EQ(Reward(), (std::vector<bool>{false}));
    EXPECT_EQ(closedEvents, 1);
    EXPECT_TRUE(client->rewardedAds.ready());
    EventDispatcher<EventData>::RemoveListener(EventNames::REWARD_CLOSED, id);

    // No network client at all: the stand-in answers "not earned" at once.
    Start(AdSimNetwork::Mode::Instant, /*withClient=*/false);
    EXPECT_EQ(Reward(), (std::vector<bool>{false}));
    // Ads removed by the configuration: granted without an ad.
    remote->forceRemoveAds = true;
    EXPECT_EQ(Reward(), (std::vector<bool>{true}));
}

TEST_F(Ads, TheInterstitialClockAndTheButtonsFirstOffset) {
    Start(AdSimNetwork::Mode::Instant);
    remote->Apply(nlohmann::json::parse(R"({"in_game_ads_enabled": true, "show_interstitial_ads_interval": "45",
                                           "m_firstInterstitialOffset": "15"})"));
    ASSERT_TRUE(ads->Isset);
    GameObject* notice = scene->CreateGameObject("notice");
    notice->SetActive(false);
    ads->adNotification = notice;
    client->interAds.LoadAd();
    Seconds(44.9f);
    EXPECT_EQ(client->interAds.counts.shown, 0);
    Seconds(0.3f);
    EXPECT_TRUE(notice->activeSelf());  // the notice half a second ahead
    Seconds(0.5f);
    EXPECT_EQ(client->interAds.counts.shown, 1);
    EXPECT_FALSE(notice->activeSelf());  // the ad hides it as it opens

    // A reset 10 s after the last interstitial shows none; one at 16 s shows one and restarts the clock.
    Seconds(9.2f);
    ads->ShowInterButton();
    EXPECT_EQ(client->interAds.counts.shown, 1);
    Seconds(6.5f);
    ads->ShowInterButton();
    EXPECT_EQ(client->interAds.counts.shown, 2);
    EXPECT_LT(ads->deltaInterstitial, 0.1f);
    // ShowInter does not touch the clock.
    Seconds(2);
    const float before = ads->deltaInterstitial;
    ads->ShowInter();
    EXPECT_FLOAT_EQ(ads->deltaInterstitial, before);
}

TEST_F(Ads, TheBannerLoadsOnlyWithAdsOnAndStepsAsideForFullScreenAds) {
    Start(AdSimNetwork::Mode::Instant);
    ads->ShowBanner();
    EXPECT_FALSE(client->bannerAds.hasView());  // "in_game_ads_enabled" is off: nothing made
    remote->Apply(nlohmann::json::parse(R"({"in_game_ads_enabled": true})"));
    ads->ShowBanner();
    ASSERT_TRUE(client->bannerAds.visible());
    const std::string firstId = client->bannerAds.lastRequestId();
    EventDispatcher<EventData>::DispatchEvent(EventNames::INTER_OPEN, EventData{});
    EXPECT_FALSE(client->bannerAds.visible());
    EventDispatcher<EventData>::DispatchEvent(EventNames::INTER_CLOSED, EventData{});
    EXPECT_TRUE(client->bannerAds.visible());
    client->bannerAds.DestroyAd();
    client->bannerAds.LoadAd();
    EXPECT_NE(client->bannerAds.lastRequestId(), firstId);
    EXPECT_EQ(firstId.size(), 36u);
}

TEST(NativeAds, PicturesFitInTwoHundredPixels) {
    struct Case {
        int w, h;
        std::optional<std::pair<int, int>> want;
    };
    const Case cases[] = {
        {400, 100, std::make_pair(200, 50)},  // scaled down, not up to 800 x 200
        {150, 150, std::make_pair(150, 150)},
        {100, 400, std::make_pair(50, 200)},
        {200, 200, std::make_pair(200, 200)},
        {400, 0, std::nullopt},
        {0, 0, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(NativeImageSize(c.w, c.h), c.want) << c.w << "x" << c.h;
}

// Settings kept from an earlier run turn in-game ads on: the banner is asked for as the ads
// are set up, not only after the first full-screen ad.
TEST_F(Ads, KeptSettingsWithAdsOnLoadTheBannerAtStart) {
    PlayerPrefs::SetString(RemoteConfigs::kKeptKey, R"({"in_game_ads_enabled": true})");
    Start(AdSimNetwork::Mode::Instant);
    Seconds(1);
    ASSERT_TRUE(remote->applied());
    EXPECT_TRUE(client->bannerAds.hasView());
    EXPECT_GE(client->bannerAds.counts.loaded, 1);
}
