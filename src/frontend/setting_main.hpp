#pragma once
// STAND-IN of the front end's settings panel, complete in behaviour: the camera-zoom and
// sound-volume sliders, stored under "camera_zoom" and "sound_volume", applied to the camera
// rig and the sound player when the panel is closed. The front-end subsystem may restyle it.
#include "engine/core/routine.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/ui_event.hpp"
#include "frame/camera_shake.hpp"
#include "frame/singleton.hpp"

class SettingMain : public Singleton<SettingMain> {
public:
    // The panel stays up this long (real time) after closing so the click is seen.
    static constexpr float kHideDelay = 0.3f;

    // The camera size derived from the zoom setting; 45 until first computed (kept with the
    // camera rig, which reads it).
    static inline float& cameraSize = CameraShake::zoomCameraSize;
    // Run after a save has stored the settings.
    static inline eng::UIEvent<> onSaveSettingAudioAction;

    float CameraZoomValue = 0;
    // The player's volume (0..100); the sound player reads it live.
    static float SoundVolumeValue();
    static void SetSoundVolumeValue(float v);

    void InitSettingPanel();
    void OnButtonCloseSetting();
    void CaculatorCameraSize();
    void SoundVolumeChanger();
    void CameraValueChanger() {}

    eng::Handle<eng::GameObject> SettingPanel;
    eng::Handle<eng::Slider> CameraZoomSlider;
    eng::Handle<eng::Slider> SoundVolumeSlider;

private:
    eng::Routine SaveRoutine();
    void PlayClick();
    bool wired_ = false;
};
