#pragma once
// The toolkit the generated sounds are built with: oscillators with sweeps, coloured noise,
// envelopes, filters, distortion and mixing on mono float buffers at 44100 Hz. A recipe reads
// top to bottom: make a source, shape it, filter it, mix layers, normalise, turn into a clip.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"

namespace eng {

enum class Wave { Sine, Square, Saw, Triangle };
enum class NoiseColor { White, Pink, Brown };
enum class FilterType { LowPass, HighPass, BandPass };

struct ToneDef {
    Wave wave = Wave::Sine;
    float seconds = 0.2f;
    float freqStart = 440;
    float freqEnd = 0;              // <= 0: no sweep
    bool exponentialSweep = true;   // equal musical steps; false sweeps linearly in Hz
    float amplitude = 1;
    float vibratoHz = 0;
    float vibratoSemitones = 0;
    float duty = 0.5f;              // square waves only
};

struct Formant {
    float freq;
    float gain = 1;
    float q = 8;
};

class Synth {
public:
    using Buffer = std::vector<float>;
    static constexpr int kRate = AudioClip::kFrequency;
    // Filters are kept clear of 0 Hz and Nyquist, where their coefficients blow up.
    static constexpr float kMinFilterHz = 10;
    static constexpr float kMaxFilterHz = kRate * 0.45f;

    static int Frames(float seconds);
    static Buffer Silence(float seconds);

    // ---- sources ----
    static Buffer Tone(const ToneDef& d);
    static Buffer Tone(Wave w, float seconds, float freqStart, float freqEnd = 0, float amplitude = 1);
    // Noise has its own generator seeded per call, so making a clip never moves the game's
    // random sequence and the same recipe always sounds the same.
    static Buffer Noise(NoiseColor c, float seconds, uint32_t seed = 1, float amplitude = 1);

    // ---- envelopes (in place) ----
    // Attack to 1, decay to `sustain`, hold, release to 0 over the buffer's last `release` s.
    static void Adsr(Buffer& b, float attack, float decay, float sustain, float release);
    // Halves every `halfLife` seconds after a short linear attack.
    static void ExpDecay(Buffer& b, float halfLife, float attack = 0.002f);
    static void FadeIn(Buffer& b, float seconds);
    static void FadeOut(Buffer& b, float seconds);
    static void Gain(Buffer& b, float g);
    // Amplitude wobble: depth 0 leaves the sound, 1 pulses it to silence.
    static void Tremolo(Buffer& b, float hz, float depth);

    // ---- filters (in place) ----
    static void OnePoleLowPass(Buffer& b, float cutoffHz);
    static void OnePoleHighPass(Buffer& b, float cutoffHz);
    // Second-order filter whose frequency glides exponentially from start to end (<= 0: fixed).
    static void Biquad(Buffer& b, FilterType type, float freqStart, float freqEnd = 0, float q = 0.7071f);
    // A bank of band-passes summed: vowel-like colour for voices.
    static Buffer Formants(const Buffer& src, std::initializer_list<Formant> formants);

    // ---- shaping and mixing ----
    // Soft clipping; drive 1 is gentle, 10 is harsh. Keeps the peak level.
    static void Distort(Buffer& b, float drive);
    // Adds src into dst starting at offset seconds, growing dst when needed.
    static void Mix(Buffer& dst, const Buffer& src, float offsetSeconds = 0, float gain = 1);
    static Buffer Concat(const Buffer& a, const Buffer& b);
    static void Normalize(Buffer& b, float peak = 1);
    // Blends the tail into the head (equal power) and drops the tail, so the buffer repeats
    // without a click. The result is `seconds` shorter.
    static void LoopCrossfade(Buffer& b, float seconds);

    // ---- measuring ----
    static float Peak(const Buffer& b);
    static float Rms(const Buffer& b);

    static AudioClipPtr ToClip(std::string name, Buffer b);
};

}  // namespace eng
