#pragma once
// Registers the template of every pooled effect under its resource path. A template is the
// preset row's layers plus the self-return component; game code that needs its own component
// on an effect (the atom bomb's shock-wave mover) registers a template that calls Build and
// then adds it.
#include "engine/core/game_object.hpp"
#include "frame/pool_ids.hpp"

class EffectTemplates {
public:
    // Every effect id with a path: "Effects/<name>" ("Effects/remainLighting" for id 45).
    static void RegisterAll();
    // Fills root with the effect's look and its self-return. False for ids without a template.
    static bool Build(PrefabsEffectName id, eng::GameObject& root);
    // Effects whose owner returns them to the pool itself: a self-return would hand the copy
    // back while the owner still holds it (the fire on a burning block is stopped, then
    // played again on the next burn, and returned only when the block is).
    static bool ReturnedByOwner(PrefabsEffectName id);
};

void RegisterEffectTemplates();
