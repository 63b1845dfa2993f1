/*
 * Plays clips through SDL_mixer. Start fetches a chunk already resampled to the device's rate and
 * the wanted pitch, converting it on first use, and puts it on the first free channel. `owner_`
 * holds the voice number last given to each channel, so a call for a voice whose channel has
 * passed to another sound finds nothing. Until Open has succeeded, Start returns 0.
 */
#include "engine/audio/sdl_mixer_backend.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace eng {

// Playback halts before the chunks are freed, and the chunks go before the device closes. A failed
// Open has undone its own steps, so nothing is left to do then.
SdlMixerBackend::~SdlMixerBackend() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    for (auto& [key, c] : cache_) Mix_FreeChunk(c->chunk);
    cache_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlMixerBackend::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    if (Mix_OpenAudio(AudioClip::kFrequency, AUDIO_S16SYS, 2, kBufferFrames) != 0) {
        error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // The device may have chosen another rate or channel count; the conversion follows it.
    Uint16 format = 0;
    // Convert writes int16_t samples, so any other format is refused, while the rate and channel
    // count are taken as they come.
    if (Mix_QuerySpec(&rate_, &format, &deviceChannels_) == 0 || format != AUDIO_S16SYS) {
        error = "the device did not accept 16-bit samples";
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    deviceChannels_ = std::clamp(deviceChannels_, 1, 8);
    // Sized by the number of channels the mixer reports, with 0 marking a channel as free.
    owner_.assign(static_cast<size_t>(Mix_AllocateChannels(kChannels)), 0);
    open_ = true;
    return true;
}

void SdlMixerBackend::Convert(const AudioClip& clip, float pitch, std::vector<int16_t>& out) const {
    const auto& in = clip.data();
    const int srcCh = clip.channels();
    const int frames = clip.samples();
    // Source frames advanced per device frame.
    const double step = static_cast<double>(AudioClip::kFrequency) * pitch / rate_;
    // A clip of 44100 frames at pitch 1 on a 48000 Hz device has a step of 0.91875 and gives 48000
    // frames; pitch 2 halves that.
    const int outFrames = frames == 0 ? 0 : static_cast<int>(std::ceil(frames / step));
    out.assign(static_cast<size_t>(outFrames) * deviceChannels_, 0);
    for (int f = 0; f < outFrames; ++f) {
        double pos = f * step;
        // Both neighbours are capped at the last frame, so interpolation at the end repeats it
        // instead of reading past the buffer.
        int i0 = std::min(static_cast<int>(pos), frames - 1);
        int i1 = std::min(i0 + 1, frames - 1);
        float w = static_cast<float>(pos - i0);
        for (int c = 0; c < deviceChannels_; ++c) {
            // For a stereo clip, device channels beyond the second repeat the right one.
            int sc = std::min(c, srcCh - 1);  // mono feeds every device channel
            float s = in[static_cast<size_t>(i0) * srcCh + sc] * (1 - w) +
                      in[static_cast<size_t>(i1) * srcCh + sc] * w;
            out[static_cast<size_t>(f) * deviceChannels_ + c] =
                static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
        }
    }
}

SdlMixerBackend::Cached* SdlMixerBackend::Chunk(const AudioClipPtr& clip, int pitchKey) {
    auto key = std::make_pair(clip.get(), pitchKey);
    auto it = cache_.find(key);
    // A freed clip's address can be reused by a new one: the weak pointer tells them apart.
    if (it != cache_.end() && it->second->clip.lock() == clip) return it->second.get();
    // The address matched but the clip is another one, so the old chunk is freed while the samples
    // it points to still exist.
    if (it != cache_.end()) {
        Mix_FreeChunk(it->second->chunk);
        cache_.erase(it);
    }
    auto c = std::make_unique<Cached>();
    c->clip = clip;
    // Converts at the rounded pitch of the key, not the exact one requested, so that every request
    // sharing the key can share the result.
    Convert(*clip, pitchKey * kPitchStep, c->pcm);
    if (c->pcm.empty()) c->pcm.assign(static_cast<size_t>(deviceChannels_), 0);  // the mixer wants bytes
    // The chunk points into `pcm` without copying it, so that buffer must not be resized or freed
    // before the chunk. Moving the unique_ptr into the map leaves it in place.
    c->chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(c->pcm.data()),
                                 static_cast<Uint32>(c->pcm.size() * sizeof(int16_t)));
    if (!c->chunk) return nullptr;
    Cached* raw = c.get();
    cache_[key] = std::move(c);
    return raw;
}

void SdlMixerBackend::PruneCache() {
    for (auto it = cache_.begin(); it != cache_.end();) {
        if (it->second->clip.expired()) {
            Mix_FreeChunk(it->second->chunk);  // also halts any channel still on it
            it = cache_.erase(it);
        } else {
            ++it;
        }
    }
}

uint32_t SdlMixerBackend::Start(const AudioClipPtr& clip, float volume, float pitch, bool loop) {
    if (!open_ || !clip) return 0;
    // Chunks of dead clips are swept out only once in 256 starts, which spares most starts a walk
    // through the cache.
    if (++startsSincePrune_ >= 256) {
        startsSincePrune_ = 0;
        PruneCache();
    }
    // At least 1, because a key of 0 would make the conversion step 0 and divide by it.
    int pitchKey = std::max(1, static_cast<int>(std::lround(pitch / kPitchStep)));
    Cached* c = Chunk(clip, pitchKey);
    if (!c) return 0;
    int ch = -1;
    for (size_t i = 0; i < owner_.size(); ++i) {
        // A channel is free after Stop or once its sound has run out. A paused one still counts as
        // playing and keeps its place.
        if (owner_[i] == 0 || !Mix_Playing(static_cast<int>(i))) {
            ch = static_cast<int>(i);
            break;
        }
    }
    if (ch < 0) return 0;  // every channel busy: this sound is dropped
    if (Mix_PlayChannel(ch, c->chunk, loop ? -1 : 0) < 0) return 0;
    // A channel keeps its volume from the previous sound, so it is set on each start; 0.5 becomes
    // 64 of 128.
    Mix_Volume(ch, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    uint32_t id = nextVoice_++;
    // Skips 0 when the counter wraps, as 0 means that no sound started.
    if (nextVoice_ == 0) nextVoice_ = 1;
    owner_[static_cast<size_t>(ch)] = id;
    return id;
}

int SdlMixerBackend::ChannelOf(uint32_t voice) const {
    // Without this test, voice 0 would match the first free channel.
    if (voice == 0) return -1;
    for (size_t i = 0; i < owner_.size(); ++i)
        if (owner_[i] == voice) return static_cast<int>(i);
    return -1;
}

void SdlMixerBackend::Stop(uint32_t voice) {
    int ch = ChannelOf(voice);
    if (ch < 0) return;
    Mix_HaltChannel(ch);
    // Frees the channel and makes later calls with the old number do nothing.
    owner_[static_cast<size_t>(ch)] = 0;
}

void SdlMixerBackend::SetVolume(uint32_t voice, float volume) {
    int ch = ChannelOf(voice);
    if (ch >= 0) Mix_Volume(ch, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

void SdlMixerBackend::Pause(uint32_t voice) {
    int ch = ChannelOf(voice);
    if (ch >= 0) Mix_Pause(ch);
}

void SdlMixerBackend::Resume(uint32_t voice) {
    int ch = ChannelOf(voice);
    if (ch >= 0) Mix_Resume(ch);
}

}  // namespace eng
