#pragma once
// What the audio system needs from a mixer. Voices are numbered by the back end; 0 means the
// sound could not start (no free channel) and every call with it does nothing.
#include <cstdint>

#include "engine/audio/audio_clip.hpp"

namespace eng {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual const char* name() const = 0;
    virtual uint32_t Start(const AudioClipPtr& clip, float volume, float pitch, bool loop) = 0;
    virtual void Stop(uint32_t voice) = 0;
    virtual void SetVolume(uint32_t voice, float volume) = 0;
    virtual void Pause(uint32_t voice) = 0;
    virtual void Resume(uint32_t voice) = 0;
};

}  // namespace eng
