/*
 * Builds the field weapons in code: painter functions draw their sprites, builder functions
 * assemble their object trees, and Register hands both to Resources. A sprite path ties the parts
 * together, since the same constant registers the painter, seeds its canvas and names the sprite
 * in a builder. Child names and sizes are shared in the same way with the weapon components, so a
 * change in one place often needs its partner changed too. Builders add the controlling component
 * after the children it works with. Register sets the black hole's collision row before
 * registering sprites and templates.
 */
#include "weapons/field/field_templates.hpp"

#include <cmath>
#include <string>

#include "engine/core/layers.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/circle_collider2d.hpp"
#include "engine/physics/distance_joint2d.hpp"
#include "engine/physics/physics2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/resources/resources.hpp"
#include "frame/effects/effect_builder.hpp"
#include "frame/effects/particle_des_spawn.hpp"
#include "frame/pool_ids.hpp"
#include "frame/tag_and_layer.hpp"
#include "weapons/template_parts.hpp"
#include "weapons/field/black_hole.hpp"
#include "weapons/field/gravity_weapon.hpp"
#include "weapons/field/magnet.hpp"
#include "weapons/field/nut_of_vines.hpp"
#include "weapons/field/pull_field.hpp"
#include "weapons/field/shock_wave.hpp"
#include "weapons/field/teleport_gate.hpp"
#include "weapons/field/yo_yo.hpp"
#include "world/art/art_canvas.hpp"

using namespace eng;

namespace {

constexpr const char* kHoleSprite = "Texture/Weapons/BlackHole";
constexpr const char* kHoleDiscSprite = "Texture/Weapons/BlackHoleDisc";
constexpr const char* kPortalBlueSprite = "Texture/Weapons/PortalBlue";
constexpr const char* kPortalOrangeSprite = "Texture/Weapons/PortalOrange";
constexpr const char* kShockRingSprite = "Texture/Weapons/ShockWaveRing";
constexpr const char* kMagnetSprite = "Texture/Weapons/Magnet";
constexpr const char* kNutSprite = "Texture/Weapons/NutOfVines";
constexpr const char* kRootSprite = "Texture/Weapons/NutOfVinesRoot";
constexpr const char* kYoyoSprite = "Texture/Weapons/YoyoBall";
constexpr const char* kVinesSprite = "Texture/Overlay/Vines";

constexpr Color kViolet{0.62f, 0.35f, 1.0f, 1};
constexpr Color kBlue{0.3f, 0.75f, 1.0f, 1};
constexpr Color kOrange{1.0f, 0.6f, 0.2f, 1};

int LayerOf(std::string_view name) { return Layers::NameToLayer(name); }

// The parent is given at creation, so the position set next is relative to it; by default the
// child sits on the parent's origin.
GameObject* Child(GameObject& parent, const char* name, Vec2 local = {}) {
    GameObject* go = GameObject::Create(name, parent.transformPtr());
    go->transform().setLocalPosition({local.x, local.y, 0});
    return go;
}

SpriteRenderer* AddSprite(GameObject& go, const char* path, int order, std::string_view layer = TagAndLayer::WeapondSortingLayer) {
    return weapon_parts::AddSpriteRenderer(go, path, order, layer);
}

// A body that never sleeps: triggers on it keep meeting the sleeping city.
Rigidbody2D* AddAwakeKinematic(GameObject& go) {
    auto* rb = go.AddComponent<Rigidbody2D>();
    rb->setBodyType(RigidbodyType2D::Kinematic);
    rb->setSleepMode(RigidbodySleepMode2D::NeverSleep);
    return rb;
}

CircleCollider2D* AddTrigger(GameObject& go, float radius) {
    auto* c = go.AddComponent<CircleCollider2D>();
    c->setRadius(radius);
    c->setIsTrigger(true);
    // Zero density keeps a trigger from adding mass to a body that works out its own. The magnet
    // depends on this: its trigger of radius 12 covers about 452 square units, against 8.64 for
    // its solid box.
    c->setDensity(0);
    return c;
}

// A looping cloud of sparks; inward (negative speed from the rim) or outward.
ParticleSystem* AddSparks(GameObject& go, Color a, Color b, float radius, float speed, float rate, float size,
                          bool playOnAwake = true) {
    auto* ps = go.AddComponent<ParticleSystem>();
    ps->main.loop = true;
    ps->main.duration = 1;
    // With false the system stays silent until something calls Play, which suits effects tied to a
    // phase of the weapon.
    ps->main.playOnAwake = playOnAwake;
    ps->main.startLifetime = MinMaxCurve(0.5f, 0.9f);
    // The sign carries through both ends of the range: a speed of -9 gives -6.3 to -9, so
    // particles born on the rim fly inward.
    ps->main.startSpeed = MinMaxCurve(speed * 0.7f, speed);
    ps->main.startSize = MinMaxCurve(size * 0.5f, size);
    ps->main.startColor = MinMaxGradient(a, b);
    // In world space, sparks already emitted stay where they are when the emitter moves on.
    ps->main.simulationSpace = ParticleSystemSimulationSpace::World;
    // Enough for the densest caller: 90 a second living at most 0.9 seconds is about 81 alive at
    // once.
    ps->main.maxParticles = 120;
    ps->emission.rateOverTime = MinMaxCurve(rate);
    ps->shape.shapeType = ParticleSystemShapeType::Circle;
    ps->shape.radius = radius;
    ps->shape.emitFromEdge = true;
    ps->colorOverLifetime.enabled = true;
    // White at both ends leaves the start colour alone, and only the alpha runs down to zero.
    ps->colorOverLifetime.color = Gradient::FromTo(Color{1, 1, 1, 1}, Color{1, 1, 1, 0});
    ps->renderer.blend = BlendMode::Additive;
    ps->setSortingLayerName(TagAndLayer::WeapondSortingLayer);
    ps->setSortingOrder(5);
    return ps;
}

// ---------------- sprites ----------------

SpritePtr PaintHole() {
    ArtCanvas c({4, 4}, ArtSeed(kHoleSprite));
    const float m = c.w() / 2;
    // Painted from the widest halo inward, so the translucent layers pile up towards the middle.
    // The radius falls from 2.0 to 0.9 while the alpha climbs from 0.08 to 0.63.
    for (int i = 0; i < 12; ++i) {
        const float r = 2.0f - i * 0.1f;
        c.Ellipse(m, m, r, r, Color{0.25f + 0.02f * i, 0.08f, 0.4f + 0.03f * i, 0.08f + 0.05f * i});
    }
    // Opaque and drawn after the halos, so it hides their middle, including the whole of the last
    // one at 0.9.
    c.Ellipse(m, m, 0.95f, 0.95f, Color{0.02f, 0.0f, 0.05f, 1});
    c.Ring(m, m, 0.95f, 0.08f, Color{0.9f, 0.75f, 1.0f, 1});
    return c.ToSprite(kHoleSprite, FilterMode::Bilinear);
}

SpritePtr PaintDisc() {
    ArtCanvas c({7, 7}, ArtSeed(kHoleDiscSprite));
    const float m = c.w() / 2;
    // Spiral arms of the swirling disc.
    for (int arm = 0; arm < 4; ++arm)
        for (int s = 0; s < 40; ++s) {
            const float t = s / 40.0f;
            // The four arms start a quarter turn apart (1.5708 radians), and each winds through
            // about 4.2 radians, or 240 degrees, on its way out.
            const float a = arm * 1.5708f + t * 4.2f;
            const float r = 1.0f + t * 2.4f;
            // One step advances the angle by 4.2 / 40 = 0.105, so a segment of 0.12 overlaps the
            // next and leaves no gaps. The radius gain of 0.06 below is exactly one step of 2.4 /
            // 40. The last segment ends at a radius of 3.4, inside the canvas's half width of 3.5.
            const float a2 = a + 0.12f;
            const float r2 = r + 0.06f;
            c.Line({m + r * std::cos(a), m + r * std::sin(a)}, {m + r2 * std::cos(a2), m + r2 * std::sin(a2)},
                   0.35f * (1 - t) + 0.08f, Color{0.7f, 0.4f + 0.35f * t, 1.0f, 0.95f - 0.6f * t});
        }
    return c.ToSprite(kHoleDiscSprite, FilterMode::Bilinear);
}

SpritePtr PaintPortal(const char* path, Color col) {
    ArtCanvas c({2, 2}, ArtSeed(path));
    const float m = c.w() / 2;
    c.Ellipse(m, m, 0.95f, 0.95f, Color{col.r * 0.3f, col.g * 0.3f, col.b * 0.3f, 0.55f});
    for (int i = 0; i < 5; ++i) c.Ring(m, m, 0.95f - i * 0.15f, 0.05f, Color{col.r, col.g, col.b, 1.0f - i * 0.17f});
    for (int k = 0; k < 6; ++k) {
        // Six spokes 60 degrees apart, their outer ends twisted on by 0.9 radians. The rings look
        // the same at any angle, so it is these spokes that make the portal's spin visible.
        const float a = k * 1.047f;
        c.Line({m + 0.2f * std::cos(a), m + 0.2f * std::sin(a)}, {m + 0.9f * std::cos(a + 0.9f), m + 0.9f * std::sin(a + 0.9f)},
               0.06f, Color{1, 1, 1, 0.7f});
    }
    return c.ToSprite(path, FilterMode::Bilinear);
}

// Registration takes painters without arguments, so each portal colour needs a small function of
// its own.
SpritePtr PaintPortalBlue() { return PaintPortal(kPortalBlueSprite, kBlue); }
SpritePtr PaintPortalOrange() { return PaintPortal(kPortalOrangeSprite, kOrange); }

SpritePtr PaintShockRing() {
    ArtCanvas c({2, 2}, ArtSeed(kShockRingSprite));
    const float m = c.w() / 2;
    // The rings step inward by 0.04 but are 0.05 thick, so they merge into one band from 0.97 to
    // about 0.77 that fades from full alpha to 0.25.
    for (int i = 0; i < 6; ++i) c.Ring(m, m, 0.97f - i * 0.04f, 0.05f, Color{0.95f, 0.93f, 0.88f, 1.0f - i * 0.15f});
    return c.ToSprite(kShockRingSprite, FilterMode::Bilinear);
}

SpritePtr PaintMagnet() {
    ArtCanvas c({2.4f, 1.6f}, ArtSeed(kMagnetSprite));  // drawn at 1.5 times this
    const Color red{0.82f, 0.12f, 0.1f, 1}, steel{0.8f, 0.82f, 0.85f, 1}, dark{0.35f, 0.05f, 0.05f, 1};
    // A horseshoe lying on its back: red bow, bare steel poles.
    c.RoundRect(0.05f, 0.05f, 2.35f, 0.6f, 0.25f, red);
    c.Rect(0.05f, 0.3f, 0.65f, 1.15f, red);
    c.Rect(1.75f, 0.3f, 2.35f, 1.15f, red);
    c.Rect(0.05f, 1.15f, 0.65f, 1.55f, steel);
    c.Rect(1.75f, 1.15f, 2.35f, 1.55f, steel);
    c.Outline(0.05f, 0.05f, 2.35f, 0.6f, 0.05f, dark);
    c.HorizontalShade(0, 0, c.w(), c.h(), 1.2f, 0.8f);
    return c.ToSprite(kMagnetSprite, FilterMode::Bilinear);
}

SpritePtr PaintNut() {
    ArtCanvas c({0.9f, 0.9f}, ArtSeed(kNutSprite));
    const float m = c.w() / 2;
    c.Ellipse(m, m, 0.4f, 0.34f, Color{0.45f, 0.28f, 0.12f, 1});
    c.Ellipse(m - 0.08f, m + 0.08f, 0.18f, 0.12f, Color{0.62f, 0.42f, 0.2f, 1});
    c.Line({m, m + 0.3f}, {m + 0.15f, m + 0.45f}, 0.07f, Color{0.2f, 0.55f, 0.15f, 1});
    c.Ellipse(m + 0.22f, m + 0.4f, 0.12f, 0.06f, Color{0.3f, 0.72f, 0.2f, 1});
    return c.ToSprite(kNutSprite, FilterMode::Bilinear);
}

SpritePtr PaintRoot() {
    ArtCanvas c({1.2f, 0.3f}, ArtSeed(kRootSprite));
    // The stem starts at x 0.05, which is 0.55 left of the canvas's middle. BuildNut shifts the
    // sprite by the same 0.55, so with a centred sprite the root grows from the nut's centre.
    c.Line({0.05f, 0.15f}, {0.6f, 0.18f}, 0.08f, Color{0.25f, 0.5f, 0.15f, 1});
    c.Line({0.6f, 0.18f}, {1.15f, 0.1f}, 0.05f, Color{0.3f, 0.6f, 0.18f, 1});
    c.Ellipse(0.85f, 0.2f, 0.1f, 0.05f, Color{0.35f, 0.75f, 0.22f, 1});
    return c.ToSprite(kRootSprite, FilterMode::Bilinear);
}

SpritePtr PaintYoyo() {
    ArtCanvas c({3.8f, 3.8f}, ArtSeed(kYoyoSprite));
    const float m = c.w() / 2;
    // Slightly smaller than the ball's collider radius of 1.9 in BuildYoyo; the canvas of 3.8 is
    // that collider's diameter.
    c.Ellipse(m, m, 1.88f, 1.88f, Color{0.85f, 0.15f, 0.2f, 1});
    c.Ring(m, m, 1.35f, 0.14f, Color{1, 0.85f, 0.3f, 1});
    c.Ellipse(m, m, 0.45f, 0.45f, Color{0.25f, 0.25f, 0.3f, 1});
    c.Line({m - 1.65f, m}, {m + 1.65f, m}, 0.1f, Color{0.55f, 0.05f, 0.1f, 1});
    c.Line({m, m - 1.65f}, {m, m + 1.65f}, 0.1f, Color{0.55f, 0.05f, 0.1f, 1});
    c.HorizontalShade(0, 0, c.w(), c.h(), 1.25f, 0.7f);
    return c.ToSprite(kYoyoSprite, FilterMode::Bilinear);
}

SpritePtr PaintVines() {
    ArtCanvas c({2.0f, 2.0f}, ArtSeed(kVinesSprite));
    const Color stem{0.18f, 0.42f, 0.12f, 0.95f}, leaf{0.3f, 0.68f, 0.2f, 0.95f}, leafDark{0.16f, 0.5f, 0.12f, 0.95f};
    // Tendrils wandering over the block, with leaves along them.
    for (int k = 0; k < 7; ++k) {
        Vec2 p{c.Rand(0, c.w()), 0};
        for (int s = 0; s < 10; ++s) {
            // Ten steps of a tenth of the height carry a tendril from the bottom edge to the top,
            // 0.2 at a time. The clamp keeps its sideways wandering on the canvas.
            Vec2 q{std::clamp(p.x + c.Rand(-0.35f, 0.35f), 0.0f, c.w()), p.y + c.h() / 10};
            c.Line(p, q, 0.05f, stem);
            // Leaves grow on even steps only, and the darker shade is used where k + s divides by
            // 3.
            if (s % 2 == 0) c.Ellipse(q.x + c.Rand(-0.1f, 0.1f), q.y, c.Rand(0.08f, 0.14f), c.Rand(0.05f, 0.08f), (k + s) % 3 ? leaf : leafDark);
            p = q;
        }
    }
    SpritePtr s = c.ToSprite(kVinesSprite, FilterMode::Bilinear);
    // The border is in pixels, so the 0.1 unit rim is multiplied by the pixels per unit.
    // BuildVines draws this sprite sliced, which keeps the rim unstretched at other sizes.
    const float rim = 0.1f * c.ppu();
    s->setBorder({rim, rim, rim, rim});
    return s;
}

// ---------------- templates ----------------

void BuildBlackHole(GameObject& root) {
    // The layer selects the collision row from SetCollisionRows, which decides what the hole's
    // triggers can meet. The core child below needs the same layer for that reason.
    root.setLayer(FieldTemplates::kBlackHoleLayer);
    root.setTag(std::string(TagAndLayer::notTeleportTag));
    AddAwakeKinematic(root);
    // The same 16 as the field's range below; change the two together, or the trigger and the pull
    // no longer cover the same circle.
    AddTrigger(root, 16);
    auto* field = root.AddComponent<PullField2D>();
    field->acceleration = 55;
    field->range = 16;
    field->edgeFraction = 0.35f;
    field->drag = 0.4f;
    GameObject* spin = Child(root, "spin");
    // At 140 degrees a second a turn takes about 2.6 seconds; the minus sign makes it clockwise.
    spin->AddComponent<FieldSpin>()->degreesPerSecond = -140;
    spin->transform().setLocalScale({1.6f, 1.6f, 1});
    AddSprite(*spin, kHoleDiscSprite, 1);
    GameObject* core = Child(root, "mainSprite");
    core->transform().setLocalScale({1.4f, 1.4f, 1});
    AddSprite(*core, kHoleSprite, 2);
    GameObject* swirl = Child(root, "swirl");
    // Sparks start 7 out and travel at most 9 * 0.9 = 8.1, so the fastest just cross the centre
    // before they die.
    AddSparks(*swirl, kViolet, Color{0.9f, 0.8f, 1, 1}, 7, -9, 80, 0.7f);
    // BlackHole::Awake finds the core by this constant, so the name must come from there.
    GameObject* suck = Child(root, BlackHole::kSuckChild);
    suck->setLayer(FieldTemplates::kBlackHoleLayer);
    // The dark disc is 0.95 * 1.4 = 1.33 in radius, so objects are swallowed just before they
    // reach its painted edge.
    AddTrigger(*suck, 1.6f);
    suck->AddComponent<BlackHoleSuck>();
    // Added last, because its Awake looks up the suck child and the PullField2D on the root.
    root.AddComponent<BlackHole>();
}

void BuildHoleEffect(GameObject& root, EffectFamily family, Color main, Color accent, float scale, float life, int count,
                     uint8_t extras) {
    // The preset carries no effect id, because these effects are registered under a skill path by
    // the caller instead.
    EffectBuilder::Build(EffectPreset{PrefabsEffectName::none, family, main, accent, scale, life, count, extras}, root);
    root.AddComponent<ParticleDesSpawn>();
}

void BuildPort(GameObject& root, const char* port, const char* effect, const char* lightning, const char* portal,
               Color col, const char* suckName) {
    GameObject* p = Child(root, port);
    GameObject* e = Child(*p, effect);
    e->AddComponent<FieldSpin>()->degreesPerSecond = 200;
    AddSprite(*e, portal, 3);
    GameObject* l = Child(*p, lightning);
    AddSparks(*l, col, Color{1, 1, 1, 1}, 1.3f, 1.5f, 30, 0.25f, false);
    // A null name builds a port that is only seen: no trigger, so nothing can enter by it.
    if (!suckName) return;
    GameObject* suck = Child(*p, suckName);
    AddTrigger(*suck, 1.4f);
    suck->AddComponent<TeleportSuck>();
}

void BuildTeleportGate(GameObject& root) {
    root.setTag(std::string(TagAndLayer::teleportGateTag));
    // One way: objects come in by the second port and out of the first (the creature's laser
    // reads that exit); the first port has no trigger of its own.
    BuildPort(root, "portIn", "portInEffect", "remainLighting1", kPortalBlueSprite, kBlue, nullptr);
    BuildPort(root, "portOut", "portOutEffect", "remainLighting2", kPortalOrangeSprite, kOrange, "TeleportSuck");
    // The entry port draws what is around it in: a gentle suction on a body of its own that
    // stays awake, so it reaches the sleeping city.
    Transform* entry = root.transform().Find("portOut");
    // Relies on the second BuildPort call having run, as the result of Find is used directly.
    GameObject* magnet = Child(*entry->gameObject(), "magnet");
    magnet->setLayer(LayerOf(TagAndLayer::magneticLayerMask));
    AddAwakeKinematic(*magnet);
    AddTrigger(*magnet, 7);
    auto* suction = magnet->AddComponent<PullField2D>();
    suction->acceleration = 140;
    suction->range = 7;
    suction->edgeFraction = 0.2f;
    suction->setColliderMask(TagAndLayer::GetPointEffector2DBlackHoleLayers());
    root.AddComponent<TeleportGate>();
}

void BuildShockWave(GameObject& root) {
    GameObject* smoke = Child(root, "smoke");
    AddSprite(*smoke, kShockRingSprite, 6, TagAndLayer::EffectOverlaySortingLayer);
    // At zero scale the ring is invisible until something enlarges it.
    smoke->transform().setLocalScale({0, 0, 0});
    root.AddComponent<ShockWaveExplode>();
}

void BuildGravityWeapon(GameObject& root) {
    AddAwakeKinematic(root);
    const Vec2 size{9, 34};
    // Raised by half the height, 17, so the centred box covers y from 0 to 34 and stands on the
    // root's origin.
    GameObject* pull = Child(root, "pull", {0, size.y / 2});
    auto* box = pull->AddComponent<BoxCollider2D>();
    box->setSize(size);
    box->setIsTrigger(true);
    box->setDensity(0);
    auto* lift = pull->AddComponent<PullField2D>();
    lift->mode = PullField2D::Mode::Direction;
    lift->acceleration = 17;
    lift->drag = 0.8f;
    // Both fields and the laser are built switched off, so a fresh weapon neither lifts nor
    // smashes.
    pull->SetActive(false);
    GameObject* smash = Child(root, "smash");
    auto* sbox = smash->AddComponent<BoxCollider2D>();
    sbox->setSize({size.x + 4, size.y + 4});
    // Here the collider is shifted and not the object, so the field's own origin stays at the foot
    // of the column. The box is 13 by 38, covering y from -2 to 36: a margin of 2 on each side of
    // the lifting box, which catches bodies that drift out of it.
    sbox->setOffset({0, size.y / 2});
    sbox->setIsTrigger(true);
    sbox->setDensity(0);
    auto* down = smash->AddComponent<PullField2D>();
    down->acceleration = 260;
    down->range = size.y;
    down->edgeFraction = 1;
    smash->SetActive(false);
    GameObject* laser = Child(root, "LaserEffect");
    auto* line = laser->AddComponent<LineRenderer>();
    line->startWidth = 1.6f;
    line->endWidth = 0.8f;
    line->startColor = Color{0.55f, 0.25f, 0.95f, 0.8f};
    line->endColor = Color{0.75f, 0.45f, 1.0f, 0.45f};
    line->setSortingLayerName(TagAndLayer::WeapondSortingLayer);
    laser->SetActive(false);
    GameObject* source = Child(root, "sourceEffect");
    AddSparks(*source, kViolet, Color{1, 1, 1, 1}, 1.5f, 3, 40, 0.6f, false);
    GameObject* power = Child(root, "powerEffect");
    // The negative speed draws these sparks inward, while the source effect above throws its own
    // outward.
    AddSparks(*power, Color{1, 0.9f, 1, 1}, kViolet, 0.8f, -2, 90, 0.9f, false);
    auto* g = root.AddComponent<GravityWeapon>();
    // Hands over the size the boxes were built from, so the weapon and its colliders agree.
    g->size = size;
}

void BuildMagnet(GameObject& root) {
    root.setName("Magnet");
    root.setTag(std::string(TagAndLayer::nodeTag));
    root.setLayer(LayerOf(TagAndLayer::buildingIronLayerMask));
    auto* rb = root.AddComponent<Rigidbody2D>();
    rb->setUseAutoMass(true);
    auto* box = root.AddComponent<BoxCollider2D>();
    box->setSize({3.6f, 2.4f});
    // With automatic mass this sets the weight: 3.6 * 2.4 * 4 = 34.56.
    box->setDensity(4);
    GameObject* sprite = Child(root, "mainSprite");
    AddSprite(*sprite, kMagnetSprite, 20, TagAndLayer::BuildingSortingLayer);
    // Scales the 2.4 by 1.6 canvas to 3.6 by 2.4, the exact size of the collider box; resize them
    // together.
    sprite->transform().setLocalScale({1.5f, 1.5f, 1});
    for (const char* n : {"burnEffectPos", "acidHolderPos", "vinesHolderPos", "frozenHolder"}) Child(root, n);
    GameObject* breakHolder = Child(root, "breakHolderPos");
    for (float x : {-0.8f, 0.0f, 0.8f}) Child(*breakHolder, "breakPos", {x, 0});
    // The field is a child so that it can have the magnetic layer while the solid body stays on
    // the iron building layer.
    GameObject* field = Child(root, "magneticHolder");
    field->setLayer(LayerOf(TagAndLayer::magneticLayerMask));
    AddTrigger(*field, 12);
    auto* pull = field->AddComponent<PullField2D>();
    pull->acceleration = 160;
    pull->range = 12;
    pull->edgeFraction = 0.25f;
    // Limits the pull to iron building parts and to vehicles, caged ones included.
    pull->setColliderMask(Layers::GetMask(TagAndLayer::buildingIronLayerMask, TagAndLayer::vehicleLayerMask,
                                       TagAndLayer::vehicleInCageLayerMask));
    GameObject* glow = Child(*field, "magneticGlow");
    AddSparks(*glow, Color{0.6f, 0.85f, 1, 1}, Color{1, 1, 1, 1}, 3.5f, -4, 25, 0.2f);
    auto* m = root.AddComponent<Magnet>();
    m->ID = NodeID::Magnet;
    m->maxHealth = 100;
}

void BuildNut(GameObject& root) {
    AddSprite(root, kNutSprite, 40, TagAndLayer::BuildingSortingLayer);
    GameObject* roots = Child(root, "rootParent");
    for (int i = 0; i < 5; ++i) {
        GameObject* r = Child(*roots, "root");
        // Five roots at 72 degrees fill the circle. The turn is on an empty parent and the offset
        // on the art inside it, so each root swings about the nut's centre and not its own middle.
        r->transform().setLocalEulerAngles({0, 0, i * 72.0f});
        GameObject* art = Child(*r, "rootSprite", {0.55f, 0});
        AddSprite(*art, kRootSprite, 39, TagAndLayer::BuildingSortingLayer);
    }
    root.AddComponent<NutOfVines>();
}

void BuildYoyo(GameObject& root) {
    Rigidbody2D* anchor = AddAwakeKinematic(root);
    // Hangs 12 below the anchor on a rope of 13, so the ball starts with one unit of slack.
    GameObject* ball = Child(root, "yoyoBall", {0, -12});
    auto* rb = ball->AddComponent<Rigidbody2D>();
    rb->setMass(60);
    // Continuous detection keeps a fast swing from passing through thin bodies between two physics
    // steps.
    rb->setCollisionDetectionMode(CollisionDetectionMode2D::Continuous);
    rb->setSleepMode(RigidbodySleepMode2D::NeverSleep);
    auto* c = ball->AddComponent<CircleCollider2D>();
    c->setRadius(1.9f);
    c->setBounciness(0.3f);
    AddSprite(*ball, kYoyoSprite, 4);
    auto* rope = ball->AddComponent<DistanceJoint2D>();
    rope->setConnectedBody(anchor);
    rope->setAutoConfigureDistance(false);
    rope->setDistance(13);
    // Limits only the greatest distance, so the joint acts as a rope: it can go slack and does not
    // push the ball away.
    rope->setMaxDistanceOnly(true);
    GameObject* string = Child(root, "string");
    auto* line = string->AddComponent<LineRenderer>();
    line->startWidth = line->endWidth = 0.3f;
    line->startColor = line->endColor = Color{0.95f, 0.95f, 0.9f, 1};
    line->setSortingLayerName(TagAndLayer::WeapondSortingLayer);
    // One below the ball's order of 4, so the string's end is hidden behind the ball.
    line->setSortingOrder(3);
    root.AddComponent<Yo_Yo>();
}

void BuildVines(GameObject& root) {
    root.setName("Vines");
    auto* sr = AddSprite(root, kVinesSprite, 0, TagAndLayer::BuildingSortingLayer);
    sr->drawMode = SpriteDrawMode::Sliced;
}

void RegisterTemplate(PrefabsSkillName id, void (*build)(GameObject&)) {
    // Path and name both come from the pool id, so the prefab is registered under the same path
    // the pool ids give.
    Resources::RegisterPrefab(std::string(PoolIdPath(id)), build, std::string(PoolIdName(id)));
}

}  // namespace

void FieldSpin::Update() {
    const Vec3 e = transform()->localEulerAngles();
    // Scaled by frame time, so the speed does not depend on the frame rate: 200 degrees a second
    // over 0.02 seconds adds 4 degrees. The x and y angles are reset to zero.
    transform()->setLocalEulerAngles({0, 0, e.z + degreesPerSecond * Time::deltaTime()});
}

void FieldTemplates::SetCollisionRows() {
    // A layer that already has a name keeps it, so calling this again changes nothing.
    if (Layers::LayerToName(kBlackHoleLayer).empty()) Layers::SetName(kBlackHoleLayer, kBlackHoleLayerName);
    // The same layer set that BlackHole::Awake gives the pull, so what is drawn in can also touch
    // the core.
    Physics2D::SetLayerCollisionMask(kBlackHoleLayer, TagAndLayer::GetPointEffector2DBlackHoleLayers());
}

void FieldTemplates::Register() {
    SetCollisionRows();
    Resources::RegisterSprite(kHoleSprite, &PaintHole);
    Resources::RegisterSprite(kHoleDiscSprite, &PaintDisc);
    Resources::RegisterSprite(kPortalBlueSprite, &PaintPortalBlue);
    Resources::RegisterSprite(kPortalOrangeSprite, &PaintPortalOrange);
    Resources::RegisterSprite(kShockRingSprite, &PaintShockRing);
    Resources::RegisterSprite(kMagnetSprite, &PaintMagnet);
    Resources::RegisterSprite(kNutSprite, &PaintNut);
    Resources::RegisterSprite(kRootSprite, &PaintRoot);
    Resources::RegisterSprite(kYoyoSprite, &PaintYoyo);
    Resources::RegisterSprite(kVinesSprite, &PaintVines);
    RegisterTemplate(PrefabsSkillName::BlackHole, &BuildBlackHole);
    // This id is the small burst spawned by CreateEatingEffect, not the core component of the same
    // name. A lambda supplies the fixed arguments, since a builder receives only the root.
    Resources::RegisterPrefab(std::string(PoolIdPath(PrefabsSkillName::BlackHoleSuck)), [](GameObject& root) {
        BuildHoleEffect(root, EffectFamily::Sparks, kViolet, Color{0.95f, 0.85f, 1, 1}, 1.2f, 0.5f, 10, kNoExtra);
    });
    Resources::RegisterPrefab(std::string(PoolIdPath(PrefabsSkillName::BlackHoleExplodeEffect)), [](GameObject& root) {
        BuildHoleEffect(root, EffectFamily::Explosion, kViolet, Color{0.2f, 0.08f, 0.3f, 1}, 9, 1.0f, 14, kRing | kSparks);
        // The collapse's distortion wave rides on its explosion and goes off with it.
        GameObject* smoke = Child(root, "smoke");
        // Drawn 20 wide, so at its full 2.5 the ring spans the wave's reach of 25 each way.
        SpriteRenderer* ring = AddSprite(*smoke, kShockRingSprite, 7, TagAndLayer::EffectOverlaySortingLayer);
        // Starts with zero alpha as well as zero scale, so the ring shows only once both have been
        // raised.
        ring->setColor(Color{0.75f, 0.55f, 1, 0});
        ring->drawMode = SpriteDrawMode::Sliced;
        ring->setSize({20, 20});
        smoke->transform().setLocalScale({0, 0, 0});
        root.AddComponent<BlackHoleDistostion>()->beginOnEnable = true;
    });
    RegisterTemplate(PrefabsSkillName::TeleportGate, &BuildTeleportGate);
    RegisterTemplate(PrefabsSkillName::ShockWaveExplode, &BuildShockWave);
    RegisterTemplate(PrefabsSkillName::GravityWeapon, &BuildGravityWeapon);
    RegisterTemplate(PrefabsSkillName::Magnet, &BuildMagnet);
    RegisterTemplate(PrefabsSkillName::NutOfVines, &BuildNut);
    RegisterTemplate(PrefabsSkillName::Yo_Yo, &BuildYoyo);
    RegisterTemplate(PrefabsSkillName::Vines, &BuildVines);
}
