#pragma once
// The sound player: every game sound goes through PlaySound with an id of the sound table.
// Kept across scene loads; a second copy destroys itself.
#include <array>

#include "frame/audio_clip_info.hpp"
#include "frame/audio_enum.hpp"
#include "frame/save_player_prefs.hpp"
#include "frame/singleton.hpp"

class Audio : public Singleton<Audio> {
public:
    // The player's volume setting (0..100). The settings panel sets it at start-up, before
    // InitAudioClip, and through OnSaveSettingAudio whenever the player saves.
    static inline float SoundVolumeValue = SavePlayerPrefs::kDefaultSoundVolume;

    void Awake() override;

    // Builds the table: every row loads its clip and gets its first source. Calling it again
    // replaces the old sources instead of leaving them behind.
    void InitAudioClip();
    void CheckSoundListEnumNotInit() const;
    void PlaySound(audioEnum id, float delay = 0);
    void StopSound(audioEnum id);
    void StopAllSounds();
    void PlayButtonAudio();
    void PlayFireSpearSound();
    void StopFireSpearSound();
    // Applies a saved volume setting to every source.
    void OnSaveSettingAudio(float soundVolumeValue);

    bool initialized() const { return tableBuilt_; }
    AudioClipInfo* Info(audioEnum id);

private:
    // Button clicks keep sounding while the game is frozen (the building mode runs at time
    // scale 0), so their cooldown runs on the unscaled clock.
    static float ClockFor(audioEnum id);

    std::array<AudioClipInfo, kSoundCount> soundList{};
    bool tableBuilt_ = false;
};
