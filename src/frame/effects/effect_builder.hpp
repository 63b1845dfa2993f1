#pragma once
// Turns one preset row into the layers of its family: each family is a short list of
// EffectLayer rows worked out from the preset's size, life, count and colours, and one builder
// puts any family's rows on the effect. The first layer goes on the effect's root (the system
// the self-return watches); the rest go on named children.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/game_object.hpp"
#include "frame/effects/effect_layer.hpp"
#include "frame/effects/effect_preset.hpp"

class EffectBuilder {
public:
    static constexpr float kGravity = 9.81f;

    // One family's layers for a preset row, in the order they go on: the first on the effect's
    // root, each later one on a new child named after it (a name "axis/core" puts it on a child
    // "core" of a new child "axis").
    using Layers = std::vector<EffectLayer>;

    // The one builder: the family's rows for p, put on root.
    static void Build(const EffectPreset& p, eng::GameObject& root);
    static Layers FamilyLayers(const EffectPreset& p);

private:
    static Layers Explosion(const EffectPreset& p);
    static Layers Nuke(const EffectPreset& p);
    static Layers Dust(const EffectPreset& p);
    static Layers Fire(const EffectPreset& p);
    static Layers Smoke(const EffectPreset& p);
    static Layers Splash(const EffectPreset& p);
    static Layers Shards(const EffectPreset& p);
    static Layers Blood(const EffectPreset& p);
    static Layers Firework(const EffectPreset& p);
    static Layers Lightning(const EffectPreset& p);
    static Layers Portal(const EffectPreset& p);
    static Layers Sparks(const EffectPreset& p);
    static Layers Puff(const EffectPreset& p);
    static Layers Ring(const EffectPreset& p);
    static Layers Leaves(const EffectPreset& p);
    static Layers Burn(const EffectPreset& p);
    static Layers Melt(const EffectPreset& p);
    static Layers Spikes(const EffectPreset& p);
    static Layers Glyph(const EffectPreset& p);

    // The optional layers a row asks for, sized to the effect, added to `out`.
    static void Extras(const EffectPreset& p, Layers& out, uint8_t skip = 0);

    // Shared layer recipes: s is the effect's size in metres.
    static EffectLayer FlashLayer(float s, eng::Color c);
    static EffectLayer SmokeLayer(float s, eng::Color c, int count, float life);
    static EffectLayer SparksLayer(float s, eng::Color c, int count, float life);
    static EffectLayer DebrisLayer(float s, eng::Color c, int count);
    static EffectLayer RingLayer(float s, eng::Color c, float life);
    static EffectLayer DustLayer(float s, eng::Color c, int count, float life);

    // Gradient and colour shorthands for the recipes.
    static eng::Gradient Keys(std::vector<eng::GradientColorKey> c, std::vector<eng::GradientAlphaKey> a);
    // White to white with an alpha shape: the start colour carries the hue.
    static eng::Gradient Alpha(std::vector<eng::GradientAlphaKey> a);
    // The colour's brightness scaled, alpha kept.
    static eng::Color Tone(eng::Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }
    static eng::Color WithAlpha(eng::Color c, float a) { return {c.r, c.g, c.b, a}; }
    static eng::Color Mix(eng::Color a, eng::Color b, float t) { return eng::Color::Lerp(a, b, t); }
    // Speeds and sizes of small bits grow slower than the effect.
    static float Root(float s) { return std::sqrt(std::max(s, 0.01f)); }
};
