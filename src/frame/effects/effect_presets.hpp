#pragma once
// The table of every pooled effect's look, one row per id of the effect pool.
#include <span>

#include "frame/effects/effect_preset.hpp"

class EffectPresets {
public:
    static std::span<const EffectPreset> All();
    // Null for an id without a template (none, randomExplode).
    static const EffectPreset* Find(PrefabsEffectName id);
};
