// The whole game scene built in-process: start-up order, map loading and framing, the double
// load, reset and home, and the stored settings across runs.
#include <gtest/gtest.h>

#include "engine/ui/button.hpp"

#include <map>
#include <string>
#include <vector>

#include "creatures/spawn_brainrot_creatures.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/resources/resources.hpp"
#include "engine/storage/player_prefs.hpp"
#include "engine/audio/audio_system.hpp"
#include "frame/audio.hpp"
#include "frame/audio_clip_info.hpp"
#include "frame/game_config2.hpp"
#include "frame/sounds/game_sounds.hpp"
#include "frame/camera_shake.hpp"
#include "frame/camera_touch_event.hpp"
#include "frame/main_game.hpp"
#include "frame/pool_mgr.hpp"
#include "frame/tag_and_layer.hpp"
#include "frontend/setting_main.hpp"
#include "frontend/transfer_scene_main.hpp"
#include "frontend/ui_main.hpp"
#include "frontend/ui_menu.hpp"
#include "game/game_scene.hpp"
#include "world/main_map.hpp"

using namespace eng;

namespace {

// Three tagged blocks per map, taken from the pool like the world's loader will.
const Prefab kBlock{"Test/Block", "Block", [](GameObject& g) { g.setTag(std::string(TagAndLayer::nodeTag)); }};

struct GameFixture : ::testing::Test {
    std::unique_ptr<Scene> scene;
    std::vector<int> blockLoads;

    void SetUp() override {
        PlayerPrefs::OpenInMemory();
        Input::Reset();
        Camera::SetScreenSize(1280, 720);
        MainMap::createBlocksHook = [this](int mapIndex) {
            blockLoads.push_back(mapIndex);
            for (int i = 0; i < 3; ++i) PoolMgr::instance()->zzSpawnBlock(&kBlock, {-60.0f + i * 60, i * 10.0f}, Quat::identity());
        };
        StartRun();
    }
    void TearDown() override {
        EndRun();
        MainMap::createBlocksHook = nullptr;
    }

    // One program run: static state as a fresh process would have it, the same store.
    void StartRun(int mapNumber = -1) {
        Time::Reset();
        Log::Clear();
        MainGame::currenMap = 0;
        UIMenu::selectTitanv2InFirstTime = false;
        SettingMain::cameraSize = 45;
        MainMap::leftBorderPos = MainMap::rightBorderPos = MainMap::topBorderPos = {};
        scene = std::make_unique<Scene>();
        Scene::SetCurrent(scene.get());
        GameScene::Build(mapNumber);
        Frame();
    }
    void EndRun() {
        scene->Clear();
        Scene::SetCurrent(nullptr);
        scene.reset();
    }
    void Frame() { scene->Tick(1.0f / 60.0f); }
    void Seconds(float s) {
        for (int n = static_cast<int>(s * 60.0f + 0.5f); n > 0; --n) Frame();
    }
    // Map starts, reset, home and the map change run under the screen transition: its cover
    // is up, and the orders have run, after the fade in (two frames).
    void Covered() { Seconds(TransferSceneMain::kFadeInSeconds + 1.0f / 60.0f); }
    int ActiveBlocks() const {
        int n = 0;
        for (Transform* t : PoolMgr::instance()->buildingBlockHolder->children())
            if (t->gameObject()->activeSelf()) ++n;
        return n;
    }
    CameraTouchEvent* Cam() const { return CameraTouchEvent::instance(); }
};

TEST_F(GameFixture, FirstRunWritesDefaultsAndStartUpBlocksTheCamera) {
    EXPECT_EQ(PlayerPrefs::GetInt("SetFirstTimePlayGame"), 1);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("sound_volume"), 60);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("camera_zoom"), 100);
    EXPECT_FLOAT_EQ(SettingMain::cameraSize, 45);
    EXPECT_FLOAT_EQ(Audio::SoundVolumeValue, 60);
    ASSERT_NE(Audio::instance(), nullptr);
    EXPECT_TRUE(Audio::instance()->initialized());
    EXPECT_TRUE(Cam()->blockCameraMove);
    EXPECT_EQ(Time::targetFrameRate(), 60);
    // The menu is up and its five map buttons are wired with their locks hidden.
    ASSERT_NE(UIMenu::instance(), nullptr);
    EXPECT_TRUE(UIMenu::instance()->gameObject()->activeSelf());
    for (int i = 1; i <= 5; ++i) {
        GameObject* b = UIMenu::instance()->gameObject()->FindChild("StartMap" + std::to_string(i), true);
        ASSERT_NE(b, nullptr);
        EXPECT_FALSE(b->FindChild("lock", true)->activeSelf());
    }
    for (const char* name : {"attackCircle", "DirectionArrow", "C4SkillButton", "TriggerC4Button",
                             "warringShowInterPopup", "InGamePanel"})
        EXPECT_NE(UIMain::instance()->gameObject()->FindChild(name, true), nullptr) << name;
}

TEST_F(GameFixture, ASecondRunKeepsWhatThePlayerSaved) {
    SettingMain* settings = SettingMain::instance();
    settings->CameraZoomSlider->setValue(0.5f);
    settings->SoundVolumeSlider->setValue(0.3f);  // applies to later sounds at once
    EXPECT_FLOAT_EQ(Audio::SoundVolumeValue, 30);
    settings->OnButtonCloseSetting();
    EXPECT_FLOAT_EQ(SettingMain::cameraSize, 32.5f);
    EXPECT_FLOAT_EQ(CameraShake::mainCam()->orthographicSize, 32.5f);
    EXPECT_FLOAT_EQ(Cam()->cameraSize, 32.5f);
    EndRun();

    Audio::SoundVolumeValue = 60;  // a new process starts from the default
    StartRun();
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("camera_zoom"), 50);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("sound_volume"), 30);
    EXPECT_FLOAT_EQ(SettingMain::cameraSize, 32.5f);
    // The sound table was built after the settings were read: ClickButton's 3.0 × 0.3.
    AudioClipInfo* click = Audio::instance()->Info(audioEnum::ClickButton);
    ASSERT_NE(click, nullptr);
    ASSERT_FALSE(click->audioSource.empty());
    EXPECT_NEAR(click->audioSource.front()->volume(), 0.9f, 1e-4f);
}

TEST_F(GameFixture, StoredSettingsOutOfRangeAreClamped) {
    struct Case {
        float zoom, volume, size, wantVolume;
    };
    const Case cases[] = {{150, 150, 45, 100}, {-10, -10, 20, 0}, {50, 50, 32.5f, 50}};
    for (const Case& c : cases) {
        EndRun();
        PlayerPrefs::SetFloat("camera_zoom", c.zoom);
        PlayerPrefs::SetFloat("sound_volume", c.volume);
        StartRun();
        EXPECT_FLOAT_EQ(SettingMain::cameraSize, c.size) << c.zoom;
        EXPECT_FLOAT_EQ(Audio::SoundVolumeValue, c.wantVolume) << c.volume;
    }
}

TEST_F(GameFixture, LoadMapCreatesBlocksThenFramesAndFreesTheCamera) {
    UIMenu::instance()->PlayMap(1);
    Covered();
    EXPECT_EQ(MainGame::currenMap, 1);
    EXPECT_FALSE(UIMenu::instance()->gameObject()->activeSelf());
    EXPECT_FALSE(MainMap::instance()->leftBorder->gameObject()->activeSelf());

    Seconds(0.7f);
    EXPECT_TRUE(blockLoads.empty());
    Seconds(0.1f);  // 0.8 s
    EXPECT_EQ(blockLoads, std::vector<int>{1});
    EXPECT_EQ(ActiveBlocks(), 3);
    EXPECT_TRUE(Cam()->blockCameraMove);  // still framing

    Seconds(0.1f);  // 0.9 s
    EXPECT_FALSE(Cam()->blockCameraMove);
    EXPECT_TRUE(MainMap::instance()->leftBorder->gameObject()->activeSelf());
    // Borders round the blocks (x -60..60, top y 20) and the camera at the left edge.
    const float w = CameraShake::cameraHalfWidth();
    EXPECT_NEAR(MainMap::leftBorderPos.x, -60 - w / 5, 1e-3f);
    EXPECT_NEAR(MainMap::rightBorderPos.x, 60 + w / 4, 1e-3f);
    EXPECT_NEAR(CameraShake::instance()->transform()->position().x, MainMap::leftBorderPos.x + w, 0.05f);
}

TEST_F(GameFixture, ALoadWithinTheFramingWaitReplacesTheEarlierOne) {
    MainGame::instance()->LoadMap(0);
    Seconds(0.5f);
    MainGame::instance()->LoadMap(3);
    Seconds(0.4f);  // 0.9 s after the first call: its framing would have run by now
    EXPECT_TRUE(Cam()->blockCameraMove);
    EXPECT_TRUE(blockLoads.empty());
    Seconds(0.5f);
    EXPECT_EQ(blockLoads, std::vector<int>{3});
    EXPECT_FALSE(Cam()->blockCameraMove);
    Seconds(2.0f);
    EXPECT_EQ(blockLoads, std::vector<int>{3});
    EXPECT_EQ(ActiveBlocks(), 3);
    EXPECT_EQ(MainGame::currenMap, 3);
}

TEST_F(GameFixture, ResetReloadsTheSameMapAndKeepsTheCameraFree) {
    UIMenu::instance()->PlayMap(2);
    Covered();
    Seconds(1.0f);
    ASSERT_FALSE(Cam()->blockCameraMove);

    UIMain::instance()->OnButtonResetMap();
    UIMain::instance()->OnButtonResetMap();  // a double tap still gives one map
    Covered();
    EXPECT_EQ(MainGame::currenMap, 2);
    EXPECT_EQ(ActiveBlocks(), 0);  // the old blocks went back at once
    EXPECT_FALSE(Cam()->blockCameraMove);
    Seconds(1.0f);
    EXPECT_EQ(blockLoads, (std::vector<int>{2, 2}));
    EXPECT_EQ(ActiveBlocks(), 3);
}

TEST_F(GameFixture, TheMapPanelChangesMapsAndTheHideButtonTogglesTheControls) {
    UIMenu::instance()->PlayMap(0);
    Covered();
    Seconds(1.0f);
    UIMain* ui = UIMain::instance();
    ui->OnButtonOpenChangerMap();
    ASSERT_TRUE(ui->ChangerMapPanel->activeSelf());
    for (int i = 1; i <= 5; ++i)
        EXPECT_FALSE(ui->ChangerMapPanel->FindChild("InGameMap" + std::to_string(i), true)->FindChild("lock", true)->activeSelf());
    ui->ChangerMapPanel->FindChild("InGameMap3", true)->GetComponent<Button>()->onClick.Invoke();
    Covered();
    EXPECT_EQ(MainGame::currenMap, 2);
    EXPECT_FALSE(ui->ChangerMapPanel->activeSelf());
    Seconds(1.0f);
    EXPECT_EQ(blockLoads.back(), 2);

    ASSERT_EQ(ui->hideUIsByButton.size(), 6u);  // the palette has no separate "UIForSkills" object
    ui->OnButtonHideUI();
    for (auto& g : ui->hideUIsByButton) EXPECT_FALSE(g->activeSelf()) << g->name();
    EXPECT_TRUE(ui->HideUIButton->FindChild("Off", true)->activeSelf());
    ui->OnButtonHideUI();
    for (auto& g : ui->hideUIsByButton) EXPECT_TRUE(g->activeSelf()) << g->name();
    EXPECT_TRUE(ui->HideUIButton->FindChild("On", true)->activeSelf());
}

// The old map's sounds stop before the choice's click, not after it; lock indexes past the
// five-entry table read as open instead of reading out of range.
TEST_F(GameFixture, ChoosingAMapKeepsItsClickAndIndexesPastTheLockTableAreOpen) {
    if (!AudioSystem::Current()) scene->AddSystem<AudioSystem>();
    UIMenu::instance()->PlayMap(0);
    Covered();
    Seconds(1.0f);
    Audio* audio = Audio::instance();
    ASSERT_NE(audio, nullptr);
    UIMain::instance()->OnButtonSelectMap(3);
    EXPECT_TRUE(audio->Info(audioEnum::ClickButton)->AtLeastASoundPlay());
    Covered();
    EXPECT_EQ(MainGame::currenMap, 3);

    for (int index : {-1, 5, 7, 99}) {
        EXPECT_FALSE(MainMap::IsLockMap(index)) << index;
        MainMap::UnlockMap(index);  // nothing to open, nothing written
    }
    EXPECT_EQ(GameConfig2::lockMap.size(), 5u);
}

TEST_F(GameFixture, HomeClearsTheMapShowsTheMenuAndStopsTheSpawner) {
    UIMenu::instance()->PlayMap(0);
    Covered();
    int cleared = 0;
    MainMap::instance()->onClearMapAction.AddListener([&] { ++cleared; });
    Seconds(0.8f);  // blocks stand, the spawner has started
    ASSERT_EQ(ActiveBlocks(), 3);
    UIMain::instance()->OnButtonHome();
    Covered();
    EXPECT_TRUE(UIMenu::instance()->gameObject()->activeSelf());
    EXPECT_EQ(ActiveBlocks(), 0);
    EXPECT_EQ(cleared, 1);
    Seconds(3.0f);
    EXPECT_EQ(SpawnBrainrotCreatures::instance()->spawnAttempts(), 0);  // its waits were cut
    EXPECT_EQ(MainGame::currenMap, 0);
}

TEST_F(GameFixture, HomeWhileAMapIsStillLoadingBuildsNothingBehindTheMenu) {
    UIMenu::instance()->PlayMap(0);
    Covered();
    Seconds(0.3f);  // terrain placed, blocks not yet
    UIMain::instance()->OnButtonHome();
    Seconds(1.5f);
    EXPECT_TRUE(blockLoads.empty());
    EXPECT_EQ(ActiveBlocks(), 0);
    EXPECT_FALSE(MainGame::instance()->isFraming());  // nor frames the camera behind it
    EXPECT_TRUE(Cam()->blockCameraMove);
}

// A run that starts its sounds ahead (as the game does before its window opens) plays the
// very clips made ahead: building the scene does not register them again and drop them, and
// each is sample for sample the clip made alone.
struct SoundsAheadFixture : GameFixture {
    std::map<std::string, AudioClipPtr> ahead;
    void SetUp() override {
        GameScene::PrepareAhead();
        for (const std::string& p : GameSoundPaths()) ahead[p] = Resources::LoadClip(p);
        GameFixture::SetUp();
    }
};

TEST_F(SoundsAheadFixture, TheSceneKeepsTheSoundsMadeAhead) {
    ASSERT_EQ(ahead.size(), GameSoundPaths().size());
    for (size_t i = 0; i < kSoundCount; ++i) {
        const AudioClipInfo* info = Audio::instance()->Info(static_cast<audioEnum>(i));
        ASSERT_NE(info, nullptr);
        ASSERT_NE(ahead[std::string(kSoundRows[i].clipPath)], nullptr) << kSoundRows[i].clipPath;
        EXPECT_EQ(info->audioClip, ahead[std::string(kSoundRows[i].clipPath)]) << kSoundRows[i].clipPath;
    }
    for (const char* p : {"AudioClip/AtomBombExplode", "AudioClip/ClickButton"}) {
        if (!ahead.count(p)) continue;
        AudioClipPtr alone = MakeGameSound(p);
        ASSERT_TRUE(alone && ahead[p]);
        EXPECT_EQ(alone->data(), ahead[p]->data()) << p;
    }
}

TEST_F(GameFixture, CommandLineMapStartsAfterStartUp) {
    EndRun();
    StartRun(2);
    EXPECT_EQ(MainGame::currenMap, 1);
    EXPECT_FALSE(UIMenu::instance()->gameObject()->activeSelf());
    EXPECT_TRUE(UIMain::instance()->InGamePanel->activeInHierarchy());
    Seconds(1.0f);
    EXPECT_EQ(blockLoads, std::vector<int>{1});
    EXPECT_FALSE(Cam()->blockCameraMove);

    EndRun();
    StartRun(9);  // no such built-in map: the menu stays
    EXPECT_TRUE(UIMenu::instance()->gameObject()->activeSelf());
    EXPECT_TRUE(Log::Contains("There is no built-in map 9"));
}

TEST_F(GameFixture, SkillNameFadesInHoldsAndFadesOut) {
    UIMain* ui = UIMain::instance();
    ui->ShowSkillName("GBU_57Bomb");
    Text* label = ui->skillNameTmp.get();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "GBU_57Bomb");
    EXPECT_TRUE(label->gameObject()->activeSelf());
    Seconds(0.6f);
    EXPECT_NEAR(label->alpha(), 1, 1e-3f);
    ui->ShowSkillName("AtomBomb");  // a new name restarts from transparent
    Frame();
    EXPECT_LT(label->alpha(), 0.5f);
    Seconds(3.0f);
    EXPECT_FALSE(label->gameObject()->activeSelf());
}

}  // namespace
