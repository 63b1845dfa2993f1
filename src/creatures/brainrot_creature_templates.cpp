#include "creatures/brainrot_creature_templates.hpp"

#include <string>
#include <vector>

#include "creatures/brainrot_creature_art.hpp"
#include "creatures/brainrot_foot.hpp"
#include "creatures/brainrot_part_base.hpp"
#include "creatures/camelcino_gusini_brainrot_controller.hpp"
#include "creatures/dinomoto_propellino_brainrot_controller.hpp"
#include "creatures/elephactus_sandalino_brainrot_controller.hpp"
#include "creatures/tralalero_vitrallino_brainrot_controller.hpp"
#include "creatures/trulimero_tankino_brainrot_controller.hpp"
#include "creatures/tungmurino_sahulombre_brainrot_controller.hpp"
#include "creatures/tungmurino_sahulombre_glitch.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/synth.hpp"
#include "engine/core/layers.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/circle_collider2d.hpp"
#include "engine/physics/constant_force2d.hpp"
#include "engine/physics/hinge_joint2d.hpp"
#include "engine/physics/physics2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/resources/resources.hpp"
#include "frame/pool_ids.hpp"
#include "frame/sounds/sound_recipe.hpp"
#include "frame/sounds/sound_synth.hpp"
#include "frame/tag_and_layer.hpp"

using namespace eng;

namespace {
using A = BrainrotCreatureArt;

constexpr const char* kVomitClip = "AudioClip/TralaleroVitrallinoVomit";
constexpr const char* kFanClip = "AudioClip/DinomotoPropellinoFan";
// Heavy enough that the gait's torques swing a leg to its stop rather than fling the body, light
// enough that a creature landing on a roof does not bring the building down.
// Each creature sets its own before it is built: the density that makes its gait's forces
// give a walking pace.
float g_bodyDensity = 5;
float g_limbDensity = 5;
constexpr float kS = BrainrotCreatureArt::kDrawScale;
// Air drag on the root: a creature dropped 20 to 60 m above the city comes down at a few metres
// a second instead of as a wrecking ball.
constexpr float kRootDrag = 1.0f;
// Each creature sets its own with its density.
float g_friction = 0.8f;
constexpr Color kFar{0.72f, 0.72f, 0.72f, 1};

int CreatureLayer() { return Layers::NameToLayer(TagAndLayer::brainrotCreature); }

GameObject* Node(const char* name, Transform* parent, Vec2 at) {
    GameObject* go = GameObject::Create(name, parent);
    go->setLayer(CreatureLayer());
    go->setTag(std::string(TagAndLayer::brainrotCreatureTag));
    go->transform().setLocalPosition({at.x * kS, at.y * kS, 0});
    return go;
}

SpriteRenderer* Look(GameObject* go, const char* sprite, int order, Color tint = Color::white()) {
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->setSprite(Resources::LoadSprite(sprite));
    sr->setSortingLayerName(TagAndLayer::HumanSortingLayer);
    sr->setSortingOrder(order);
    sr->setColor(tint);
    return sr;
}

Rigidbody2D* Body(GameObject* go, float angularDrag = 0.5f) {
    auto* rb = go->AddComponent<Rigidbody2D>();
    rb->setBodyType(RigidbodyType2D::Dynamic);
    rb->setUseAutoMass(true);
    rb->setAngularDrag(angularDrag);
    return rb;
}

BoxCollider2D* Box(GameObject* go, Vec2 size, Vec2 offset = {}, float density = -1) {
    if (density < 0) density = g_bodyDensity;
    auto* b = go->AddComponent<BoxCollider2D>();
    b->setSize(size * kS);
    b->setOffset(offset * kS);
    b->setDensity(density);
    b->setFriction(g_friction);
    return b;
}

// A jointed part under the root: its own body, box, picture and hinge to `parent`.
struct Limb {
    const char* name;
    Vec2 centre;       // in the root's space
    Vec2 size;         // collider and picture frame
    float hingeY;      // the joint, above the centre in the part's space
    float limit;       // the swing either way, degrees
    const char* sprite;
    int order;
    bool far;          // drawn behind the body, a shade darker
    bool foot;
    bool driven;       // carries a constant force the gait sets
};

GameObject* AddLimb(GameObject& root, Rigidbody2D* parent, const Limb& d) {
    GameObject* go = Node(d.name, root.transformPtr(), d.centre);
    Body(go);
    Box(go, d.size, {}, g_limbDensity);
    Look(go, d.sprite, d.order, d.far ? kFar : Color::white());
    if (d.foot) go->AddComponent<BrainrotFoot>();
    else go->AddComponent<BrainrotPartBase>();
    auto* hinge = go->AddComponent<HingeJoint2D>();
    hinge->setConnectedBody(parent);
    hinge->setAnchor({0, d.hingeY * kS});
    hinge->setUseLimits(true);
    // Even ranges: the engine turns a joint's range with its mirrored object, so an even
    // range reads the same whichever way the creature faces and however often it turns.
    hinge->setLimits({-d.limit, d.limit});
    if (d.driven) go->AddComponent<ConstantForce2D>();
    return go;
}

ParticleSystem* System(GameObject* go, Color a, Color b, float speedMin, float speedMax, float life, float size, float rate,
                       float gravity, float cone, bool loop, float duration) {
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->main.loop = loop;
    ps->main.duration = duration;
    ps->main.playOnAwake = false;
    ps->main.startLifetime = MinMaxCurve(life * 0.6f, life);
    ps->main.startSpeed = MinMaxCurve(speedMin, speedMax);
    ps->main.startSize = MinMaxCurve(size * 0.6f, size);
    ps->main.startColor = MinMaxGradient(a, b);
    ps->main.gravityModifier = gravity;
    ps->main.simulationSpace = ParticleSystemSimulationSpace::World;
    ps->main.maxParticles = 120;
    ps->emission.rateOverTime = MinMaxCurve(rate);
    ps->shape.shapeType = ParticleSystemShapeType::Cone;
    ps->shape.angle = cone;
    ps->shape.radius = 0.08f;
    ps->colorOverLifetime.enabled = true;
    ps->colorOverLifetime.color = Gradient::FromTo(Color{1, 1, 1, 1}, Color{1, 1, 1, 0});
    ps->setSortingLayerName(TagAndLayer::EffectOverlaySortingLayer);
    return ps;
}

// Two blood sprays a creature moves to where it is hit.
void Blood(GameObject& root) {
    for (int i = 0; i < 2; ++i) {
        GameObject* go = Node("bloodEffect", root.transformPtr(), {});
        System(go, Color{0.75f, 0.05f, 0.05f, 1}, Color{0.45f, 0.0f, 0.0f, 1}, 2, 5, 0.8f, 0.22f, 40, 1.2f, 35, false, 2);
    }
}

// The root of a creature: its layer and tag, body, colliders and the part that relays hits.
Rigidbody2D* Root(GameObject& root, float angularDrag, float density, float drag = kRootDrag, float friction = 0.8f) {
    g_bodyDensity = g_limbDensity = density;
    g_friction = friction;
    root.setLayer(CreatureLayer());
    root.setTag(std::string(TagAndLayer::brainrotCreatureTag));
    Rigidbody2D* rb = Body(&root, angularDrag);
    rb->setDrag(drag);
    // The legs swing against their stops with forces far above the body's weight: a free body
    // would roll over and walk on its back. It stays level; its legs and feet still swing.
    rb->setConstraints(RigidbodyConstraints2D::FreezeRotation);
    root.AddComponent<BrainrotPartBase>();
    return rb;
}

void Picture(GameObject& root, const char* sprite, Vec2 at, int order) {
    Look(Node("mainSprite", root.transformPtr(), at), sprite, order);
}

// ---- the walkers ----

void BuildCamel(GameObject& root) {
    Rigidbody2D* rb = Root(root, 3, 5);
    Box(&root, {3.6f, 1.5f}, {-0.3f, 0.0f});
    root.AddComponent<CircleCollider2D>()->setRadius(0.55f * kS);
    root.GetComponent<CircleCollider2D>()->setOffset(Vec2{2.25f, 2.05f} * kS);
    root.GetComponent<CircleCollider2D>()->setDensity(g_bodyDensity);
    root.GetComponent<CircleCollider2D>()->setFriction(g_friction);
    Picture(root, A::kCamelBody, {-0.0f, 0.6f}, 3);
    root.AddComponent<ConstantForce2D>();
    GameObject* eye = Node("eye", root.transformPtr(), {2.3f, 2.25f});
    Look(eye, A::kCamelEye, 4);
    const Limb legs[] = {
        {"legAxis", {1.2f, -1.15f}, {0.4f, 1.4f}, 0.6f, 28, A::kCamelLeg, 5, false, false, true},
        {"legAxis", {0.95f, -1.15f}, {0.4f, 1.4f}, 0.6f, 28, A::kCamelLeg, 1, true, false, true},
        {"legAxis", {-1.45f, -1.15f}, {0.4f, 1.4f}, 0.6f, 28, A::kCamelLeg, 5, false, false, true},
        {"legAxis", {-1.7f, -1.15f}, {0.4f, 1.4f}, 0.6f, 28, A::kCamelLeg, 1, true, false, true},
    };
    std::vector<Rigidbody2D*> thighs;
    for (const Limb& l : legs) thighs.push_back(AddLimb(root, rb, l)->GetComponent<Rigidbody2D>());
    for (size_t i = 0; i < 4; ++i) {
        const Limb& l = legs[i];
        AddLimb(root, thighs[i], {"footAxis", {l.centre.x, -2.45f}, {0.36f, 1.3f}, 0.6f, 22, A::kCamelShin, l.order, l.far, true, true});
    }
    GameObject* water = Node("waterFountain", root.transformPtr(), {-0.05f, 1.85f});
    water->transform().setLocalEulerAngles({0, 0, 10});
    System(water, Color{0.55f, 0.8f, 1, 0.9f}, Color{0.2f, 0.5f, 0.95f, 0.9f}, 7, 10, 1.3f, 0.3f, 60, 1, 8, false, 2.5f);
    GameObject* oil = Node("oilFountain", root.transformPtr(), {-0.05f, 1.85f});
    oil->transform().setLocalEulerAngles({0, 0, 10});
    System(oil, Color{0.08f, 0.07f, 0.05f, 1}, Color{0.25f, 0.2f, 0.1f, 1}, 7, 10, 1.3f, 0.3f, 50, 1, 8, false, 3.0f);
    Blood(root);
    root.AddComponent<CamelcinoGusiniBrainrotController>();
}

void BuildShark(GameObject& root) {
    Rigidbody2D* rb = Root(root, 4, 12);
    Box(&root, {4.6f, 1.3f}, {0.15f, 0.0f});
    Picture(root, A::kSharkBody, {0.0f, 0.05f}, 3);
    root.AddComponent<ConstantForce2D>();
    const Limb legs[] = {
        {"legAxis", {1.3f, -1.15f}, {0.34f, 1.3f}, 0.55f, 30, A::kSharkLeg, 5, false, false, true},
        {"legAxis", {-1.0f, -1.15f}, {0.34f, 1.3f}, 0.55f, 30, A::kSharkLeg, 5, false, false, true},
        {"legAxis", {0.15f, -1.15f}, {0.34f, 1.3f}, 0.55f, 30, A::kSharkLeg, 1, true, false, true},
    };
    for (const Limb& l : legs) {
        GameObject* leg = AddLimb(root, rb, l);
        AddLimb(root, leg->GetComponent<Rigidbody2D>(),
                {"footAxis", {l.centre.x + 0.1f, -2.15f}, {0.8f, 0.7f}, 0.3f, 18, A::kSharkShoe, l.order, l.far, true, true});
    }
    GameObject* vomit = Node("vomitWater", root.transformPtr(), {2.6f, -0.2f});
    vomit->transform().setLocalEulerAngles({0, 0, -80});
    System(vomit, Color{0.6f, 0.85f, 0.6f, 0.9f}, Color{0.3f, 0.65f, 0.95f, 0.9f}, 5, 9, 1.0f, 0.3f, 70, 1, 15, false, 1.4f);
    auto* src = vomit->AddComponent<AudioSource>();
    src->clip = Resources::LoadClip(kVomitClip);
    src->playOnAwake = false;
    Blood(root);
    root.AddComponent<TralaleroVitrallinoBrainrotController>();
}

void BuildTank(GameObject& root) {
    Rigidbody2D* rb = Root(root, 4, 5);
    Box(&root, {6.6f, 1.9f}, {0.0f, 0.0f});
    Box(&root, {2.4f, 1.5f}, {0.3f, 1.7f});
    Picture(root, A::kTankBody, {0.0f, 0.25f}, 3);
    GameObject* head = Node("head", root.transformPtr(), {0.5f, 1.95f});
    Look(head, A::kTankHead, 4);
    const Vec2 eyes[] = {{0.05f, 0.2f}, {0.5f, 0.2f}};
    for (Vec2 e : eyes) Look(Node("eyeBlink", head->transformPtr(), e), A::kTankEye, 5);
    GameObject* laserEye = Node("laserEye", head->transformPtr(), {0.28f, 0.2f});
    Look(laserEye, A::kTankLaserEye, 6);
    laserEye->transform().setLocalScale({1.8f, 1.0f, 1});
    for (Vec2 e : eyes) {
        GameObject* beam = Node("laserLine", head->transformPtr(), e);
        auto* line = beam->AddComponent<LineRenderer>();
        line->startWidth = 0.28f * kS;
        line->endWidth = 0.5f * kS;
        line->startColor = Color{1, 0.95f, 0.9f, 1};
        line->endColor = Color{1, 0.15f, 0.1f, 0.6f};
        line->blend = BlendMode::Additive;
        line->setSortingLayerName(TagAndLayer::EffectOverlaySortingLayer);
        line->setPositionCount(2);
        line->setEnabled(false);
    }
    for (const char* n : {"charEffect1", "charEffect2"}) {
        GameObject* fx = Node(n, head->transformPtr(), {0.28f, 0.2f});
        ParticleSystem* ps = System(fx, Color{1, 0.3f, 0.2f, 1}, Color{1, 0.9f, 0.4f, 1}, 0.5f, 2, 0.6f, 0.25f, 40, 0, 180, false, 1.5f);
        ps->renderer.blend = BlendMode::Additive;
    }
    root.AddComponent<ConstantForce2D>();
    const Limb legs[] = {
        {"legAxis", {2.3f, -1.55f}, {0.5f, 1.5f}, 0.65f, 25, A::kTankLeg, 5, false, false, true},
        {"legAxis", {2.0f, -1.55f}, {0.5f, 1.5f}, 0.65f, 25, A::kTankLeg, 1, true, false, true},
        {"legAxis", {-2.1f, -1.55f}, {0.5f, 1.5f}, 0.65f, 25, A::kTankLeg, 5, false, false, true},
        {"legAxis", {-2.4f, -1.55f}, {0.5f, 1.5f}, 0.65f, 25, A::kTankLeg, 1, true, false, true},
    };
    std::vector<Rigidbody2D*> thighs;
    for (const Limb& l : legs) thighs.push_back(AddLimb(root, rb, l)->GetComponent<Rigidbody2D>());
    for (size_t i = 0; i < 4; ++i) {
        const Limb& l = legs[i];
        AddLimb(root, thighs[i], {"footAxis", {l.centre.x, -2.85f}, {0.7f, 1.2f}, 0.55f, 20, A::kTankFoot, l.order, l.far, true, true});
    }
    Blood(root);
    root.AddComponent<TrulimeroTankinoBrainrotController>();
}

void BuildLog(GameObject& root) {
    // Its legs are never driven: it slides on smooth wooden feet, its push well above their
    // friction, to a walking pace.
    Rigidbody2D* rb = Root(root, 6, 12, kRootDrag, 0.2f);
    Box(&root, {1.6f, 4.2f}, {-0.2f, 0.0f});
    Picture(root, A::kLogBody, {0.0f, 0.0f}, 3);
    root.AddComponent<ConstantForce2D>();
    const Limb legs[] = {
        {"legAxis", {0.1f, -2.65f}, {0.36f, 1.2f}, 0.5f, 20, A::kLogLeg, 5, false, false, false},
        {"legAxis", {-0.55f, -2.65f}, {0.36f, 1.2f}, 0.5f, 20, A::kLogLeg, 1, true, false, false},
    };
    for (const Limb& l : legs) {
        GameObject* leg = AddLimb(root, rb, l);
        AddLimb(root, leg->GetComponent<Rigidbody2D>(),
                {"footAxis", {l.centre.x + 0.1f, -3.55f}, {0.75f, 0.8f}, 0.3f, 15, A::kLogFoot, l.order, l.far, true, false});
    }
    Blood(root);
    root.AddComponent<TungmurinoSahulombreBrainrotController>();
}

// ---- the flyer and the hopper ----

void BuildDino(GameObject& root) {
    // Drag that holds the propeller's pull to a flying pace.
    Rigidbody2D* rb = Root(root, 3, 10, 5);
    rb->setConstraints(RigidbodyConstraints2D::None);  // it levels itself in flight
    Box(&root, {2.8f, 1.6f}, {-0.3f, -0.15f});
    Box(&root, {1.6f, 0.85f}, {1.5f, 0.95f});
    Picture(root, A::kDinoBody, {0.0f, 0.0f}, 3);
    GameObject* fan = Node("fanAxis", root.transformPtr(), {-1.1f, 0.9f});
    Look(fan, A::kDinoProp, 4);
    auto* fanSrc = fan->AddComponent<AudioSource>();
    fanSrc->clip = Resources::LoadClip(kFanClip);
    fanSrc->loop = true;
    fanSrc->playOnAwake = false;
    GameObject* fire = Node("breathFire", root.transformPtr(), {2.35f, 0.6f});
    fire->transform().setLocalEulerAngles({0, 0, -90});
    ParticleSystem* flame = System(fire, Color{1, 0.8f, 0.2f, 1}, Color{0.95f, 0.3f, 0.05f, 1}, 10, 15, 0.9f, 1.3f, 90, 0, 10, true, 1);
    // The jet moves with the head: the flyer bobs faster than the flame flies, and a flame left
    // in the world would draw a tall smear instead of a jet from the mouth.
    flame->main.simulationSpace = ParticleSystemSimulationSpace::Local;
    flame->sizeOverLifetime.enabled = true;
    flame->sizeOverLifetime.size = LinearCurve::Linear(0.5f, 2.2f);
    for (float x : {0.2f, -0.7f}) {
        AddLimb(root, rb, {"foot", {x, -1.25f}, {0.5f, 0.9f}, 0.35f, 25, A::kDinoLeg, x > 0 ? 5 : 1, x < 0, true, false});
    }
    Blood(root);
    root.AddComponent<DinomotoPropellinoBrainrotController>();
}

void BuildElephant(GameObject& root) {
    Rigidbody2D* rb = Root(root, 4, 10);
    Box(&root, {3.0f, 2.1f}, {-0.2f, 0.0f});
    root.AddComponent<CircleCollider2D>()->setRadius(0.75f * kS);
    root.GetComponent<CircleCollider2D>()->setOffset(Vec2{1.25f, 0.6f} * kS);
    root.GetComponent<CircleCollider2D>()->setDensity(g_bodyDensity);
    root.GetComponent<CircleCollider2D>()->setFriction(g_friction);
    Picture(root, A::kElephantBody, {0.05f, 0.1f}, 3);
    AddLimb(root, rb, {"leg1", {0.6f, -1.6f}, {0.7f, 1.6f}, 0.65f, 35, A::kElephantLeg, 5, false, true, true});
    AddLimb(root, rb, {"leg2", {-0.9f, -1.6f}, {0.7f, 1.6f}, 0.65f, 35, A::kElephantLeg, 1, true, true, true});
    Blood(root);
    root.AddComponent<ElephactusSandalinoBrainrotController>();
}

void BuildGlitch(GameObject& root) {
    // Small at scale 1: the ring grows to 55 times its size.
    GameObject* ring = GameObject::Create("ring", root.transformPtr());
    ring->transform().setLocalScale({0.15f, 0.15f, 1});
    Look(ring, A::kGlitch, 8)->setSortingLayerName(TagAndLayer::EffectOverlaySortingLayer);
    root.AddComponent<TungmurinoSahulombreGlitch>();
}

AudioClipPtr Clip(const char* path, SoundRecipe r, bool loop) {
    return Synth::ToClip(path, SoundSynth::Make(r, SoundSynth::SeedFor(path), loop));
}
}  // namespace

void BrainrotCreatureTemplates::Register() {
    // The creatures walk in front of the city, not into it: bodies of a hundred kilos or more
    // pushed by their gait would otherwise shove every building, car and passer-by they meet over within seconds
    // of a map start. Weapons still reach them (their queries use the creatures' layer), and
    // they still meet the ground, weapons and each other.
    const int creature = CreatureLayer();
    for (std::string_view other : {TagAndLayer::buildingLayerMask, TagAndLayer::buildingIronLayerMask,
                                   TagAndLayer::decorateLayerMask, TagAndLayer::shardsLayerMask,
                                   TagAndLayer::backGroundBuildingLayerMask, TagAndLayer::humanCage,
                                   TagAndLayer::humanInCage, TagAndLayer::vehicleLayerMask,
                                   TagAndLayer::vehicleInCageLayerMask, TagAndLayer::humanLayerMask}) {
        const int l = Layers::NameToLayer(other);
        if (creature >= 0 && l >= 0) Physics2D::IgnoreLayerCollision(creature, l, true);
    }
    BrainrotCreatureArt::Register();
    Resources::RegisterClip(kVomitClip, [] { return Clip(kVomitClip, recipe::Nature(SoundFamily::Splash, 1.1f, 180, 0.6f), false); });
    Resources::RegisterClip(kFanClip, [] { return Clip(kFanClip, recipe::Drone(2.0f, 90, 0.3f, 24), true); });
    auto reg = [](PrefabsSkillName id, void (*build)(GameObject&)) {
        Resources::RegisterPrefab(std::string(PoolIdPath(id)), build);
    };
    reg(PrefabsSkillName::CamelcinoGusini, &BuildCamel);
    reg(PrefabsSkillName::ElephactusSandalino, &BuildElephant);
    reg(PrefabsSkillName::DinomotoPropellino, &BuildDino);
    reg(PrefabsSkillName::TralaleroVitrallino, &BuildShark);
    reg(PrefabsSkillName::TrulimeroTankino, &BuildTank);
    reg(PrefabsSkillName::TungmurinoSahulombre, &BuildLog);
    reg(PrefabsSkillName::TungmurinoSahulombreGlitch, &BuildGlitch);
}
