/*
 * Turns the clip paths of the sound table into generated clips. RegisterGameSounds stores one
 * generator per distinct path; when run, it calls MakeGameSound, which picks a recipe by bare name
 * but takes the seed and the loop flag from the full path.
 */
#include "frame/sounds/game_sounds.hpp"

#include <string>

#include "engine/audio/synth.hpp"
#include "engine/resources/resources.hpp"
#include "frame/audio_enum.hpp"
#include "frame/sounds/sound_recipes.hpp"
#include "frame/sounds/sound_synth.hpp"

namespace {
bool TableLoops(std::string_view path) {
    for (const SoundRow& r : kSoundRows)
        if (r.clipPath == path && r.loop) return true;
    return false;
}

std::string_view ClipName(std::string_view path) {
    // "AudioClip/Click" becomes "Click", the form the recipe table uses; a path without the folder
    // passes unchanged.
    return path.substr(0, kClipFolder.size()) == kClipFolder ? path.substr(kClipFolder.size()) : path;
}
}  // namespace

eng::AudioClipPtr MakeGameSound(std::string_view path) {
    SoundRecipe r = SoundRecipes::For(ClipName(path));
    return eng::Synth::ToClip(std::string(path), SoundSynth::Make(r, SoundSynth::SeedFor(path), TableLoops(path)));
}

std::vector<std::string> GameSoundPaths() {
    std::vector<std::string> paths;
    for (size_t i = 0; i < kSoundCount; ++i) {
        std::string_view path = kSoundRows[i].clipPath;
        bool seen = false;
        // Looks back over the earlier rows, so the first row with a path decides its place.
        for (size_t j = 0; j < i && !seen; ++j) seen = kSoundRows[j].clipPath == path;
        if (!seen) paths.emplace_back(path);
    }
    return paths;
}

void RegisterGameSounds() {
    // Ids sharing a clip register it once; a later registration would only replace it anyway.
    for (std::string& path : GameSoundPaths())
        eng::Resources::RegisterClip(path, [p = path] { return MakeGameSound(p); });
}
