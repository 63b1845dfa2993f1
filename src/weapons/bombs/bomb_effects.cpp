#include "weapons/bombs/bomb_effects.hpp"

#include <string>

#include "engine/render/particle_system.hpp"
#include "engine/resources/resources.hpp"
#include "frame/effects/particle_des_spawn.hpp"
#include "frame/pool_ids.hpp"
#include "frame/tag_and_layer.hpp"
#include "weapons/bombs/atom_bomb_effect.hpp"

using namespace eng;

namespace {

// One burst of particles: enough to describe every blast picture here.
struct BurstDef {
    int count = 30;
    float lifeMin = 0.4f, lifeMax = 0.9f;
    float speedMin = 2, speedMax = 6;
    float sizeMin = 0.5f, sizeMax = 1.2f;
    Color colorA = Color::white(), colorB = Color::white();
    Color endColor{0.2f, 0.2f, 0.2f, 0};
    float gravity = 0;
    ParticleSystemShapeType shape = ParticleSystemShapeType::Circle;
    float radius = 0.3f;
    float coneAngle = 25;
    bool edgeOnly = false;
    float growTo = 1.6f;  // size at the end of life, times the start size
    float drag = 0;
    BlendMode blend = BlendMode::Alpha;
    int order = 0;
};

ParticleSystem* AddBurst(GameObject& go, const BurstDef& d) {
    auto* ps = go.AddComponent<ParticleSystem>();
    ps->main.duration = 0.1f;
    ps->main.loop = false;
    ps->main.startLifetime = MinMaxCurve(d.lifeMin, d.lifeMax);
    ps->main.startSpeed = MinMaxCurve(d.speedMin, d.speedMax);
    ps->main.startSize = MinMaxCurve(d.sizeMin, d.sizeMax);
    ps->main.startColor = MinMaxGradient(d.colorA, d.colorB);
    ps->main.gravityModifier = d.gravity;
    ps->main.simulationSpace = ParticleSystemSimulationSpace::World;
    ps->main.scalingMode = ParticleSystemScalingMode::Hierarchy;
    ps->main.maxParticles = d.count + 8;
    ps->emission.rateOverTime = MinMaxCurve(0);
    ParticleBurst b;
    b.count = MinMaxCurve(static_cast<float>(d.count));
    ps->emission.bursts = {b};
    ps->shape.shapeType = d.shape;
    ps->shape.radius = d.radius;
    ps->shape.angle = d.coneAngle;
    ps->shape.emitFromEdge = d.edgeOnly;
    ps->colorOverLifetime.enabled = true;
    ps->colorOverLifetime.color.SetKeys({{Color::white(), 0}, {d.endColor, 1}}, {{1, 0}, {0.9f, 0.5f}, {0, 1}});
    ps->sizeOverLifetime.enabled = true;
    ps->sizeOverLifetime.size = LinearCurve::Linear(1, d.growTo);
    if (d.drag > 0) {
        ps->limitVelocityOverLifetime.enabled = true;
        ps->limitVelocityOverLifetime.drag = d.drag;
    }
    ps->renderer.blend = d.blend;
    ps->setSortingLayerName(TagAndLayer::EffectOverlaySortingLayer);
    ps->setSortingOrder(d.order);
    return ps;
}

GameObject* Child(GameObject& parent, const char* name, Vec3 localPos = {}) {
    GameObject* c = GameObject::Create(name, parent.transformPtr());
    c->transform().setLocalPosition(localPos);
    return c;
}

// The root burst is what the self-return watches; children are included in its check.
void Finish(GameObject& root) { root.AddComponent<ParticleDesSpawn>(); }

void RegisterEffect(PrefabsEffectName id, Resources::PrefabBuilder build) {
    const std::string path(PoolIdPath(id));
    if (path.empty() || Resources::HasPrefab(path)) return;
    Resources::RegisterPrefab(path, std::move(build));
}

// Fireball, smoke and sparks; `k` varies hue and size so the eight read as eight.
void BuildRandomExplode(GameObject& root, int k) {
    const float size = 1.0f + 0.12f * static_cast<float>(k % 4);
    const float warm = 0.05f * static_cast<float>(k % 3);
    BurstDef smoke;
    smoke.count = 18;
    smoke.lifeMin = 0.9f, smoke.lifeMax = 1.6f;
    smoke.speedMin = 0.8f * size, smoke.speedMax = 2.4f * size;
    smoke.sizeMin = 1.0f * size, smoke.sizeMax = 1.8f * size;
    smoke.colorA = {0.35f, 0.33f, 0.32f, 0.85f}, smoke.colorB = {0.22f, 0.21f, 0.21f, 0.8f};
    smoke.endColor = {0.15f, 0.15f, 0.15f, 0};
    smoke.gravity = -0.08f;
    smoke.radius = 0.4f * size;
    smoke.growTo = 2.2f;
    smoke.drag = 1.2f;
    AddBurst(root, smoke);

    BurstDef fire;
    fire.count = 26;
    fire.lifeMin = 0.25f, fire.lifeMax = 0.55f;
    fire.speedMin = 2.0f * size, fire.speedMax = 5.5f * size;
    fire.sizeMin = 0.7f * size, fire.sizeMax = 1.4f * size;
    fire.colorA = {1.0f, 0.85f - warm, 0.3f, 1}, fire.colorB = {1.0f, 0.45f - warm, 0.08f, 1};
    fire.endColor = {0.6f, 0.1f, 0.02f, 0};
    fire.radius = 0.3f * size;
    fire.drag = 2.0f;
    fire.blend = BlendMode::Additive;
    fire.order = 2;
    AddBurst(*Child(root, "fire"), fire);

    BurstDef sparks;
    sparks.count = 14;
    sparks.lifeMin = 0.3f, sparks.lifeMax = 0.7f;
    sparks.speedMin = 6 * size, sparks.speedMax = 11 * size;
    sparks.sizeMin = 0.12f, sparks.sizeMax = 0.22f;
    sparks.colorA = {1, 0.95f, 0.6f, 1}, sparks.colorB = {1, 0.7f, 0.2f, 1};
    sparks.endColor = {1, 0.4f, 0.1f, 0};
    sparks.gravity = 1.0f;
    sparks.growTo = 0.6f;
    sparks.blend = BlendMode::Additive;
    sparks.order = 3;
    AddBurst(*Child(root, "sparks"), sparks);
    Finish(root);
}

// A column of fire rising into a mushroom cap, with a ground-level shock-wave ring.
void BuildAtomEffect(GameObject& root, bool water) {
    const Color hot = water ? Color{0.85f, 0.95f, 1.0f, 1} : Color{1.0f, 0.9f, 0.45f, 1};
    const Color warm = water ? Color{0.55f, 0.75f, 0.95f, 1} : Color{1.0f, 0.45f, 0.1f, 1};
    const Color smokeC = water ? Color{0.85f, 0.9f, 0.95f, 0.9f} : Color{0.42f, 0.36f, 0.33f, 0.9f};

    BurstDef flash;
    flash.count = 60;
    flash.lifeMin = 0.5f, flash.lifeMax = 1.2f;
    flash.speedMin = 6, flash.speedMax = 22;
    flash.sizeMin = 4, flash.sizeMax = 8;
    flash.colorA = hot, flash.colorB = warm;
    flash.endColor = {warm.r, warm.g * 0.5f, warm.b * 0.5f, 0};
    flash.radius = 3;
    flash.drag = 2.5f;
    flash.blend = BlendMode::Additive;
    flash.order = 3;
    AddBurst(root, flash);

    BurstDef column;
    column.count = 70;
    column.lifeMin = 2.5f, column.lifeMax = 4.0f;
    column.speedMin = 5, column.speedMax = 9;
    column.sizeMin = 2.5f, column.sizeMax = 4.5f;
    column.colorA = warm, column.colorB = smokeC;
    column.endColor = {smokeC.r * 0.6f, smokeC.g * 0.6f, smokeC.b * 0.6f, 0};
    column.shape = ParticleSystemShapeType::Cone;
    column.coneAngle = 6;
    column.radius = 1.5f;
    column.growTo = 1.8f;
    column.order = 1;
    AddBurst(*Child(root, "column"), column);

    BurstDef cap;
    cap.count = 90;
    cap.lifeMin = 3.0f, cap.lifeMax = 4.5f;
    cap.speedMin = 1.5f, cap.speedMax = 5;
    cap.sizeMin = 4, cap.sizeMax = 7;
    cap.colorA = hot, cap.colorB = smokeC;
    cap.endColor = {smokeC.r * 0.5f, smokeC.g * 0.5f, smokeC.b * 0.5f, 0};
    cap.radius = 5;
    cap.growTo = 1.7f;
    cap.drag = 0.6f;
    cap.order = 2;
    AddBurst(*Child(root, "mushroomCap", {0, 20, 0}), cap);

    BurstDef ring;
    ring.count = 80;
    ring.lifeMin = 0.8f, ring.lifeMax = 1.3f;
    ring.speedMin = 24, ring.speedMax = 30;
    ring.sizeMin = 1.5f, ring.sizeMax = 2.5f;
    ring.colorA = {1, 1, 1, 0.8f}, ring.colorB = hot;
    ring.endColor = {1, 1, 1, 0};
    ring.radius = 2;
    ring.edgeOnly = true;
    ring.growTo = 2.5f;
    ring.drag = 1.0f;
    ring.order = 4;
    AddBurst(*Child(root, "shockWaveParticle", {0, 2, 0}), ring);

    root.AddComponent<AtomBombEffect>();
    Finish(root);
}

void BuildSimpleBurst(GameObject& root, const BurstDef& d) {
    AddBurst(root, d);
    Finish(root);
}

}  // namespace

void BombEffects::Register() {
    for (int k = 0; k < 8; ++k) {
        auto id = static_cast<PrefabsEffectName>(static_cast<int>(PrefabsEffectName::RandomExplode1) + k);
        RegisterEffect(id, [k](GameObject& root) { BuildRandomExplode(root, k); });
    }
    RegisterEffect(PrefabsEffectName::AtomBombEffect, [](GameObject& root) { BuildAtomEffect(root, false); });
    RegisterEffect(PrefabsEffectName::AtomBombEffectInWater, [](GameObject& root) { BuildAtomEffect(root, true); });

    RegisterEffect(PrefabsEffectName::ClusterBombEffect, [](GameObject& root) {
        BurstDef d;
        d.count = 40;
        d.speedMin = 3, d.speedMax = 9;
        d.sizeMin = 0.3f, d.sizeMax = 0.8f;
        d.colorA = {1, 0.9f, 0.5f, 1}, d.colorB = {1, 0.5f, 0.15f, 1};
        d.endColor = {0.3f, 0.3f, 0.3f, 0};
        d.drag = 2;
        d.blend = BlendMode::Additive;
        BuildSimpleBurst(root, d);
    });
    RegisterEffect(PrefabsEffectName::GBUHitGround, [](GameObject& root) {
        BurstDef d;
        d.count = 45;
        d.lifeMin = 0.8f, d.lifeMax = 1.6f;
        d.speedMin = 6, d.speedMax = 14;
        d.sizeMin = 0.5f, d.sizeMax = 1.4f;
        d.colorA = {0.45f, 0.33f, 0.22f, 1}, d.colorB = {0.3f, 0.22f, 0.15f, 1};
        d.endColor = {0.25f, 0.2f, 0.15f, 0};
        d.gravity = 1.2f;
        d.shape = ParticleSystemShapeType::Cone;
        d.coneAngle = 35;
        d.radius = 1.5f;
        BuildSimpleBurst(root, d);
    });
    RegisterEffect(PrefabsEffectName::DirtThroughBuilding, [](GameObject& root) {
        BurstDef d;
        d.count = 16;
        d.lifeMin = 0.4f, d.lifeMax = 0.9f;
        d.speedMin = 2, d.speedMax = 5;
        d.sizeMin = 0.3f, d.sizeMax = 0.7f;
        d.colorA = {0.6f, 0.55f, 0.5f, 0.9f}, d.colorB = {0.4f, 0.36f, 0.32f, 0.9f};
        d.endColor = {0.3f, 0.3f, 0.3f, 0};
        d.gravity = 0.6f;
        d.radius = 0.4f;
        BuildSimpleBurst(root, d);
    });
    RegisterEffect(PrefabsEffectName::WaterSparkEffect, [](GameObject& root) {
        BurstDef d;
        d.count = 30;
        d.lifeMin = 0.7f, d.lifeMax = 1.3f;
        d.speedMin = 8, d.speedMax = 16;
        d.sizeMin = 0.3f, d.sizeMax = 0.7f;
        d.colorA = {0.8f, 0.92f, 1, 0.95f}, d.colorB = {0.4f, 0.65f, 0.95f, 0.9f};
        d.endColor = {0.7f, 0.85f, 1, 0};
        d.gravity = 1.5f;
        d.shape = ParticleSystemShapeType::Cone;
        d.coneAngle = 20;
        BuildSimpleBurst(root, d);
    });
}
