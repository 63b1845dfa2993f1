#pragma once
// A sound emitter on an object. Playback time, delays and ends are kept here on the engine's
// clock (unscaled: audio keeps its pace when the game is frozen, as the mixer does), so
// isPlaying reads the same with the real mixer and the silent one.
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/game_object.hpp"

namespace eng {

class AudioSystem;

class AudioSource : public Cloneable<AudioSource> {
public:
    static constexpr float kMinPitch = 0.05f;
    static constexpr float kMaxPitch = 3.0f;

    AudioSource() = default;
    // A copy takes the settings, not the playback.
    AudioSource(const AudioSource& o);
    ~AudioSource() override;

    AudioClipPtr clip;
    float pitch = 1;          // playback speed, clamped to [kMinPitch, kMaxPitch] when sounding
    bool loop = false;
    bool playOnAwake = true;  // plays `clip` each time the source becomes enabled
    bool mute = false;

    float volume() const { return volume_; }
    void setVolume(float v);  // clamped to 0..1

    // Starts `clip` from the beginning (restarting it if it plays).
    void Play();
    // Starts `clip` after `seconds`; isPlaying is already true while waiting.
    void PlayDelayed(float seconds);
    // Plays another clip on top, not touching `clip` or its playback.
    void PlayOneShot(AudioClipPtr oneShot, float volumeScale = 1);
    // Stops `clip` and every one-shot, and cancels a pending delayed start.
    void Stop();
    void Pause();
    void UnPause();

    bool isPlaying() const;
    // Seconds into `clip`; 0 when stopped or still waiting.
    float time() const { return state_ == State::Playing || paused_ ? static_cast<float>(pos_) : 0.0f; }

    void OnEnable() override;
    void OnDisable() override;

    // Driven by the AudioSystem once a frame.
    void Advance(float dt);
    void Detach();

private:
    enum class State { Stopped, Delayed, Playing };
    struct OneShot {
        AudioClipPtr clip;
        float scale = 1;
        double pos = 0;
        uint32_t voice = 0;
        bool fresh = true;
    };
    float EffectivePitch() const;
    float EffectiveVolume() const { return mute ? 0.0f : volume_; }
    void StartMain(double startPos);
    void StopMain();
    void StopOneShots();
    void SyncVolume();

    float volume_ = 1;
    AudioSystem* system_ = nullptr;
    State state_ = State::Stopped;
    bool paused_ = false;
    bool voiceLoops_ = false;
    bool fresh_ = false;  // began this frame: the first Advance does not count time
    double pos_ = 0;
    double delayLeft_ = 0;
    uint32_t voice_ = 0;
    float sentVolume_ = -1;
    std::vector<OneShot> oneShots_;
};

}  // namespace eng
