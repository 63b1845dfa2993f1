#pragma once
// A sound in memory: float PCM at 44100 Hz, mono or interleaved stereo. Every clip the game
// plays is generated at load time, so a clip is just a named buffer.
#include <memory>
#include <string>
#include <vector>

namespace eng {

class AudioClip {
public:
    static constexpr int kFrequency = 44100;

    // Samples outside [-1, 1] are clipped and non-finite ones silenced, so every clip is
    // safe to hand to the mixer. Channels other than 1 or 2 are read as mono.
    AudioClip(std::string name, std::vector<float> samples, int channels = 1);
    static std::shared_ptr<AudioClip> Create(std::string name, std::vector<float> samples,
                                             int channels = 1);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int frequency() const { return kFrequency; }
    // Sample frames per channel.
    int samples() const { return static_cast<int>(data_.size()) / channels_; }
    float length() const { return static_cast<float>(samples()) / kFrequency; }
    // Interleaved when stereo.
    const std::vector<float>& data() const { return data_; }

private:
    std::string name_;
    int channels_ = 1;
    std::vector<float> data_;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace eng
