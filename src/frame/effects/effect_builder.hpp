#pragma once
// Turns one preset row into the layers of its family: one builder per family, each a short
// recipe of EffectLayer records. The first layer goes on the effect's root (the system the
// self-return watches); the rest go on named children.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/game_object.hpp"
#include "frame/effects/effect_layer.hpp"
#include "frame/effects/effect_preset.hpp"

class EffectBuilder {
public:
    static constexpr float kGravity = 9.81f;

    static void Build(const EffectPreset& p, eng::GameObject& root);

private:
    static void Explosion(const EffectPreset& p, eng::GameObject& root);
    static void Nuke(const EffectPreset& p, eng::GameObject& root);
    static void Dust(const EffectPreset& p, eng::GameObject& root);
    static void Fire(const EffectPreset& p, eng::GameObject& root);
    static void Smoke(const EffectPreset& p, eng::GameObject& root);
    static void Splash(const EffectPreset& p, eng::GameObject& root);
    static void Shards(const EffectPreset& p, eng::GameObject& root);
    static void Blood(const EffectPreset& p, eng::GameObject& root);
    static void Firework(const EffectPreset& p, eng::GameObject& root);
    static void Lightning(const EffectPreset& p, eng::GameObject& root);
    static void Portal(const EffectPreset& p, eng::GameObject& root);
    static void Sparks(const EffectPreset& p, eng::GameObject& root);
    static void Puff(const EffectPreset& p, eng::GameObject& root);
    static void Ring(const EffectPreset& p, eng::GameObject& root);
    static void Leaves(const EffectPreset& p, eng::GameObject& root);
    static void Burn(const EffectPreset& p, eng::GameObject& root);
    static void Melt(const EffectPreset& p, eng::GameObject& root);
    static void Spikes(const EffectPreset& p, eng::GameObject& root);
    static void Glyph(const EffectPreset& p, eng::GameObject& root);

    // The optional layers a row asks for, sized to the effect.
    static void Extras(const EffectPreset& p, eng::GameObject& root, uint8_t skip = 0);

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
