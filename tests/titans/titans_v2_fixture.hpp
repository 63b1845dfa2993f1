#pragma once
// A headless scene for the second-generation titans: the weapons' pools and dummies, silent
// sounds that count what was asked for, the transforming titan's templates and a ground slab.
#include <string>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/resources/resources.hpp"
#include "frame/audio.hpp"
#include "frame/audio_enum.hpp"
#include "titans/v2/metalon/metalon_templates.hpp"
#include "titans/v2/titanv2_controls.hpp"
#include "weapons/titan_stats.hpp"
#include "../weapons/weapons_fixture.hpp"

struct TitansV2Fixture : WeaponsFixture {
    Audio* audio = nullptr;
    void SetUp() override {
        WeaponsFixture::SetUp();
        TitanStats::Reset();
        MetalonTemplates::Register();
        scene.AddSystem<eng::AudioSystem>();
        for (const SoundRow& r : kSoundRows)
            eng::Resources::RegisterClip(std::string(r.clipPath), [p = std::string(r.clipPath)] {
                // The clip is built from zeros, a tenth of kFrequency samples long. The lambda
                // owns its copy of the path, since it may run after the loop has ended.
                return eng::AudioClip::Create(p, std::vector<float>(eng::AudioClip::kFrequency / 10, 0.0f));
            });
        audio = scene.CreateGameObject("Audio")->AddComponent<Audio>();
        audio->InitAudioClip();
    }
    // Sticks are released first, while the scene still exists.
    void TearDown() override {
        Titanv2Controls::ReleaseSticks();
        WeaponsFixture::TearDown();
    }
    // Zero means either never played or no entry for that id.
    int Played(audioEnum id) {
        AudioClipInfo* i = audio->Info(id);
        return i ? i->timesPlayed : 0;
    }
    void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }

    // Counts entries, not occurrences: a fragment found twice in one entry adds one.
    static int CountLogs(std::string_view fragment) {
        int n = 0;
        for (auto& e : eng::Log::Entries())
            if (e.text.find(fragment) != std::string::npos) ++n;
        return n;
    }
    // Includes inactive objects but skips those already marked for destruction, which can still be
    // found until the destroy is carried out.
    template <class C>
    int Live() const {
        int n = 0;
        for (C* c : scene.FindObjectsOfType<C>(true))
            if (!c->gameObject()->isDestroyPending()) ++n;
        return n;
    }
    eng::GameObject* Make(const char* path, eng::Vec2 at) {
        const eng::Prefab* p = eng::Resources::LoadPrefab(path);
        return p ? scene.Instantiate(*p, eng::Vec3{at.x, at.y, 0}, eng::Quat::identity()) : nullptr;
    }
};
