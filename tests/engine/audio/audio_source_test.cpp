/*
 * Checks that AudioSource, AudioSystem and the backend agree on what is playing, mostly on
 * simulated time and without sound. Starting a source raises the system's count for the clip's
 * name and adds a voice to the backend, so the tests read all three places. In the fixture tests
 * the clock moves only when Run ticks the scene, which makes the positions in a clip predictable.
 * The last test builds AudioSystem by itself and steers it through an environment variable.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/audio/null_audio_backend.hpp"
#include "engine/audio/synth.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"

using namespace eng;

namespace {
constexpr float kDt = 1.0f / 60.0f;

// Time, the log and the current scene are shared by the whole process, so each test begins by
// setting them to a known state.
struct AudioFixture : ::testing::Test {
    Scene scene;
    AudioSystem* audio = nullptr;
    void SetUp() override {
        Scene::SetCurrent(&scene);
        Time::Reset();
        Log::Clear();
        audio = &scene.AddSystem<AudioSystem>();
    }
    void TearDown() override {
        // ScaleCase can leave the scale at 0, which would freeze scaled waits in tests that run
        // later.
        Time::setTimeScale(1);
        scene.Clear();
    }
    // The cast is unchecked: it holds only while an AudioSystem added without arguments uses the
    // null backend.
    const NullAudioBackend& null() { return static_cast<const NullAudioBackend&>(audio->backend()); }
    // The clip is set after AddComponent, so the source comes alive with nothing to play and stays
    // silent until the test starts it. The name is the key in StartCounts.
    AudioSource* MakeSource(float seconds, const std::string& name = "clip") {
        GameObject* go = scene.CreateGameObject("speaker");
        auto* s = go->AddComponent<AudioSource>();
        s->clip = Synth::ToClip(name, Synth::Tone(Wave::Sine, seconds, 440));
        return s;
    }
    // Runs frames until `seconds` of unscaled time have passed since the call.
    void Run(float seconds) {
        // Rounds instead of cutting off, since a float quotient may land just under a whole
        // number: 0.45 s must give 27 frames, not 26.
        int frames = static_cast<int>(std::lround(seconds / kDt));
        for (int i = 0; i < frames; ++i) scene.Tick(kDt);
    }
};
}  // namespace

struct ScaleCase : AudioFixture, ::testing::WithParamInterface<float> {};

// Audio keeps its own pace when the game freezes (time scale 0), as a real mixer would.
TEST_P(ScaleCase, HalfSecondClipPlaysForHalfASecondThenEnds) {
    Time::setTimeScale(GetParam());
    AudioSource* s = MakeSource(0.5f, "Boom");
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(audio->StartCounts().at("Boom"), 1);
    Run(0.45f);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.45f, 0.02f);
    // Six more frames bring the total to 0.55 s, past the end of the 0.5 s clip; time then goes
    // back to 0 and does not stay at the clip's length.
    Run(0.1f);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->time(), 0);
    EXPECT_TRUE(null().voices().empty());
}
INSTANTIATE_TEST_SUITE_P(TimeScales, ScaleCase, ::testing::Values(1.0f, 0.0f));

TEST_F(AudioFixture, DelayedStartReadsPlayingWhileWaitingAndStartsAfter) {
    AudioSource* s = MakeSource(0.5f, "Tick");
    s->PlayDelayed(0.2f);
    Run(0.1f);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(s->time(), 0);
    // A start is counted when the sound begins, not when it is asked for. count is used because at
    // would throw for a name not yet there.
    EXPECT_EQ(audio->StartCounts().count("Tick"), 0u);
    EXPECT_TRUE(null().voices().empty());
    Run(0.2f);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(audio->StartCounts().at("Tick"), 1);
    // 0.3 s have passed since the call, less the 0.2 s wait, which leaves 0.1 s of the clip
    // played.
    EXPECT_NEAR(s->time(), 0.1f, 0.02f);
    Run(0.45f);  // 0.75 s after the call: 0.2 wait + 0.5 clip is over
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioFixture, StopCancelsAPendingDelayedStart) {
    AudioSource* s = MakeSource(0.5f, "Tick");
    s->PlayDelayed(0.2f);
    Run(0.1f);
    s->Stop();
    // Goes on to 0.4 s after the call, well past the planned start at 0.2 s.
    Run(0.3f);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(audio->StartCounts().count("Tick"), 0u);
}

TEST_F(AudioFixture, VolumeClampsAndMuteSilencesTheVoice) {
    AudioSource* s = MakeSource(1.0f);
    // Infinity gives 0 like NaN; it is not treated as a large volume that clamps to 1.
    const std::vector<std::pair<float, float>> cases = {
        {-1, 0}, {0.3f, 0.3f}, {2, 1}, {20.85f, 1}, {std::nanf(""), 0}, {INFINITY, 0}};
    for (auto [in, want] : cases) {
        s->setVolume(in);
        EXPECT_FLOAT_EQ(s->volume(), want) << in;
    }
    s->setVolume(0.5f);
    s->Play();
    ASSERT_EQ(null().voices().size(), 1u);
    EXPECT_FLOAT_EQ(null().voices().begin()->second, 0.5f);
    s->mute = true;
    // A single frame, so that the mute reaches the voice. The voice stays in the backend at volume
    // 0 and the source still reads as playing.
    Run(kDt);
    EXPECT_FLOAT_EQ(null().voices().begin()->second, 0.0f);
    EXPECT_TRUE(s->isPlaying());
}

TEST_F(AudioFixture, LoopKeepsPlayingAndWraps) {
    AudioSource* s = MakeSource(0.3f, "TimeBomb");
    s->loop = true;
    s->Play();
    Run(2.0f);
    EXPECT_TRUE(s->isPlaying());
    // 2.0 s cover more than six cycles of 0.3 s, so time must wrap and cannot just add up.
    EXPECT_LT(s->time(), 0.3f);
    EXPECT_EQ(audio->StartCounts().at("TimeBomb"), 1);  // one start, not one per cycle
}

TEST_F(AudioFixture, DisablingTheObjectStopsItAndEnablingReplaysOnAwake) {
    AudioSource* s = MakeSource(1.0f, "Siren");
    s->Play();
    s->gameObject()->SetActive(false);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(null().voices().empty());
    s->Play();  // ignored while disabled
    EXPECT_FALSE(s->isPlaying());
    s->gameObject()->SetActive(true);  // playOnAwake
    EXPECT_TRUE(s->isPlaying());
    s->playOnAwake = false;
    s->gameObject()->SetActive(false);
    s->gameObject()->SetActive(true);
    EXPECT_FALSE(s->isPlaying());
    // The first Play and the replay on enabling make two; the Play ignored while disabled and the
    // enabling with playOnAwake off add nothing.
    EXPECT_EQ(audio->StartCounts().at("Siren"), 2);
}

TEST_F(AudioFixture, OneShotsPlayOnTopAndEndOnTheirOwn) {
    AudioSource* s = MakeSource(1.0f, "Engine");
    auto shot = Synth::ToClip("Shot", Synth::Tone(Wave::Square, 0.2f, 200));
    s->setVolume(0.8f);
    s->PlayOneShot(shot, 0.5f);
    EXPECT_TRUE(s->isPlaying());
    ASSERT_EQ(null().voices().size(), 1u);
    // The source's volume and the shot's own scale multiply: 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(null().voices().begin()->second, 0.4f);
    s->Play();
    EXPECT_EQ(null().voices().size(), 2u);
    Run(0.3f);
    EXPECT_EQ(null().voices().size(), 1u);  // the shot ended, the clip goes on
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(audio->StartCounts().at("Shot"), 1);
}

TEST_F(AudioFixture, PauseHoldsThePlace) {
    AudioSource* s = MakeSource(0.5f);
    s->Play();
    Run(0.2f);
    s->Pause();
    EXPECT_FALSE(s->isPlaying());
    // Longer than the whole clip, so a position that moved on during the pause would have reached
    // the end.
    Run(1.0f);
    s->UnPause();
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.2f, 0.02f);
    // 0.2 s before the pause and 0.35 s after it make 0.55 s, past the end of the clip.
    Run(0.35f);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioFixture, DestroyingTheSystemFirstLeavesSourcesSafe) {
    auto scene2 = std::make_unique<Scene>();
    Scene::SetCurrent(scene2.get());
    auto* sys = &scene2->AddSystem<AudioSystem>();
    auto* s = scene2->CreateGameObject("x")->AddComponent<AudioSource>();
    s->clip = Synth::ToClip("c", Synth::Tone(Wave::Sine, 0.5f, 300));
    s->Play();
    EXPECT_EQ(sys->StartCounts().at("c"), 1);
    // The source is still playing here, so the teardown has to cope with a live voice.
    scene2.reset();  // objects and systems go in the scene's own order without a crash
    // The current scene would otherwise still be the destroyed one.
    Scene::SetCurrent(&scene);
}

TEST(AudioBackendChoice, FallsBackToSilenceWhenNoDeviceOpens) {
    Log::Clear();
    const char* old = std::getenv("SDL_AUDIODRIVER");
    // Copied, because setenv may invalidate the text that getenv returned.
    const std::string keep = old ? old : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    {
        AudioSystem sys(AudioBackendKind::SdlMixer);
        EXPECT_FALSE(sys.usingMixer());
        EXPECT_STREQ(sys.backend().name(), "null");
        EXPECT_EQ(Log::Count(LogLevel::Warning), 1);
    }
    // The dummy driver exercises the real mixer path without a sound card.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    {
        AudioSystem sys(AudioBackendKind::SdlMixer);
        // The dummy driver may not open on every machine; the mixer calls are then skipped and the
        // test still passes.
        if (sys.usingMixer()) {
            auto mono = Synth::ToClip("m", Synth::Tone(Wave::Saw, 0.3f, 220));
            auto stereo = AudioClip::Create("st", std::vector<float>(2000, 0.25f), 2);
            uint32_t a = sys.backend().Start(mono, 0.5f, 1.37f, false);
            uint32_t b = sys.backend().Start(stereo, 1.0f, 1.0f, true);
            EXPECT_NE(a, 0u);
            EXPECT_NE(b, 0u);
            EXPECT_NE(a, b);
            sys.backend().SetVolume(a, 0.1f);
            sys.backend().Pause(b);
            sys.backend().Resume(b);
            sys.backend().Stop(a);
            sys.backend().Stop(a);  // twice is harmless
            auto empty = AudioClip::Create("empty", {});
            // Whatever Start returns for a clip without samples, Stop has to accept it.
            sys.backend().Stop(sys.backend().Start(empty, 1, 1, false));
        }
    }
    // A variable that was not set is removed again, since being set to an empty text is not the
    // same as being absent.
    if (old) setenv("SDL_AUDIODRIVER", keep.c_str(), 1);
    else unsetenv("SDL_AUDIODRIVER");
}
