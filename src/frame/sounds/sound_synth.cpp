/*
 * Turns a recipe's few numbers into a finished clip. SoundSynth::Make repairs the recipe, finds
 * its family in kFamilies and calls that family's function, which layers tones, noise, grains and
 * pings into one buffer; Make then blends the seam of a loop and scales the peak. Levels inside a
 * family function are therefore only relative to each other, and the table decides the final
 * loudness. The functions rely on Make for usable seconds, pitch and sweep, while size and count
 * reach them as given. Randomness comes from the seed, with small offsets such as seed + 1 so that
 * layers of one clip don't share the same noise.
 */
#include "frame/sounds/sound_synth.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <utility>

using eng::FilterType;
using eng::NoiseColor;
using eng::Synth;
using eng::ToneDef;
using eng::Wave;
using Buffer = Synth::Buffer;

namespace {
constexpr double kTau = 6.283185307179586;

// The recipes' own dice (placing grains, choosing vowels), apart from the game's generator.
struct Dice {
    uint32_t s;
    // Xorshift maps zero to zero, so a zero seed would make every draw 0; a nonzero constant takes
    // its place.
    explicit Dice(uint32_t seed) : s(seed ? seed : 0x2545f491u) {}
    float Unit() {  // [0, 1)
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        // The top 24 bits fit a float exactly, so the largest result is 16777215/16777216 and
        // never rounds up to 1.
        return static_cast<float>(s >> 8) / 16777216.0f;
    }
    float Range(float a, float b) { return a + (b - a) * Unit(); }
    // Needs n of at least 1. With n = 5 a draw of 0.5 gives 2.5, cut to 2; the min holds the index
    // at n - 1.
    int Below(int n) { return std::min(n - 1, static_cast<int>(Unit() * n)); }
};

// Per-sample frequency of an exponential glide from f0 to f1 with a sine vibrato, stepped by
// multiplication so long drones cost no pow() per sample.
struct Glide {
    // f is the current pitch without vibrato, step the ratio between neighbouring samples, vibW
    // the vibrato's radians per sample and vibSemis its depth.
    double f, step, vibW, vibSemis;
    int i = 0;
    // Taking the (frames - 1)th root makes the last sample land on f1: 3 frames from 100 to 400 Hz
    // give step 2 and so 100, 200, 400. A single frame would divide by zero, hence the exponent 0.
    // f0 must not be zero.
    Glide(int frames, float f0, float f1, float vibHz, float vibSemitones)
        : f(f0), step(std::pow(static_cast<double>(f1) / f0, frames > 1 ? 1.0 / (frames - 1) : 0.0)),
          vibW(kTau * vibHz / Synth::kRate), vibSemis(vibSemitones) {}
    double Next() {
        // The vibrato bends only the returned value, never f, so it can't pile up in the glide.
        // Twelve semitones are one octave, a factor of 2.
        double v = vibSemis != 0 ? f * std::exp2(vibSemis * std::sin(vibW * i) / 12.0) : f;
        f *= step, ++i;
        return v;
    }
};

// Sum of harmonics 1..n of a gliding fundamental, weights falling as 1/k^rolloff. The sines
// of the harmonics come from one recurrence per sample instead of n calls to sin.
Buffer Harmonics(float seconds, float f0, float f1, int n, float rolloff, float vibHz, float vibSemis) {
    const int frames = Synth::Frames(seconds);
    Buffer b(static_cast<size_t>(frames));
    std::array<float, 16> w{};
    // Keeps n inside the 16 weights of w; a count of zero or less still yields the fundamental.
    n = std::clamp(n, 1, 16);
    for (int k = 0; k < n; ++k) w[static_cast<size_t>(k)] = 1.0f / std::pow(static_cast<float>(k + 1), rolloff);
    Glide glide(frames, f0, f1, vibHz, vibSemis);
    // Counted in cycles, not radians.
    double phase = 0;
    for (int i = 0; i < frames; ++i) {
        double f = glide.Next();
        double th = kTau * phase;
        // Uses sin((k+1)x) = 2cos(x)sin(kx) - sin((k-1)x), starting from sin(0) = 0 and sin(x). At
        // a quarter cycle c2 is 0 and cur runs 1, 0, -1, as the sines of 90, 180 and 270 degrees
        // do.
        double s1 = std::sin(th), c2 = 2 * std::cos(th), prev = 0, cur = s1, sum = 0;
        for (int k = 0; k < n; ++k) {
            // Harmonics above Nyquist would fold back as whistles.
            if (f * (k + 1) < Synth::kRate * 0.45) sum += w[static_cast<size_t>(k)] * cur;
            double next = c2 * cur - prev;
            prev = cur, cur = next;
        }
        b[static_cast<size_t>(i)] = static_cast<float>(sum);
        // Adding up the frequency sample by sample keeps the wave continuous while the pitch
        // glides; sin(f * time) would jump whenever f changed.
        phase += f / Synth::kRate;
        // Dropping whole cycles keeps the phase small and precise. It is inaudible here because
        // every harmonic is a whole multiple of the fundamental.
        phase -= std::floor(phase);
    }
    return b;
}

// Sines at fixed ratios of one gliding pitch (not harmonic: bells, shimmer).
Buffer Partials(float seconds, float f0, float f1, std::initializer_list<std::pair<float, float>> ratioGain,
                float vibHz, float vibSemis) {
    const int frames = Synth::Frames(seconds);
    Buffer b(static_cast<size_t>(frames), 0.0f);
    Glide glide(frames, f0, f1, vibHz, vibSemis);
    // Each partial needs its own phase: wrapping a shared one would throw a ratio of 1.5 off by
    // half a cycle at every wrap.
    std::array<double, 8> phase{};
    for (int i = 0; i < frames; ++i) {
        double f = glide.Next(), sum = 0;
        size_t k = 0;
        for (auto [ratio, gain] : ratioGain) {
            // Ratios past the eighth are ignored, as there is no phase slot for them.
            if (k >= phase.size()) break;
            double fk = f * ratio;
            if (fk < Synth::kRate * 0.45) sum += gain * std::sin(kTau * phase[k]);
            // Advances even while the partial is muted, so one that glides back below the limit
            // resumes in step.
            phase[k] += fk / Synth::kRate;
            phase[k] -= std::floor(phase[k]);
            ++k;
        }
        b[static_cast<size_t>(i)] = static_cast<float>(sum);
    }
    return b;
}

// A struck resonance: a sine that halves every halfLife seconds, run as a rotating, shrinking
// phasor (one complex multiply per sample).
void AddPing(Buffer& dst, float at, float freq, float halfLife, float gain) {
    const size_t start = static_cast<size_t>(Synth::Frames(at));
    // Ten half-lives bring the level down to 1/1024, about -60 dB, where stopping goes unheard.
    // The 3 second cap bounds the cost of long rings.
    const size_t len = static_cast<size_t>(Synth::Frames(std::min(halfLife * 10, 3.0f)));
    // Grows dst when the ping outlasts it, so callers that need a fixed length must trim
    // afterwards.
    if (dst.size() < start + len) dst.resize(start + len, 0.0f);
    // The factor per sample: multiplied over halfLife * kRate samples it comes to 0.5. halfLife
    // must be above zero.
    const double decay = std::exp(std::log(0.5) / (halfLife * Synth::kRate));
    const double w = kTau * std::min(freq, Synth::kMaxFilterHz) / Synth::kRate;
    const double cr = decay * std::cos(w), ci = decay * std::sin(w);
    // The output reads the imaginary part, which starts at 0, so the ping begins without a click
    // even at full gain.
    double re = gain, im = 0;
    for (size_t i = 0; i < len; ++i) {
        dst[start + i] += static_cast<float>(im);
        // Held in nr because the next line still needs the old re.
        double nr = re * cr - im * ci;
        im = re * ci + im * cr;
        re = nr;
    }
}

// Short noise specks scattered over `seconds`; spread > 1 bunches them towards the start.
Buffer Grains(float seconds, int count, float grainSeconds, float spread, uint32_t seed) {
    Buffer b = Synth::Silence(seconds);
    Dice dice(seed);
    const int len = std::max(1, Synth::Frames(grainSeconds));
    for (int g = 0; g < count; ++g) {
        // The power bends an even draw: 0.5 becomes 0.25 at spread 2, but about 0.62 at spread
        // 0.7, which crowds the grains towards the end.
        float at = seconds * std::pow(dice.Unit(), spread);
        float gain = dice.Range(0.2f, 1.0f);
        size_t start = static_cast<size_t>(Synth::Frames(at));
        // Each speck is fresh noise fading linearly from its gain. One that starts near the end is
        // cut there, so the buffer keeps its length.
        for (int i = 0; i < len && start + static_cast<size_t>(i) < b.size(); ++i)
            b[start + static_cast<size_t>(i)] += gain * dice.Range(-1, 1) * (1 - static_cast<float>(i) / len);
    }
    return b;
}

// Scattered pings between two pitches: tinkles, droplets.
Buffer Pings(float seconds, int count, float fLo, float fHi, float halfLife, float spread, uint32_t seed) {
    Buffer b = Synth::Silence(seconds);
    Dice dice(seed);
    for (int p = 0; p < count; ++p) {
        // The 0.9 leaves the last tenth free of new pings, giving late ones some time to ring.
        float at = seconds * 0.9f * std::pow(dice.Unit(), spread);
        AddPing(b, at, dice.Range(fLo, fHi), halfLife * dice.Range(0.6f, 1.4f), dice.Range(0.3f, 1.0f));
    }
    // AddPing may have lengthened the buffer; this cuts it back to the requested time.
    b.resize(static_cast<size_t>(Synth::Frames(seconds)), 0.0f);
    return b;
}

// Takes the buffer by value and returns it, so in-place Synth steps can be nested in one
// expression. A named buffer passed in is copied and stays unchanged, which Gunshot and Wind
// depend on.
Buffer Decaying(Buffer b, float halfLife, float attack = 0.002f) {
    Synth::ExpDecay(b, halfLife, attack);
    return b;
}

// The default q, 1/sqrt(2), gives a second-order filter its flattest response, with no peak at the
// cutoff.
Buffer Filtered(Buffer b, FilterType t, float f0, float f1 = 0, float q = 0.7071f) {
    Synth::Biquad(b, t, f0, f1, q);
    return b;
}

// A shaped sound that is not a loop swells in and dies out; a loop must stay level.
void Envelope(Buffer& b, bool loop, float attack, float release) {
    // Make crossfades the seam of a loop later; a swell here would be heard again on every pass.
    if (loop) return;
    Synth::Adsr(b, attack, 0, 1, release);
}

// ---- families ----

Buffer Explosion(const SoundRecipe& r, uint32_t seed, bool) {
    // Only size and seconds shape this family. From size 0 to 1 the body's half-life grows from
    // 0.05 to 0.5 s; squaring s keeps the middle short, about 0.16 s at 0.5.
    const float s = r.size, T = r.seconds;
    Buffer body = Synth::Noise(NoiseColor::White, T, seed, 0.6f);
    Synth::Mix(body, Synth::Noise(NoiseColor::Brown, T, seed + 1), 0, 1.2f);
    Synth::ExpDecay(body, 0.05f + 0.45f * s * s, 0.002f + 0.01f * s);
    // Small pops stay bright; the big ones close down to a dark roar.
    Synth::Biquad(body, FilterType::LowPass, 6000 - 3500 * s, 500 - 420 * s, 0.8f);

    // The punch under the noise: a sine falling to 28 Hz, from 130 Hz for the smallest blast or 50
    // Hz for size 1.
    Buffer thump = Decaying(Synth::Tone(Wave::Sine, std::min(T, 0.3f + 1.2f * s), 130 - 80 * s, 28), 0.05f + 0.35f * s);
    // 15 to 135 sparks for sizes 0 to 1, bunched early by the spread of 1.8.
    Buffer crackle = Grains(T * 0.9f, static_cast<int>(15 + 120 * s), 0.002f, 1.8f, seed + 2);
    Synth::OnePoleHighPass(crackle, 1500);
    Synth::FadeOut(crackle, T * 0.6f);

    Buffer out = std::move(body);
    Synth::Mix(out, thump, 0, 0.6f + 0.6f * s);
    Synth::Mix(out, crackle, 0.04f, 0.25f);
    if (s > 0.5f) {  // the long after-rumble of the big ones
        Buffer rumble = Filtered(Synth::Noise(NoiseColor::Brown, T, seed + 3), FilterType::LowPass, 110);
        Synth::Adsr(rumble, 0.15f * T, 0, 1, 0.7f * T);
        // The gain starts from 0 at size 0.5, so there is no sudden step in sound where the rumble
        // sets in.
        Synth::Mix(out, rumble, 0, 0.9f * (s - 0.5f));
    }
    // Distorted after mixing, so the layers are driven together as one blast. The fade follows,
    // where the distortion can't reshape it.
    Synth::Distort(out, 1 + 3 * s);
    Synth::FadeOut(out, 0.1f * T);
    return out;
}

Buffer Gunshot(const SoundRecipe& r, uint32_t seed, bool) {
    const float s = r.size, T = r.seconds;
    const int shots = std::max(1, r.count);
    // Shots sit 0.09 s apart unless that would overrun the clip: 20 shots in 1 s get 0.04 s, and
    // the last starts at about 0.76 s.
    const float gap = shots > 1 ? std::min(0.09f, T * 0.8f / shots) : 0;
    Buffer out = Synth::Silence(T);
    Dice dice(seed);
    for (int i = 0; i < shots; ++i) {
        // Every shot has its own noise seed, so a burst doesn't repeat one identical crack.
        Buffer crack = Decaying(Synth::Noise(NoiseColor::White, 0.12f, seed + 10 + i), 0.01f + 0.02f * s, 0.0005f);
        // Filters a copy; the raw crack is mixed back in below to keep its bright edge.
        Buffer band = Filtered(crack, FilterType::BandPass, r.pitch * 3, 0, 0.9f);
        Synth::Mix(band, crack, 0, 0.4f);
        Buffer click = Decaying(Synth::Tone(Wave::Square, 0.03f, r.pitch, r.pitch * 0.4f), 0.006f, 0.0005f);
        Buffer thump = Decaying(Synth::Tone(Wave::Sine, 0.25f, r.pitch * 0.5f, 35), 0.03f + 0.08f * s);
        // The timing jitter multiplies i * gap, so the first shot stays exactly at 0.
        float at = i * gap * dice.Range(0.9f, 1.1f), g = dice.Range(0.8f, 1.0f);
        Synth::Mix(out, band, at, g);
        Synth::Mix(out, click, at, 0.3f * g);
        Synth::Mix(out, thump, at, (0.3f + s) * g);
    }
    // The room answering: a dark tail, longer for the heavy guns.
    Buffer tail = Filtered(Synth::Noise(NoiseColor::Brown, T, seed + 4), FilterType::LowPass, 900);
    Synth::ExpDecay(tail, 0.06f + 0.25f * s, 0.01f);
    Synth::Mix(out, tail, 0.005f, 0.35f + 0.3f * s);
    Synth::Distort(out, 2);
    Synth::FadeOut(out, 0.3f * T);
    // The thump of a late shot can run past T; the clip must not.
    out.resize(static_cast<size_t>(Synth::Frames(T)), 0.0f);
    return out;
}

Buffer Laser(const SoundRecipe& r, uint32_t seed, bool loop) {
    const float T = r.seconds;
    // Exactly 1 acts as a switch here, not as a ratio. Make replaces an unusable sweep by 1, so
    // such a recipe becomes a beam too.
    if (r.sweep == 1) {  // a held beam
        ToneDef hum{Wave::Saw, T, r.pitch, 0, true, 0.6f, 6, 0.3f};
        Buffer out = Synth::Tone(hum);
        // Slightly off the octave, so it beats against the saw's second harmonic: at 300 Hz, 603
        // against 600 gives three beats a second.
        ToneDef upper{Wave::Sine, T, r.pitch * 2.01f, 0, true, 0.5f, 6, 0.3f};
        Synth::Mix(out, Synth::Tone(upper));
        Synth::Mix(out, Filtered(Synth::Noise(NoiseColor::White, T, seed), FilterType::BandPass, r.pitch * 4, 0, 2), 0, 0.3f);
        Synth::Biquad(out, FilterType::LowPass, 3500);
        Synth::Tremolo(out, 12, 0.25f);
        Envelope(out, loop, 0.05f, 0.2f);
        return out;
    }
    const int pews = std::max(1, r.count);
    // The pews share the time evenly and follow each other without overlap: 3 in 0.6 s last 0.2 s
    // each, with a half-life of 0.06 s.
    const float len = T / pews;
    Buffer out;
    for (int i = 0; i < pews; ++i) {
        Buffer pew = Synth::Tone(Wave::Saw, len, r.pitch, r.pitch * r.sweep, 0.7f);
        Synth::Mix(pew, Synth::Tone(Wave::Square, len, r.pitch * 1.5f, r.pitch * 1.5f * r.sweep, 0.3f));
        Synth::Biquad(pew, FilterType::LowPass, 9000, 1500);
        Synth::ExpDecay(pew, len * 0.3f, 0.003f);
        // Each pew ends where the next begins, so it is faded to avoid a click at the join.
        Synth::FadeOut(pew, 0.01f);
        Synth::Mix(out, pew, i * len);
    }
    return out;
}

Buffer Engine(const SoundRecipe& r, uint32_t seed, bool loop) {
    const float T = r.seconds, s = r.size;
    Buffer out = Harmonics(T, r.pitch, r.pitch * r.sweep, 8, 0.8f, 0.7f, 0.3f);
    // The rumble's cutoff follows the pitch, so a deeper engine also gets a darker noise bed.
    Buffer rumble = Filtered(Synth::Noise(NoiseColor::Brown, T, seed), FilterType::LowPass, r.pitch * 3);
    Synth::Mix(out, rumble, 0, 0.3f + 0.6f * s);
    Synth::Distort(out, 1.5f + s);
    // count is a rate here: 12 pulses the sound twelve times a second, and 0 leaves it steady. It
    // comes after Distort, which could otherwise flatten the pulses.
    if (r.count > 0) Synth::Tremolo(out, static_cast<float>(r.count), 0.7f);  // rotor blades
    Envelope(out, loop, 0.3f, 0.5f);
    return out;
}

Buffer Flyby(const SoundRecipe& r, uint32_t seed, bool loop) {
    // size means the share of rushing air here, not how big the object is.
    const float T = r.seconds, noise = r.size;
    // Mostly tonal flybys get a pure sine whistle, noisier ones a fuller tone of four harmonics.
    Buffer tone = noise < 0.25f ? Partials(T, r.pitch, r.pitch * r.sweep, {{1.0f, 1.0f}}, 5, 0.1f)
                                : Harmonics(T, r.pitch, r.pitch * r.sweep, 4, 1.2f, 3, 0.15f);
    Buffer rush = Filtered(Synth::Noise(NoiseColor::Pink, T, seed), FilterType::BandPass, r.pitch * 4,
                           r.pitch * 4 * r.sweep, 1.2f);
    // The band-pass leaves a level that depends on pitch and sweep; normalizing first makes the
    // mix below depend on size alone.
    Synth::Normalize(rush, 1);
    Buffer out = std::move(tone);
    // At size 0.5 the tone plays at 0.65 against 0.5 of rush. Even at size 1 it keeps 0.3, so the
    // pitch is never lost.
    Synth::Gain(out, 1 - 0.7f * noise);
    Synth::Mix(out, rush, 0, noise);
    // Swells while it comes closer, fades as it goes.
    Envelope(out, loop, 0.45f * T, 0.5f * T);
    return out;
}

Buffer Impact(const SoundRecipe& r, uint32_t seed, bool) {
    const float T = r.seconds, s = r.size, p = r.pitch;
    Buffer out = Synth::Silence(T);
    Dice dice(seed);
    switch (r.material) {
        case SoundMaterial::Wood: {  // hollow knocks: few low modes that die fast
            const int knocks = std::max(1, r.count);
            for (int k = 0; k < knocks; ++k) {
                // The first knock lands at once and at full strength; the rest fall at random
                // within the first 70% and are weaker.
                float at = k == 0 ? 0 : T * 0.7f * dice.Unit(), g = k == 0 ? 1 : dice.Range(0.3f, 0.7f);
                float f = p * dice.Range(0.85f, 1.15f);
                AddPing(out, at, f, 0.035f + 0.02f * s, g);
                // Ratios of 2.3 and 4.1 are not whole multiples, so the knock sounds hollow rather
                // than like a note, and the higher modes die sooner.
                AddPing(out, at, f * 2.3f, 0.02f, 0.5f * g);
                AddPing(out, at, f * 4.1f, 0.01f, 0.3f * g);
                Buffer knock = Filtered(Decaying(Synth::Noise(NoiseColor::White, 0.03f, seed + k), 0.004f, 0.0005f),
                                        FilterType::LowPass, 2000);
                Synth::Mix(out, knock, at, 0.6f * g);
            }
            break;
        }
        case SoundMaterial::Glass: {  // bright crash, then tinkling shards
            Buffer crash = Decaying(Synth::Noise(NoiseColor::White, 0.3f, seed), 0.04f, 0.001f);
            Synth::Biquad(crash, FilterType::HighPass, 2500);
            Synth::Mix(out, crash);
            // 20 to 50 shards for sizes 0 to 1, crowded towards the crash by the spread of 1.6.
            Synth::Mix(out, Pings(T, static_cast<int>(20 + 30 * s), p, p * 2.5f, 0.04f, 1.6f, seed + 1), 0.01f, 0.5f);
            break;
        }
        case SoundMaterial::Ice: {  // creaking cracks that thicken, with cold tinkles
            // The count follows the length, 160 cracks for 2 s, and the spread below 1 pushes them
            // late. Together with the fade-in this makes the ice give way gradually.
            Buffer cracks = Grains(T, static_cast<int>(80 * T), 0.004f, 0.7f, seed);
            Synth::Biquad(cracks, FilterType::HighPass, 2500);
            Synth::FadeIn(cracks, T * 0.5f);
            Synth::Mix(out, cracks);
            Synth::Mix(out, Pings(T, 25, p, p * 2, 0.05f, 0.8f, seed + 1), 0, 0.4f);
            break;
        }
        case SoundMaterial::Metal: {  // a clang: inharmonic partials ringing long, slightly beating
            // The mode ratios of a freely vibrating bar. The three arrays run in parallel, one
            // entry per partial, and the loop below counts on five.
            constexpr float kRatios[] = {1.0f, 2.76f, 5.40f, 8.93f, 13.34f};
            constexpr float kGains[] = {1.0f, 0.7f, 0.5f, 0.35f, 0.25f};
            constexpr float kLives[] = {0.35f, 0.22f, 0.14f, 0.09f, 0.06f};
            for (int k = 0; k < 5; ++k) {
                // Scales with clip length and size: at size 0.5 in a 1 s clip the lowest partial
                // halves every 0.35 s, the highest every 0.06 s.
                float life = kLives[k] * (0.5f + s) * T;
                AddPing(out, 0, p * kRatios[k], life, kGains[k]);
                // A half-strength twin 0.4% higher makes the beating: 500 and 502 Hz throb twice a
                // second without ever cancelling fully.
                AddPing(out, 0, p * kRatios[k] * 1.004f, life, 0.5f * kGains[k]);
            }
            Buffer strike = Decaying(Synth::Noise(NoiseColor::White, 0.05f, seed), 0.005f, 0.0005f);
            Synth::Biquad(strike, FilterType::BandPass, 4000, 0, 1);
            Synth::Mix(out, strike, 0, 1.5f);
            break;
        }
        case SoundMaterial::Brick:  // a thud that crumbles on: many small dry pieces
        case SoundMaterial::Concrete:
        case SoundMaterial::None: {
            Buffer thud = Filtered(Synth::Noise(NoiseColor::Brown, std::min(T, 0.6f), seed), FilterType::LowPass, 500, 150);
            Synth::ExpDecay(thud, 0.05f + 0.05f * s, 0.002f);
            Synth::Mix(out, thud);
            Synth::Mix(out, Decaying(Synth::Tone(Wave::Sine, 0.4f, p, p * 0.55f), 0.06f + 0.04f * s), 0, 0.8f);
            // Concrete and None share every value below; only Brick differs.
            const bool brick = r.material == SoundMaterial::Brick;
            // At size 0.5 over 1 s, brick drops 90 pieces of 6 ms spread well along the clip, the
            // others 25 of 3 ms bunched near the hit.
            Buffer debris = Grains(T, static_cast<int>((brick ? 90 : 25) * T * (0.5f + s)), brick ? 0.006f : 0.003f,
                                   brick ? 1.3f : 2.5f, seed + 1);
            Synth::Biquad(debris, FilterType::BandPass, brick ? 1400 : 900, 0, 0.8f);
            Synth::FadeOut(debris, T * 0.5f);
            Synth::Mix(out, debris, 0.02f, brick ? 1.2f : 0.5f);
            break;
        }
    }
    // Pings ring on past T, so the clip is cut first. Fading before the cut would leave the new
    // end abrupt.
    out.resize(static_cast<size_t>(Synth::Frames(T)), 0.0f);
    Synth::FadeOut(out, std::min(0.2f, T * 0.3f));
    return out;
}

Buffer Rain(const SoundRecipe& r, uint32_t seed, bool loop) {
    const float T = r.seconds;
    Buffer out = Filtered(Synth::Noise(NoiseColor::Pink, T, seed), FilterType::HighPass, 800);
    Synth::Biquad(out, FilterType::LowPass, 7000);
    // 45 drops a second. With a half-life near 6 ms they are heard as taps, not as ringing notes.
    Synth::Mix(out, Pings(T, static_cast<int>(45 * T), r.pitch * 0.7f, r.pitch * 1.7f, 0.006f, 1, seed + 1), 0, 0.6f);
    // Acid fizzles on what it lands on.
    Buffer fizz = Filtered(Synth::Noise(NoiseColor::White, T, seed + 2), FilterType::HighPass, 5000);
    Synth::Tremolo(fizz, 17, 0.6f);
    // size sets how acid the rain is: at 0 there is no fizz at all.
    Synth::Mix(out, fizz, 0, 0.4f * r.size);
    Envelope(out, loop, 0.4f, 0.6f);
    return out;
}

Buffer Wind(const SoundRecipe& r, uint32_t seed, bool loop) {
    const float T = r.seconds, s = r.size;
    const bool hiss = r.pitch > 3000;  // sprays: a bright rush, not a howl
    Buffer src = Synth::Noise(hiss ? NoiseColor::White : NoiseColor::Pink, T, seed);
    // Bigger wind gets a narrower band, q rising from 1.5 to 4.5, and so howls closer to a single
    // pitch.
    Buffer out = Filtered(src, FilterType::BandPass, r.pitch, r.pitch * r.sweep, hiss ? 0.8f : 1.5f + 3 * s);
    // A second band cut from the same noise, at 1.6 times the pitch, gives the howl an overtone
    // that moves with it.
    Synth::Mix(out, Filtered(src, FilterType::BandPass, r.pitch * 1.6f, r.pitch * 1.6f * r.sweep, 2), 0, 0.5f);
    // One gust takes about 1.4 s, too slow to make sense in a clip of a second or less.
    if (T > 1) Synth::Tremolo(out, 0.7f, 0.5f);  // gusts
    Envelope(out, loop, 0.3f * T, 0.4f * T);
    return out;
}

Buffer Thunder(const SoundRecipe& r, uint32_t seed, bool) {
    const float T = r.seconds, s = r.size;
    Buffer crack = Decaying(Synth::Noise(NoiseColor::White, 0.2f, seed), 0.03f, 0.001f);
    Synth::Biquad(crack, FilterType::HighPass, 1500);
    // Only the crack is driven this hard; the rumble joins later and gets the milder pass.
    Synth::Distort(crack, 4);
    Buffer rumble = Filtered(Synth::Noise(NoiseColor::Brown, T, seed + 1), FilterType::LowPass, r.pitch * 4, r.pitch);
    Synth::Tremolo(rumble, 1.7f, 0.5f);  // the roll of echoes off clouds
    Synth::ExpDecay(rumble, 0.4f + 0.6f * s, 0.08f);
    Buffer out = std::move(crack);
    // The 30 ms delay lets the crack be heard before the rumble covers it.
    Synth::Mix(out, rumble, 0.03f, 1.5f);
    Synth::Distort(out, 1.5f);
    // The delayed rumble ends after T, and the 0.2 s crack alone may be longer than a short clip.
    // The cut comes before the fade so that the fade sits on the real end.
    out.resize(static_cast<size_t>(Synth::Frames(T)), 0.0f);
    Synth::FadeOut(out, 0.3f * T);
    return out;
}

Buffer Fire(const SoundRecipe& r, uint32_t seed, bool loop) {
    const float T = r.seconds, s = r.size;
    Buffer out = Filtered(Synth::Noise(NoiseColor::Brown, T, seed), FilterType::LowPass, r.pitch);
    Synth::Tremolo(out, 3, 0.3f);
    // Size raises the roar from 0.5 to 1.5 and the hiss from nothing to 0.5, while the crackle
    // stays put. Once normalized, small fires are mostly crackle and large ones mostly roar.
    Synth::Gain(out, 0.5f + s);
    Synth::Mix(out, Filtered(Synth::Noise(NoiseColor::Pink, T, seed + 1), FilterType::BandPass, 2500, 0, 1), 0, 0.5f * s);
    Buffer crackle = Grains(T, static_cast<int>(30 * T), 0.003f, 1, seed + 2);
    Synth::OnePoleHighPass(crackle, 2000);
    Synth::Mix(out, crackle, 0, 0.7f);
    Envelope(out, loop, 0.15f, 0.4f);
    return out;
}

Buffer Splash(const SoundRecipe& r, uint32_t seed, bool) {
    const float T = r.seconds, s = r.size;
    Buffer plop = Decaying(Synth::Noise(NoiseColor::White, 0.35f, seed), 0.05f + 0.1f * s, 0.003f);
    Synth::Biquad(plop, FilterType::BandPass, 3000, 500, 1.2f);
    Buffer out = Synth::Silence(T);
    Synth::Mix(out, plop);
    // A short sine rising to 2.5 times its pitch, like a bubble closing behind whatever fell in.
    Synth::Mix(out, Decaying(Synth::Tone(Wave::Sine, 0.1f, r.pitch, r.pitch * 2.5f), 0.03f), 0.01f, 0.6f);
    Buffer body = Filtered(Synth::Noise(NoiseColor::Brown, T, seed + 1), FilterType::LowPass, 900);
    Synth::ExpDecay(body, 0.15f + 0.2f * s, 0.01f);
    // At size 0 the heavy body of water is absent and only plop and droplets remain.
    Synth::Mix(out, body, 0, s);
    Synth::Mix(out, Pings(T * 0.8f, static_cast<int>(8 + 10 * s), 1500, 4000, 0.01f, 0.8f, seed + 2), 0.1f, 0.3f);
    // In clips under half a second the droplets, which start at 0.1 s and span 0.8 * T, reach past
    // the end.
    out.resize(static_cast<size_t>(Synth::Frames(T)), 0.0f);
    Synth::FadeOut(out, 0.3f * T);
    return out;
}

Buffer Lava(const SoundRecipe& r, uint32_t seed, bool loop) {
    const float T = r.seconds, s = r.size;
    Buffer out = Filtered(Synth::Noise(NoiseColor::Brown, T, seed), FilterType::LowPass, 150);
    Synth::Gain(out, 0.6f);
    Dice dice(seed + 1);
    for (int i = 0; i < std::max(1, r.count); ++i) {  // thick bubbles bursting
        float f = r.pitch * dice.Range(0.7f, 1.4f), len = dice.Range(0.06f, 0.12f);
        // Tying the half-life to the length lets short and long bubbles alike fade to about 18% by
        // their end.
        Buffer blub = Decaying(Synth::Tone(Wave::Sine, len, f, f * 2.2f), len * 0.4f);
        Synth::Mix(out, blub, dice.Range(0, T - len), dice.Range(0.5f, 1));
    }
    Buffer steam = Filtered(Synth::Noise(NoiseColor::White, T, seed + 2), FilterType::HighPass, 3000);
    Synth::FadeIn(steam, T * 0.6f);
    Synth::Mix(out, steam, 0, 0.3f * s);
    out.resize(static_cast<size_t>(Synth::Frames(T)), 0.0f);
    Envelope(out, loop, 0.3f, 0.5f);
    return out;
}

Buffer Quake(const SoundRecipe& r, uint32_t seed, bool loop) {
    const float T = r.seconds, s = r.size;
    Buffer out = Filtered(Synth::Noise(NoiseColor::Brown, T, seed), FilterType::LowPass, r.pitch * 4);
    // A single partial, used as a plain sine that wanders a semitone up and down every 2.5 s.
    Synth::Mix(out, Partials(T, r.pitch, r.pitch, {{1.0f, 0.7f}}, 0.4f, 1.0f));
    Synth::Tremolo(out, 2.3f, 0.5f);
    // Both length and size add debris: 40 pieces for 2 s at size 0.5, none at size 0.
    Buffer debris = Grains(T, static_cast<int>(40 * T * s), 0.005f, 1, seed + 1);
    Synth::Biquad(debris, FilterType::LowPass, 800);
    Synth::Mix(out, debris, 0, 0.8f);
    Synth::Distort(out, 2);
    Envelope(out, loop, 0.5f, std::min(1.0f, 0.4f * T));
    return out;
}

struct Vowel {
    // The centre frequencies, in Hz, of the three resonances that tell one vowel from another.
    float f1, f2, f3;
};
constexpr Vowel kVowels[] = {{800, 1200, 2500}, {500, 1900, 2600}, {300, 2300, 3000}, {500, 900, 2400}, {350, 700, 2300}};

Buffer Voice(const SoundRecipe& r, uint32_t seed, bool) {
    const float T = r.seconds, rough = r.size;
    const int syllables = std::max(1, r.count);
    // Each syllable fills 85% of its slot: four in 2 s sound for 0.425 s, with 0.075 s of silence
    // between.
    const float slot = T / syllables, len = slot * 0.85f;
    // Small mouths (high voices) shift every formant up.
    const float mouth = std::clamp(r.pitch / 200.0f, 0.8f, 1.5f);
    Dice dice(seed);
    Buffer out;
    for (int i = 0; i < syllables; ++i) {
        float f = r.pitch * dice.Range(0.88f, 1.15f);
        // Alternate syllables bend in opposite directions: sweep 0.81 falls to 0.81, then rises to
        // 1.11. The root needs the positive sweep Make ensures.
        float contour = i % 2 == 0 ? r.sweep : 1 / std::sqrt(r.sweep);
        ToneDef glottis{Wave::Saw, len, f, f * contour, true, 1, 5.5f, 0.4f};
        Buffer src = Synth::Tone(glottis);
        // A square an octave below adds growl to rough voices, 0.2 of it at size 0.5.
        if (rough > 0.4f) Synth::Mix(src, Synth::Tone(Wave::Square, len, f * 0.5f, f * 0.5f * contour, rough - 0.3f));
        // The 5 must match the length of kVowels.
        const Vowel& v = kVowels[dice.Below(5)];
        Buffer syl = Synth::Formants(src, {{v.f1 * mouth, 1, 6}, {v.f2 * mouth, 0.6f, 8}, {v.f3 * mouth, 0.3f, 10}});
        if (dice.Unit() < 0.6f) {  // a consonant in front
            Buffer cons = Filtered(Decaying(Synth::Noise(NoiseColor::White, 0.04f, seed + i), 0.01f), FilterType::HighPass, 3000);
            // The vowel's level after the formant filters varies, so the consonant is scaled to
            // its peak; the 0.01 keeps it present even over a silent vowel.
            Synth::Mix(syl, cons, 0, 0.5f * Synth::Peak(syl) + 0.01f);
        }
        Synth::Adsr(syl, 0.02f, 0.05f, 0.8f, len * 0.3f);
        Synth::Mix(out, syl, i * slot);
    }
    if (rough > 0) Synth::Distort(out, 1 + 6 * rough);
    // Fills the gap after the last syllable with silence, up to the full length.
    out.resize(static_cast<size_t>(Synth::Frames(T)), 0.0f);
    return out;
}

Buffer Magic(const SoundRecipe& r, uint32_t seed, bool loop) {
    const float T = r.seconds;
    // A fifth, an octave and a slightly sharp 3.01 over the base: 400 Hz adds 600, 800 and 1204,
    // the last drifting against the others as shimmer.
    Buffer out = Partials(T, r.pitch, r.pitch * r.sweep, {{1.0f, 1.0f}, {1.5f, 0.6f}, {2.0f, 0.5f}, {3.01f, 0.3f}}, 5, 0.2f);
    Synth::Tremolo(out, 9, 0.4f);
    Buffer sparkle = Filtered(Synth::Noise(NoiseColor::White, T, seed), FilterType::HighPass, 6000);
    // 13 pulses against the tone's 9 line up just once a second, so the sparkle seems to move on
    // its own.
    Synth::Tremolo(sparkle, 13, 0.8f);
    Synth::Mix(out, sparkle, 0, 0.15f);
    Envelope(out, loop, 0.25f * T, 0.4f * T);
    return out;
}

Buffer Electric(const SoundRecipe& r, uint32_t seed, bool loop) {
    const float T = r.seconds, s = r.size;
    Buffer out = Synth::Tone(Wave::Square, T, r.pitch, 0, 0.5f);
    Synth::Mix(out, Synth::Tone(Wave::Saw, T, r.pitch * 1.5f, 0, 0.4f));
    Synth::Biquad(out, FilterType::BandPass, 1200, 0, 0.7f);
    Synth::Tremolo(out, 23, 0.5f);
    // The 0.3 keeps about nine zaps a second even at size 0.
    Buffer zaps = Grains(T, static_cast<int>(30 * T * (0.3f + s)), 0.01f, 1, seed);
    Synth::OnePoleHighPass(zaps, 2000);
    Synth::Mix(out, zaps, 0, 0.6f + s);
    Synth::Distort(out, 3);
    Envelope(out, loop, 0.02f, 0.2f);
    return out;
}

Buffer Tick(const SoundRecipe& r, uint32_t seed, bool) {
    // count is beeps per second, at least one: 4 gives a beep every 0.25 s, the first at 0.125 s.
    const float T = r.seconds, period = 1.0f / std::max(1, r.count);
    Buffer beep = Decaying(Synth::Tone(Wave::Square, 0.06f, r.pitch), 0.012f, 0.001f);
    Synth::Biquad(beep, FilterType::LowPass, 5000);
    Buffer click = Filtered(Decaying(Synth::Noise(NoiseColor::White, 0.01f, seed), 0.002f, 0.0002f), FilterType::HighPass, 2000);
    Synth::Mix(beep, click, 0, 0.5f);
    Synth::FadeOut(beep, 0.01f);
    Buffer out = Synth::Silence(T);
    // Offset by half a period, so the loop's seam falls in the silence between beeps.
    for (float at = period * 0.5f; at < T; at += period) Synth::Mix(out, beep, at);
    // A beep that starts just before T would run over the end; this cuts it.
    out.resize(static_cast<size_t>(Synth::Frames(T)), 0.0f);
    return out;
}

Buffer Ui(const SoundRecipe& r, uint32_t seed, bool) {
    const float T = r.seconds;
    // A sweep of exactly 1 selects the click; other values give a gliding blip.
    if (r.sweep == 1) {  // a click: a tick of noise on a short blip
        Buffer out = Decaying(Synth::Tone(Wave::Sine, T, r.pitch), 0.008f, 0.0005f);
        Buffer tick = Filtered(Synth::Noise(NoiseColor::White, 0.005f, seed), FilterType::HighPass, 2000);
        Synth::Mix(out, tick, 0, 0.5f);
        Synth::FadeOut(out, 0.005f);
        return out;
    }
    // Four half-lives fit in the clip, so the blip is down to 1/16 when the closing fade takes
    // over.
    Buffer out = Decaying(Synth::Tone(Wave::Sine, T, r.pitch, r.pitch * r.sweep), T * 0.25f, 0.002f);
    Synth::FadeOut(out, 0.01f);
    return out;
}

using FamilySynth = Buffer (*)(const SoundRecipe&, uint32_t, bool);

// Family, its synthesizer, the peak of its smallest and of its biggest sound.
struct FamilyRow {
    SoundFamily family;
    FamilySynth make;
    float quietPeak, loudPeak;
};
// clang-format off
constexpr FamilyRow kFamilies[] = {
    {SoundFamily::Explosion, Explosion, 0.55f, 1.00f},
    {SoundFamily::Thunder,   Thunder,   0.70f, 0.95f},
    {SoundFamily::Quake,     Quake,     0.65f, 0.90f},
    {SoundFamily::Gunshot,   Gunshot,   0.55f, 0.90f},
    {SoundFamily::Impact,    Impact,    0.45f, 0.85f},
    {SoundFamily::Flyby,     Flyby,     0.50f, 0.80f},
    {SoundFamily::Engine,    Engine,    0.45f, 0.75f},
    {SoundFamily::Fire,      Fire,      0.50f, 0.70f},
    {SoundFamily::Splash,    Splash,    0.40f, 0.60f},
    {SoundFamily::Lava,      Lava,      0.50f, 0.60f},
    {SoundFamily::Wind,      Wind,      0.40f, 0.65f},
    {SoundFamily::Rain,      Rain,      0.40f, 0.45f},
    {SoundFamily::Laser,     Laser,     0.55f, 0.55f},
    {SoundFamily::Electric,  Electric,  0.50f, 0.60f},
    {SoundFamily::Magic,     Magic,     0.50f, 0.50f},
    {SoundFamily::Voice,     Voice,     0.60f, 0.70f},
    {SoundFamily::Tick,      Tick,      0.35f, 0.35f},
    {SoundFamily::Ui,        Ui,        0.25f, 0.35f},
};
// clang-format on

const FamilyRow& RowOf(SoundFamily f) {
    for (const FamilyRow& row : kFamilies)
        if (row.family == f) return row;
    // A family without a row gets the last one, so the order matters: Ui, the quietest, has to
    // stay at the end.
    return kFamilies[std::size(kFamilies) - 1];
}
}  // namespace

float SoundSynth::PeakFor(const SoundRecipe& r) {
    const FamilyRow& row = RowOf(r.family);
    // Size slides between the two peaks: an Explosion of size 0.5 gets 0.55 + 0.45 * 0.5 = 0.775.
    // Sizes outside 0 to 1 are held at the nearer end.
    return row.quietPeak + (row.loudPeak - row.quietPeak) * std::clamp(r.size, 0.0f, 1.0f);
}

Buffer SoundSynth::Make(const SoundRecipe& r, uint32_t seed, bool loop) {
    SoundRecipe shaped = r;
    // Checked for finiteness first because clamp would let NaN through. NaN and infinity both
    // become 0.1 s.
    shaped.seconds = std::clamp(std::isfinite(r.seconds) ? r.seconds : 0.1f, 0.05f, 4.0f);
    // Written as !(x > 0) so that NaN, which fails every comparison, is caught along with zero and
    // negatives.
    if (!(shaped.pitch > 0) || !std::isfinite(shaped.pitch)) shaped.pitch = 440;
    // Glides divide and take powers by this ratio, so it must be positive; 1 means a steady pitch.
    if (!(shaped.sweep > 0) || !std::isfinite(shaped.sweep)) shaped.sweep = 1;
    // Adds the tail that the crossfade uses up: a loop asked to last 0.4 s is rendered as 1 s plus
    // kLoopCrossfade.
    if (loop) shaped.seconds = std::clamp(shaped.seconds, 1.0f, 3.0f) + kLoopCrossfade;
    Buffer b = RowOf(r.family).make(shaped, seed, loop);
    // A loop's length is a whole number of the recipe's seconds once the tail is blended in.
    if (loop) Synth::LoopCrossfade(b, kLoopCrossfade);
    // Comes last because the crossfade can change the peak.
    Synth::Normalize(b, PeakFor(r));
    return b;
}

uint32_t SoundSynth::SeedFor(std::string_view path) {
    uint32_t h = 2166136261u;  // FNV-1a
    for (char c : path) {
        // The cast keeps bytes above 127 from being sign-extended where char is signed, which
        // would give such paths different seeds per platform.
        h ^= static_cast<uint8_t>(c);
        // Overflow wraps modulo 2^32, as the hash intends. The same path gives the same seed every
        // run, and altering this step would change the clips seeded from it.
        h *= 16777619u;
    }
    return h;
}
