/*
 * Plays sounds from a table with one entry per sound id, indexed by the id's number. InitAudioClip
 * has to run first: until then lookups return null and play or stop requests do nothing. A request
 * finds its entry through Info, picks the clock for its cooldown and leaves the choice of source
 * to the entry. The volume setting is static, and is used both for new sources and when a saved
 * setting is applied to existing ones.
 */
#include "frame/audio.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/resources/resources.hpp"

using namespace eng;

void Audio::Awake() {
    Audio* existing = instance();
    if (existing && existing != this) {
        // Returns before the base Awake, so the duplicate never reaches the singleton's own
        // set-up.
        Scene::Current().Destroy(gameObject());
        return;
    }
    gameObject()->DontDestroyOnLoad();
    Singleton<Audio>::Awake();
}

void Audio::InitAudioClip() {
    // Must come before the rows are overwritten, as the old entries hold the only handles kept
    // here to their sources.
    for (auto& info : soundList) info.DestroySources();
    // Synthesising every clip is most of the start-up: made side by side first.
    std::vector<std::string> paths;
    paths.reserve(kSoundCount);
    for (size_t i = 0; i < kSoundCount; ++i) paths.emplace_back(kSoundRows[i].clipPath);
    Resources::LoadClips(paths);
    for (size_t i = 0; i < kSoundCount; ++i) {
        const SoundRow& row = kSoundRows[i];
        AudioClipInfo info;
        info.audioClip = Resources::LoadClip(row.clipPath);
        info.volume = row.volume;
        info.countDownTime = row.cooldown;
        info.isLoop = row.loop;
        soundList[i] = std::move(info);
        // Called on the entry in the table after the move, so the source's handle is stored where
        // later plays look for it.
        soundList[i].CreateNewAudioSourceSource(gameObject(), SoundVolumeValue);
    }
    // Set before the check, which reports every row as missing while the flag is false.
    tableBuilt_ = true;
    CheckSoundListEnumNotInit();
}

void Audio::CheckSoundListEnumNotInit() const {
    for (size_t i = 0; i < kSoundCount; ++i)
        if (!tableBuilt_ || soundList[i].audioSource.empty())
            Log::Error("sound not init :" + std::string(kSoundRows[i].name));
}

AudioClipInfo* Audio::Info(audioEnum id) {
    auto i = static_cast<size_t>(id);
    // A negative id becomes a huge size_t, so the one comparison rejects both ends.
    if (!tableBuilt_ || i >= kSoundCount) return nullptr;
    return &soundList[i];
}

float Audio::ClockFor(audioEnum id) {
    return id == audioEnum::ClickButton ? Time::unscaledTime() : Time::time();
}

void Audio::PlaySound(audioEnum id, float delay) {
    if (AudioClipInfo* info = Info(id)) info->PlayAudioSource(delay, ClockFor(id), gameObject(), SoundVolumeValue);
}

void Audio::StopSound(audioEnum id) {
    if (AudioClipInfo* info = Info(id)) info->StopAudioSource();
}

void Audio::StopAllSounds() {
    if (!tableBuilt_) return;
    for (auto& info : soundList) info.StopAudioSource();
}

void Audio::PlayButtonAudio() { PlaySound(audioEnum::ClickButton); }

void Audio::PlayFireSpearSound() {
    AudioClipInfo* info = Info(audioEnum::FireSpear);
    // The row has no cooldown and does not loop, so the playing test is what keeps repeated calls
    // from layering the sound.
    if (!info || !info->CheckCountDownIsDone(ClockFor(audioEnum::FireSpear)) || info->AtLeastASoundPlay()) return;
    PlaySound(audioEnum::FireSpear);
}

void Audio::StopFireSpearSound() { StopSound(audioEnum::FireSpear); }

void Audio::OnSaveSettingAudio(float soundVolumeValue) {
    // Stored even before the table exists, so InitAudioClip later creates its sources at this
    // volume.
    SoundVolumeValue = soundVolumeValue;
    if (!tableBuilt_) return;
    for (auto& info : soundList) info.ApplyVolume(SoundVolumeValue);
}
