#pragma once
// The real mixer: SDL2_mixer with a fixed set of channels. Each clip is converted once to
// 16-bit PCM at the device rate (and once more per distinct pitch, since the mixer cannot
// change pitch itself) and played from that cache.
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_backend.hpp"

struct Mix_Chunk;

namespace eng {

class SdlMixerBackend final : public AudioBackend {
public:
    static constexpr int kChannels = 64;
    static constexpr int kBufferFrames = 1024;
    // Pitches are rounded to this step so a randomised pitch does not convert a clip per call.
    static constexpr float kPitchStep = 0.01f;

    SdlMixerBackend() = default;
    ~SdlMixerBackend() override;
    // Opens the audio device; false (with the reason in error) when there is none.
    bool Open(std::string& error);

    const char* name() const override { return "sdl_mixer"; }
    uint32_t Start(const AudioClipPtr& clip, float volume, float pitch, bool loop) override;
    void Stop(uint32_t voice) override;
    void SetVolume(uint32_t voice, float volume) override;
    void Pause(uint32_t voice) override;
    void Resume(uint32_t voice) override;

private:
    struct Cached {
        std::weak_ptr<AudioClip> clip;
        std::vector<int16_t> pcm;
        Mix_Chunk* chunk = nullptr;
    };
    Cached* Chunk(const AudioClipPtr& clip, int pitchKey);
    void Convert(const AudioClip& clip, float pitch, std::vector<int16_t>& out) const;
    void PruneCache();
    int ChannelOf(uint32_t voice) const;

    bool open_ = false;
    int rate_ = 44100;
    int deviceChannels_ = 2;
    uint32_t nextVoice_ = 1;
    std::vector<uint32_t> owner_;  // voice on each mixer channel, 0 when free
    std::map<std::pair<const AudioClip*, int>, std::unique_ptr<Cached>> cache_;
    int startsSincePrune_ = 0;
};

}  // namespace eng
