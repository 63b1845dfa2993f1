#pragma once
// Registers a generator for every clip path of the sound table. Clips are made on first load
// (and cached by Resources), so registering costs nothing until a sound is needed.
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.hpp"

inline constexpr std::string_view kClipFolder = "AudioClip/";

void RegisterGameSounds();
// Every clip path of the sound table, each once, in table order.
std::vector<std::string> GameSoundPaths();
// Makes the clip for one resource path ("AudioClip/AtomBombExplode"); loops when any table
// row with that path loops.
eng::AudioClipPtr MakeGameSound(std::string_view path);
