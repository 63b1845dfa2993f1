/*
 * Connects the settings panel's two sliders to the stored preferences, the sound player and the
 * camera. InitSettingPanel finds the controls, wires them and loads the stored values. While the
 * panel is open, moving the volume slider changes the volume at once, whereas zoom waits for the
 * panel to be closed. Closing starts SaveRoutine, which stores both values and then applies them.
 */
#include "frontend/setting_main.hpp"

#include "engine/core/log.hpp"
#include "engine/core/math.hpp"
#include "engine/storage/player_prefs.hpp"
#include "engine/ui/button.hpp"
#include "frame/audio.hpp"
#include "frame/camera_shake.hpp"
#include "frame/camera_touch_event.hpp"
#include "frame/save_player_prefs.hpp"
#include "frame/tolve_function.hpp"

using namespace eng;

// The volume lives in Audio's static value, so it can be read and set while no Audio instance
// exists.
float SettingMain::SoundVolumeValue() { return Audio::SoundVolumeValue; }
void SettingMain::SetSoundVolumeValue(float v) { Audio::SoundVolumeValue = v; }

namespace {
// Only a missing child is logged here; a child that lacks the wanted component is not reported, so
// callers test the result before using it.
template <class T>
T* Find(Transform* root, const char* name) {
    Transform* t = TolveFunction::FindFirstChildWithName(root, name);
    if (!t) {
        Log::Error(std::string("SettingMain: the settings panel has no \"") + name + "\"");
        return nullptr;
    }
    // A GameObject is not a component, so it is returned directly; the branch not taken is never
    // instantiated for that type.
    if constexpr (std::is_same_v<T, GameObject>) return t->gameObject();
    else return t->gameObject()->GetComponent<T>();
}

// A stored key that is missing (a half-written store) reads as the first-run default rather
// than 0, which would mute the game or zoom fully in.
float StoredOr(std::string_view key, float def) {
    return PlayerPrefs::HasKey(key) ? PlayerPrefs::GetFloat(key, def) : def;
}
}  // namespace

void SettingMain::PlayClick() {
    if (Audio* a = Audio::instance()) a->PlayButtonAudio();
}

void SettingMain::InitSettingPanel() {
    SettingPanel = Find<GameObject>(transform(), "SettingPanel");
    CameraZoomSlider = Find<Slider>(transform(), "CameraZoomSlider");
    SoundVolumeSlider = Find<Slider>(transform(), "SoundVolumeSlider");
    Button* open = Find<Button>(transform(), "SettingButton");
    Button* close = Find<Button>(transform(), "CloseSettingButton");
    // A repeated call looks up the controls and reloads the values again but must not add the
    // listeners twice, or one click would play its sound and save twice.
    if (!wired_) {
        wired_ = true;
        if (open)
            open->onClick.AddListener(this, [this] {
                if (SettingPanel) SettingPanel->SetActive(true);
                PlayClick();
            });
        if (close) close->onClick.AddListener(this, [this] { OnButtonCloseSetting(); });
        if (SoundVolumeSlider)
            SoundVolumeSlider->onValueChanged.AddListener(this, [](float v) { SetSoundVolumeValue(v * 100.0f); });
    }

    CameraZoomValue = StoredOr(SavePlayerPrefs::camera_zoom, SavePlayerPrefs::kDefaultCameraZoom);
    if (CameraZoomSlider) CameraZoomSlider->SetValueWithoutNotify(CameraZoomValue / 100.0f);
    // A stored volume outside 0..100 (an edited or damaged store) would play louder than full
    // or invert the waves: kept in range as the zoom is.
    const float volume = StoredOr(SavePlayerPrefs::sound_volume, SavePlayerPrefs::kDefaultSoundVolume);
    SetSoundVolumeValue(Mathf::IsFinite(volume) ? Mathf::Clamp(volume, 0.0f, 100.0f) : SavePlayerPrefs::kDefaultSoundVolume);
    // Set without notifying, because the slider's listener would only write the same volume back.
    if (SoundVolumeSlider) SoundVolumeSlider->SetValueWithoutNotify(SoundVolumeValue() / 100.0f);
    CaculatorCameraSize();
}

// Works from the stored zoom, not the slider, so a new zoom must be stored before this is called.
// Zoom 0 gives MIN_CAMERA_SIZE, 100 gives MAX_CAMERA_SIZE and 25 lies a quarter of the way
// between; a value that is not finite falls back to the default. Writing cameraSize also writes
// CameraShake::zoomCameraSize, since it is a reference to it.
void SettingMain::CaculatorCameraSize() {
    float zoom = StoredOr(SavePlayerPrefs::camera_zoom, SavePlayerPrefs::kDefaultCameraZoom);
    zoom = Mathf::IsFinite(zoom) ? Mathf::Clamp(zoom, 0.0f, 100.0f) : SavePlayerPrefs::kDefaultCameraZoom;
    CameraZoomValue = zoom;
    const float t = Mathf::Clamp01(zoom / 100.0f);
    cameraSize = CameraTouchEvent::MIN_CAMERA_SIZE + (CameraTouchEvent::MAX_CAMERA_SIZE - CameraTouchEvent::MIN_CAMERA_SIZE) * t;
}

// The slider works in fractions and the volume in percent: 0.35 becomes 35.
void SettingMain::SoundVolumeChanger() {
    if (SoundVolumeSlider) SetSoundVolumeValue(SoundVolumeSlider->value() * 100.0f);
}

void SettingMain::OnButtonCloseSetting() {
    if (SettingPanel) SettingPanel->SetActive(false);
    PlayClick();
    StartRoutine(SaveRoutine());
}

Routine SettingMain::SaveRoutine() {
    // Without a slider the last known zoom is stored again.
    if (CameraZoomSlider) CameraZoomValue = CameraZoomSlider->value() * 100.0f;
    PlayerPrefs::SetFloat(SavePlayerPrefs::camera_zoom, CameraZoomValue);
    PlayerPrefs::SetFloat(SavePlayerPrefs::sound_volume, SoundVolumeValue());
    PlayerPrefs::Save();
    onSaveSettingAudioAction.Invoke();
    if (Audio* a = Audio::instance()) a->OnSaveSettingAudio(SoundVolumeValue());
    // Comes after the SetFloat calls because it reads the zoom back from the store; earlier, it
    // would apply the previous setting.
    CaculatorCameraSize();
    CameraShake::SetCameraOthographicSize(cameraSize);
    if (CameraTouchEvent* cam = CameraTouchEvent::instance()) cam->cameraSize = cameraSize;
    co_await WaitRealtime(kHideDelay);
    if (SettingPanel) SettingPanel->SetActive(false);
}
