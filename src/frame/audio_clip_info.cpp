/*
 * Manages the pool of audio sources behind one sound. A start passes the cooldown and loop checks,
 * then reuses an idle source or adds one to the owner, so the pool grows to the largest number of
 * overlapping plays. Sources are held by handle and tested before use.
 */
#include "frame/audio_clip_info.hpp"

#include "engine/core/scene.hpp"

using namespace eng;

bool AudioClipInfo::AtLeastASoundPlay() const {
    for (auto& s : audioSource)
        if (s && s->isPlaying()) return true;
    return false;
}

AudioSource* AudioClipInfo::CreateNewAudioSourceSource(GameObject* owner, float soundVolumeValue) {
    if (!owner) return nullptr;
    auto* src = owner->AddComponent<AudioSource>();
    src->playOnAwake = false;
    src->clip = audioClip;
    src->loop = isLoop;
    // A volume of 3 at setting 20 gives 0.6.
    src->setVolume(volume * (soundVolumeValue / 100.0f));
    audioSource.emplace_back(src);
    return src;
}

bool AudioClipInfo::PlayAudioSource(float delay, float now, GameObject* owner, float soundVolumeValue) {
    if (!CheckCountDownIsDone(now)) return false;
    // Looping sounds never layer: a second start is refused while the first source plays.
    if (isLoop && !audioSource.empty() && audioSource.front() && audioSource.front()->isPlaying()) return false;
    lastTimePlayClip = now;
    AudioSource* free = nullptr;
    for (auto& s : audioSource)
        if (s && !s->isPlaying()) {
            free = s.get();
            break;
        }
    // Every source is busy, so another is added and the running plays are not cut off.
    if (!free) free = CreateNewAudioSourceSource(owner, soundVolumeValue);
    if (!free) return false;
    if (delay != 0) free->PlayDelayed(delay);
    else free->Play();
    ++timesPlayed;
    return true;
}

void AudioClipInfo::StopAudioSource() {
    for (auto& s : audioSource)
        if (s && s->isPlaying()) s->Stop();
}

void AudioClipInfo::ApplyVolume(float soundVolumeValue) {
    for (auto& s : audioSource)
        if (s) s->setVolume(volume * (soundVolumeValue / 100.0f));
}

void AudioClipInfo::DestroySources() {
    for (auto& s : audioSource)
        if (s) {
            s->Stop();
            Scene::Current().Destroy(s.get());
        }
    // Drops the handles too, so a later start cannot pick a source that is being destroyed.
    audioSource.clear();
}
