#include "frame/main_game.hpp"

#include "engine/core/time.hpp"
#include "frame/audio.hpp"
#include "frame/camera_shake.hpp"
#include "frame/camera_touch_event.hpp"
#include "frame/current_map.hpp"
#include "frame/event_data.hpp"
#include "frame/event_dispatcher.hpp"
#include "frame/event_names.hpp"
#include "frame/save_player_prefs.hpp"

using namespace eng;

void MainGame::Awake() {
    Singleton<MainGame>::Awake();
    InitStaticData();
    if (steps.showBanner) steps.showBanner();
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
    if (steps.initMenu) steps.initMenu();
    if (steps.initSettings) steps.initSettings();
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
    EventDispatcher<EventData>::DispatchEvent(EventNames::CLOSE_SELECTING_SKILL, EventData());
    if (steps.refreshGround) steps.refreshGround();
    if (steps.startMapLoad) steps.startMapLoad(mapIndex);
    framingRoutine_ = StartRoutine(FrameCameraAfterLoad());
    EventDispatcher<EventData>::DispatchEvent(EventNames::SHOW_NATIVE_OPEN, EventData());
}

void MainGame::StopFraming() {
    if (framingRoutine_.running()) StopRoutine(framingRoutine_);
    framingRoutine_.Clear();
}

void MainGame::LoadMapEditor() {
    currenMap = -1;
    onLoadMapAction.Invoke();
    if (steps.refreshGround) steps.refreshGround();
}

Routine MainGame::FrameCameraAfterLoad() {
    co_await Wait(CurrentMap::delayLoadMap + kFramingAfterBlocks);
    if (CameraShake* rig = CameraShake::instance()) {
        rig->SaveOriginalCameraPos();
        rig->ResetCamera();
    }
    if (steps.showMapBorder) steps.showMapBorder();
    if (CameraTouchEvent* cam = CameraTouchEvent::instance()) {
        cam->SetLimitCamera();
        cam->blockCameraMove = false;
        cam->SetCameraToLeftEdge();
    }
}
