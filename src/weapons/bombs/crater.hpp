#pragma once
// Holes that bombs dig into the ground, counted for the run report.
#include "engine/core/math.hpp"

class Crater {
public:
    // Stamps a hole of the given size at pos into the diggable ground and counts it when it
    // took some ground away (nothing while there is no ground). True when it did.
    static bool Dig(eng::Vec2 pos, float size);
    // The size of the last hole dug.
    static inline float lastSize = 0;
};
