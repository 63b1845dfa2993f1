#pragma once
// The recipe of every clip the sound table loads, by clip name (the path after "AudioClip/").
#include <span>
#include <string_view>

#include "frame/sounds/sound_recipe.hpp"

struct NamedSoundRecipe {
    std::string_view name;
    SoundRecipe recipe;
};

class SoundRecipes {
public:
    static std::span<const NamedSoundRecipe> All();
    // The listed recipe, or nullptr.
    static const SoundRecipe* Find(std::string_view name);
    // The listed recipe, else a family guessed from words in the name ("Explode", "Voice",
    // "Shoot"...), so a clip added to the table later still sounds like what it is.
    static SoundRecipe For(std::string_view name);
};
