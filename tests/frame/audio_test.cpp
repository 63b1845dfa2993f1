/*
 * Checks the sound table and the Audio component that plays from it, using one silent second per
 * clip so that playback ends at known times. The fixture registers the clips and then calls
 * InitAudioClip, which gives each row a source; tests go on to play by id, advance time and look
 * at a row's sources and last start time. A start may be dropped by its cooldown, reuse an idle
 * source or add one, while loops and the fire spear sound stay at a single source.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/audio/audio_system.hpp"
#include "engine/core/time.hpp"
#include "engine/resources/resources.hpp"
#include "frame/audio.hpp"
#include "frame_fixture.hpp"

using namespace eng;

namespace {
struct AudioTest : FrameFixture {
    Audio* audio = nullptr;
    void SetUp() override {
        FrameFixture::SetUp();
        scene.AddSystem<AudioSystem>();
        // Registration comes before InitAudioClip, which has to find a clip for each path. Rows
        // may share a path, 157 rows over 154 clips, so some paths are registered more than once.
        for (const SoundRow& r : kSoundRows)  // one second of silence per clip
            Resources::RegisterClip(std::string(r.clipPath), [p = std::string(r.clipPath)] {
                return AudioClip::Create(p, std::vector<float>(AudioClip::kFrequency, 0.0f));
            });
        Audio::SoundVolumeValue = 60;
        audio = scene.CreateGameObject("Audio")->AddComponent<Audio>();
        audio->InitAudioClip();
    }
    size_t Sources(audioEnum id) { return audio->Info(id)->audioSource.size(); }
    bool Playing(audioEnum id, size_t i = 0) { return audio->Info(id)->audioSource.at(i)->isPlaying(); }
    void Advance(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }
};
}  // namespace

TEST(SoundTableTest, RowsClipsAndLoops) {
    ASSERT_EQ(kSoundCount, 157u);
    std::set<std::string_view> clips;
    std::vector<std::string_view> loops;
    for (const SoundRow& r : kSoundRows) {
        EXPECT_EQ(r.clipPath.substr(0, 10), "AudioClip/") << r.name;
        EXPECT_GT(r.clipPath.size(), 10u);
        clips.insert(r.clipPath);
        if (r.loop) loops.push_back(r.name);
        EXPECT_GE(r.cooldown, 0);
    }
    EXPECT_EQ(clips.size(), 154u);
    EXPECT_EQ(loops, (std::vector<std::string_view>{"TimeBomb", "MostlySirenTitanLaserLoop"}));
    EXPECT_EQ(SoundRowOf(audioEnum::RPGAutoShoot)->clipPath, "AudioClip/RPGShoot");
    EXPECT_EQ(SoundRowOf(audioEnum::SonarSentinelTitanv2Fire)->clipPath, "AudioClip/spearkerManFire");
    EXPECT_EQ(static_cast<int>(audioEnum::metalImpact), 156);
    EXPECT_FLOAT_EQ(SoundRowOf(audioEnum::Hwasong12FirstTimeArrival)->volume, 20.85f);
    EXPECT_FLOAT_EQ(SoundRowOf(audioEnum::BiologicalRocketApproach)->cooldown, 0.1235f);
}

TEST_F(AudioTest, EveryRowLoadedAndBeforeInitNothingHappens) {
    EXPECT_EQ(CountLog("sound not init :"), 0);
    EXPECT_EQ(CountLog("Resources: no"), 0);
    for (size_t i = 0; i < kSoundCount; ++i) EXPECT_EQ(Sources(static_cast<audioEnum>(i)), 1u);

    auto* fresh = scene.CreateGameObject("other")->AddComponent<Audio>();  // a second copy
    // The handle, unlike the raw pointer, can still be tested once the duplicate is destroyed. The
    // first Audio must remain the instance.
    Handle<Audio> h(fresh);
    Frame();
    EXPECT_FALSE(h);
    EXPECT_EQ(Audio::instance(), audio);
}

TEST_F(AudioTest, PlayBeforeInitFindsNoTable) {
    // The fixture's Audio is already initialised, so the scene is emptied to get one whose table
    // was never built. Calls on it must do nothing and make no source.
    scene.Clear();
    auto* bare = scene.CreateGameObject("Audio")->AddComponent<Audio>();
    bare->PlaySound(audioEnum::Tornado);
    bare->StopSound(audioEnum::Tornado);
    EXPECT_EQ(bare->Info(audioEnum::Tornado), nullptr);
    EXPECT_TRUE(bare->gameObject()->GetComponents<AudioSource>().empty());
}

TEST_F(AudioTest, CooldownDropsStartsInsideTheInterval) {
    Frame();
    // BricksBrokenHit: at most once every 3 s of game time.
    audio->PlaySound(audioEnum::BricksBrokenHit);
    // A dropped start must leave this time alone, or repeated calls would keep pushing the
    // cooldown back. At 1.5 + 1.6 = 3.1 s after it, the next start is due.
    float first = audio->Info(audioEnum::BricksBrokenHit)->lastTimePlayClip;
    EXPECT_TRUE(Playing(audioEnum::BricksBrokenHit));
    Advance(1.5f);  // the 1 s clip has ended
    EXPECT_FALSE(Playing(audioEnum::BricksBrokenHit));
    audio->PlaySound(audioEnum::BricksBrokenHit);
    EXPECT_FALSE(Playing(audioEnum::BricksBrokenHit));
    EXPECT_EQ(audio->Info(audioEnum::BricksBrokenHit)->lastTimePlayClip, first);
    Advance(1.6f);
    audio->PlaySound(audioEnum::BricksBrokenHit);
    EXPECT_TRUE(Playing(audioEnum::BricksBrokenHit));

    // The cooldown counts from the call, even for a delayed start.
    audio->PlaySound(audioEnum::QuakeVocalo, 0.35f);
    EXPECT_TRUE(Playing(audioEnum::QuakeVocalo));  // pending counts as playing
    float called = Time::time();
    EXPECT_EQ(audio->Info(audioEnum::QuakeVocalo)->lastTimePlayClip, called);

    // A frozen game does not run down the cooldowns of game sounds...
    Time::setTimeScale(0);
    audio->PlaySound(audioEnum::ClickButton);
    audio->PlaySound(audioEnum::Click);
    Advance(0.1f);
    audio->PlaySound(audioEnum::Click);
    // With time frozen the start time would read the same even for an accepted start. It is the
    // source count that shows the drop, since a second start on a busy source would add one.
    EXPECT_EQ(Sources(audioEnum::Click), 1u);
    EXPECT_EQ(audio->Info(audioEnum::Click)->lastTimePlayClip, called);
    // ...but button clicks still sound.
    float clickAt = audio->Info(audioEnum::ClickButton)->lastTimePlayClip;
    audio->PlayButtonAudio();
    // A later stamp while game time stands still means button clicks are timed by a clock that
    // ignores the time scale.
    EXPECT_GT(audio->Info(audioEnum::ClickButton)->lastTimePlayClip, clickAt);
    Time::setTimeScale(1);
}

TEST_F(AudioTest, BusySourcesGrowLoopsNeverDouble) {
    audio->PlaySound(audioEnum::RPGAutoShoot);  // cooldown 0
    audio->PlaySound(audioEnum::RPGAutoShoot);
    EXPECT_EQ(Sources(audioEnum::RPGAutoShoot), 2u);
    EXPECT_TRUE(Playing(audioEnum::RPGAutoShoot, 0));
    EXPECT_TRUE(Playing(audioEnum::RPGAutoShoot, 1));
    Advance(1.5f);
    audio->PlaySound(audioEnum::RPGAutoShoot);  // an idle source is reused
    EXPECT_EQ(Sources(audioEnum::RPGAutoShoot), 2u);

    audio->PlaySound(audioEnum::TimeBomb);
    Advance(0.1f);
    audio->PlaySound(audioEnum::TimeBomb);
    EXPECT_EQ(Sources(audioEnum::TimeBomb), 1u);
    EXPECT_TRUE(audio->Info(audioEnum::TimeBomb)->audioSource[0]->loop);
    audio->StopSound(audioEnum::TimeBomb);
    EXPECT_FALSE(Playing(audioEnum::TimeBomb));
    // No time has passed since the repeated call above, so it was the running loop that held that
    // one back, not the cooldown.
    audio->PlaySound(audioEnum::TimeBomb);
    EXPECT_TRUE(Playing(audioEnum::TimeBomb));
    EXPECT_EQ(Sources(audioEnum::TimeBomb), 1u);

    audio->StopAllSounds();
    EXPECT_FALSE(Playing(audioEnum::TimeBomb));
    EXPECT_FALSE(Playing(audioEnum::RPGAutoShoot));
}

TEST_F(AudioTest, FireSpearNeverPlaysTwiceAtOnce) {
    audio->PlayFireSpearSound();
    audio->PlayFireSpearSound();
    EXPECT_EQ(Sources(audioEnum::FireSpear), 1u);
    audio->StopFireSpearSound();
    EXPECT_FALSE(Playing(audioEnum::FireSpear));
}

TEST_F(AudioTest, VolumeFollowsTheSetting) {
    auto vol = [&](audioEnum id) { return audio->Info(id)->audioSource[0]->volume(); };
    // Volume is the row's value times the setting over 100: 0.4 * 0.6 = 0.24, and 0.12 once the
    // setting is 30.
    EXPECT_NEAR(vol(audioEnum::MachineGunFire), 0.24f, 1e-5);
    EXPECT_NEAR(vol(audioEnum::ClickButton), 1.0f, 1e-5);  // 3 × 0.6 limited to 1
    audio->PlaySound(audioEnum::RPGAutoShoot);
    audio->PlaySound(audioEnum::RPGAutoShoot);  // a second source follows the setting too
    audio->OnSaveSettingAudio(30);
    EXPECT_NEAR(vol(audioEnum::MachineGunFire), 0.12f, 1e-5);
    // The limit applies to the product and not to the stored row volume: 3 * 0.3 = 0.9. Halving
    // the limited 1.0 would give 0.5.
    EXPECT_NEAR(vol(audioEnum::ClickButton), 0.9f, 1e-5);
    EXPECT_NEAR(audio->Info(audioEnum::RPGAutoShoot)->audioSource[1]->volume(), 0.6f, 1e-5);
}

TEST_F(AudioTest, RebuildingTheTableLeavesNoOldSourceBehind) {
    audio->PlaySound(audioEnum::TimeBomb);
    // A playing loop is the case that matters, as it would sound on without end if left behind. It
    // is checked before the Frame that finishes the removal, while the pointer can still be read.
    AudioSource* oldLoop = audio->Info(audioEnum::TimeBomb)->audioSource[0].get();
    audio->InitAudioClip();
    EXPECT_FALSE(oldLoop->isPlaying());
    Frame();
    EXPECT_EQ(audio->gameObject()->GetComponents<AudioSource>().size(), kSoundCount);
}
