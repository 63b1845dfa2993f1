// What the lower floors announce reaches the front end through the game floor's wiring, with
// the order of effects kept: a skill pick shows its name and then its first-use step, and the
// ads and a map start open the display's native panel.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/input/input_system.hpp"
#include "engine/render/camera.hpp"
#include "engine/storage/player_prefs.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_system.hpp"
#include "frame/event_data.hpp"
#include "frame/event_dispatcher.hpp"
#include "frame/event_names.hpp"
#include "frame/in_game_display.hpp"
#include "frame/main_game.hpp"
#include "frontend/setting_main.hpp"
#include "frontend/tutorial.hpp"
#include "frontend/ui_main.hpp"
#include "frontend/ui_menu.hpp"
#include "game/game_scene.hpp"
#include "services/ad_manager.hpp"
#include "services/ad_network_client.hpp"
#include "services/ad_sim_network.hpp"
#include "skills/skills_toggle.hpp"
#include "world/main_map.hpp"

using namespace eng;
using Bus = EventDispatcher<EventData>;

namespace {

struct FloorWiring : ::testing::Test {
    std::unique_ptr<Scene> scene;

    void SetUp() override {
        PlayerPrefs::OpenInMemory();
        Input::Reset();
        Time::Reset();
        Log::Clear();
        Camera::SetScreenSize(1280, 720);
        AdSimNetwork::settings().mode = AdSimNetwork::Mode::Instant;
        MainMap::createBlocksHook = [](int) {};
        MainGame::currenMap = 0;
        UIMenu::selectTitanv2InFirstTime = false;
        SettingMain::cameraSize = 45;
    }
    void TearDown() override {
        if (scene) {
            scene->Clear();
            Scene::SetCurrent(nullptr);
            scene.reset();
        }
        MainMap::createBlocksHook = nullptr;
    }
    void StartRun() {
        scene = std::make_unique<Scene>();
        Scene::SetCurrent(scene.get());
        scene->AddSystem<InputSystem>();
        UISystem::Ensure(*scene);
        GameScene::Build(-1);
        Frame();
        Seconds(2.5f);  // menu up, loading screen and the start-up cover gone
    }
    void Frame() { scene->Tick(1.0f / 60.0f); }
    void Seconds(float s) {
        for (int n = static_cast<int>(s * 60.0f + 0.5f); n > 0; --n) Frame();
    }
};

// The teleport gate's manager stores the skill's first-use key itself when it wakes, so the
// question must be asked before the pick wakes it; the name is shown with the manager awake
// and before the step begins; a second pick starts no step.
TEST_F(FloorWiring, APickShowsItsNameWithItsManagerAwakeAndThenItsFirstUseStep) {
    PlayerPrefs::SetInt("GBU57Tutorial", 1);  // past the first-play step
    StartRun();
    UIMenu::instance()->PlayMap(0);
    Seconds(0.1f);
    Tutorial* tutorial = Tutorial::instance();
    ASSERT_NE(tutorial, nullptr);
    ASSERT_EQ(InGameDisplay::Root(), UIMain::instance()->transform());

    std::vector<std::string> atName;
    const Bus::ListenerId id = Bus::AddListener(EventNames::SHOW_SKILL_NAME, [&](const EventData& e) {
        atName.push_back(e.E_String + " shown:" + UIMain::instance()->skillNameTmp->text() +
                         " woken:" + (PlayerPrefs::HasKey("TeleportActiveFirstTime") ? "yes" : "no") +
                         " step:" + tutorial->currentStep());
    });
    SkillsToggle::instance()->ActiveSkill(SkillID::TeleportGate);
    EXPECT_EQ(atName, (std::vector<std::string>{"TeleportGate shown:TeleportGate woken:yes step:"}));
    EXPECT_EQ(tutorial->currentStep(), "TeleportGate");

    tutorial->DisableTutorial();
    SkillsToggle::instance()->ActiveSkill(SkillID::none);
    SkillsToggle::instance()->ActiveSkill(SkillID::TeleportGate);
    EXPECT_EQ(atName.size(), 2u);
    EXPECT_EQ(tutorial->currentStep(), "") << "the second pick is not a first";
    Bus::RemoveListener(EventNames::SHOW_SKILL_NAME, id);
}

// The ad manager's native ad and every map start open the display's native panel, which puts
// the banner away; with the ads switched off the manager opens nothing.
TEST_F(FloorWiring, TheAdsAndAMapStartOpenTheNativePanelAndItPutsTheBannerAway) {
    PlayerPrefs::SetString("remote_config_last", R"({"in_game_ads_enabled": true, "use_native_open": true, "show_default_native": true})");
    StartRun();
    UIMain* ui = UIMain::instance();
    AdManager* ads = AdManager::Instance();
    AdNetworkClient* client = ads->networkClient;
    ASSERT_NE(client, nullptr);
    ads->ShowBanner();
    Frame();
    ASSERT_TRUE(client->bannerAds.visible());

    ads->ShowNative();
    Seconds(0.5f);
    EXPECT_TRUE(ui->nativeOpenPanel->activeSelf());
    EXPECT_EQ(ui->nativeShown, 1);
    EXPECT_FALSE(client->bannerAds.visible());
    ui->HideNativeOpen();

    ads->ShouldShowAds = false;
    ads->ShowNative();
    Seconds(0.5f);
    EXPECT_FALSE(ui->nativeOpenPanel->activeSelf());
    EXPECT_EQ(ui->nativeShown, 1);

    MainGame::instance()->LoadMap(0);
    Seconds(0.5f);
    EXPECT_TRUE(ui->nativeOpenPanel->activeSelf());
    EXPECT_EQ(ui->nativeShown, 2);
}

}  // namespace
