#pragma once
// One layer of an effect (the flash, the fireball, the smoke...) as a small definition record:
// the family builders fill one in per layer and Attach turns it into a particle system on the
// effect's root or on a named child. Every layer of a pooled effect is a one-shot burst unless
// it says loop, so the effect's self-return sees it end.
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/render/particle_system.hpp"

struct EffectLayer {
    // Extra room beyond the computed peak, for rounding in the rate emitter.
    static constexpr int kParticleSlack = 2;

    std::string name{};  // the child's name; unused for the root layer
    eng::SpritePtr sprite{};  // null: the engine's soft dot
    eng::BlendMode blend = eng::BlendMode::Alpha;
    int order = 0;  // within the effect's sorting layer

    // Emission.
    int burst = 0;
    int cycles = 1;
    float interval = 0.1f;
    float rate = 0;       // per second while the layer runs
    float duration = 0.5f;
    float delay = 0;
    bool loop = false;

    // Each particle at birth.
    eng::MinMaxCurve lifetime{1.0f};
    eng::MinMaxCurve speed{1.0f};
    eng::MinMaxCurve size{1.0f};
    eng::Color colorA = eng::Color::white();
    eng::Color colorB = eng::Color::white();
    bool randomRotation = false;
    float tilt = 0;  // start rotation spread in degrees either side, when not fully random
    float spin = 0;  // degrees per second either way

    // Over its life.
    eng::Gradient fade = eng::Gradient::FromTo(eng::Color::white(), eng::Color(1, 1, 1, 0));
    eng::LinearCurve grow{};  // empty: constant size
    float gravity = 0;      // times world gravity
    float drag = 0;         // fraction of velocity lost per second
    float rise = 0;         // steady upward drift, units per second (wind for smoke)

    // Where particles start.
    eng::ParticleSystemShapeType shape = eng::ParticleSystemShapeType::Point;
    float radius = 0.1f;
    float angle = 25;
    bool fromEdge = false;
    eng::Vec2 box{1, 1};
    eng::Vec2 offset{};
    bool localSpace = false;

    // Puts the layer on host itself, and returns its system.
    eng::ParticleSystem* Attach(eng::GameObject& host) const;
    // Puts the layer on a new child of parent named `name`.
    eng::ParticleSystem* AttachChild(eng::Transform& parent) const;
    // The most particles this layer can hold at once.
    int PeakParticles() const;
};
