#pragma once
// The silent mixer for headless runs and tests: it only hands out voice numbers and counts
// what is sounding, so playback state depends on game time alone.
#include <unordered_map>

#include "engine/audio/audio_backend.hpp"

namespace eng {

class NullAudioBackend final : public AudioBackend {
public:
    const char* name() const override { return "null"; }
    uint32_t Start(const AudioClipPtr& clip, float volume, float pitch, bool loop) override;
    void Stop(uint32_t voice) override { voices_.erase(voice); }
    void SetVolume(uint32_t voice, float volume) override;
    void Pause(uint32_t voice) override { (void)voice; }
    void Resume(uint32_t voice) override { (void)voice; }

    // Voices started and not yet stopped, with the volume last set on each.
    const std::unordered_map<uint32_t, float>& voices() const { return voices_; }

private:
    uint32_t next_ = 1;
    std::unordered_map<uint32_t, float> voices_;
};

}  // namespace eng
