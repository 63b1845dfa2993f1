#pragma once
// Turns a recipe into samples: one synthesizer per family, each ending at its family's own
// peak level, so the loudness between families (an atom bomb against a button click) is
// baked into the clips rather than left to table volumes that clip at 1.
#include <cstdint>
#include <string_view>

#include "engine/audio/synth.hpp"
#include "frame/sounds/sound_recipe.hpp"

class SoundSynth {
public:
    // A loop is made this much longer, then its tail is blended into its head.
    static constexpr float kLoopCrossfade = 0.25f;

    // Same recipe, seed and loop flag: the same samples.
    static eng::Synth::Buffer Make(const SoundRecipe& r, uint32_t seed, bool loop);
    // The peak a family's clip is normalised to (size grades it within the family).
    static float PeakFor(const SoundRecipe& r);
    // Stable across runs and platforms, so a clip never changes between two starts.
    static uint32_t SeedFor(std::string_view path);
};
