/*
 * Registers builders for the two atom blasts, each running the shared template first and adding
 * AtomBombEffect last, because that component looks for a child of the finished object.
 */
#include "weapons/bombs/bomb_effects.hpp"

#include <string>

#include "engine/resources/resources.hpp"
#include "frame/effects/effect_templates.hpp"
#include "frame/pool_ids.hpp"
#include "weapons/bombs/atom_bomb_effect.hpp"

using namespace eng;

void BombEffects::Register() {
    for (PrefabsEffectName id : {PrefabsEffectName::AtomBombEffect, PrefabsEffectName::AtomBombEffectInWater}) {
        Resources::RegisterPrefab(std::string(PoolIdPath(id)), [id](GameObject& root) {
            EffectTemplates::Build(id, root);
            root.AddComponent<AtomBombEffect>();
        });
    }
}
