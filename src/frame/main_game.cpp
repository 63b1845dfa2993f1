#include "frame/main_game.hpp"

#include "engine/core/time.hpp"
#include "frame/audio.hpp"
#include "frame/camera_shake.hpp"
#include "frame/camera_touch_event.hpp"
#include "frame/save_player_prefs.hpp"
#include "frontend/setting_main.hpp"
#include "frontend/ui_main.hpp"
#include "frontend/ui_menu.hpp"
#include "services/ad_manager.hpp"
#include "skills/tags_skill.hpp"
#include "world/dig_in_ground.hpp"
#include "world/main_map.hpp"

using namespace eng;

void MainGame::Awake() {
    Singleton<MainGame>::Awake();
    InitStaticData();
    if (AdManager::Exists())
        if (AdManager* ads = AdManager::Instance()) ads->ShowBanner();
}

void MainGame::Start() {
    Singleton<MainGame>::Start();
    InitGame();
}

void MainGame::OnApplicationQuit() { isQuitting_ = true; }

void MainGame::InitStaticData() {
    if (initStaticData) return;
    initStaticData = true;
    Time::setTargetFrameRate(kTargetFrameRate);
}

void MainGame::InitGame() {
    // Each step reads what the one before it wrote: the settings need the first-run
    // defaults, the sound table needs the volume the settings loaded.
    SavePlayerPrefs::EvenFirstTimePlayGame();
    if (UIMenu* menu = UIMenu::instance()) menu->InitMenu();
    if (SettingMain* settings = SettingMain::instance()) settings->InitSettingPanel();
    if (Audio* audio = Audio::instance()) audio->InitAudioClip();
    if (CameraTouchEvent* cam = CameraTouchEvent::instance()) cam->blockCameraMove = true;
}

void MainGame::LoadMap(int mapIndex) {
    // A load still in flight (a double tap on reset) would otherwise create its blocks next to
    // this one's and frame the camera twice.
    if (framingRoutine_.running()) StopRoutine(framingRoutine_);
    framingRoutine_.Clear();

    currenMap = mapIndex;
    onLoadMapAction.Invoke();
    if (TagsSkill* tags = TagsSkill::instance()) tags->CloseSelectingSkill();
    if (DigInGround* ground = DigInGround::instance()) ground->RefreshGround();
    MainMap* map = MainMap::instance();
    if (map) {
        map->DisableMapBorder();
        map->StartLoadMapAuto(mapIndex);
    }
    framingRoutine_ = StartRoutine(FrameCameraAfterLoad());
    if (UIMain* ui = UIMain::instance()) ui->ShowNativeOpen();
}

void MainGame::StopFraming() {
    if (framingRoutine_.running()) StopRoutine(framingRoutine_);
    framingRoutine_.Clear();
}

void MainGame::LoadMapEditor() {
    currenMap = -1;
    onLoadMapAction.Invoke();
    if (DigInGround* ground = DigInGround::instance()) ground->RefreshGround();
}

Routine MainGame::FrameCameraAfterLoad() {
    co_await Wait(MainMap::delayLoadMap + kFramingAfterBlocks);
    if (CameraShake* rig = CameraShake::instance()) {
        rig->SaveOriginalCameraPos();
        rig->ResetCamera();
    }
    if (MainMap* map = MainMap::instance()) {
        map->SetMapBorderPosition();
        map->ActiveMapBorder();
    }
    if (CameraTouchEvent* cam = CameraTouchEvent::instance()) {
        cam->SetLimitCamera();
        cam->blockCameraMove = false;
        cam->SetCameraToLeftEdge();
    }
}
