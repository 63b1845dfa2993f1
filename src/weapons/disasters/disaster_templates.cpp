#include "weapons/disasters/disaster_templates.hpp"

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/layers.hpp"
#include "engine/physics/area_effector2d.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/circle_collider2d.hpp"
#include "engine/physics/point_effector2d.hpp"
#include "engine/physics/polygon_collider2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/trail_renderer.hpp"
#include "engine/resources/resources.hpp"
#include "frame/effects/effect_builder.hpp"
#include "frame/effects/effect_layer.hpp"
#include "frame/effects/effect_sprites.hpp"
#include "frame/effects/particle_des_spawn.hpp"
#include "frame/pool_ids.hpp"
#include "frame/tag_and_layer.hpp"
#include "weapons/template_parts.hpp"
#include "weapons/disasters/acid_rain.hpp"
#include "weapons/disasters/geysers.hpp"
#include "weapons/disasters/ice_column.hpp"
#include "weapons/disasters/laser_sword_slash.hpp"
#include "weapons/disasters/lighting_ball.hpp"
#include "weapons/disasters/tornado.hpp"
#include "weapons/disasters/volcano.hpp"
#include "weapons/disasters/volcano_lava.hpp"
#include "world/art/art_canvas.hpp"

using namespace eng;
using Shape = ParticleSystemShapeType;

namespace {

constexpr Color kLavaHot = DisasterTemplates::kLavaHot;
constexpr Color kLavaCore = DisasterTemplates::kLavaCore;
constexpr Color kAcid{0.55f, 1.0f, 0.2f, 1};
constexpr Color kWater{0.55f, 0.8f, 1.0f, 1};
constexpr Color kElectric{0.6f, 0.85f, 1.0f, 1};
constexpr Color kFlame{1.0f, 0.6f, 0.15f, 1};
constexpr Color kSmoke{0.25f, 0.22f, 0.2f, 1};

// Triggers on a body that never sleeps: a still trigger would not notice the city's blocks,
// which sleep until something touches them.
void AwakeKinematic(GameObject& host) {
    auto* rb = host.AddComponent<Rigidbody2D>();
    rb->setBodyType(RigidbodyType2D::Kinematic);
    rb->setSleepMode(RigidbodySleepMode2D::NeverSleep);
}

GameObject* Child(GameObject& parent, const char* name, Vec2 at = {}) {
    GameObject* c = GameObject::Create(name, parent.transformPtr());
    c->transform().setLocalPosition({at.x, at.y, 0});
    return c;
}

SpriteRenderer* AddSprite(GameObject& host, const char* path, std::string_view layer, int order = 0) {
    return weapon_parts::AddSpriteRenderer(host, path, order, layer);
}

Gradient Fade(Color from, Color to) { return Gradient::FromTo(from, to); }

// A looping layer that waits for its owner to play it.
ParticleSystem* Held(const EffectLayer& l, GameObject& host) {
    ParticleSystem* ps = l.Attach(host);
    ps->main.playOnAwake = false;
    return ps;
}

// ---------------- volcano ----------------

void BuildVolcano(GameObject& root) {
    GameObject* axis = Child(root, "axis", {0, -Volcano::kHiddenDepth});
    auto* rb = axis->AddComponent<Rigidbody2D>();
    rb->setBodyType(RigidbodyType2D::Kinematic);
    rb->setSleepMode(RigidbodySleepMode2D::NeverSleep);
    // The slopes shove whatever stands on the spot as the mountain comes up.
    axis->AddComponent<PolygonCollider2D>()->SetPaths({{{-3.5f, -0.6f}, {3.5f, -0.6f}, {21, -29}, {-21, -29}}});
    GameObject* sprite = Child(*axis, "mainSprite", {0, -14.5f});
    const float art = DisasterTemplates::kVolcanoArtScale;
    sprite->transform().setLocalScale({art, art, 1});
    AddSprite(*sprite, DisasterTemplates::kVolcanoSprite, TagAndLayer::BuildingSortingLayer, -100);

    GameObject* mouth = Child(*axis, "spawnPos", {0, -1});

    EffectLayer erupt;
    erupt.burst = 70;
    erupt.duration = 1.5f;
    erupt.lifetime = MinMaxCurve(1.0f, 2.2f);
    erupt.speed = MinMaxCurve(12, 30);
    erupt.size = MinMaxCurve(0.8f, 2.2f);
    erupt.colorA = kLavaCore;
    erupt.colorB = kLavaHot;
    erupt.gravity = 1;
    erupt.shape = Shape::Cone;
    erupt.angle = 18;
    erupt.radius = 1.5f;
    erupt.blend = BlendMode::Additive;
    erupt.fade = Fade({1, 1, 1, 1}, {0.6f, 0.15f, 0.05f, 0});
    erupt.localSpace = false;
    GameObject* eruptHost = Child(*mouth, "EruptionsEffect");
    Held(erupt, *eruptHost);
    EffectLayer smoke;
    smoke.name = "eruptionSmoke";
    smoke.burst = 14;
    smoke.duration = 1.5f;
    smoke.lifetime = MinMaxCurve(2.5f, 4.0f);
    smoke.speed = MinMaxCurve(3, 8);
    smoke.size = MinMaxCurve(3, 6);
    smoke.sprite = EffectSprites::Puff();
    smoke.colorA = kSmoke;
    smoke.colorB = {0.4f, 0.35f, 0.3f, 1};
    smoke.shape = Shape::Cone;
    smoke.angle = 20;
    smoke.radius = 2;
    smoke.rise = 2;
    smoke.grow = LinearCurve::Linear(0.6f, 1.6f);
    smoke.fade = Fade({1, 1, 1, 0.8f}, {1, 1, 1, 0});
    smoke.AttachChild(eruptHost->transform())->main.playOnAwake = false;

    EffectLayer boil;
    boil.loop = true;
    boil.duration = 1;
    boil.rate = 18;
    boil.lifetime = MinMaxCurve(0.5f, 1.1f);
    boil.speed = MinMaxCurve(1, 4);
    boil.size = MinMaxCurve(0.6f, 1.6f);
    boil.sprite = EffectSprites::Puff();
    boil.colorA = kLavaHot;
    boil.colorB = kLavaCore;
    boil.blend = BlendMode::Additive;
    boil.shape = Shape::Cone;
    boil.angle = 30;
    boil.radius = 2.5f;
    boil.gravity = 0.3f;
    boil.fade = Fade({1, 1, 1, 1}, {1, 0.3f, 0.1f, 0});
    GameObject* boilHost = Child(*mouth, "LavaBoiling");
    Held(boil, *boilHost);

    EffectLayer puff;
    puff.burst = 10;
    puff.duration = 0.3f;
    puff.lifetime = MinMaxCurve(0.3f, 0.7f);
    puff.speed = MinMaxCurve(2, 6);
    puff.size = MinMaxCurve(0.8f, 1.8f);
    puff.sprite = EffectSprites::Puff();
    puff.colorA = kLavaCore;
    puff.colorB = kLavaHot;
    puff.blend = BlendMode::Additive;
    puff.shape = Shape::Circle;
    puff.radius = 0.8f;
    Held(puff, *Child(root, "spawnEffect"));

    root.AddComponent<Volcano>();
}

void BuildLava(GameObject& root) {
    root.setTag(std::string(TagAndLayer::bombTag));
    root.setLayer(Layers::NameToLayer(TagAndLayer::bombLayerMask));
    auto* rb = root.AddComponent<Rigidbody2D>();
    rb->setMass(3);
    rb->setCollisionDetectionMode(CollisionDetectionMode2D::Continuous);
    root.AddComponent<CircleCollider2D>()->setRadius(0.65f);
    AddSprite(*Child(root, "mainSprite"), DisasterTemplates::kLavaSprite, TagAndLayer::WeapondSortingLayer, 2);
    EffectLayer trail;
    trail.loop = true;
    trail.duration = 1;
    trail.rate = 20;
    trail.lifetime = MinMaxCurve(0.3f, 0.6f);
    trail.speed = MinMaxCurve(0.2f, 1.2f);
    trail.size = MinMaxCurve(0.6f, 1.3f);
    trail.sprite = EffectSprites::Puff();
    trail.colorA = kLavaCore;
    trail.colorB = kFlame;
    trail.blend = BlendMode::Additive;
    trail.shape = Shape::Circle;
    trail.radius = 0.4f;
    trail.grow = LinearCurve::Linear(1, 0.2f);
    trail.fade = Fade({1, 1, 1, 1}, {0.4f, 0.1f, 0.05f, 0});
    Held(trail, *Child(root, "fireTrail"));
    root.AddComponent<VolcanoLava>();
}

// ---------------- acid rain ----------------

void BuildAcidRain(GameObject& root) {
    AddSprite(*Child(root, "cloudSprite"), DisasterTemplates::kCloudSprite, TagAndLayer::EffectOverlaySortingLayer, 4);
    EffectLayer cloud;
    cloud.loop = true;
    cloud.duration = 2;
    cloud.rate = 8;
    cloud.lifetime = MinMaxCurve(2.0f, 3.0f);
    cloud.speed = MinMaxCurve(0.2f, 0.8f);
    cloud.size = MinMaxCurve(3.5f, 6.0f);
    cloud.sprite = EffectSprites::Puff();
    cloud.colorA = {0.3f, 0.38f, 0.25f, 1};
    cloud.colorB = {0.45f, 0.55f, 0.3f, 1};
    cloud.shape = Shape::Rectangle;
    cloud.box = {15, 2};
    cloud.order = 5;
    cloud.fade = Gradient::FromTo({1, 1, 1, 0.7f}, {1, 1, 1, 0});
    // Plays as the cloud wakes: the cloud's own enable step runs before its children wake.
    cloud.Attach(*Child(root, "cloudParticle"));

    EffectLayer rain;
    rain.loop = true;
    rain.duration = 1;
    rain.rate = 70;
    rain.lifetime = MinMaxCurve(1.4f, 1.8f);
    rain.speed = 0.0f;
    rain.size = MinMaxCurve(0.9f, 1.4f);
    rain.sprite = Resources::LoadSprite(DisasterTemplates::kRainSprite);
    rain.colorA = kAcid;
    rain.colorB = {0.75f, 1.0f, 0.45f, 1};
    rain.rise = -30;
    rain.shape = Shape::Rectangle;
    rain.box = {15, 0.5f};
    rain.offset = {0, -0.5f};
    rain.fade = Gradient::FromTo({1, 1, 1, 0.9f}, {1, 1, 1, 0.5f});
    Held(rain, *Child(root, "RainEffect"));
    root.AddComponent<AcidRain>();
}

// ---------------- geysers ----------------

void BuildGeysers(GameObject& root) {
    EffectLayer column;
    column.duration = 5;
    column.rate = 80;
    column.lifetime = MinMaxCurve(1.0f, 1.5f);
    column.speed = MinMaxCurve(18, 26);
    column.size = MinMaxCurve(1.0f, 2.2f);
    column.sprite = EffectSprites::Puff();
    // Whiter than the sky it rises into, with a deeper blue in the spray.
    column.colorA = {0.92f, 0.97f, 1.0f, 1};
    column.colorB = {0.35f, 0.6f, 0.95f, 1};
    column.gravity = 0.8f;
    column.shape = Shape::Cone;
    column.angle = 6;
    column.radius = 1.2f;
    column.fade = Gradient::FromTo({1, 1, 1, 1}, {1, 1, 1, 0.2f});
    GameObject* water = Child(root, "mainTainEffect");
    // Plays as the geyser wakes, before its own routine could start it.
    column.Attach(*water);
    EffectLayer mist;
    mist.name = "mist";
    mist.duration = 5;
    mist.rate = 15;
    mist.lifetime = MinMaxCurve(1.0f, 2.0f);
    mist.speed = MinMaxCurve(2, 6);
    mist.size = MinMaxCurve(2.0f, 4.0f);
    mist.sprite = EffectSprites::Puff();
    mist.colorA = {0.85f, 0.93f, 1.0f, 1};
    mist.colorB = kWater;
    mist.shape = Shape::Cone;
    mist.angle = 45;
    mist.radius = 2;
    mist.fade = Gradient::FromTo({1, 1, 1, 0.5f}, {1, 1, 1, 0});
    mist.AttachChild(water->transform());

    AwakeKinematic(root);
    GameObject* pull = Child(root, "pull");
    auto* area = pull->AddComponent<BoxCollider2D>();
    area->setSize({5, 22});
    area->setOffset({0, 11});
    area->setIsTrigger(true);
    area->setUsedByEffector(true);
    auto* lift = pull->AddComponent<AreaEffector2D>();
    lift->forceAngle = 90;
    lift->useGlobalAngle = true;
    lift->forceMagnitude = DisasterTemplates::kGeyserLift;
    lift->drag = 0.5f;
    root.AddComponent<Geysers>();
}

// ---------------- ice columns ----------------

void AddSpike(GameObject& holder, int index, const char* sprite, std::vector<Vec2> outline) {
    GameObject* spike = Child(holder, ("Ice" + std::to_string(index)).c_str(), {0, -DisasterTemplates::kSpikeHiddenDepth});
    auto* rb = spike->AddComponent<Rigidbody2D>();
    rb->setBodyType(RigidbodyType2D::Kinematic);
    rb->setSleepMode(RigidbodySleepMode2D::NeverSleep);
    spike->AddComponent<PolygonCollider2D>()->SetPaths({std::move(outline)});
    AddSprite(*Child(*spike, "mainSprite", {0, DisasterTemplates::kSpikeHeight / 2}), sprite,
              TagAndLayer::BuildingSortingLayer);
    spike->SetActive(false);
}

void BuildIceColumn(GameObject& root) {
    GameObject* holder = Child(root, "IceHolder");
    const float h = DisasterTemplates::kSpikeHeight;
    AddSpike(*holder, 0, DisasterTemplates::kIceSprite, {{-0.6f, 0}, {0.6f, 0}, {0.05f, h}, {-0.05f, h}});
    AddSpike(*holder, 1, DisasterTemplates::kIceSprite, {{-0.6f, 0}, {0.6f, 0}, {0.05f, h}, {-0.05f, h}});
    AddSpike(*holder, 2, DisasterTemplates::kIceTwinSprite, {{-0.7f, 0}, {0.7f, 0}, {0.2f, h}, {-0.3f, h * 0.75f}});
    root.AddComponent<IceColumn>();
}

// ---------------- lightning ball ----------------

EffectLayer BoltLayer(int burst, float size, Color c) {
    EffectLayer l;
    l.sprite = EffectSprites::Bolt();
    l.blend = BlendMode::Additive;
    l.burst = burst;
    l.duration = 0.3f;
    l.lifetime = MinMaxCurve(0.12f, 0.3f);
    l.speed = 0.0f;
    l.size = MinMaxCurve(size * 0.6f, size);
    l.colorA = Color::white();
    l.colorB = c;
    l.tilt = 25;
    l.shape = Shape::Rectangle;
    l.box = {0.4f, 1};
    l.localSpace = true;
    l.fade = Gradient::FromTo({1, 1, 1, 1}, {1, 1, 1, 0});
    return l;
}

void BuildLightingBall(GameObject& root) {
    GameObject* axis = Child(root, "axis");
    AddSprite(*axis, DisasterTemplates::kBallSprite, TagAndLayer::EffectOverlaySortingLayer, 6);
    EffectLayer aura;
    aura.loop = true;
    aura.duration = 1;
    aura.rate = 18;
    aura.lifetime = MinMaxCurve(0.08f, 0.18f);
    aura.speed = 0.0f;
    aura.size = MinMaxCurve(2.2f, 3.6f);
    aura.sprite = EffectSprites::Bolt();
    aura.randomRotation = true;
    aura.blend = BlendMode::Additive;
    aura.colorA = Color::white();
    aura.colorB = kElectric;
    aura.shape = Shape::Circle;
    aura.radius = 1.6f;
    aura.fade = Gradient::FromTo({1, 1, 1, 1}, {1, 1, 1, 0});
    aura.AttachChild(root.transform());

    GameObject* trailAxis = Child(root, "lightingTrailAxis");
    for (auto [name, burst, size] : {std::tuple{"lightingTrail", 4, 3.5f}, std::tuple{"lightingTrailAdd", 10, 1.6f}}) {
        ParticleSystem* ps = BoltLayer(burst, size, kElectric).AttachChild(trailAxis->transform());
        ps->gameObject()->setName(name);
        // Emitted by hand, bolt by bolt.
        ps->main.playOnAwake = false;
        ps->emission.bursts.clear();
        ps->main.maxParticles = 40;
    }

    GameObject* mega = Child(root, "megaLightingExplode");
    EffectLayer flash = BoltLayer(14, 6, kElectric);
    flash.shape = Shape::Circle;
    flash.radius = 3;
    flash.randomRotation = true;
    flash.cycles = 3;
    flash.interval = 0.1f;
    flash.duration = 0.4f;
    flash.Attach(*mega);
    mega->SetActive(false);
    root.AddComponent<LightingBall>();
}

// ---------------- tornado ----------------

void BuildTornado(GameObject& root) {
    AddSprite(*Child(root, "mainSprite", {0, 14}), DisasterTemplates::kFunnelSprite,
              TagAndLayer::EffectOverlaySortingLayer, 1);
    EffectLayer dust;
    dust.loop = true;
    dust.duration = 1;
    dust.rate = 30;
    dust.lifetime = MinMaxCurve(1.2f, 2.0f);
    dust.speed = MinMaxCurve(8, 14);
    dust.size = MinMaxCurve(2.2f, 3.6f);
    dust.sprite = EffectSprites::Puff();
    dust.colorA = {0.5f, 0.47f, 0.43f, 1};
    dust.colorB = {0.36f, 0.33f, 0.3f, 1};
    dust.shape = Shape::Cone;
    dust.angle = 16;
    dust.radius = 1.5f;
    dust.grow = LinearCurve::Linear(0.6f, 1.3f);
    dust.spin = 200;
    dust.fade = Gradient::FromTo({1, 1, 1, 0.9f}, {1, 1, 1, 0});
    // Carried along with the funnel, not strewn behind it.
    dust.localSpace = true;
    GameObject* e1 = Child(root, "TornadoEffect1");
    dust.Attach(*e1);
    EffectLayer bits;
    bits.loop = true;
    bits.duration = 1;
    bits.rate = 30;
    bits.lifetime = MinMaxCurve(1.0f, 1.6f);
    bits.speed = MinMaxCurve(6, 12);
    bits.size = MinMaxCurve(0.25f, 0.6f);
    bits.sprite = EffectSprites::Shard();
    bits.randomRotation = true;
    bits.spin = 500;
    bits.colorA = {0.45f, 0.38f, 0.3f, 1};
    bits.colorB = {0.3f, 0.3f, 0.3f, 1};
    bits.shape = Shape::Cone;
    bits.angle = 30;
    bits.radius = 4;
    bits.localSpace = true;
    GameObject* e2 = Child(root, "TornadoEffect2");
    bits.Attach(*e2);

    // The funnel lifts what it touches and draws it toward its eye.
    AwakeKinematic(root);
    auto* area = root.AddComponent<BoxCollider2D>();
    area->setSize({10, 30});
    area->setOffset({0, 15});
    area->setIsTrigger(true);
    area->setUsedByEffector(true);
    auto* lift = root.AddComponent<AreaEffector2D>();
    lift->forceAngle = 90;
    lift->useGlobalAngle = true;
    lift->forceMagnitude = DisasterTemplates::kTornadoLift;
    lift->drag = 1.2f;
    lift->angularDrag = 0.2f;
    GameObject* eye = Child(root, "eye", {0, 9});
    auto* pullZone = eye->AddComponent<CircleCollider2D>();
    pullZone->setRadius(9);
    pullZone->setIsTrigger(true);
    pullZone->setUsedByEffector(true);
    auto* pull = eye->AddComponent<PointEffector2D>();
    pull->forceMagnitude = -DisasterTemplates::kTornadoPull;
    pull->drag = 0.3f;
    const int mask = TagAndLayer::GetBombCanApplyLayers();
    lift->setColliderMask(mask);
    pull->setColliderMask(mask);
    root.AddComponent<Tornado>();
}

// ---------------- fire brush and laser sword ----------------

void BuildFireDrag(GameObject& root) {
    EffectLayer flame;
    flame.loop = true;
    flame.duration = 1;
    flame.rate = 90;
    flame.lifetime = MinMaxCurve(0.35f, 0.7f);
    flame.speed = MinMaxCurve(1, 3);
    flame.size = MinMaxCurve(1.0f, 2.2f);
    flame.sprite = EffectSprites::Puff();
    // Blended, not added: added over the bright sky a flame washes out to white.
    flame.colorA = {1.0f, 0.78f, 0.25f, 1};
    flame.colorB = {0.95f, 0.35f, 0.08f, 1};
    flame.blend = BlendMode::Alpha;
    flame.rise = 3;
    flame.shape = Shape::Circle;
    flame.radius = 0.8f;
    flame.grow = LinearCurve::Linear(1, 0.3f);
    flame.fade = Gradient::FromTo({1, 1, 1, 0.95f}, {0.7f, 0.2f, 0.1f, 0});
    flame.order = 8;
    // Silent and out of sight until a drag plays it.
    Held(flame, root);
}

void BuildSlash(GameObject& root) {
    for (auto [name, width, time, colour] :
         {std::tuple{"glowTrail", 1.6f, 0.3f, Color{0.3f, 0.75f, 1.0f, 0.55f}},
          std::tuple{"coreTrail", 0.45f, 0.22f, Color{0.92f, 0.98f, 1.0f, 1}}}) {
        auto* trail = Child(root, name)->AddComponent<TrailRenderer>();
        trail->time = time;
        trail->startWidth = width;
        trail->endWidth = 0;
        trail->startColor = colour;
        trail->endColor = {colour.r, colour.g, colour.b, 0};
        trail->minVertexDistance = 0.2f;
        trail->blend = BlendMode::Additive;
        trail->setSortingLayerName(TagAndLayer::EffectOverlaySortingLayer);
        trail->setSortingOrder(20);
    }
    root.AddComponent<LaserSwordSlash>();
}

void SelfReturning(GameObject& root, const EffectPreset& p) {
    EffectBuilder::Build(p, root);
    root.AddComponent<ParticleDesSpawn>();
}

void BuildSpark(GameObject& root) {
    SelfReturning(root, EffectPreset{PrefabsEffectName::none, EffectFamily::Sparks, {0.7f, 0.95f, 1.0f, 1},
                                     Color::white(), 1.4f, 0.4f, 14, kNoExtra});
}

void BuildThunderFlash(GameObject& root) {
    SelfReturning(root, EffectPreset{PrefabsEffectName::none, EffectFamily::Lightning, {1.0f, 0.45f, 0.4f, 1},
                                     Color::white(), 4.0f, 0.6f, 5, kFlash | kSparks});
}

// One long stretched particle: the manager sizes it to the strike and sets where its middle is.
void BuildThunderBolt(GameObject& root) {
    EffectLayer bolt;
    bolt.sprite = Resources::LoadSprite(DisasterTemplates::kLongBoltSprite);
    bolt.blend = BlendMode::Additive;
    bolt.burst = 1;
    bolt.cycles = 3;
    bolt.interval = 0.07f;
    bolt.duration = 0.3f;
    bolt.lifetime = 0.12f;
    bolt.speed = 0.0f;
    bolt.size = 4.0f;
    bolt.colorA = Color::white();
    bolt.colorB = kElectric;
    bolt.localSpace = true;
    bolt.fade = Gradient::FromTo({1, 1, 1, 1}, {1, 1, 1, 0.2f});
    ParticleSystem* ps = bolt.Attach(root);
    // The node points across the strike; the particle lies along it.
    ps->main.startRotation = MinMaxCurve(-90.0f);
    ps->renderer.alignment = ParticleSystemRenderAlignment::Local;
    ps->main.playOnAwake = false;
    root.AddComponent<ParticleDesSpawn>();
}

void RegisterSkillPrefab(PrefabsSkillName id, void (*build)(GameObject&)) {
    Resources::RegisterPrefab(std::string(PoolIdPath(id)), build, std::string(PoolIdName(id)));
}

}  // namespace

void DisasterTemplates::Register() {
    Resources::RegisterSprite(kVolcanoSprite, &PaintVolcano);
    Resources::RegisterSprite(kLavaSprite, &PaintLava);
    Resources::RegisterSprite(kIceSprite, &PaintIce);
    Resources::RegisterSprite(kIceTwinSprite, &PaintIceTwin);
    Resources::RegisterSprite(kBallSprite, &PaintBall);
    Resources::RegisterSprite(kFunnelSprite, &PaintFunnel);
    Resources::RegisterSprite(kCloudSprite, &PaintCloud);
    Resources::RegisterSprite(kLongBoltSprite, &PaintLongBolt);
    Resources::RegisterSprite(kRainSprite, &PaintRain);
    RegisterSkillPrefab(PrefabsSkillName::Volcano, &BuildVolcano);
    RegisterSkillPrefab(PrefabsSkillName::VolcanoLava, &BuildLava);
    RegisterSkillPrefab(PrefabsSkillName::AcidRain, &BuildAcidRain);
    RegisterSkillPrefab(PrefabsSkillName::Geysers, &BuildGeysers);
    RegisterSkillPrefab(PrefabsSkillName::IceColumn, &BuildIceColumn);
    RegisterSkillPrefab(PrefabsSkillName::LightingBall, &BuildLightingBall);
    RegisterSkillPrefab(PrefabsSkillName::Tornado, &BuildTornado);
    RegisterSkillPrefab(PrefabsSkillName::FireDrag, &BuildFireDrag);
    RegisterSkillPrefab(PrefabsSkillName::LaserSwordSlash, &BuildSlash);
    RegisterSkillPrefab(PrefabsSkillName::LaserSwordSpark, &BuildSpark);
    RegisterSkillPrefab(PrefabsSkillName::ThunderEffect, &BuildThunderBolt);
    RegisterSkillPrefab(PrefabsSkillName::ThunderExplodeRed, &BuildThunderFlash);
}
