#pragma once
// The settings of a particle system, grouped the way effect authors think of them. Each module
// is a plain record: templates fill them in, game code tweaks a field or two at run time.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/material.hpp"
#include "engine/render/particle_curves.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/texture.hpp"

namespace eng {

class ParticleSystem;

enum class ParticleSystemSimulationSpace : uint8_t {
    Local,  // particles move with the object
    World,  // particles stay where they were emitted
};

// Which part of the object's scale reaches the particles.
enum class ParticleSystemScalingMode : uint8_t {
    Hierarchy,  // the full world scale: positions, shape and size
    Local,      // only the object's own scale, ignoring its parents
    Shape,      // the shape is scaled, particles keep their size
};

enum class ParticleSystemStopAction : uint8_t {
    None,
    Disable,   // deactivates the object (a pooled effect can then be reused)
    Destroy,   // destroys the object
    Callback,  // calls MainModule::stopCallback
};

enum class ParticleSystemStopBehavior : uint8_t { StopEmitting, StopEmittingAndClear };

struct MainModule {
    float duration = 5;
    bool loop = true;
    // A looping system starts as if it had already run one full cycle.
    bool prewarm = false;
    MinMaxCurve startDelay{0};
    MinMaxCurve startLifetime{5};
    MinMaxCurve startSpeed{5};
    MinMaxCurve startSize{1};
    MinMaxCurve startRotation{0};  // degrees, counter-clockwise
    MinMaxGradient startColor{Color::white()};
    float gravityModifier = 0;     // times the world gravity (0, -9.81)
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
    ParticleSystemScalingMode scalingMode = ParticleSystemScalingMode::Local;
    int maxParticles = 1000;
    bool playOnAwake = true;
    ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;
    std::function<void(ParticleSystem&)> stopCallback;
};

struct ParticleBurst {
    float time = 0;
    MinMaxCurve count{30};
    int cycleCount = 1;  // 0 repeats for as long as the system emits
    float repetitionInterval = 0.01f;
    float probability = 1;
};

struct EmissionModule {
    bool enabled = true;
    MinMaxCurve rateOverTime{10};  // particles per second
    std::vector<ParticleBurst> bursts;
};

// Shapes lie in the xy plane. Cone, box, rectangle and point shapes emit along the shape's
// up (+y); a circle emits outward from its centre.
enum class ParticleSystemShapeType : uint8_t {
    Point,      // from the centre in a random direction
    Circle,     // radius, arc, emit from edge
    Cone,       // a base of `radius` across, spreading to `angle` at its rim
    Box,        // boxSize
    Rectangle,  // a sprite-sized rectangle (`rectSize`): its area, or its edge when emitFromEdge
};

struct ShapeModule {
    bool enabled = true;
    ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
    float radius = 1;
    float arc = 360;    // degrees from +x, counter-clockwise
    float angle = 25;   // cone half-angle, degrees
    bool emitFromEdge = false;
    Vec3 boxSize{1, 1, 1};
    Vec2 rectSize{1, 1};
    Vec3 position{};
    Vec3 rotation{};   // degrees; only z matters in the plane
    // 0 keeps the shape's direction, 1 makes every direction random.
    float randomDirectionAmount = 0;
};

struct VelocityOverLifetimeModule {
    bool enabled = false;
    float x = 0, y = 0;  // units per second added to each particle's own motion
    ParticleSystemSimulationSpace space = ParticleSystemSimulationSpace::Local;
};

// Slows particles down: drag takes that fraction of the velocity per second, and speed above
// `limit` loses `dampen` of its excess each frame.
struct LimitVelocityOverLifetimeModule {
    bool enabled = false;
    float limit = Mathf::Infinity;
    float dampen = 0;
    float drag = 0;
};

struct ColorOverLifetimeModule {
    bool enabled = false;
    Gradient color;
};

struct SizeOverLifetimeModule {
    bool enabled = false;
    LinearCurve size;  // over normalised age 0..1
};

struct RotationOverLifetimeModule {
    bool enabled = false;
    MinMaxCurve angularVelocity{45};  // degrees per second
};

// Draws particles with sprites instead of the default soft dot; with several sprites each
// particle picks one at birth.
struct TextureSheetAnimationModule {
    bool enabled = false;
    std::vector<SpritePtr> sprites;
    void SetSprite(SpritePtr s) {
        sprites.assign(1, std::move(s));
        enabled = true;
    }
};

enum class ParticleSystemRenderAlignment : uint8_t {
    View,   // particles keep their own rotation only
    Local,  // particles also turn with the object
};

struct ParticleRendererModule {
    BlendMode blend = BlendMode::Alpha;
    MaterialPtr material;  // optional: its colour tints every particle and its blend mode wins
    Color tint = Color::white();
    ParticleSystemRenderAlignment alignment = ParticleSystemRenderAlignment::View;
};

enum class ParticleSystemSubEmitterType : uint8_t { Birth, Death };

// When a particle is born or dies, the sub system emits `emitCount` particles where it is.
// Sub systems should simulate in world space.
struct SubEmitter {
    Handle<ParticleSystem> system;
    ParticleSystemSubEmitterType type = ParticleSystemSubEmitterType::Death;
    int emitCount = 1;
};

struct SubEmittersModule {
    bool enabled = false;
    std::vector<SubEmitter> subEmitters;
};

}  // namespace eng
