/*
 * Turns a row of sizes, colours and painters into a jointed titan. Register hands Resources the
 * painters for the head and the standard plates, then a template function that calls Build with a
 * copy of the row. Build gives the root the head's body, hangs the parts of kParts on hinges while
 * adding up their mass, and sets the head's upward pull from that total. The shared nodes, the
 * effects and the row's own finish step come last, so finish finds the whole body standing. The
 * two halves meet through SpritePath: a part loads the picture registered under the same path.
 */
#include "titans/titan_builder.hpp"

#include <algorithm>

#include "engine/core/layers.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/circle_collider2d.hpp"
#include "engine/physics/constant_force2d.hpp"
#include "engine/physics/hinge_joint2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/resources/resources.hpp"
#include "frame/effects/effect_builder.hpp"
#include "frame/tag_and_layer.hpp"
#include "titans/titan_part_base.hpp"
#include "titans/titan_shots.hpp"
#include "world/art/art_canvas.hpp"

using namespace eng;
using BT = TitanPartBase::BodyType;

namespace {

// Used for the head's lift alone; the lift carries its intended share of the weight only while
// this matches the gravity the bodies feel.
constexpr float kGravity = 9.81f;
constexpr float kFriction = 0.9f;
// Given to the head and to each part separately.
constexpr float kPartHealth = 300;

// One limb or plate of the standard body. Centre plus anchor gives the hinge's place: Up_Leg1 at y
// -7.0 with anchor 1.3 puts the hip at -5.7, just inside the lower edge of Low_Body at -5.8. A row
// must come after the row of its parent, because Build looks the parent up among the bodies
// already made.
struct PartDef {
    const char* name;
    BT type;
    Vec2 size;    // unscaled
    Vec2 centre;  // standing, relative to the head's centre
    const char* parent;  // "" for the head
    Vec2 anchor;         // in the part's own space, unscaled
    float limMin, limMax;  // the part's angle against its parent, degrees (facing +x)
    int order;             // drawing order: far limbs behind the body, near ones in front
};

// Facing +x. Knees bend with the shin back, elbows with the forearm forward.
const PartDef kParts[] = {
    {"Up_Body", BT::upBody, {3.0f, 1.7f}, {0, -2.45f}, "", {0, 0.85f}, -10, 10, 10},
    {"Mid_Body", BT::midBody, {2.5f, 1.4f}, {0, -3.95f}, "Up_Body", {0, 0.7f}, -8, 8, 9},
    {"Low_Body", BT::lowBody, {2.8f, 1.2f}, {0, -5.2f}, "Mid_Body", {0, 0.6f}, -8, 8, 10},
    {"Up_Leg1", BT::upLeg, {1.05f, 2.6f}, {0, -7.0f}, "Low_Body", {0, 1.3f}, -50, 50, 14},
    {"Up_Leg2", BT::upLeg, {1.05f, 2.6f}, {0, -7.0f}, "Low_Body", {0, 1.3f}, -50, 50, 4},
    {"Mid_leg1", BT::midLeg, {0.95f, 2.6f}, {0, -9.55f}, "Up_Leg1", {0, 1.3f}, -80, 0, 13},
    {"Mid_leg2", BT::midLeg, {0.95f, 2.6f}, {0, -9.55f}, "Up_Leg2", {0, 1.3f}, -80, 0, 3},
    {"Foot1", BT::foot, {2.1f, 0.65f}, {0.45f, -11.15f}, "Mid_leg1", {-0.45f, 0.32f}, -20, 20, 15},
    {"Foot2", BT::foot, {2.1f, 0.65f}, {0.45f, -11.15f}, "Mid_leg2", {-0.45f, 0.32f}, -20, 20, 5},
    {"Up_Arm1", BT::upArm, {0.9f, 2.3f}, {0, -2.95f}, "Up_Body", {0, 1.0f}, -70, 70, 16},
    {"Up_Arm2", BT::upArm, {0.9f, 2.3f}, {0, -2.95f}, "Up_Body", {0, 1.0f}, -70, 70, 2},
    {"Low_Arm1", BT::lowArm, {0.8f, 2.3f}, {0, -5.1f}, "Up_Arm1", {0, 1.05f}, 0, 90, 17},
    {"Low_Arm2", BT::lowArm, {0.8f, 2.3f}, {0, -5.1f}, "Up_Arm2", {0, 1.05f}, 0, 90, 1},
};
// In front of the trunk (9 and 10) and the far limbs (1 to 5), behind the near limbs (13 to 17).
constexpr int kHeadOrder = 12;

// Scales brightness and keeps alpha. Channels stop at 1, so 0.9 shaded by 1.25 gives 1 and not
// 1.125.
Color Shade(Color c, float k) { return {std::min(1.0f, c.r * k), std::min(1.0f, c.g * k), std::min(1.0f, c.b * k), c.a}; }

// A riveted plate: rounded body, a darker rim, a highlight down the front, rivets at the corners.
void PaintPlate(ArtCanvas& c, const TitanPalette& p, BT type) {
    // Measures are shares of the canvas, so one painter fits each part at any scale. Later shapes
    // cover earlier ones: the rim has to come first and the details last.
    const float w = c.w(), h = c.h();
    // Taken from the shorter side, so a long shin and a wide chest both get corners in proportion.
    const float r = std::min(w, h) * 0.18f;
    c.RoundRect(0, 0, w, h, r, p.dark);
    const float e = std::min(w, h) * 0.09f;
    c.RoundRect(e, e, w - e, h - e, r * 0.7f, p.metal);
    c.HorizontalShade(e, e, w - e, h - e, 0.8f, 1.15f);
    c.Rect(w * 0.62f, h * 0.15f, w * 0.72f, h * 0.85f, Shade(p.metal, 1.25f));
    const float rv = std::min(w, h) * 0.07f;
    for (float x : {w * 0.2f, w * 0.8f})
        for (float y : {h * 0.18f, h * 0.82f}) c.Ellipse(x, y, rv, rv, p.trim);
    // Marks that tell the parts apart; a type without a case, such as midBody, keeps the plain
    // plate.
    switch (type) {
        case BT::upBody:
            // A chest grille and a plate number toward the front.
            c.Stripes(w * 0.15f, h * 0.3f, w * 0.5f, h * 0.7f, h * 0.1f, Shade(p.dark, 1.2f), p.dark);
            break;
        case BT::lowBody: c.Rect(0, h * 0.42f, w, h * 0.58f, p.trim); break;
        case BT::foot:
            // Toe cap at the front (+x) and a tread underneath: the foot shows where it walks.
            c.RoundRect(w * 0.62f, 0, w, h * 0.9f, h * 0.35f, p.trim);
            c.Stripes(0, 0, w, h * 0.2f, w * 0.08f, p.dark, Shade(p.dark, 0.6f));
            break;
        case BT::upLeg:
        // A joint disc near the top, where the hip or shoulder hinge sits: on a thigh 2.6 high it
        // is centred 1.04 above the middle, the hinge 1.3 above.
        case BT::upArm: c.Ellipse(w / 2, h * 0.9f, w * 0.34f, w * 0.34f, p.trim); break;
        case BT::midLeg:
        case BT::lowArm: c.Rect(w * 0.2f, h * 0.45f, w * 0.8f, h * 0.55f, p.dark); break;
        default: break;
    }
}

// Three ellipses from the outside in: a faint halo, the colour itself, a white core. In another
// order the larger ones would hide the smaller.
void PaintGlow(ArtCanvas& c, Color col) {
    const float w = c.w(), h = c.h();
    c.Ellipse(w / 2, h / 2, w * 0.5f, h * 0.5f, {col.r, col.g, col.b, 0.35f});
    c.Ellipse(w / 2, h / 2, w * 0.34f, h * 0.34f, col);
    c.Ellipse(w / 2, h / 2, w * 0.16f, h * 0.16f, Color::white());
}

SpriteRenderer* AddRenderer(GameObject* go, const std::string& path, int order) {
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->setSprite(Resources::LoadSprite(path));
    sr->setSortingLayerName(TagAndLayer::WeapondSortingLayer);
    sr->setSortingOrder(order);
    return sr;
}

// The offset is taken as already scaled. Layer and tag are copied from the parent at this moment,
// so they must be set on the parent before its children are made.
GameObject* Child(const char* name, Transform* parent, Vec2 local) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform().setLocalPosition(Vec3(local));
    go->setLayer(parent->gameObject()->layer());
    go->setTag(parent->gameObject()->tag());
    return go;
}

// A hidden effect that plays while shown (lightning on a short circuit, a splash, the jets).
GameObject* AddEffect(const char* name, Transform* parent, Vec2 local, EffectFamily family, Color main, Color accent,
                      float size, int count, bool active) {
    GameObject* go = Child(name, parent, local);
    EffectPreset preset{PrefabsEffectName::none, family, main, accent, size, 0.6f, count, kNoExtra};
    EffectBuilder::Build(preset, *go);
    // Build's settings are overridden here so that the effect runs for as long as it is shown. The
    // search includes inactive children; with no stop action the object stays in place to be shown
    // again.
    for (ParticleSystem* ps : go->GetComponentsInChildren<ParticleSystem>(true)) {
        ps->main.loop = true;
        ps->main.playOnAwake = true;
        ps->main.stopAction = ParticleSystemStopAction::None;
    }
    go->SetActive(active);
    return go;
}

// Plain width times height, which matches the box colliders; Build corrects it for a round head.
float PartArea(Vec2 s) { return s.x * s.y; }

// Where the weight sits. The walk's leg torques are large: a heavy trunk over light legs takes
// their kick without being thrown about, and heavy feet under the head's pull keep it upright
// like a hanging plumb.
float DensityOf(BT type) {
    const float k = TitanBuilder::kDensity;
    switch (type) {
        case BT::head: return k * 5;
        case BT::upBody:
        case BT::midBody:
        case BT::lowBody: return k * 15;
        case BT::upLeg: return k * 2;
        case BT::midLeg: return k * 4;
        case BT::foot: return k * 10;
        case BT::upArm:
        case BT::lowArm: return k * 2;
    }
    // Reached only by a value outside the listed types.
    return k;
}

}  // namespace

// Looks at the root and its direct children only. That covers every standard part, since the limbs
// are siblings in the tree and are chained by hinges alone; a node nested under a part is not
// found and gives null.
GameObject* TitanBuildContext::Part(const char* name) const {
    if (root.name() == name) return &root;
    for (Transform* t : root.transform().children())
        if (t->gameObject()->name() == name) return t->gameObject();
    return nullptr;
}

// A null parent means the root. The offset is scaled here, so callers pass measures of the
// standard body.
GameObject* TitanBuildContext::Node(const char* name, GameObject* parent, Vec2 local) const {
    return Child(name, (parent ? parent : &root)->transformPtr(), local * scale);
}

GameObject* TitanBuildContext::Sprite(const char* name, GameObject* parent, Vec2 local, const std::string& spritePath,
                                      int order) const {
    GameObject* go = Node(name, parent, local);
    AddRenderer(go, spritePath, order);
    return go;
}

GameObject* TitanBuildContext::Glow(GameObject* parent, Vec2 local, float radius, Color color) const {
    // Colour and scaled radius form the key, so equal lights share one sprite. Colour (1, 0.5, 0)
    // with radius 0.5 at scale 1 ends in "255_127_0_50".
    const std::string path = "Texture/Titan/Glow/" + std::to_string(static_cast<int>(color.r * 255)) + "_" +
                             std::to_string(static_cast<int>(color.g * 255)) + "_" +
                             std::to_string(static_cast<int>(color.b * 255)) + "_" +
                             std::to_string(static_cast<int>(radius * scale * 100));
    // Build can run again for the same row, and the sprite needs registering just once.
    if (!Resources::HasSprite(path)) {
        const Vec2 size{radius * 2 * scale, radius * 2 * scale};
        Resources::RegisterSprite(path, [size, color, path] {
            ArtCanvas c(size, ArtSeed(path));
            PaintGlow(c, color);
            return c.ToSprite("glow", FilterMode::Bilinear);
        });
    }
    GameObject* go = Node("glow", parent, local);
    // Order 40 lies above all the body's orders, so a limb passing in front does not cover the
    // light.
    AddRenderer(go, path, 40);
    return go;
}

// The object name is part of the path, so rows need different object names to keep their pictures
// apart.
std::string TitanBuilder::SpritePath(const TitanBodyRow& row, const char* part) {
    return "Texture/Titan/" + row.objectName + "/" + part;
}

// The standard body at scale 1 with a box head of the default size weighs about 1965 kg, which
// gives a pull of about 16400. The remaining 15 percent of the weight is left to the feet.
float TitanBuilder::HeadLift(float massKg) {
    return massKg * kGravity * kHeadLiftShare;
}

void TitanBuilder::Register(const TitanBodyRow& row) {
    const TitanPalette pal = row.palette;
    const float s = row.scale;
    {
        const std::string path = SpritePath(row, "Head");
        auto paint = row.paintHead;
        const Vec2 size = row.headSize * s;
        // The painter captures copies, so it does not depend on the row outliving this call.
        Resources::RegisterSprite(path, [size, pal, paint, path] {
            ArtCanvas c(size, ArtSeed(path));
            // A row without a head painter gets a plain rounded plate.
            if (paint) paint(c, pal);
            else c.RoundRect(0, 0, c.w(), c.h(), 0.3f, pal.metal);
            return c.ToSprite("Head", FilterMode::Bilinear);
        });
    }
    for (const PartDef& d : kParts) {
        const std::string path = SpritePath(row, d.name);
        const Vec2 size = d.size * s;
        const BT type = d.type;
        Resources::RegisterSprite(path, [size, pal, type, path] {
            ArtCanvas c(size, ArtSeed(path));
            PaintPlate(c, pal, type);
            return c.ToSprite("Part", FilterMode::Bilinear);
        });
    }
    // The template function owns this copy, because the caller's row may be gone when the template
    // is built.
    TitanBodyRow copy = row;
    Resources::RegisterPrefab(row.path, [copy](GameObject& root) { Build(root, copy); }, row.objectName);
}

void TitanBuilder::Build(GameObject& root, const TitanBodyRow& row) {
    const float s = row.scale;
    const int layer = Layers::NameToLayer(TagAndLayer::vehicleLayerMask);
    const std::string tag(TagAndLayer::titanTag);
    // Set before any child is made, since Child copies both from its parent.
    root.setLayer(layer);
    root.setTag(tag);

    float mass = 0;
    // The engine works out each body's mass from its colliders; this running total repeats the sum
    // as area times density, because the lift needs the whole weight. The density passed here must
    // equal the one set on the collider, or the pull no longer fits the body.
    auto body = [&](GameObject* go, float area, float density) {
        auto* rb = go->AddComponent<Rigidbody2D>();
        rb->setBodyType(RigidbodyType2D::Dynamic);
        rb->setUseAutoMass(true);
        // Damped spin: the leg torques of the walk hit their joint limits every stride.
        rb->setAngularDrag(TitanBuilder::kAngularDrag);
        mass += area * density;
        return rb;
    };

    // The head: the root, its body and its pull upward.
    const float headDensity = DensityOf(BT::head);
    // 0.785 is about pi / 4, the share of a square that its inscribed circle fills.
    Rigidbody2D* headRb = body(&root, PartArea(row.headSize * s) * (row.roundHead ? 0.785f : 1.0f), headDensity);
    if (row.roundHead) {
        auto* c = root.AddComponent<CircleCollider2D>();
        c->setRadius(std::min(row.headSize.x, row.headSize.y) * s * 0.5f);
        c->setDensity(headDensity);
        c->setFriction(kFriction);
    } else {
        auto* c = root.AddComponent<BoxCollider2D>();
        c->setSize(row.headSize * s);
        c->setDensity(headDensity);
        c->setFriction(kFriction);
    }
    auto* headPart = root.AddComponent<TitanPartBase>();
    headPart->bodyType = BT::head;
    headPart->maxHealth = kPartHealth;
    auto* lift = root.AddComponent<ConstantForce2D>();
    AddRenderer(Child("mainSprite", root.transformPtr(), {}), SpritePath(row, "Head"), kHeadOrder);
    Child("burnEffectPos", root.transformPtr(), {});

    // The head is entered under the empty name, which is what Up_Body gives as its parent.
    std::vector<std::pair<std::string, Rigidbody2D*>> bodies{{"", headRb}};
    auto bodyOf = [&](const char* n) -> Rigidbody2D* {
        for (auto& [name, rb] : bodies)
            if (name == n) return rb;
        // An unknown parent name falls back to the head, so a misspelt or later row would hang
        // from the head without any error.
        return headRb;
    };
    for (const PartDef& d : kParts) {
        GameObject* go = Child(d.name, root.transformPtr(), d.centre * s);
        Rigidbody2D* rb = body(go, PartArea(d.size * s), DensityOf(d.type));
        auto* box = go->AddComponent<BoxCollider2D>();
        box->setSize(d.size * s);
        box->setDensity(DensityOf(d.type));
        box->setFriction(kFriction);
        AddRenderer(Child("mainSprite", go->transformPtr(), {}), SpritePath(row, d.name), d.order);
        Child("burnEffectPos", go->transformPtr(), {});
        // Feet get their own part class; the other parts share the plain one.
        TitanPartBase* part = d.type == BT::foot ? go->AddComponent<TitanFootPartBase>() : go->AddComponent<TitanPartBase>();
        part->bodyType = d.type;
        part->maxHealth = kPartHealth;
        auto* hinge = go->AddComponent<HingeJoint2D>();
        hinge->setConnectedBody(bodyOf(d.parent));
        hinge->setAnchor(d.anchor * s);
        hinge->setUseLimits(true);
        // The joint measures the parent against the part: the part's range, turned round.
        hinge->setLimits({-d.limMax, -d.limMin});
        const std::string n = d.name;
        // Matches by the start of the name. Thighs, shins and feet get the force components the
        // walk drives; trunk and arms get none.
        if (n.rfind("Up_Leg", 0) == 0 || n.rfind("Mid_leg", 0) == 0 || n.rfind("Foot", 0) == 0)
            go->AddComponent<ConstantForce2D>();
        bodies.emplace_back(d.name, rb);
    }
    // Waits for the end of the loop, when the mass of every part has been counted.
    lift->force = {0, HeadLift(mass)};

    // Every collider of the titan in the titans' group: its parts never jam against each other
    // and what it fires never touches it.
    TitanShots::JoinTitanGroup(&root);

    TitanBuildContext ctx{root, s};
    // The aiming handle the armed titans move with a stick, at the far shoulder.
    ctx.Node("handMove", nullptr, {0.6f, -3.0f});
    // The chest light: it dies with the rest of the glow in water.
    ctx.Glow(ctx.Part("Up_Body"), {0.75f, 0.1f}, 0.32f, row.palette.glow);
    AddEffect("electricEffect", root.transformPtr(), Vec2{0, -3.5f} * s, EffectFamily::Lightning, {0.6f, 0.85f, 1, 1},
              {1, 1, 1, 1}, 6 * s, 24, false);
    AddEffect("hitWaterEffect", root.transformPtr(), Vec2{0, -10.5f} * s, EffectFamily::Splash, {0.7f, 0.85f, 1, 0.9f},
              {0.9f, 0.95f, 1, 0.6f}, 4 * s, 30, false);
    if (row.flies)
        AddEffect("engineEffect", ctx.Part("Low_Body")->transformPtr(), Vec2{0, -0.9f} * s, EffectFamily::Fire,
                  {1, 0.65f, 0.2f, 1}, {0.5f, 0.5f, 0.55f, 0.6f}, 2.2f * s, 40, false);
    // Optional, and last, so it can look up any part, handMove or effect by name.
    if (row.finish) row.finish(ctx);
}
