#pragma once
// Holes that bombs dig into the ground, counted for the run report.
#include "engine/core/math.hpp"

class Crater {
public:
    // Stamps a hole of the given size at pos into the diggable ground (nothing while there is
    // no ground) and counts it.
    static void Dig(eng::Vec2 pos, float size);
    // The size of the last hole dug.
    static inline float lastSize = 0;
};
