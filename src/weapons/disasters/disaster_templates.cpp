/*
 * Builds the object templates of the disasters and registers them with their sprites. Register
 * ties each sprite path to a painter and each pool id to a build function. A builder makes the
 * children, bodies, colliders and pictures of its template, and AttachLayers adds the particle
 * layers that the table in LayerRows lists for that id. Where a template has a behaviour
 * component, it goes on last, when the objects it works with exist. Child names and table paths
 * must agree, since objects are found by name.
 */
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
    // A kinematic body is moved by neither gravity nor forces, so the host stays where its owner
    // puts it, even inside its own effector.
    rb->setBodyType(RigidbodyType2D::Kinematic);
    rb->setSleepMode(RigidbodySleepMode2D::NeverSleep);
}

// The position is local to the parent, so whatever is hung under a buried axis or spike comes up
// with it.
GameObject* Child(GameObject& parent, const char* name, Vec2 at = {}) {
    GameObject* c = GameObject::Create(name, parent.transformPtr());
    c->transform().setLocalPosition({at.x, at.y, 0});
    return c;
}

SpriteRenderer* AddSprite(GameObject& host, const char* path, std::string_view layer, int order = 0) {
    return weapon_parts::AddSpriteRenderer(host, path, order, layer);
}

Gradient Fade(Color from, Color to) { return Gradient::FromTo(from, to); }

// ---------------- the particle layers ----------------

// How a row's layer starts: as its host wakes, held until its owner plays it, or emitted by
// its owner particle by particle (no bursts of its own, room for `maxParticles`).
enum class Start : uint8_t { OnWake, Held, ByHand };
// Where a row's layer goes: on the host itself, or on a new child of the host named after the
// layer.
enum class Place : uint8_t { OnHost, NewChild };

using SpriteFn = SpritePtr (*)();

// One particle layer of one template, as plain data. AttachLayers works on a copy of `layer`, so a
// row can serve any number of builds.
struct LayerRow {
    PrefabsSkillName templ;
    // Path of the host from the template's root ("" is the root); missing objects on the way
    // are made at the parent's origin.
    const char* host;
    Place place;
    Start start;
    SpriteFn sprite;  // null: the engine's soft dot
    EffectLayer layer;
    // A ByHand row that leaves this out caps its system at 0 particles.
    int maxParticles = 0;  // ByHand only
};

// Every particle layer of the disaster templates, template by template, each in the order its
// builder puts it on. Fields not named keep EffectLayer's defaults.
const std::vector<LayerRow>& LayerRows() {
    using P = PrefabsSkillName;
    // These lambdas capture nothing and so convert to plain function pointers. The sprite is
    // fetched when a layer is attached, not when the table is made, so the paths of the rain and
    // the long bolt need to be registered only by then.
    const SpriteFn puff = [] { return EffectSprites::Puff(); };
    const SpriteFn shard = [] { return EffectSprites::Shard(); };
    const SpriteFn bolt = [] { return EffectSprites::Bolt(); };
    const SpriteFn rain = [] { return Resources::LoadSprite(DisasterTemplates::kRainSprite); };
    const SpriteFn longBolt = [] { return Resources::LoadSprite(DisasterTemplates::kLongBoltSprite); };
    // Made once, on the first call, and shared by all later builds. In this table no host has two
    // OnHost rows: a further layer on the same object goes on a child, as the eruption's smoke and
    // the geyser's mist do. Sizes given as a product are ranges, so {3.5f * 0.6f, 3.5f} runs from
    // 2.1 to 3.5. The last blast's 14 bolts with 3 cycles at 0.1 s come to 42 bolts within its 0.4
    // s. The `burst` of a ByHand row does not reach the finished system, because AttachLayers
    // clears it.
    static const std::vector<LayerRow> rows{
        // The volcano: the eruption's burst of lava and its smoke, the boiling mouth, the puff
        // where it breaks out.
        {P::Volcano, "axis/spawnPos/EruptionsEffect", Place::OnHost, Start::Held, nullptr,
         {.blend = BlendMode::Additive, .burst = 70, .duration = 1.5f, .lifetime = {1.0f, 2.2f}, .speed = {12, 30},
          .size = {0.8f, 2.2f}, .colorA = kLavaCore, .colorB = kLavaHot, .fade = Fade({1, 1, 1, 1}, {0.6f, 0.15f, 0.05f, 0}),
          .gravity = 1, .shape = Shape::Cone, .radius = 1.5f, .angle = 18, .localSpace = false}},
        {P::Volcano, "axis/spawnPos/EruptionsEffect", Place::NewChild, Start::Held, puff,
         {.name = "eruptionSmoke", .burst = 14, .duration = 1.5f, .lifetime = {2.5f, 4.0f}, .speed = {3, 8}, .size = {3, 6},
          .colorA = kSmoke, .colorB = {0.4f, 0.35f, 0.3f, 1}, .fade = Fade({1, 1, 1, 0.8f}, {1, 1, 1, 0}),
          .grow = LinearCurve::Linear(0.6f, 1.6f), .rise = 2, .shape = Shape::Cone, .radius = 2, .angle = 20}},
        {P::Volcano, "axis/spawnPos/LavaBoiling", Place::OnHost, Start::Held, puff,
         {.blend = BlendMode::Additive, .rate = 18, .duration = 1, .loop = true, .lifetime = {0.5f, 1.1f}, .speed = {1, 4},
          .size = {0.6f, 1.6f}, .colorA = kLavaHot, .colorB = kLavaCore, .fade = Fade({1, 1, 1, 1}, {1, 0.3f, 0.1f, 0}),
          .gravity = 0.3f, .shape = Shape::Cone, .radius = 2.5f, .angle = 30}},
        {P::Volcano, "spawnEffect", Place::OnHost, Start::Held, puff,
         {.blend = BlendMode::Additive, .burst = 10, .duration = 0.3f, .lifetime = {0.3f, 0.7f}, .speed = {2, 6},
          .size = {0.8f, 1.8f}, .colorA = kLavaCore, .colorB = kLavaHot, .shape = Shape::Circle, .radius = 0.8f}},

        // A lava rock's fiery trail.
        {P::VolcanoLava, "fireTrail", Place::OnHost, Start::Held, puff,
         {.blend = BlendMode::Additive, .rate = 20, .duration = 1, .loop = true, .lifetime = {0.3f, 0.6f}, .speed = {0.2f, 1.2f},
          .size = {0.6f, 1.3f}, .colorA = kLavaCore, .colorB = kFlame, .fade = Fade({1, 1, 1, 1}, {0.4f, 0.1f, 0.05f, 0}),
          .grow = LinearCurve::Linear(1, 0.2f), .shape = Shape::Circle, .radius = 0.4f}},

        // Acid rain: the cloud plays as the cloud wakes (its own enable step runs before its
        // children wake); the rain waits for it.
        {P::AcidRain, "cloudParticle", Place::OnHost, Start::OnWake, puff,
         {.order = 5, .rate = 8, .duration = 2, .loop = true, .lifetime = {2.0f, 3.0f}, .speed = {0.2f, 0.8f},
          .size = {3.5f, 6.0f}, .colorA = {0.3f, 0.38f, 0.25f, 1}, .colorB = {0.45f, 0.55f, 0.3f, 1},
          .fade = Fade({1, 1, 1, 0.7f}, {1, 1, 1, 0}), .shape = Shape::Rectangle, .box = {15, 2}}},
        {P::AcidRain, "RainEffect", Place::OnHost, Start::Held, rain,
         {.rate = 70, .duration = 1, .loop = true, .lifetime = {1.4f, 1.8f}, .speed = 0.0f, .size = {0.9f, 1.4f},
          .colorA = kAcid, .colorB = {0.75f, 1.0f, 0.45f, 1}, .fade = Fade({1, 1, 1, 0.9f}, {1, 1, 1, 0.5f}), .rise = -30,
          .shape = Shape::Rectangle, .box = {15, 0.5f}, .offset = {0, -0.5f}}},

        // A geyser's column plays as the geyser wakes, before its own routine could start it.
        // Whiter than the sky it rises into, with a deeper blue in the spray.
        {P::Geysers, "mainTainEffect", Place::OnHost, Start::OnWake, puff,
         {.rate = 80, .duration = 5, .lifetime = {1.0f, 1.5f}, .speed = {18, 26}, .size = {1.0f, 2.2f},
          .colorA = {0.92f, 0.97f, 1.0f, 1}, .colorB = {0.35f, 0.6f, 0.95f, 1}, .fade = Fade({1, 1, 1, 1}, {1, 1, 1, 0.2f}),
          .gravity = 0.8f, .shape = Shape::Cone, .radius = 1.2f, .angle = 6}},
        {P::Geysers, "mainTainEffect", Place::NewChild, Start::OnWake, puff,
         {.name = "mist", .rate = 15, .duration = 5, .lifetime = {1.0f, 2.0f}, .speed = {2, 6}, .size = {2.0f, 4.0f},
          .colorA = {0.85f, 0.93f, 1.0f, 1}, .colorB = kWater, .fade = Fade({1, 1, 1, 0.5f}, {1, 1, 1, 0}),
          .shape = Shape::Cone, .radius = 2, .angle = 45}},

        // The lightning ball: its crackling aura, the two bolt trails it emits by hand, bolt by
        // bolt, and the flashes of its last blast.
        {P::LightingBall, "", Place::NewChild, Start::OnWake, bolt,
         {.blend = BlendMode::Additive, .rate = 18, .duration = 1, .loop = true, .lifetime = {0.08f, 0.18f}, .speed = 0.0f,
          .size = {2.2f, 3.6f}, .colorA = Color::white(), .colorB = kElectric, .randomRotation = true,
          .fade = Fade({1, 1, 1, 1}, {1, 1, 1, 0}), .shape = Shape::Circle, .radius = 1.6f}},
        {P::LightingBall, "lightingTrailAxis", Place::NewChild, Start::ByHand, bolt,
         {.name = "lightingTrail", .blend = BlendMode::Additive, .burst = 4, .duration = 0.3f, .lifetime = {0.12f, 0.3f},
          .speed = 0.0f, .size = {3.5f * 0.6f, 3.5f}, .colorA = Color::white(), .colorB = kElectric, .tilt = 25,
          .fade = Fade({1, 1, 1, 1}, {1, 1, 1, 0}), .shape = Shape::Rectangle, .box = {0.4f, 1}, .localSpace = true},
         40},
        {P::LightingBall, "lightingTrailAxis", Place::NewChild, Start::ByHand, bolt,
         {.name = "lightingTrailAdd", .blend = BlendMode::Additive, .burst = 10, .duration = 0.3f, .lifetime = {0.12f, 0.3f},
          .speed = 0.0f, .size = {1.6f * 0.6f, 1.6f}, .colorA = Color::white(), .colorB = kElectric, .tilt = 25,
          .fade = Fade({1, 1, 1, 1}, {1, 1, 1, 0}), .shape = Shape::Rectangle, .box = {0.4f, 1}, .localSpace = true},
         40},
        {P::LightingBall, "megaLightingExplode", Place::OnHost, Start::OnWake, bolt,
         {.blend = BlendMode::Additive, .burst = 14, .cycles = 3, .interval = 0.1f, .duration = 0.4f, .lifetime = {0.12f, 0.3f},
          .speed = 0.0f, .size = {6.0f * 0.6f, 6.0f}, .colorA = Color::white(), .colorB = kElectric, .randomRotation = true,
          .tilt = 25, .fade = Fade({1, 1, 1, 1}, {1, 1, 1, 0}), .shape = Shape::Circle, .radius = 3, .box = {0.4f, 1},
          .localSpace = true}},

        // The tornado's dust and flying bits, carried along with the funnel, not strewn behind it.
        {P::Tornado, "TornadoEffect1", Place::OnHost, Start::OnWake, puff,
         {.rate = 30, .duration = 1, .loop = true, .lifetime = {1.2f, 2.0f}, .speed = {8, 14}, .size = {2.2f, 3.6f},
          .colorA = {0.5f, 0.47f, 0.43f, 1}, .colorB = {0.36f, 0.33f, 0.3f, 1}, .spin = 200,
          .fade = Fade({1, 1, 1, 0.9f}, {1, 1, 1, 0}), .grow = LinearCurve::Linear(0.6f, 1.3f), .shape = Shape::Cone,
          .radius = 1.5f, .angle = 16, .localSpace = true}},
        {P::Tornado, "TornadoEffect2", Place::OnHost, Start::OnWake, shard,
         {.rate = 30, .duration = 1, .loop = true, .lifetime = {1.0f, 1.6f}, .speed = {6, 12}, .size = {0.25f, 0.6f},
          .colorA = {0.45f, 0.38f, 0.3f, 1}, .colorB = {0.3f, 0.3f, 0.3f, 1}, .randomRotation = true, .spin = 500,
          .shape = Shape::Cone, .radius = 4, .angle = 30, .localSpace = true}},

        // The fire brush: silent and out of sight until a drag plays it. Blended, not added:
        // added over the bright sky a flame washes out to white.
        {P::FireDrag, "", Place::OnHost, Start::Held, puff,
         {.blend = BlendMode::Alpha, .order = 8, .rate = 90, .duration = 1, .loop = true, .lifetime = {0.35f, 0.7f},
          .speed = {1, 3}, .size = {1.0f, 2.2f}, .colorA = {1.0f, 0.78f, 0.25f, 1}, .colorB = {0.95f, 0.35f, 0.08f, 1},
          .fade = Fade({1, 1, 1, 0.95f}, {0.7f, 0.2f, 0.1f, 0}), .grow = LinearCurve::Linear(1, 0.3f), .rise = 3,
          .shape = Shape::Circle, .radius = 0.8f}},

        // The lightning strike: one long stretched particle; the manager sizes it to the strike
        // and sets where its middle is.
        {P::ThunderEffect, "", Place::OnHost, Start::Held, longBolt,
         {.blend = BlendMode::Additive, .burst = 1, .cycles = 3, .interval = 0.07f, .duration = 0.3f, .lifetime = 0.12f,
          .speed = 0.0f, .size = 4.0f, .colorA = Color::white(), .colorB = kElectric,
          .fade = Fade({1, 1, 1, 1}, {1, 1, 1, 0.2f}), .localSpace = true}},
    };
    return rows;
}

// Follows the path one name at a time. For "axis/spawnPos/LavaBoiling" it finds the axis and
// spawnPos that BuildVolcano has made and creates LavaBoiling under them; an empty path gives the
// root itself. A misspelt name raises no error: it quietly creates a new object at its parent's
// origin.
GameObject* HostAt(GameObject& root, std::string_view path) {
    GameObject* at = &root;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        // The piece is copied into a string because Child needs a terminated name, and a view into
        // the middle of the path does not end at the slash.
        const std::string name(path.substr(0, slash));
        // The last name needs its own case: npos + 1 wraps to 0, so substr would hand back the
        // same path and the loop would nest new children without end.
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        GameObject* next = nullptr;
        // Among children of the same name the first one wins, so names under one parent should be
        // unique.
        for (Transform* c : at->transform().children())
            if (c->gameObject()->name() == name) {
                next = c->gameObject();
                break;
            }
        at = next ? next : Child(*at, name.c_str());
    }
    return at;
}

// The one builder of the rows: puts every layer of the template on its host, in table order.
void AttachLayers(PrefabsSkillName id, GameObject& root) {
    for (const LayerRow& row : LayerRows()) {
        if (row.templ != id) continue;
        // A copy, because the sprite is filled in per build and the table is const.
        EffectLayer l = row.layer;
        // With no sprite function the layer keeps its default, the soft dot.
        if (row.sprite) l.sprite = row.sprite();
        GameObject* host = HostAt(root, row.host);
        ParticleSystem* ps = row.place == Place::OnHost ? l.Attach(*host) : l.AttachChild(host->transform());
        // Held and ByHand layers both stay silent on waking; only OnWake keeps the setting the
        // layer came with.
        if (row.start != Start::OnWake) ps->main.playOnAwake = false;
        if (row.start == Start::ByHand) {
            // Without this, playing a ByHand system would fire the row's own burst on top of the
            // particles its owner emits.
            ps->emission.bursts.clear();
            ps->main.maxParticles = row.maxParticles;
        }
    }
}

// ---------------- volcano ----------------

void BuildVolcano(GameObject& root) {
    // All that rises hangs under this axis, which starts kHiddenDepth below the ground. The
    // spawnEffect puff is hosted by the root instead, so it stays at ground level while the
    // mountain is still buried.
    GameObject* axis = Child(root, "axis", {0, -Volcano::kHiddenDepth});
    auto* rb = axis->AddComponent<Rigidbody2D>();
    // Kinematic, so the rising mountain pushes bodies aside without being pushed back or falling.
    rb->setBodyType(RigidbodyType2D::Kinematic);
    rb->setSleepMode(RigidbodySleepMode2D::NeverSleep);
    // The slopes shove whatever stands on the spot as the mountain comes up.
    axis->AddComponent<PolygonCollider2D>()->SetPaths({{{-3.5f, -0.6f}, {3.5f, -0.6f}, {21, -29}, {-21, -29}}});
    // The axis's origin lies near the summit. A picture 30 high centred at -14.5 spans -29.5 to
    // 0.5, and the collider's -29 to -0.6 lies just inside it.
    GameObject* sprite = Child(*axis, "mainSprite", {0, -14.5f});
    const float art = DisasterTemplates::kVolcanoArtScale;
    // Undoes the shrinking in PaintVolcano: 11 by 7.5 times 4 is 44 by 30 again. Both sides read
    // the same constant, so the mountain keeps its size if the scale changes.
    sprite->transform().setLocalScale({art, art, 1});
    AddSprite(*sprite, DisasterTemplates::kVolcanoSprite, TagAndLayer::BuildingSortingLayer, -100);

    // Has to exist before the layers go on. HostAt would otherwise create it at the axis's origin,
    // and the eruption and the boiling lava would sit 1 unit too high.
    Child(*axis, "spawnPos", {0, -1});
    AttachLayers(PrefabsSkillName::Volcano, root);
    root.AddComponent<Volcano>();
}

void BuildLava(GameObject& root) {
    // Tag and layer mark the rock as a bomb, so code that picks out bombs by either one finds it
    // too.
    root.setTag(std::string(TagAndLayer::bombTag));
    root.setLayer(Layers::NameToLayer(TagAndLayer::bombLayerMask));
    auto* rb = root.AddComponent<Rigidbody2D>();
    rb->setMass(3);
    // A fast rock could pass right through a thin block between two physics steps; continuous
    // detection catches the contact on the way.
    rb->setCollisionDetectionMode(CollisionDetectionMode2D::Continuous);
    // Slightly inside the painted outline, whose corners lie 0.71 to 0.78 from the middle.
    root.AddComponent<CircleCollider2D>()->setRadius(0.65f);
    AddSprite(*Child(root, "mainSprite"), DisasterTemplates::kLavaSprite, TagAndLayer::WeapondSortingLayer, 2);
    AttachLayers(PrefabsSkillName::VolcanoLava, root);
    root.AddComponent<VolcanoLava>();
}

// ---------------- acid rain ----------------

void BuildAcidRain(GameObject& root) {
    // The picture is 18 wide and the rain's box 15, so the drops start inside the cloud's edges.
    AddSprite(*Child(root, "cloudSprite"), DisasterTemplates::kCloudSprite, TagAndLayer::EffectOverlaySortingLayer, 4);
    AttachLayers(PrefabsSkillName::AcidRain, root);
    root.AddComponent<AcidRain>();
}

// ---------------- geysers ----------------

void BuildGeysers(GameObject& root) {
    AttachLayers(PrefabsSkillName::Geysers, root);

    // The body sits on the root. The pull box below has none of its own and so belongs to this
    // one, which keeps it awake.
    AwakeKinematic(root);
    // A separate child, so that Geysers can switch the force off and on without touching the
    // water.
    GameObject* pull = Child(root, "pull");
    auto* area = pull->AddComponent<BoxCollider2D>();
    area->setSize({5, 22});
    // Half the height, so the box stands on the vent and reaches from 0 to 22 above it.
    area->setOffset({0, 11});
    area->setIsTrigger(true);
    // The effector acts only through colliders marked for it, and as a trigger the box lets bodies
    // pass into the column instead of blocking them.
    area->setUsedByEffector(true);
    auto* lift = pull->AddComponent<AreaEffector2D>();
    lift->forceAngle = 90;
    // With the global angle, 90 degrees is straight up in the world however the geyser is turned.
    // The layers it acts on are not set here; Geysers::Awake sets them from its hit layer.
    lift->useGlobalAngle = true;
    lift->forceMagnitude = DisasterTemplates::kGeyserLift;
    lift->drag = 0.5f;
    root.AddComponent<Geysers>();
}

// ---------------- ice columns ----------------

void AddSpike(GameObject& holder, int index, const char* sprite, std::vector<Vec2> outline) {
    // The spike's origin is its foot: the outline starts at y = 0 and the picture is centred half
    // a spike higher. Raising the object by kSpikeHiddenDepth therefore brings its foot level with
    // the holder. The index becomes part of the name, so it must differ within one holder.
    GameObject* spike = Child(holder, ("Ice" + std::to_string(index)).c_str(), {0, -DisasterTemplates::kSpikeHiddenDepth});
    auto* rb = spike->AddComponent<Rigidbody2D>();
    rb->setBodyType(RigidbodyType2D::Kinematic);
    rb->setSleepMode(RigidbodySleepMode2D::NeverSleep);
    spike->AddComponent<PolygonCollider2D>()->SetPaths({std::move(outline)});
    AddSprite(*Child(*spike, "mainSprite", {0, DisasterTemplates::kSpikeHeight / 2}), sprite,
              TagAndLayer::BuildingSortingLayer);
    // Switched off as the last step, so a waiting spike neither shows nor takes part in physics
    // until it is activated.
    spike->SetActive(false);
}

void BuildIceColumn(GameObject& root) {
    GameObject* holder = Child(root, "IceHolder");
    const float h = DisasterTemplates::kSpikeHeight;
    // Tapers from 1.2 wide at the foot to 0.1 at the tip; the blunt tip keeps the outline a proper
    // four-cornered shape.
    AddSpike(*holder, 0, DisasterTemplates::kIceSprite, {{-0.6f, 0}, {0.6f, 0}, {0.05f, h}, {-0.05f, h}});
    AddSpike(*holder, 1, DisasterTemplates::kIceSprite, {{-0.6f, 0}, {0.6f, 0}, {0.05f, h}, {-0.05f, h}});
    // The corners follow both tips of the twin picture, (0.2, h) and (-0.3, 0.75 h). A straight
    // edge bridges the painted notch between them, which keeps the collider convex.
    AddSpike(*holder, 2, DisasterTemplates::kIceTwinSprite, {{-0.7f, 0}, {0.7f, 0}, {0.2f, h}, {-0.3f, h * 0.75f}});
    root.AddComponent<IceColumn>();
}

// ---------------- lightning ball ----------------

void BuildLightingBall(GameObject& root) {
    GameObject* axis = Child(root, "axis");
    AddSprite(*axis, DisasterTemplates::kBallSprite, TagAndLayer::EffectOverlaySortingLayer, 6);
    AttachLayers(PrefabsSkillName::LightingBall, root);
    // Comes after AttachLayers, which creates this object from its row, and the name must match
    // that row's host. The row starts on waking, so keeping the object inactive is what holds the
    // blast back until it is switched on.
    root.transform().Find("megaLightingExplode")->gameObject()->SetActive(false);
    root.AddComponent<LightingBall>();
}

// ---------------- tornado ----------------

void BuildTornado(GameObject& root) {
    // The funnel picture is 28 high, so a centre at 14 puts its narrow end on the ground.
    AddSprite(*Child(root, "mainSprite", {0, 14}), DisasterTemplates::kFunnelSprite,
              TagAndLayer::EffectOverlaySortingLayer, 1);
    AttachLayers(PrefabsSkillName::Tornado, root);

    // The funnel lifts what it touches and draws it toward its eye.
    AwakeKinematic(root);
    auto* area = root.AddComponent<BoxCollider2D>();
    area->setSize({10, 30});
    // The box reaches from the ground to 30, slightly above the top of the funnel.
    area->setOffset({0, 15});
    area->setIsTrigger(true);
    area->setUsedByEffector(true);
    auto* lift = root.AddComponent<AreaEffector2D>();
    lift->forceAngle = 90;
    lift->useGlobalAngle = true;
    lift->forceMagnitude = DisasterTemplates::kTornadoLift;
    // The drag slows bodies inside the box, so they do not gain speed without limit under the
    // steady lift.
    lift->drag = 1.2f;
    lift->angularDrag = 0.2f;
    // At 9 up with a radius of 9, the pull zone just touches the ground and reaches 18 high. Below
    // the eye the pull helps the lift; above it the two work against each other.
    GameObject* eye = Child(root, "eye", {0, 9});
    auto* pullZone = eye->AddComponent<CircleCollider2D>();
    pullZone->setRadius(9);
    pullZone->setIsTrigger(true);
    pullZone->setUsedByEffector(true);
    auto* pull = eye->AddComponent<PointEffector2D>();
    // A positive magnitude pushes away from the point, so the minus sign is what makes this a
    // pull.
    pull->forceMagnitude = -DisasterTemplates::kTornadoPull;
    pull->drag = 0.3f;
    // One mask for both effectors, so a body that is lifted is also drawn in. It is read when the
    // template is built, so the layers must be named by then.
    const int mask = TagAndLayer::GetBombCanApplyLayers();
    lift->setColliderMask(mask);
    pull->setColliderMask(mask);
    root.AddComponent<Tornado>();
}

// ---------------- fire brush and laser sword ----------------

void BuildFireDrag(GameObject& root) { AttachLayers(PrefabsSkillName::FireDrag, root); }

// Draws the slash as two trails laid over each other: a wide blue glow that lasts 0.3 s and a
// narrow, nearly white core that lasts 0.22 s. The core is gone first, so the end of a stroke
// shows only the glow.
void BuildSlash(GameObject& root) {
    for (auto [name, width, time, colour] :
         {std::tuple{"glowTrail", 1.6f, 0.3f, Color{0.3f, 0.75f, 1.0f, 0.55f}},
          std::tuple{"coreTrail", 0.45f, 0.22f, Color{0.92f, 0.98f, 1.0f, 1}}}) {
        auto* trail = Child(root, name)->AddComponent<TrailRenderer>();
        trail->time = time;
        trail->startWidth = width;
        trail->endWidth = 0;
        trail->startColor = colour;
        // Same colour with alpha 0, so the tail fades out without shifting its hue.
        trail->endColor = {colour.r, colour.g, colour.b, 0};
        trail->minVertexDistance = 0.2f;
        // Additive blending gives the same sum in either order, so both trails can share one
        // sorting order.
        trail->blend = BlendMode::Additive;
        trail->setSortingLayerName(TagAndLayer::EffectOverlaySortingLayer);
        trail->setSortingOrder(20);
    }
    root.AddComponent<LaserSwordSlash>();
}

// For effects described by a preset instead of table rows. The particle systems are built before
// ParticleDesSpawn is added, so it joins a finished effect.
void SelfReturning(GameObject& root, const EffectPreset& p) {
    EffectBuilder::Build(p, root);
    root.AddComponent<ParticleDesSpawn>();
}

void BuildSpark(GameObject& root) {
    // The preset's own id is `none`; this object is known by the skill id it gets in Register.
    SelfReturning(root, EffectPreset{PrefabsEffectName::none, EffectFamily::Sparks, {0.7f, 0.95f, 1.0f, 1},
                                     Color::white(), 1.4f, 0.4f, 14, kNoExtra});
}

void BuildThunderFlash(GameObject& root) {
    SelfReturning(root, EffectPreset{PrefabsEffectName::none, EffectFamily::Lightning, {1.0f, 0.45f, 0.4f, 1},
                                     Color::white(), 4.0f, 0.6f, 5, kFlash | kSparks});
}

void BuildThunderBolt(GameObject& root) {
    AttachLayers(PrefabsSkillName::ThunderEffect, root);
    // The ThunderEffect row sits on the root itself, so the system is found here. Moved to a
    // child, it would be missed and the next step would have nothing to set.
    ParticleSystem* ps = root.GetComponent<ParticleSystem>();
    // The node points across the strike; the particle lies along it.
    ps->main.startRotation = MinMaxCurve(-90.0f);
    // With local alignment the particle turns with its node instead of facing the camera, so
    // turning the node turns the bolt.
    ps->renderer.alignment = ParticleSystemRenderAlignment::Local;
    root.AddComponent<ParticleDesSpawn>();
}

// Path and name both come from the pool id, so an entry cannot pair the path of one skill with the
// name of another.
void RegisterSkillPrefab(PrefabsSkillName id, void (*build)(GameObject&)) {
    Resources::RegisterPrefab(std::string(PoolIdPath(id)), build, std::string(PoolIdName(id)));
}

}  // namespace

void DisasterTemplates::Register() {
    // Only function pointers are handed over, so registering paints nothing. The builders refer to
    // sprites by these paths, so a new picture needs an entry here as well as its painter.
    Resources::RegisterSprite(kVolcanoSprite, &PaintVolcano);
    Resources::RegisterSprite(kLavaSprite, &PaintLava);
    Resources::RegisterSprite(kIceSprite, &PaintIce);
    Resources::RegisterSprite(kIceTwinSprite, &PaintIceTwin);
    Resources::RegisterSprite(kBallSprite, &PaintBall);
    Resources::RegisterSprite(kFunnelSprite, &PaintFunnel);
    Resources::RegisterSprite(kCloudSprite, &PaintCloud);
    Resources::RegisterSprite(kLongBoltSprite, &PaintLongBolt);
    Resources::RegisterSprite(kRainSprite, &PaintRain);
    // The id given here has to be the one the builder passes to AttachLayers. With a different one
    // the template would get another's layers or none at all, and no error would show it.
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
