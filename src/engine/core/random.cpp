/*
 * Produces the game's random numbers from one shared state, expanded from a seed by SplitMix and
 * advanced by NextU64. The floats, ranges, points and rotations all draw from that stream, so
 * adding, removing or reordering a draw changes what follows it.
 */
#include "engine/core/random.hpp"

#include <cmath>

namespace eng {
namespace {
// xoshiro256** seeded by splitmix64.
struct State {
    uint64_t s[4];
    uint64_t seed = 0;
};
State& G() {
    static State st = [] {
        State x{};
        return x;
    }();
    return st;
}
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
inline uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
bool g_inited = false;
void EnsureInit() {
    // A fixed fallback seed keeps runs repeatable even if InitState was never called.
    if (!g_inited) Random::InitState(12345);
}
}  // namespace

void Random::InitState(uint64_t seed) {
    g_inited = true;
    auto& g = G();
    g.seed = seed;
    uint64_t x = seed;
    // x advances with each call, so the four words differ and cannot all be zero, a state the
    // generator could never leave.
    for (auto& v : g.s) v = SplitMix(x);
}

uint64_t Random::seed() {
    EnsureInit();
    return G().seed;
}

uint64_t Random::NextU64() {
    EnsureInit();
    auto& s = G().s;
    // Result and t both need s[1] as it was before the mixing below.
    uint64_t result = Rotl(s[1] * 5, 7) * 9;
    uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 45);
    return result;
}

int Random::Range(int a, int b) {
    // An empty range consumes no draw.
    if (b <= a) return a;
    // 64-bit arithmetic keeps the widest int range from overflowing.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
    return static_cast<int>(a + static_cast<int64_t>(NextU64() % span));
}

float Random::Value01Exclusive() {
    return static_cast<float>((NextU64() >> 40) * (1.0 / 16777216.0));
}

float Random::value() {
    // 24 random bits mapped onto [0, 1] with both ends reachable.
    return static_cast<float>((NextU64() >> 40) * (1.0 / 16777215.0));
}

float Random::Range(float a, float b) { return a + (b - a) * value(); }

Vec2 Random::insideUnitCircle() {
    float ang = Range(0.0f, 2 * kPi);
    // The square root spreads points evenly by area: a quarter of them fall within radius 0.5.
    float r = std::sqrt(value());
    return {std::cos(ang) * r, std::sin(ang) * r};
}

Vec2 Random::onUnitCircle() {
    float ang = Range(0.0f, 2 * kPi);
    return {std::cos(ang), std::sin(ang)};
}

Quat Random::rotation() { return Quat::Euler(0, 0, Range(0.0f, 360.0f)); }

}  // namespace eng
