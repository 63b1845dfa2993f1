/*
 * Turns preset rows into pool templates: RegisterAll stores one builder per effect path, and each
 * builder calls Build, which adds the preset's layers and then, unless the owner returns the copy,
 * the self-return component.
 */
#include "frame/effects/effect_templates.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "engine/resources/resources.hpp"
#include "frame/effects/effect_builder.hpp"
#include "frame/effects/effect_presets.hpp"
#include "frame/effects/particle_des_spawn.hpp"

using namespace eng;

bool EffectTemplates::ReturnedByOwner(PrefabsEffectName id) { return id == PrefabsEffectName::FireBurnBuilding; }

bool EffectTemplates::Build(PrefabsEffectName id, GameObject& root) {
    const EffectPreset* p = EffectPresets::Find(id);
    if (!p) return false;
    EffectBuilder::Build(*p, root);
    if (!ReturnedByOwner(id)) root.AddComponent<ParticleDesSpawn>();
    return true;
}

void EffectTemplates::RegisterAll() {
    int registered = 0;
    for (size_t i = 0; i < PoolIdCount<PrefabsEffectName>(); ++i) {
        const auto id = static_cast<PrefabsEffectName>(i);
        const std::string_view path = PoolIdPath(id);
        if (path.empty()) continue;
        if (!EffectPresets::Find(id)) {
            Log::Error("Effect template has no look: " + std::string(path));
            continue;
        }
        // Only the id is captured, so the preset is looked up again when the builder runs. Build's
        // result can be dropped because ids without a preset were skipped above.
        Resources::RegisterPrefab(std::string(path), [id](GameObject& root) { Build(id, root); },
                                  std::string(PoolIdName(id)));
        ++registered;
    }
    Log::Debug(Log::Format("Effect templates registered: {0}", registered));
}

void RegisterEffectTemplates() { EffectTemplates::RegisterAll(); }
