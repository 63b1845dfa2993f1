#include "titans/v2/metalon/metalon_templates.hpp"

#include <functional>
#include <map>
#include <string>

#include "engine/audio/audio_source.hpp"
#include "engine/core/layers.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/capsule_collider2d.hpp"
#include "engine/physics/circle_collider2d.hpp"
#include "engine/physics/constant_force2d.hpp"
#include "engine/physics/hinge_joint2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/resources/resources.hpp"
#include "frame/pool_ids.hpp"
#include "frame/tag_and_layer.hpp"
#include "titans/v2/metalon/metal_titan_v2_biological_launcher.hpp"
#include "titans/v2/metalon/metalon_titanv2.hpp"
#include "titans/v2/metalon/metalon_titanv2_biological_rocket.hpp"
#include "titans/v2/metalon/metalon_titanv2_car_form.hpp"
#include "titans/v2/metalon/metalon_titanv2_car_wheel.hpp"
#include "titans/v2/metalon/metalon_titanv2_gun.hpp"
#include "titans/v2/metalon/metalon_titanv2_prefabs.hpp"
#include "titans/v2/metalon/metalon_titanv2_robo_assembly.hpp"
#include "titans/v2/metalon/metalon_titanv2_vehicle_assembly.hpp"
#include "titans/v2/titanv2_foot_part_base.hpp"
#include "titans/v2/titanv2_part_base.hpp"
#include "world/art/art_canvas.hpp"

using namespace eng;

namespace {

using BT = Titanv2PartBase::BodyType;

// ---- palette: gunmetal armour, orange trim, cyan lights ----
constexpr Color kSteel{0.45f, 0.5f, 0.58f, 1}, kSteelLight{0.62f, 0.67f, 0.74f, 1}, kSteelDark{0.22f, 0.25f, 0.3f, 1};
constexpr Color kTrim{0.96f, 0.55f, 0.12f, 1}, kCyan{0.35f, 0.95f, 1, 1}, kBlack{0.07f, 0.07f, 0.08f, 1};
constexpr Color kTyre{0.1f, 0.1f, 0.11f, 1}, kHub{0.6f, 0.62f, 0.6f, 1}, kToxic{0.55f, 0.95f, 0.25f, 1};
constexpr Color kYellow{1, 0.9f, 0.4f, 1};

constexpr const char* kChest = "Texture/Titans/MetalonChest";
constexpr const char* kArm = "Texture/Titans/MetalonArm";
constexpr const char* kPelvis = "Texture/Titans/MetalonPelvis";
constexpr const char* kLeg = "Texture/Titans/MetalonLeg";
constexpr const char* kFoot = "Texture/Titans/MetalonFoot";
constexpr const char* kPack = "Texture/Titans/MetalonJetPack";
constexpr const char* kCarBody = "Texture/Titans/MetalonCarBody";
constexpr const char* kCarRack = "Texture/Titans/MetalonCarRack";
constexpr const char* kCarWheel = "Texture/Titans/MetalonCarWheel";
constexpr const char* kRocket = "Texture/Titans/MetalonBiologicalRocket";
constexpr const char* kGlow = "Texture/Titans/MetalonLaserGlow";

SpritePtr Done(ArtCanvas& c, const char* path, float noise = 0.03f) {
    if (noise > 0) c.Noise(3, noise);
    return c.ToSprite(path, FilterMode::Bilinear);
}

// A front-view chest with the head on top; centre of the picture = the titan's root.
SpritePtr PaintChest() {
    ArtCanvas c({5.6f, 6.2f}, ArtSeed(kChest));
    c.Polygon({{0.6f, 0.3f}, {5.0f, 0.3f}, {5.4f, 3.8f}, {0.2f, 3.8f}}, kSteel);
    c.RoundRect(0, 2.9f, 1.6f, 4.5f, 0.4f, kSteelDark);
    c.RoundRect(4.0f, 2.9f, 5.6f, 4.5f, 0.4f, kSteelDark);
    c.Rect(0.1f, 3.5f, 1.5f, 3.75f, kTrim);
    c.Rect(4.1f, 3.5f, 5.5f, 3.75f, kTrim);
    c.RoundRect(1.4f, 0.9f, 4.2f, 3.3f, 0.3f, kSteelLight);
    c.Ellipse(2.8f, 2.1f, 0.62f, 0.62f, kSteelDark);
    c.Ellipse(2.8f, 2.1f, 0.42f, 0.42f, kCyan);
    c.Rect(1.0f, 0.3f, 4.6f, 0.65f, kSteelDark);
    c.Rect(2.3f, 3.8f, 3.3f, 4.35f, kSteelDark);
    c.RoundRect(1.75f, 4.2f, 3.85f, 6.1f, 0.5f, kSteel);
    c.RoundRect(2.0f, 4.85f, 3.6f, 5.45f, 0.22f, kCyan);
    c.Rect(2.65f, 5.7f, 2.95f, 6.2f, kTrim);
    c.VerticalShade(0, 0, c.w(), c.h(), 0.8f, 1.12f);
    return Done(c, kChest);
}

// An arm hanging down from its shoulder (top) to the laser muzzle (bottom).
SpritePtr PaintArm() {
    ArtCanvas c({1.4f, 6.0f}, ArtSeed(kArm));
    c.RoundRect(0.25f, 3.4f, 1.15f, 5.9f, 0.3f, kSteel);
    c.Ellipse(0.7f, 3.3f, 0.5f, 0.5f, kSteelDark);
    c.RoundRect(0.1f, 1.0f, 1.3f, 3.2f, 0.3f, kSteelDark);
    c.Rect(0.1f, 2.2f, 1.3f, 2.45f, kTrim);
    c.Rect(0.45f, 0.1f, 0.95f, 1.1f, kBlack);
    c.Rect(0.45f, 0, 0.95f, 0.25f, kCyan);
    c.HorizontalShade(0, 0, c.w(), c.h(), 0.85f, 1.1f);
    return Done(c, kArm);
}

SpritePtr PaintPelvis() {
    ArtCanvas c({3.6f, 1.6f}, ArtSeed(kPelvis));
    c.Polygon({{0.4f, 0}, {3.2f, 0}, {3.6f, 1.6f}, {0, 1.6f}}, kSteelDark);
    c.Rect(1.4f, 0.3f, 2.2f, 1.3f, kTrim);
    c.VerticalShade(0, 0, c.w(), c.h(), 0.8f, 1.1f);
    return Done(c, kPelvis);
}

SpritePtr PaintLeg() {
    ArtCanvas c({1.6f, 3.8f}, ArtSeed(kLeg));
    c.RoundRect(0.2f, 2.1f, 1.4f, 3.8f, 0.3f, kSteel);
    c.Ellipse(0.8f, 2.0f, 0.55f, 0.5f, kSteelDark);
    c.RoundRect(0.1f, 0, 1.5f, 1.8f, 0.3f, kSteelLight);
    c.Rect(0.1f, 0.8f, 1.5f, 1.0f, kTrim);
    c.HorizontalShade(0, 0, c.w(), c.h(), 0.85f, 1.1f);
    return Done(c, kLeg);
}

SpritePtr PaintFoot() {
    ArtCanvas c({2.2f, 1.1f}, ArtSeed(kFoot));
    c.RoundRect(0, 0, 2.2f, 0.9f, 0.25f, kSteelDark);
    c.RoundRect(0.5f, 0.5f, 1.7f, 1.1f, 0.2f, kSteel);
    c.Rect(0, 0, 2.2f, 0.18f, kTrim);
    return Done(c, kFoot);
}

// The back thrusters, seen between the shoulders.
SpritePtr PaintPack() {
    ArtCanvas c({3.2f, 2.4f}, ArtSeed(kPack));
    c.RoundRect(0, 0.3f, 1.3f, 2.4f, 0.3f, kSteelDark);
    c.RoundRect(1.9f, 0.3f, 3.2f, 2.4f, 0.3f, kSteelDark);
    c.Rect(0.25f, 0, 1.05f, 0.4f, kTrim);
    c.Rect(2.15f, 0, 2.95f, 0.4f, kTrim);
    return Done(c, kPack);
}

// The armoured launcher truck, facing right: cab at the front, the rocket rack on the bed.
SpritePtr PaintCarBody() {
    ArtCanvas c({12, 4.2f}, ArtSeed(kCarBody));
    c.RoundRect(0.2f, 0.9f, 11.8f, 2.6f, 0.4f, kSteelDark);
    c.Polygon({{7.3f, 2.5f}, {11.7f, 2.5f}, {11.3f, 3.5f}, {8.4f, 4.15f}, {7.3f, 4.15f}}, kSteel);
    c.Polygon({{9.5f, 2.8f}, {11.05f, 2.8f}, {10.75f, 3.4f}, {9.5f, 3.8f}}, kCyan);
    c.Rect(0.5f, 2.5f, 7.2f, 2.95f, kSteel);
    c.Rect(0.2f, 1.6f, 11.8f, 1.85f, kTrim);
    c.Ellipse(11.6f, 2.2f, 0.22f, 0.22f, kYellow);
    c.Rect(0, 1.2f, 0.35f, 2.0f, Color{0.8f, 0.15f, 0.1f, 1});
    c.Ellipse(2.5f, 1.0f, 1.75f, 1.0f, kBlack);
    c.Ellipse(9.4f, 1.0f, 1.75f, 1.0f, kBlack);
    c.VerticalShade(0, 0, c.w(), c.h(), 0.8f, 1.12f);
    return Done(c, kCarBody);
}

SpritePtr PaintCarRack() {
    ArtCanvas c({4.2f, 1.4f}, ArtSeed(kCarRack));
    c.Rect(0, 0, 4.2f, 0.45f, kSteelDark);
    for (float x : {0.55f, 1.6f, 2.65f, 3.7f}) c.Rect(x - 0.12f, 0.3f, x + 0.12f, 1.4f, kSteelDark);
    c.Rect(0, 0.2f, 4.2f, 0.3f, kTrim);
    return Done(c, kCarRack);
}

SpritePtr PaintWheel() {
    ArtCanvas c({2.8f, 2.8f}, ArtSeed(kCarWheel));
    c.Ellipse(1.4f, 1.4f, 1.4f, 1.4f, kTyre);
    c.Ellipse(1.4f, 1.4f, 0.75f, 0.75f, kHub);
    c.Line({0.8f, 1.4f}, {2.0f, 1.4f}, 0.2f, kSteelDark);
    c.Line({1.4f, 0.8f}, {1.4f, 2.0f}, 0.2f, kSteelDark);
    return Done(c, kCarWheel, 0.02f);
}

// A rocket standing on its tail, nose (+y) in toxic green.
SpritePtr PaintRocket() {
    ArtCanvas c({0.7f, 2.4f}, ArtSeed(kRocket));
    c.Polygon({{0, 0}, {0.7f, 0}, {0.52f, 0.5f}, {0.18f, 0.5f}}, kTrim);
    c.RoundRect(0.15f, 0.3f, 0.55f, 1.9f, 0.1f, kSteelLight);
    c.Polygon({{0.15f, 1.8f}, {0.55f, 1.8f}, {0.35f, 2.4f}}, kToxic);
    c.Rect(0.15f, 1.2f, 0.55f, 1.35f, kToxic);
    return Done(c, kRocket, 0.02f);
}

SpritePtr PaintGlow() {
    ArtCanvas c({2, 2}, ArtSeed(kGlow));
    for (int i = 0; i < 6; ++i) {
        const float r = 1.0f - i * 0.15f;
        c.Ellipse(1, 1, r, r, Color{1, 0.35f + i * 0.1f, 0.45f + i * 0.1f, 0.18f + i * 0.1f});
    }
    return Done(c, kGlow, 0);
}

const std::map<std::string, std::function<SpritePtr()>>& Painters() {
    static const std::map<std::string, std::function<SpritePtr()>> m = {
        {kChest, PaintChest}, {kArm, PaintArm},         {kPelvis, PaintPelvis},   {kLeg, PaintLeg},
        {kFoot, PaintFoot},   {kPack, PaintPack},       {kCarBody, PaintCarBody}, {kCarRack, PaintCarRack},
        {kCarWheel, PaintWheel}, {kRocket, PaintRocket}, {kGlow, PaintGlow},
    };
    return m;
}

// ---- building blocks ----

int LayerOf(std::string_view name) { return Layers::NameToLayer(name); }

GameObject* Node(const char* name, Transform* parent, Vec2 at = {}, float angle = 0) {
    GameObject* g = GameObject::Create(name, parent);
    g->transform().setLocalPosition({at.x, at.y, 0});
    if (angle != 0) g->transform().setLocalRotation(Quat::Euler(0, 0, angle));
    if (parent) {
        g->setLayer(parent->gameObject()->layer());
        g->setTag(parent->gameObject()->tag());
    }
    return g;
}

SpriteRenderer* Picture(GameObject* g, const char* path, int order) {
    auto* r = g->AddComponent<SpriteRenderer>();
    r->setSprite(Resources::LoadSprite(path));
    r->setSortingLayerName(TagAndLayer::WeapondSortingLayer);
    r->setSortingOrder(order);
    return r;
}

GameObject* SpriteNode(const char* name, Transform* parent, const char* path, Vec2 at, int order) {
    GameObject* g = Node(name, parent, at);
    Picture(g, path, order);
    return g;
}

ParticleSystem* Jet(GameObject* g, Color a, Color b, float size, float rate, float life, float speed) {
    auto* ps = g->AddComponent<ParticleSystem>();
    ps->main.loop = true;
    ps->main.duration = 1;
    ps->main.playOnAwake = false;
    ps->main.startLifetime = MinMaxCurve(life * 0.6f, life);
    ps->main.startSpeed = MinMaxCurve(speed * 0.6f, speed);
    ps->main.startSize = MinMaxCurve(size * 0.6f, size);
    ps->main.startColor = MinMaxGradient(a, b);
    ps->main.simulationSpace = ParticleSystemSimulationSpace::World;
    ps->main.maxParticles = static_cast<int>(rate * life * 2) + 8;
    ps->emission.rateOverTime = MinMaxCurve(rate);
    ps->shape.shapeType = ParticleSystemShapeType::Cone;
    ps->shape.angle = 12;
    ps->shape.radius = 0.2f;
    ps->colorOverLifetime.enabled = true;
    ps->colorOverLifetime.color = Gradient::FromTo(a, Color{b.r, b.g, b.b, 0});
    ps->sizeOverLifetime.enabled = true;
    ps->sizeOverLifetime.size = LinearCurve::Linear(1, 0.3f);
    ps->renderer.blend = BlendMode::Additive;
    ps->setSortingLayerName(TagAndLayer::WeapondSortingLayer);
    ps->setSortingOrder(40);
    return ps;
}

ParticleSystem* Sparks(GameObject* g, Color a, Color b, float size, float speed, int count, float life) {
    ParticleSystem* ps = Jet(g, a, b, size, 0, life, speed);
    ps->main.loop = false;
    ps->main.duration = 0.1f;
    ps->main.maxParticles = count * 3;
    ParticleBurst burst;
    burst.count = MinMaxCurve(static_cast<float>(count));
    ps->emission.bursts.push_back(burst);
    ps->shape.angle = 70;
    ps->setSortingOrder(60);
    return ps;
}

Rigidbody2D* Body(GameObject* g, float mass) {
    auto* rb = g->AddComponent<Rigidbody2D>();
    rb->setMass(mass);
    return rb;
}

BoxCollider2D* Box(GameObject* g, Vec2 size, Vec2 offset = {}) {
    auto* b = g->AddComponent<BoxCollider2D>();
    b->setSize(size);
    b->setOffset(offset);
    b->setFriction(0.8f);
    return b;
}

template <class P = Titanv2PartBase>
P* Part(GameObject* g, BT type, float health = 1000) {
    P* p = g->AddComponent<P>();
    p->bodyType = type;
    p->maxHealth = health;
    p->setHealth(health);
    return p;
}

HingeJoint2D* Hinge(GameObject* g, Rigidbody2D* to, Vec2 anchor, float lo, float hi) {
    auto* h = g->AddComponent<HingeJoint2D>();
    h->setConnectedBody(to);
    h->setAnchor(anchor);
    h->setUseLimits(true);
    h->setLimits({lo, hi});
    return h;
}

// The art is painted at a small design size and drawn larger: titans stand as tall as a
// third of a tower. Positions and colliders below are in design units times the scale.
SpriteRenderer* Art(GameObject* part, const char* path, int order, float scale, Vec2 at = {}) {
    GameObject* g = Node("mainSprite", part->transformPtr(), at);
    g->transform().setLocalScale({scale, scale, 1});
    return Picture(g, path, order);
}

// ---- the robot's layout, shared by the titan and its rig ----

constexpr float kS = 2.4f;
constexpr Vec2 kShoulder1{-2.6f * kS, 0.55f * kS}, kShoulder2{2.6f * kS, 0.55f * kS};
constexpr float kArmDrop = 3.0f * kS;  // arm picture centre below its shoulder
constexpr Vec2 kPelvisAt{0, -3.55f * kS};
constexpr Vec2 kLeg1At{-1.1f * kS, -5.9f * kS}, kLeg2At{1.1f * kS, -5.9f * kS};
constexpr Vec2 kFoot1At{-1.2f * kS, -8.25f * kS}, kFoot2At{1.2f * kS, -8.25f * kS};
constexpr Vec2 kPackAt{0, 1.0f * kS};

// The arm laser under its arm's end: the beam leaves along the node's down axis.
void LaserGun(GameObject* arm, const char* name) {
    GameObject* gun = Node(name, arm->transformPtr(), {0, -kArmDrop});
    auto* fire = gun->AddComponent<AudioSource>();
    fire->clip = Resources::LoadClip("AudioClip/ToiletShootLaser");
    fire->playOnAwake = false;
    Node("spawnBullet", gun->transformPtr());
    GameObject* hit = Node("laserHitAudio", gun->transformPtr());
    auto* hum = hit->AddComponent<AudioSource>();
    hum->clip = Resources::LoadClip("AudioClip/MostlySirenTitanLaserLoop");
    hum->loop = true;
    hum->playOnAwake = false;
    Sparks(Node("fireInBulletSpawnVfx", gun->transformPtr(), {}, 180), kCyan, Color{1, 0.3f, 0.5f, 1}, 1.0f, 10, 12, 0.3f)
        ->main.loop = true;
    GameObject* line = Node("laserLine", gun->transformPtr());
    auto* l = line->AddComponent<LineRenderer>();
    l->startWidth = 1.6f;
    l->endWidth = 1.0f;
    l->startColor = Color{1, 0.45f, 0.6f, 0.95f};
    l->endColor = Color{1, 0.2f, 0.35f, 0.85f};
    l->blend = BlendMode::Additive;
    l->setSortingLayerName(TagAndLayer::EffectOverlaySortingLayer);
    l->setPositionCount(2);
    auto glow = [&](const char* n, float size) {
        GameObject* g = SpriteNode(n, gun->transformPtr(), kGlow, {}, 70);
        g->transform().setLocalScale({size, size, 1});
        g->GetComponent<SpriteRenderer>()->setSortingLayerName(TagAndLayer::EffectOverlaySortingLayer);
    };
    glow("startLaser", 2.4f);
    glow("endLaser", 4.0f);
    gun->AddComponent<MetalonTitanv2Gun>();
}

// The robot's masses and drag. The hover lifts the head with 16 times its weight (800 x g x
// the 0.02 s step), so the rest of the robot weighs a little more than that: held by the
// hover it sinks back to the edge of the climb, which lifts it again, and so it rides just
// under the ceiling. All of it together stays light enough for the climb's force at a tenth
// of its strength to carry it into the hover, and the drag keeps the climb from overshooting.
constexpr float kHeadMass = 6, kPelvisMass = 16, kLegMass = 21, kFootMass = 21;
// Most of the drag sits on the head, where the steering pushes: drag spread over the hanging
// body would hold it back and lean the robot until the push pointed half down.
constexpr float kHeadDrag = 22, kRobotDrag = 0.3f;
// Steadies the stance: pushed sideways at the head, a freely swinging robot would lean until
// the push pointed half down and its flight sank.
constexpr float kRobotAngularDrag = 6;

Rigidbody2D* RobotBody(GameObject* g, float mass, float drag = kRobotDrag) {
    Rigidbody2D* rb = Body(g, mass);
    rb->setDrag(drag);
    rb->setAngularDrag(kRobotAngularDrag);
    return rb;
}

void BuildRobot(GameObject& root) {
    root.setLayer(LayerOf(TagAndLayer::vehicleLayerMask));
    root.setTag(std::string(TagAndLayer::titanTag));
    Transform* t = root.transformPtr();
    Rigidbody2D* head = RobotBody(&root, kHeadMass, kHeadDrag);
    Box(&root, Vec2{4.8f, 3.5f} * kS, Vec2{0, -0.95f} * kS);
    Box(&root, Vec2{2.1f, 1.9f} * kS, Vec2{0, 2.05f} * kS);
    root.AddComponent<ConstantForce2D>();
    Part(&root, BT::head);
    Art(&root, kChest, 10, kS);
    Art(Node("jetPack", t), kPack, 4, kS, kPackAt);

    for (int i = 0; i < 2; ++i) {
        GameObject* axis = Node(i == 0 ? "Up_Arm1_Axis" : "Up_Arm2_Axis", t, i == 0 ? kShoulder1 : kShoulder2);
        GameObject* arm = Node(i == 0 ? "Up_Arm1" : "Up_Arm2", axis->transformPtr(), {0, -kArmDrop});
        Art(arm, kArm, 12, kS);
        // The arm's collider rides on the head's body, so the arms swing with the stick.
        Box(arm, Vec2{1.1f, 5.6f} * kS);
        Part(arm, BT::upArm);
        LaserGun(arm, i == 0 ? "gun1" : "gun2");
    }

    GameObject* pelvis = Node("Low_Body", t, kPelvisAt);
    Art(pelvis, kPelvis, 8, kS);
    Rigidbody2D* pelvisRb = RobotBody(pelvis, kPelvisMass);
    Box(pelvis, Vec2{3.4f, 1.4f} * kS);
    Part(pelvis, BT::lowBody);
    Hinge(pelvis, head, Vec2{0, 0.75f} * kS, -10, 10);

    for (int i = 0; i < 2; ++i) {
        GameObject* leg = Node(i == 0 ? "Up_Leg1" : "Up_Leg2", t, i == 0 ? kLeg1At : kLeg2At);
        Art(leg, kLeg, 7, kS);
        Rigidbody2D* legRb = RobotBody(leg, kLegMass);
        Box(leg, Vec2{1.3f, 3.6f} * kS);
        Part(leg, BT::upLeg);
        Hinge(leg, pelvisRb, Vec2{0, 1.75f} * kS, -25, 25);
        GameObject* foot = Node(i == 0 ? "Foot1" : "Foot2", t, i == 0 ? kFoot1At : kFoot2At);
        Art(foot, kFoot, 7, kS);
        RobotBody(foot, kFootMass);
        Box(foot, Vec2{2.1f, 0.95f} * kS, Vec2{0, -0.05f} * kS)->setFriction(1.0f);
        Part<Titanv2FootPartBase>(foot, BT::foot);
        Hinge(foot, legRb, Vec2{0, 0.45f} * kS, -15, 15);
        // The feet take the landing forces, but switched off: pushed down at 5000 each, the
        // climb force of a flight could never lift the robot off the ground.
        foot->AddComponent<ConstantForce2D>()->setEnabled(false);
    }
    Jet(Node("flyEffect", t, Vec2{0, -9.0f} * kS, 180), Color{0.6f, 0.95f, 1, 1}, Color{1, 0.55f, 0.15f, 1}, 3.0f, 80, 0.4f,
        30);
    root.AddComponent<MetalonTitanv2>();
}

// The robot rig: "main" (the chest) and eight pieces, each standing off where it flies from;
// at (0, 0) its picture sits where the robot's own part does.
void BuildRoboRig(GameObject& root) {
    Transform* t = root.transformPtr();
    Art(Node("main", t), kChest, 10, kS);
    struct Piece {
        const char* name;
        const char* sprite;
        Vec2 at;    // where the picture sits in the built robot
        Vec2 from;  // where the piece starts, in design units
        int order;
    };
    const Piece pieces[] = {
        {"foot1", kFoot, kFoot1At, {-9, -12}, 7},
        {"foot2", kFoot, kFoot2At, {9, -12}, 7},
        {"leg1", kLeg, kLeg1At, {-12, -5}, 7},
        {"leg2", kLeg, kLeg2At, {12, -5}, 7},
        {"pelvis", kPelvis, kPelvisAt, {0, -14}, 8},
        {"jetPack", kPack, kPackAt, {0, 14}, 4},
        {"arm1", kArm, kShoulder1 + Vec2{0, -kArmDrop}, {-15, 5}, 12},
        {"arm2", kArm, kShoulder2 + Vec2{0, -kArmDrop}, {15, 5}, 12},
    };
    for (const Piece& p : pieces) Art(Node(p.name, t, p.from * kS), p.sprite, p.order, kS, p.at);
    root.AddComponent<MetalonTitanv2RoboAssembly>();
}

// ---- the car's layout, shared by the car and its rig ----

constexpr float kC = 2.1f;
constexpr Vec2 kRearWheelAt{-3.5f * kC, -1.1f * kC}, kFrontWheelAt{3.4f * kC, -1.1f * kC};
constexpr Vec2 kRackAt{-3.0f * kC, 1.25f * kC};
constexpr float kWheelRadius = 1.35f * kC;
constexpr Vec2 kRocketModels[] = {{-4.5f * kC, 2.25f * kC}, {-3.5f * kC, 2.25f * kC}, {-2.5f * kC, 2.25f * kC}};

void BuildCar(GameObject& root) {
    root.setLayer(LayerOf(TagAndLayer::vehicleLayerMask));
    root.setTag(std::string(TagAndLayer::titanTag));
    Transform* t = root.transformPtr();
    Rigidbody2D* chassis = Body(&root, 40);
    Box(&root, Vec2{11.4f, 1.8f} * kC, Vec2{0, -0.3f} * kC);
    Box(&root, Vec2{4.2f, 1.6f} * kC, Vec2{3.4f, 1.2f} * kC);
    Node("gravityEffectCenter", t, Vec2{0, -1.3f} * kC);
    // Everything that faces the way the car drives: body, rack, rockets and the aim point.
    GameObject* look = Node("look", t);
    Art(look, kCarBody, 10, kC);
    Art(Node("rack", look->transformPtr()), kCarRack, 9, kC, kRackAt);
    for (Vec2 at : kRocketModels) {
        GameObject* m = Node("rocketModel", look->transformPtr(), at);
        Art(m, kRocket, 8, kC);
    }
    Node("attackPos", look->transformPtr(), {40, -2});
    for (int i = 0; i < 2; ++i) {
        GameObject* w = Node(i == 0 ? "mainWheel" : "wheel", t, i == 0 ? kFrontWheelAt : kRearWheelAt);
        Art(w, kCarWheel, 11, kC);
        Body(w, 3);
        auto* c = w->AddComponent<CircleCollider2D>();
        c->setRadius(kWheelRadius);
        c->setFriction(1.2f);
        w->AddComponent<HingeJoint2D>()->setConnectedBody(chassis);
        w->AddComponent<MetalonTitanv2CarWheel>();
    }
    auto* car = root.AddComponent<MetalonTitanv2CarForm>();
    car->maxHealth = 1000;
    car->setHealth(1000);
    root.AddComponent<MetalTitanV2BiologicalLauncher>();
}

// The vehicle rig: "part" nodes that start above their place and bounce into it.
void BuildVehicleRig(GameObject& root) {
    Transform* t = root.transformPtr();
    struct Piece {
        const char* sprite;
        Vec2 at;
        Vec2 from;  // design units
        int order;
    };
    const Piece pieces[] = {
        {kCarBody, {}, {0, 14}, 10},
        {kCarWheel, kRearWheelAt, {-2, 18}, 11},
        {kCarWheel, kFrontWheelAt, {2, 18}, 11},
        {kCarRack, kRackAt, {0, 20}, 9},
        {kRocket, kRocketModels[0], {-3, 24}, 8},
        {kRocket, kRocketModels[1], {0, 24}, 8},
        {kRocket, kRocketModels[2], {3, 24}, 8},
    };
    for (const Piece& p : pieces) Art(Node("part", t, p.from * kC), p.sprite, p.order, kC, p.at);
    Sparks(Node("doneEffect", t), kYellow, kTrim, 1.4f, 14, 16, 0.4f);
    Art(Node("form", t), kCarBody, 10, kC);
    root.AddComponent<MetalonTitanv2VehicleAssembly>();
}

// The rocket flies along its up axis, drawn as large as the models it leaves from.
void BuildRocket(GameObject& root) {
    root.setLayer(LayerOf(TagAndLayer::bombLayerMask));
    root.setTag(std::string(TagAndLayer::bombTag));
    Transform* t = root.transformPtr();
    auto* rb = Body(&root, 0.6f);
    rb->setGravityScale(0);
    rb->setCollisionDetectionMode(CollisionDetectionMode2D::Continuous);
    root.AddComponent<CapsuleCollider2D>()->setSize(Vec2{0.55f, 2.2f} * kC);
    Art(&root, kRocket, 10, kC);
    Node("warhead", t, Vec2{0, 1.1f} * kC);
    Jet(Node("fireTrail", t, Vec2{0, -1.2f} * kC, 180), Color{1, 0.8f, 0.4f, 1}, Color{0.6f, 0.6f, 0.6f, 0.6f}, 1.4f, 60,
        0.6f, 6);
    Jet(Node("finalFireTail", t, Vec2{0, -1.2f} * kC, 180), kToxic, Color{0.3f, 0.6f, 0.2f, 0.5f}, 0.9f, 40, 0.35f, 8);
    root.AddComponent<MetalonTitanv2BiologicalRocket>();
}

}  // namespace

SpritePtr MetalonTemplates::Paint(const char* path) {
    auto it = Painters().find(path);
    return it == Painters().end() ? nullptr : it->second();
}

void MetalonTemplates::Register() {
    for (const auto& [path, painter] : Painters()) Resources::RegisterSprite(path, painter);
    Resources::RegisterPrefab(MetalonTitanv2Prefabs::kRobotPath, &BuildRobot);
    Resources::RegisterPrefab(MetalonTitanv2Prefabs::kRoboRigPath, &BuildRoboRig);
    Resources::RegisterPrefab(MetalonTitanv2Prefabs::kVehicleRigPath, &BuildVehicleRig);
    Resources::RegisterPrefab(MetalonTitanv2Prefabs::kCarPath, &BuildCar);
    Resources::RegisterPrefab(std::string(PoolIdPath(PrefabsSkillName::MetalonTitanv2BiologicalRocket)), &BuildRocket);
}
