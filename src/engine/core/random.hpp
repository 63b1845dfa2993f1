#pragma once
// The one seeded generator every draw in the game goes through: same seed, same script, same
// result. Our own distributions, so the numbers do not depend on the standard library.
#include <cstdint>

#include "engine/core/math.hpp"

namespace eng {

class Random {
public:
    static void InitState(uint64_t seed);
    static uint64_t seed();
    // [a, b) for integers; a when b <= a.
    static int Range(int a, int b);
    // [a, b] for floats, both ends included.
    static float Range(float a, float b);
    static float value();  // [0, 1]
    static Vec2 insideUnitCircle();
    static Vec2 onUnitCircle();
    static Quat rotation();  // a random rotation about z
    static uint64_t NextU64();
    static float Value01Exclusive();  // [0, 1)
};

}  // namespace eng
