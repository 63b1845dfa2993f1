#pragma once
// The look of every pooled effect as one row of numbers: which family builds it, its two
// colours, its size, how long its main layer lives, how many particles that layer has, and
// the optional layers on top. The rows themselves are in EffectPresets.
#include <cstdint>

#include "engine/core/math.hpp"
#include "frame/pool_ids.hpp"

enum class EffectFamily : uint8_t {
    Explosion,  // flash, fireball, smoke behind it
    Nuke,       // the atom bomb: fireball, stem, cap and the shock wave ring
    Dust,       // brown-grey puffs of broken building
    Fire,       // a looping flame on a burning object, with thin smoke
    Smoke,      // a lingering dark cloud
    Splash,     // droplets thrown up in a cone, with mist (water, lava)
    Shards,     // flying chips with glitter (ice)
    Blood,      // red droplets and a red mist
    Firework,   // a sphere of coloured sparks with glitter after it
    Lightning,  // flickering bolts with a glow and sparks
    Portal,     // a spinning ring drawing sparks inward, with "axis" and "core" children
    Sparks,     // a hit: sparks and a small flash
    Puff,       // a creature vanishing: white poof and coloured bits
    Ring,       // expanding halos with sparkles
    Leaves,     // a handful of leaves
    Burn,       // embers and a glow where a beam burns
    Melt,       // molten drops, a glow and smoke
    Spikes,     // thorns shooting out of the ground
    Glyph,      // a seal stamp that swells and fades
};

// Optional layers a row adds to its family's recipe.
enum EffectExtra : uint8_t {
    kNoExtra = 0,
    kRing = 1 << 0,
    kDebris = 1 << 1,
    kSmoke = 1 << 2,
    kSparks = 1 << 3,
    kFlash = 1 << 4,
    kGroundDust = 1 << 5,
};

struct EffectPreset {
    PrefabsEffectName id;
    EffectFamily family;
    eng::Color main;    // the body: fireball, dust, droplets, bolts
    eng::Color accent;  // the second colour: smoke, bits, the outer sparks
    float scale;        // metres across the main body
    float life;         // the longest life of the main layer's particles, seconds
    int count;          // particles of the main layer (per second for a looping fire)
    uint8_t extras;
};
