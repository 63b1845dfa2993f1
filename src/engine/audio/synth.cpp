/*
 * Computes mono float samples from formulas and reshapes them until they are handed over as a
 * clip. Tone, Noise and Silence size a new buffer through Frames; the envelopes, filters and
 * Distort then rewrite it in place, and Mix or Concat joins layers. Phase, generator and filter
 * memory are locals that start afresh in each call, so filtering a sound in two halves differs
 * from filtering it whole. Mix does not limit its sum, so Normalize belongs after the last layer.
 */
#include "engine/audio/synth.hpp"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {
constexpr double kTau = 6.283185307179586;

// Phase counts cycles, not radians; only its fraction matters. The triangle rises from -1 at 0 to
// 1 at 0.5 and is back at 0 by 0.75.
float Osc(Wave w, double phase, float duty) {
    double p = phase - std::floor(phase);
    switch (w) {
        case Wave::Sine: return static_cast<float>(std::sin(kTau * p));
        case Wave::Square: return p < duty ? 1.0f : -1.0f;
        case Wave::Saw: return static_cast<float>(2 * p - 1);
        case Wave::Triangle: return static_cast<float>(p < 0.5 ? 4 * p - 1 : 3 - 4 * p);
    }
    return 0;
}

struct XorShift {
    uint32_t s;
    // Zero would stay zero through every shift and xor, so seed 0 gets a fixed nonzero state.
    explicit XorShift(uint32_t seed) : s(seed ? seed : 0x9e3779b9u) {}
    float Next() {  // uniform in [-1, 1)
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        // The top 24 bits fit a float exactly: 0 to 16777215 divided by 2^23 gives 0 up to just
        // under 2, then moves down by 1.
        return static_cast<float>(s >> 8) / 8388608.0f - 1.0f;
    }
};

float ClampHz(float f) { return std::clamp(f, Synth::kMinFilterHz, Synth::kMaxFilterHz); }
}  // namespace

int Synth::Frames(float seconds) {
    // NaN, infinite and negative lengths become 0, so callers can cast the result to size_t.
    if (!std::isfinite(seconds) || seconds <= 0) return 0;
    return static_cast<int>(std::lround(seconds * kRate));
}

Synth::Buffer Synth::Silence(float seconds) { return Buffer(static_cast<size_t>(Frames(seconds)), 0.0f); }

Synth::Buffer Synth::Tone(const ToneDef& d) {
    const int n = Frames(d.seconds);
    Buffer b(static_cast<size_t>(n));
    const double f0 = std::max(0.0f, d.freqStart);
    const double f1 = d.freqEnd > 0 ? d.freqEnd : f0;
    // The exponential form divides by f0 and needs a positive ratio; a start of 0 Hz falls back to
    // the linear sweep.
    const bool expo = d.exponentialSweep && f0 > 0 && f1 > 0;
    double phase = 0;
    for (int i = 0; i < n; ++i) {
        double t = static_cast<double>(i) / kRate;
        double u = n > 1 ? static_cast<double>(i) / (n - 1) : 0;
        // Halfway from 200 to 800 Hz the exponential sweep is at 400 Hz, the linear one at 500.
        double f = expo ? f0 * std::pow(f1 / f0, u) : f0 + (f1 - f0) * u;
        // Dividing by 12 turns semitones into octaves, so a depth of 12 doubles the frequency at
        // the top of the wobble.
        if (d.vibratoHz > 0 && d.vibratoSemitones != 0)
            f *= std::pow(2.0, d.vibratoSemitones * std::sin(kTau * d.vibratoHz * t) / 12.0);
        b[static_cast<size_t>(i)] = d.amplitude * Osc(d.wave, phase, d.duty);
        // Summing the phase step by step keeps the wave continuous while f changes; computing it
        // as f * t would make it jump.
        phase += f / kRate;
        // Dropping whole cycles keeps the fraction precise and does not change what Osc returns.
        if (phase > 1e6) phase -= std::floor(phase);
    }
    return b;
}

Synth::Buffer Synth::Tone(Wave w, float seconds, float freqStart, float freqEnd, float amplitude) {
    ToneDef d;
    d.wave = w;
    d.seconds = seconds;
    d.freqStart = freqStart;
    d.freqEnd = freqEnd;
    d.amplitude = amplitude;
    return Tone(d);
}

Synth::Buffer Synth::Noise(NoiseColor c, float seconds, uint32_t seed, float amplitude) {
    Buffer b(static_cast<size_t>(Frames(seconds)));
    XorShift rng(seed);
    float p0 = 0, p1 = 0, p2 = 0, brown = 0;
    for (float& s : b) {
        float w = rng.Next();
        switch (c) {
            case NoiseColor::White: s = w; break;
            case NoiseColor::Pink:  // three-pole approximation of a -3 dB/octave slope
                p0 = 0.99765f * p0 + w * 0.0990460f;
                p1 = 0.96300f * p1 + w * 0.2965164f;
                p2 = 0.57000f * p2 + w * 1.0526913f;
                s = (p0 + p1 + p2 + w * 0.1848f) * 0.25f;
                break;
            case NoiseColor::Brown:  // leaky integration keeps the walk from drifting off
                brown = 0.996f * brown + w * 0.06f;
                s = brown;
                break;
        }
    }
    // The coloured filters change the level, so their peak is brought to 1 first and amplitude
    // becomes the exact peak. For white noise amplitude is only the bound.
    if (c != NoiseColor::White) Normalize(b, 1);
    Gain(b, amplitude);
    return b;
}

void Synth::Adsr(Buffer& b, float attack, float decay, float sustain, float release) {
    const int n = static_cast<int>(b.size());
    // Release is capped at the buffer length; attack and decay are simply cut off when the buffer
    // ends first.
    const int a = Frames(attack), d = Frames(decay), r = std::min(Frames(release), n);
    for (int i = 0; i < n; ++i) {
        float e;
        if (i < a) e = static_cast<float>(i) / a;
        else if (i < a + d) e = 1 - (1 - sustain) * static_cast<float>(i - a) / d;
        else e = sustain;
        // Release scales whatever level the envelope has reached, even mid-attack. With sustain
        // 0.5 and r = 4 the last samples get 0.5, 0.375, 0.25 and 0.125.
        if (i >= n - r && r > 0) e *= static_cast<float>(n - i) / r;
        b[static_cast<size_t>(i)] *= e;
    }
}

void Synth::ExpDecay(Buffer& b, float halfLife, float attack) {
    if (!(halfLife > 0)) return;
    const int a = Frames(attack);
    // Chosen so that exp(k * frames) is 0.5 after one half-life: 0.1 s is 4410 frames, and 8820
    // frames give 0.25.
    const double k = std::log(0.5) / (halfLife * kRate);
    for (size_t i = 0; i < b.size(); ++i) {
        int ii = static_cast<int>(i);
        // Decay counts from the end of the attack, where both branches meet at 1.
        double e = ii < a ? static_cast<double>(ii) / a : std::exp(k * (ii - a));
        b[i] *= static_cast<float>(e);
    }
}

void Synth::FadeIn(Buffer& b, float seconds) {
    const size_t n = std::min(b.size(), static_cast<size_t>(Frames(seconds)));
    for (size_t i = 0; i < n; ++i) b[i] *= static_cast<float>(i) / n;
}

void Synth::FadeOut(Buffer& b, float seconds) {
    const size_t n = std::min(b.size(), static_cast<size_t>(Frames(seconds)));
    // Runs backwards from the end, so the very last sample becomes exactly 0.
    for (size_t i = 0; i < n; ++i) b[b.size() - 1 - i] *= static_cast<float>(i) / n;
}

void Synth::Gain(Buffer& b, float g) {
    for (float& s : b) s *= g;
}

void Synth::Tremolo(Buffer& b, float hz, float depth) {
    depth = std::clamp(depth, 0.0f, 1.0f);
    for (size_t i = 0; i < b.size(); ++i) {
        double lfo = 0.5 + 0.5 * std::sin(kTau * hz * static_cast<double>(i) / kRate);
        b[i] *= static_cast<float>(1 - depth * lfo);
    }
}

void Synth::OnePoleLowPass(Buffer& b, float cutoffHz) {
    // The clamp holds a between about 0.001 and 0.94, so y moves toward the input without
    // overshooting.
    const float a = 1 - std::exp(static_cast<float>(-kTau) * ClampHz(cutoffHz) / kRate);
    float y = 0;
    for (float& s : b) s = y += a * (s - y);
}

void Synth::OnePoleHighPass(Buffer& b, float cutoffHz) {
    const float a = 1 - std::exp(static_cast<float>(-kTau) * ClampHz(cutoffHz) / kRate);
    float low = 0;
    for (float& s : b) {
        // Tracks the low part and subtracts it, so a constant offset fades to nothing.
        low += a * (s - low);
        s -= low;
    }
}

void Synth::Biquad(Buffer& b, FilterType type, float freqStart, float freqEnd, float q) {
    const double f0 = ClampHz(freqStart), f1 = freqEnd > 0 ? ClampHz(freqEnd) : f0;
    q = std::max(q, 0.1f);
    double b0 = 0, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    const size_t n = b.size();
    constexpr size_t kBlock = 32;  // a sweep recomputes the coefficients this often
    for (size_t i = 0; i < n; ++i) {
        // Only the coefficients change per block; the x and y history carries on, so a sweep has
        // no break at block edges.
        if (i % kBlock == 0) {
            double u = n > 1 ? static_cast<double>(i) / (n - 1) : 0;
            double f = f0 * std::pow(f1 / f0, u);
            double w = kTau * f / kRate, cw = std::cos(w), alpha = std::sin(w) / (2 * q);
            double a0 = 1 + alpha;
            switch (type) {
                case FilterType::LowPass: b0 = (1 - cw) / 2, b1 = 1 - cw, b2 = (1 - cw) / 2; break;
                case FilterType::HighPass: b0 = (1 + cw) / 2, b1 = -(1 + cw), b2 = (1 + cw) / 2; break;
                case FilterType::BandPass: b0 = alpha, b1 = 0, b2 = -alpha; break;  // 0 dB peak
            }
            // Dividing by a0 here spares the per-sample formula that division.
            b0 /= a0, b1 /= a0, b2 /= a0;
            a1 = -2 * cw / a0, a2 = (1 - alpha) / a0;
        }
        double x = b[i];
        double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        b[i] = static_cast<float>(y);
    }
}

Synth::Buffer Synth::Formants(const Buffer& src, std::initializer_list<Formant> formants) {
    Buffer out(src.size(), 0.0f);
    for (const Formant& f : formants) {
        // Each band filters a fresh copy of the source, so the bands run side by side instead of
        // in series.
        Buffer band = src;
        Biquad(band, FilterType::BandPass, f.freq, 0, f.q);
        Mix(out, band, 0, f.gain);
    }
    return out;
}

void Synth::Distort(Buffer& b, float drive) {
    if (!(drive > 0)) return;
    const float before = Peak(b);
    for (float& s : b) s = std::tanh(s * drive);
    // With a peak of 0.5 and drive 10, a 0.1 sample becomes tanh(1), about 0.76, and ends near
    // 0.38 while the peak returns to 0.5.
    if (before > 0) Normalize(b, before);
}

void Synth::Mix(Buffer& dst, const Buffer& src, float offsetSeconds, float gain) {
    const size_t off = static_cast<size_t>(Frames(offsetSeconds));
    if (dst.size() < off + src.size()) dst.resize(off + src.size(), 0.0f);
    for (size_t i = 0; i < src.size(); ++i) dst[off + i] += src[i] * gain;
}

Synth::Buffer Synth::Concat(const Buffer& a, const Buffer& b) {
    Buffer out = a;
    out.insert(out.end(), b.begin(), b.end());
    return out;
}

void Synth::Normalize(Buffer& b, float peak) {
    float p = Peak(b);
    // Silence has no peak to scale by and stays as it is.
    if (p > 0) Gain(b, peak / p);
}

void Synth::LoopCrossfade(Buffer& b, float seconds) {
    const size_t n = b.size();
    // At most half the buffer is blended, so head and tail never overlap.
    const size_t l = std::min(static_cast<size_t>(Frames(seconds)), n / 2);
    if (l == 0) return;
    const size_t tail = n - l;
    for (size_t i = 0; i < l; ++i) {
        // The squares of sine and cosine add to 1, which holds the power steady. The new head
        // starts almost entirely as tail, so it follows on from the last sample kept.
        double u = (static_cast<double>(i) + 0.5) / l * (kTau / 4);
        b[i] = static_cast<float>(b[i] * std::sin(u) + b[tail + i] * std::cos(u));
    }
    b.resize(tail);
}

float Synth::Peak(const Buffer& b) {
    float p = 0;
    for (float s : b) p = std::max(p, std::fabs(s));
    return p;
}

float Synth::Rms(const Buffer& b) {
    if (b.empty()) return 0;
    double sum = 0;
    for (float s : b) sum += static_cast<double>(s) * s;
    return static_cast<float>(std::sqrt(sum / b.size()));
}

AudioClipPtr Synth::ToClip(std::string name, Buffer b) { return AudioClip::Create(std::move(name), std::move(b), 1); }

}  // namespace eng
