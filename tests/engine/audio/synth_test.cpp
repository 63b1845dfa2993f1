/*
 * Checks the sound generators, filters and envelopes by measuring their buffers, not by comparing
 * them with stored sound. Synth functions either return a Buffer or change one in place, so a
 * recipe chains them and ToClip makes the clip at the end. How bright or dark a buffer is gets
 * judged by two energy sums, used only to compare buffers of equal length, so the limits are
 * fractions and not absolute levels.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/audio/synth.hpp"

using namespace eng;
using B = Synth::Buffer;

namespace {
// Energy of the sample-to-sample difference: a cheap stand-in for high-frequency content.
double HighEnergy(const B& b) {
    double e = 0;
    for (size_t i = 1; i < b.size(); ++i) e += (b[i] - b[i - 1]) * static_cast<double>(b[i] - b[i - 1]);
    return e;
}
// Energy left after a strong high-pass: what is below it counts as low.
double LowEnergy(B b) {
    Synth::Biquad(b, FilterType::LowPass, 100);
    double e = 0;
    for (float s : b) e += s * static_cast<double>(s);
    return e;
}
}  // namespace

TEST(Synth, EveryRecipeGivesFiniteSamplesInRangeAndTheExpectedLength) {
    struct Case {
        const char* name;
        // Length of the finished recipe, which can differ from that of the tone it starts with.
        float seconds;
        std::function<B()> make;
    };
    const std::vector<Case> cases = {
        {"sine sweep", 0.5f, [] { return Synth::Tone(Wave::Sine, 0.5f, 80, 2000); }},
        {"square", 0.25f, [] { return Synth::Tone(Wave::Square, 0.25f, 300, 0, 1.5f); }},
        {"saw linear", 0.3f,
         [] {
             ToneDef d;
             d.wave = Wave::Saw, d.seconds = 0.3f, d.freqStart = 100, d.freqEnd = 30;
             d.exponentialSweep = false, d.vibratoHz = 6, d.vibratoSemitones = 2;
             return Synth::Tone(d);
         }},
        {"triangle", 0.1f, [] { return Synth::Tone(Wave::Triangle, 0.1f, 880); }},
        {"white", 1.0f, [] { return Synth::Noise(NoiseColor::White, 1.0f, 7); }},
        {"pink", 1.0f, [] { return Synth::Noise(NoiseColor::Pink, 1.0f, 7); }},
        {"brown", 1.0f, [] { return Synth::Noise(NoiseColor::Brown, 1.0f, 7); }},
        {"explosion", 2.0f,
         [] {
             B b = Synth::Noise(NoiseColor::Brown, 2.0f, 3);
             Synth::Biquad(b, FilterType::LowPass, 3000, 150, 1.2f);
             Synth::ExpDecay(b, 0.35f);
             Synth::Distort(b, 4);
             Synth::Mix(b, Synth::Tone(Wave::Sine, 1.0f, 60, 30, 3), 0.0f);
             // Normalizing comes last because the distortion and the tone mixed in both change the
             // peak.
             Synth::Normalize(b, 0.95f);
             return b;
         }},
        {"voice", 0.4f,
         [] {
             B src = Synth::Tone(Wave::Saw, 0.4f, 180, 260);
             B v = Synth::Formants(src, {{700, 1, 6}, {1200, 0.6f, 8}, {2600, 0.3f, 10}});
             Synth::Adsr(v, 0.02f, 0.1f, 0.6f, 0.1f);
             Synth::Normalize(v);
             return v;
         }},
        {"mixed past the end", 0.7f,
         [] {
             B b = Synth::Tone(Wave::Sine, 0.5f, 440);
             // Starts at 0.2 s and lasts 0.5 s, so Mix has to lengthen the buffer from 0.5 to 0.7
             // s. No Normalize follows, so the clip's range check rests on ToClip.
             Synth::Mix(b, Synth::Tone(Wave::Square, 0.5f, 220), 0.2f, 2);  // loud on purpose
             Synth::FadeIn(b, 0.05f);
             // Comes after Mix so that it fades the new end at 0.7 s and not the old one at 0.5 s.
             Synth::FadeOut(b, 0.2f);
             Synth::Tremolo(b, 8, 0.5f);
             return b;
         }},
        {"resonant filter at the edge", 0.2f,
         [] {
             B b = Synth::Noise(NoiseColor::White, 0.2f);
             Synth::Biquad(b, FilterType::BandPass, 30000, 1, 40);  // clamped into range
             Synth::OnePoleHighPass(b, -5);
             return b;
         }},
        {"nothing", 0.0f, [] { return Synth::Tone(Wave::Sine, -1, 440); }},
    };
    for (const auto& c : cases) {
        AudioClipPtr clip = Synth::ToClip(c.name, c.make());
        // The last recipe asks for -1 seconds and is expected to give no samples at all.
        EXPECT_EQ(clip->samples(), Synth::Frames(c.seconds)) << c.name;
        EXPECT_NEAR(clip->length(), c.seconds, 1e-4) << c.name;
        for (float s : clip->data()) {
            // ASSERT ends the test at the first bad sample, where EXPECT could report thousands.
            ASSERT_TRUE(std::isfinite(s)) << c.name;
            ASSERT_LE(std::fabs(s), 1.0f) << c.name;
        }
        // Pure silence would pass the checks above, so a clip with a length must also carry some
        // level.
        if (c.seconds > 0) {
            EXPECT_GT(Synth::Rms(clip->data()), 0.001f) << c.name;
        }
    }
}

TEST(Synth, LowPassRemovesHighsAndHighPassRemovesLows) {
    const B white = Synth::Noise(NoiseColor::White, 1.0f, 11);
    // Copies of one noise buffer, so the filters are all compared against the same input.
    B lp = white, onePole = white, hp = white;
    Synth::Biquad(lp, FilterType::LowPass, 500);
    Synth::OnePoleLowPass(onePole, 500);
    Synth::Biquad(hp, FilterType::HighPass, 2000);
    EXPECT_LT(HighEnergy(lp), HighEnergy(white) * 0.02);
    // The limit is looser than for the biquad, as a one-pole filter falls off more gently above
    // its cutoff.
    EXPECT_LT(HighEnergy(onePole), HighEnergy(white) * 0.05);
    EXPECT_LT(LowEnergy(hp), LowEnergy(white) * 0.05);
    // The sweep ends darker than it starts.
    B sweep = white;
    Synth::Biquad(sweep, FilterType::LowPass, 8000, 200);
    // Slices of equal length, so their energy sums can be compared directly.
    B head(sweep.begin(), sweep.begin() + 4410), tail(sweep.end() - 4410, sweep.end());
    EXPECT_LT(HighEnergy(tail), HighEnergy(head) * 0.1);
}

TEST(Synth, NoiseIsRepeatableBySeedAndColouredNoiseIsDarker) {
    EXPECT_EQ(Synth::Noise(NoiseColor::White, 0.1f, 5), Synth::Noise(NoiseColor::White, 0.1f, 5));
    EXPECT_NE(Synth::Noise(NoiseColor::White, 0.1f, 5), Synth::Noise(NoiseColor::White, 0.1f, 6));
    // Dividing by the low energy takes out the loudness, which may differ between colours; the
    // floor of 1e-9 avoids a division by zero.
    auto ratio = [](const B& b) { return HighEnergy(b) / std::max(LowEnergy(b), 1e-9); };
    B w = Synth::Noise(NoiseColor::White, 1, 2), p = Synth::Noise(NoiseColor::Pink, 1, 2),
      br = Synth::Noise(NoiseColor::Brown, 1, 2);
    EXPECT_GT(ratio(w), ratio(p));
    EXPECT_GT(ratio(p), ratio(br));
}

TEST(Synth, LoopCrossfadeLeavesNoSeam) {
    // 440.5 Hz does not fit a whole number of periods into 0.5 s: a raw loop would click.
    B raw = Synth::Tone(Wave::Sine, 0.5f, 440.5f);
    // 440.5 Hz for 0.5 s is 220.25 periods: the tone starts near zero and ends a quarter period
    // on, near its peak.
    const float rawJump = std::fabs(raw.front() - raw.back());
    B looped = raw;
    Synth::LoopCrossfade(looped, 0.05f);
    // The crossfade uses up 0.05 s of the sound, so 0.5 s become 0.45 s.
    EXPECT_EQ(looped.size(), raw.size() - static_cast<size_t>(Synth::Frames(0.05f)));
    // Neighbouring samples of a full-scale sine differ by at most about 2 * pi * frequency / rate;
    // half as much again is allowed as slack.
    const float maxStep = static_cast<float>(2 * 3.14159 * 440.5 / Synth::kRate) * 1.5f;
    EXPECT_GT(rawJump, maxStep);
    EXPECT_LT(std::fabs(looped.front() - looped.back()), maxStep);
}

TEST(Synth, ExpDecayHalvesPerHalfLife) {
    // One second of ones, so each sample shows the decay's gain directly: 0.5 after one half-life
    // of 0.25 s and 0.25 after two.
    B b(static_cast<size_t>(Synth::kRate), 1.0f);
    Synth::ExpDecay(b, 0.25f, 0);
    EXPECT_NEAR(b[Synth::Frames(0.25f)], 0.5f, 0.01f);
    EXPECT_NEAR(b[Synth::Frames(0.5f)], 0.25f, 0.01f);
}
