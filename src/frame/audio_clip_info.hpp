#pragma once
// One sound id's clip, its sources on the Audio object and its cooldown bookkeeping.
#include <limits>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"

class AudioClipInfo {
public:
    // The first start always passes.
    static constexpr float kNeverPlayed = std::numeric_limits<float>::lowest();

    eng::AudioClipPtr audioClip;
    std::vector<eng::Handle<eng::AudioSource>> audioSource;
    float volume = 1;
    float lastTimePlayClip = kNeverPlayed;
    float countDownTime = 0;
    bool isLoop = false;
    // Accepted starts since the table was built (the headless report lists them).
    int timesPlayed = 0;

    bool CheckCountDownIsDone(float now) const { return now >= lastTimePlayClip + countDownTime; }
    bool AtLeastASoundPlay() const;
    // Starts the clip unless on cooldown or (looping) already sounding; the cooldown counts
    // from the call even when the start is delayed. Returns whether the start was accepted.
    bool PlayAudioSource(float delay, float now, eng::GameObject* owner, float soundVolumeValue);
    void StopAudioSource();
    eng::AudioSource* CreateNewAudioSourceSource(eng::GameObject* owner, float soundVolumeValue);
    // Table volume × setting / 100; the source limits it to 0..1.
    void ApplyVolume(float soundVolumeValue);
    // Stops and removes every source (a rebuilt table must not strand the old ones).
    void DestroySources();
};
