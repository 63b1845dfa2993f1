/*
 * Chooses the back end on construction and drives the enabled sources once per frame. Sources add
 * and remove themselves, and the list does not own them. Whichever side goes first cuts the link:
 * a source unregisters, or the system detaches it.
 */
#include "engine/audio/audio_system.hpp"

#include <algorithm>

#include "engine/audio/audio_source.hpp"
#include "engine/audio/null_audio_backend.hpp"
#include "engine/audio/sdl_mixer_backend.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"

namespace eng {

AudioSystem::AudioSystem(AudioBackendKind kind) {
    if (kind == AudioBackendKind::SdlMixer) {
        auto mixer = std::make_unique<SdlMixerBackend>();
        std::string error;
        if (mixer->Open(error)) {
            backend_ = std::move(mixer);
            mixer_ = true;
        } else {
            Log::Warning(Log::Format("Audio: cannot open the sound device ({0}); playing silently", error));
        }
    }
    // Also reached when the mixer failed to open, so backend() has an object to return in both
    // cases.
    if (!backend_) backend_ = std::make_unique<NullAudioBackend>();
}

AudioSystem::~AudioSystem() {
    // Clears each source's pointer, so a source that outlives the system does not call back into
    // it.
    for (AudioSource* s : sources_) s->Detach();
    sources_.clear();
}

AudioSystem* AudioSystem::Current() {
    return Scene::HasCurrent() ? Scene::Current().GetSystem<AudioSystem>() : nullptr;
}

void AudioSystem::Register(AudioSource* s) {
    // A source listed twice would advance twice per frame and play out at double speed.
    if (std::find(sources_.begin(), sources_.end(), s) == sources_.end()) sources_.push_back(s);
}

void AudioSystem::Unregister(AudioSource* s) {
    sources_.erase(std::remove(sources_.begin(), sources_.end(), s), sources_.end());
}

void AudioSystem::OnAfterLateUpdate() {
    const float dt = Time::unscaledDeltaTime();
    // Advancing calls no game code, so the list cannot change under us.
    for (AudioSource* s : sources_) s->Advance(dt);
}

}  // namespace eng
