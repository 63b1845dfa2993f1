/*
 * Hands out rising voice numbers and keeps each voice's volume until Stop is called.
 */
#include "engine/audio/null_audio_backend.hpp"

namespace eng {

uint32_t NullAudioBackend::Start(const AudioClipPtr& clip, float volume, float pitch, bool loop) {
    (void)clip, (void)pitch, (void)loop;
    uint32_t id = next_++;
    voices_[id] = volume;
    return id;
}

void NullAudioBackend::SetVolume(uint32_t voice, float volume) {
    // Looks up instead of indexing, so a stopped voice is not brought back.
    if (auto it = voices_.find(voice); it != voices_.end()) it->second = volume;
}

}  // namespace eng
