/*
 * Settles the channel count and cleans the samples once, when a clip is built.
 */
#include "engine/audio/audio_clip.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/log.hpp"

namespace eng {

AudioClip::AudioClip(std::string name, std::vector<float> samples, int channels)
    : name_(std::move(name)), channels_(channels), data_(std::move(samples)) {
    // Comes before the trimming, which depends on the count; samples() also divides by it, so it
    // must not stay 0.
    if (channels_ != 1 && channels_ != 2) {
        Log::Warning(Log::Format("AudioClip {0}: {1} channels, reading it as mono", name_, channels));
        channels_ = 1;
    }
    if (channels_ == 2 && data_.size() % 2) data_.pop_back();  // half a frame cannot play
    // NaN would pass through clamp unchanged, hence the separate test; infinities become 0 too,
    // not full volume.
    for (float& s : data_) s = std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f;
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, std::vector<float> samples, int channels) {
    return std::make_shared<AudioClip>(std::move(name), std::move(samples), channels);
}

}  // namespace eng
