#pragma once
// Advances every enabled AudioSource once a frame (after LateUpdate) and owns the mixer back
// end: SDL2_mixer in a window, the silent one headless or when no audio device opens.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_backend.hpp"
#include "engine/core/scene.hpp"

namespace eng {

class AudioSource;

enum class AudioBackendKind { Null, SdlMixer };

class AudioSystem : public SceneSystem {
public:
    explicit AudioSystem(AudioBackendKind kind = AudioBackendKind::Null);
    ~AudioSystem() override;

    // The system of the current scene, or null.
    static AudioSystem* Current();

    void OnAfterLateUpdate() override;

    AudioBackend& backend() { return *backend_; }
    bool usingMixer() const { return mixer_; }

    // How many times each clip (by name) actually started sounding, for the headless report.
    const std::map<std::string, int>& StartCounts() const { return starts_; }
    void ResetStartCounts() { starts_.clear(); }

    // Used by AudioSource.
    void Register(AudioSource* s);
    void Unregister(AudioSource* s);
    void CountStart(const std::string& clipName) { ++starts_[clipName]; }

private:
    std::unique_ptr<AudioBackend> backend_;
    bool mixer_ = false;
    std::vector<AudioSource*> sources_;
    std::map<std::string, int> starts_;
};

}  // namespace eng
