/*
 * Tracks one main clip and a list of one-shots on the engine's clock and mirrors them to voices of
 * the back end. OnEnable looks up the scene's AudioSystem and registers; from then on Advance
 * moves the positions and decides when a sound ends, without asking the mixer. OnDisable stops
 * everything while the system pointer is still set, then unregisters. With no system the state
 * still changes, but no voice is started.
 */
#include "engine/audio/audio_source.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_system.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"

namespace eng {

AudioSource::AudioSource(const AudioSource& o)
    : Cloneable<AudioSource>(o),
      clip(o.clip),
      pitch(o.pitch),
      loop(o.loop),
      playOnAwake(o.playOnAwake),
      mute(o.mute),
      volume_(o.volume_) {}

// The pointer is already null after OnDisable or Detach, so this only acts on a source that is
// still registered.
AudioSource::~AudioSource() {
    if (system_) {
        Stop();
        system_->Unregister(this);
    }
}

void AudioSource::setVolume(float v) {
    volume_ = std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
    SyncVolume();
}

float AudioSource::EffectivePitch() const {
    return std::isfinite(pitch) ? std::clamp(pitch, kMinPitch, kMaxPitch) : 1.0f;
}

void AudioSource::OnEnable() {
    Scene* scene = gameObject()->scene();
    system_ = scene ? scene->GetSystem<AudioSystem>() : nullptr;
    if (system_) system_->Register(this);
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
    if (system_) system_->Unregister(this);
    system_ = nullptr;
}

// Called when the system is being destroyed. The voice numbers mean nothing without its back end,
// so they are dropped rather than stopped; state and positions stay.
void AudioSource::Detach() {
    system_ = nullptr;
    voice_ = 0;
    for (auto& o : oneShots_) o.voice = 0;
}

// `startPos` sets this source's clock only; the back end's Start takes no position.
void AudioSource::StartMain(double startPos) {
    state_ = State::Playing;
    pos_ = startPos;
    voiceLoops_ = loop;
    // Remembered so that SyncVolume stays quiet until the effective volume really changes.
    sentVolume_ = EffectiveVolume();
    if (!system_) return;
    voice_ = system_->backend().Start(clip, sentVolume_, EffectivePitch(), loop);
    system_->CountStart(clip->name());
}

void AudioSource::StopMain() {
    if (voice_ && system_) system_->backend().Stop(voice_);
    voice_ = 0;
    state_ = State::Stopped;
    pos_ = 0;
    delayLeft_ = 0;
    fresh_ = false;
}

void AudioSource::StopOneShots() {
    if (system_)
        for (auto& o : oneShots_)
            if (o.voice) system_->backend().Stop(o.voice);
    oneShots_.clear();
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        Log::Debug(Log::Format("AudioSource on {0}: Play on a disabled source is ignored", name()));
        return;
    }
    // Has to precede StartMain, as it clears the voice, the position and `fresh_`. One-shots are
    // left alone.
    StopMain();
    paused_ = false;
    if (!clip) return;
    StartMain(0);
    fresh_ = true;
}

void AudioSource::PlayDelayed(float seconds) {
    if (!std::isfinite(seconds) || seconds <= 0) {
        Play();
        return;
    }
    if (!isActiveAndEnabled()) return;
    StopMain();
    paused_ = false;
    if (!clip) return;
    state_ = State::Delayed;
    delayLeft_ = seconds;
    fresh_ = true;
}

void AudioSource::PlayOneShot(AudioClipPtr oneShot, float volumeScale) {
    if (!isActiveAndEnabled() || !oneShot) return;
    OneShot o;
    o.clip = std::move(oneShot);
    // A scale above 1 is kept, and only the product is capped: volume 0.5 with scale 1.5 sounds at
    // 0.75, with scale 3 at 1.
    o.scale = std::isfinite(volumeScale) ? std::max(0.0f, volumeScale) : 0.0f;
    if (system_) {
        o.voice = system_->backend().Start(o.clip, std::min(1.0f, EffectiveVolume() * o.scale),
                                           EffectivePitch(), false);
        system_->CountStart(o.clip->name());
    }
    oneShots_.push_back(std::move(o));
}

void AudioSource::Stop() {
    StopMain();
    StopOneShots();
    paused_ = false;
}

void AudioSource::Pause() {
    if (paused_ || !isPlaying()) return;
    paused_ = true;
    if (!system_) return;
    if (voice_) system_->backend().Pause(voice_);
    for (auto& o : oneShots_)
        if (o.voice) system_->backend().Pause(o.voice);
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    if (!system_) return;
    if (voice_) system_->backend().Resume(voice_);
    for (auto& o : oneShots_)
        if (o.voice) system_->backend().Resume(o.voice);
}

// A delayed start counts as playing, and so does a lone one-shot after the main clip has ended.
bool AudioSource::isPlaying() const {
    return !paused_ && (state_ != State::Stopped || !oneShots_.empty());
}

void AudioSource::SyncVolume() {
    float v = EffectiveVolume();
    if (v == sentVolume_ || !system_) return;
    sentVolume_ = v;
    if (voice_) system_->backend().SetVolume(voice_, v);
    for (auto& o : oneShots_)
        if (o.voice) system_->backend().SetVolume(o.voice, std::min(1.0f, v * o.scale));
}

void AudioSource::Advance(float dt) {
    if (paused_) return;
    SyncVolume();  // catches `mute` flips
    // Seconds of clip passed, not of game time: 0.1 s at pitch 2 moves 0.2 s through the clip.
    const double step = static_cast<double>(dt) * EffectivePitch();
    if (state_ == State::Delayed) {
        if (fresh_) {
            fresh_ = false;
        } else if ((delayLeft_ -= dt) <= 0) {
            // The delay runs in plain seconds, and the overshoot becomes clip time. With 0.02 s
            // left and a frame of 0.05 s, 0.03 s is over, so at pitch 2 the clock starts at 0.06
            // s.
            if (clip) StartMain(-delayLeft_ * EffectivePitch());
            else StopMain();
        }
    } else if (state_ == State::Playing) {
        if (fresh_) fresh_ = false;
        else pos_ += step;
    }
    // Tested apart from the branches above, so a delayed clip whose overshoot already exceeds its
    // length ends in this same frame.
    if (state_ == State::Playing) {
        const double len = clip ? clip->length() : 0.0;
        if (!clip) {
            StopMain();
        } else if (pos_ >= len) {
            // A clip of length 0 takes the stopping branch even when looping, since fmod by 0
            // gives NaN. Otherwise the excess is kept: length 2 and position 2.3 continue at 0.3.
            if (loop && len > 0) {
                pos_ = std::fmod(pos_, len);
                // Looping switched on after the start: the mixer's voice has run out.
                if (!voiceLoops_) {
                    if (voice_ && system_) system_->backend().Stop(voice_);
                    // Also records that the new voice loops, so this restart is not repeated on
                    // the next lap.
                    StartMain(pos_);
                }
            } else {
                // Halts the voice as well, which matters when `loop` was switched off after a
                // looping start: that voice would go on repeating.
                StopMain();
            }
        }
    }
    for (auto it = oneShots_.begin(); it != oneShots_.end();) {
        if (it->fresh) it->fresh = false;
        else it->pos += step;
        // One-shots never loop; stopping the voice before erasing releases it in the back end.
        if (it->pos >= it->clip->length()) {
            if (it->voice && system_) system_->backend().Stop(it->voice);
            it = oneShots_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace eng
