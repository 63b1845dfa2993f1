/*
 * Turns a filled-in layer record into a configured particle system, copying each setting into the
 * matching engine module. AttachChild only makes a named child object and hands it to Attach,
 * which does the whole setup and asks PeakParticles for the particle cap. These methods are const,
 * so one record can be attached to several hosts.
 */
#include "frame/effects/effect_layer.hpp"

#include <algorithm>
#include <cmath>

#include "frame/tag_and_layer.hpp"

using namespace eng;

int EffectLayer::PeakParticles() const {
    const float life = lifetime.maxValue();
    // A looping rate keeps about rate x lifetime alive; a one-shot rate emits for its duration.
    const float fromRate = rate > 0 ? rate * (loop ? life : std::min(duration, life + duration)) : 0.0f;
    // A burst of 10 with 2 cycles and no rate gives 20 + 0 + 2 = 22; a looping rate of 10 with no
    // burst and a longest life of 1.5 gives 15 + 2 = 17.
    return std::max(1, burst * std::max(1, cycles) + static_cast<int>(std::ceil(fromRate)) + kParticleSlack);
}

ParticleSystem* EffectLayer::Attach(GameObject& host) const {
    auto* ps = host.AddComponent<ParticleSystem>();
    MainModule& m = ps->main;
    m.duration = std::max(duration, ParticleSystem::kMinDuration);
    m.loop = loop;
    m.startDelay = delay;
    m.startLifetime = lifetime;
    m.startSpeed = speed;
    m.startSize = size;
    // randomRotation wins over tilt; a tilt of 15 gives start angles from -15 to 15.
    m.startRotation = randomRotation ? MinMaxCurve(0.0f, 360.0f) : (tilt != 0 ? MinMaxCurve(-tilt, tilt) : MinMaxCurve(0.0f));
    m.startColor = MinMaxGradient(colorA, colorB);
    m.gravityModifier = gravity;
    m.simulationSpace = localSpace ? ParticleSystemSimulationSpace::Local : ParticleSystemSimulationSpace::World;
    // Callers scale some effects up (a lava splash, a vine puff): the whole look grows.
    m.scalingMode = ParticleSystemScalingMode::Hierarchy;
    m.maxParticles = PeakParticles();
    m.playOnAwake = true;

    ps->emission.rateOverTime = rate;
    ps->emission.bursts.clear();
    // The floor on cycles matches the one in PeakParticles, so the cap covers the bursts asked for
    // here.
    if (burst > 0) ps->emission.bursts.push_back(ParticleBurst{0, static_cast<float>(burst), std::max(1, cycles), interval});

    ShapeModule& s = ps->shape;
    s.shapeType = shape;
    s.radius = radius;
    s.angle = angle;
    s.emitFromEdge = fromEdge;
    s.boxSize = {box.x, box.y, 1};
    s.rectSize = box;
    s.position = {offset.x, offset.y, 0};

    ps->colorOverLifetime.enabled = true;
    ps->colorOverLifetime.color = fade;
    if (!grow.keys.empty()) {
        ps->sizeOverLifetime.enabled = true;
        ps->sizeOverLifetime.size = grow;
    }
    if (spin != 0) {
        ps->rotationOverLifetime.enabled = true;
        ps->rotationOverLifetime.angularVelocity = MinMaxCurve(-spin, spin);
    }
    if (drag > 0) {
        ps->limitVelocityOverLifetime.enabled = true;
        ps->limitVelocityOverLifetime.drag = drag;
    }
    if (rise != 0) {
        ps->velocityOverLifetime.enabled = true;
        ps->velocityOverLifetime.y = rise;
        // World space keeps the drift upward even when the host is rotated.
        ps->velocityOverLifetime.space = ParticleSystemSimulationSpace::World;
    }
    ps->renderer.blend = blend;
    if (sprite) ps->textureSheetAnimation.SetSprite(sprite);
    ps->setSortingLayerName(TagAndLayer::EffectOverlaySortingLayer);
    ps->setSortingOrder(order);
    return ps;
}

ParticleSystem* EffectLayer::AttachChild(Transform& parent) const {
    GameObject* child = GameObject::Create(name, &parent);
    return Attach(*child);
}
