/*
 * Paints the sprites of one titan in code, builds its object tree and that of its tracer, and
 * registers them all by path. The painters draw on small canvases in art units, and the builders
 * place the results by path, scaling the titan's art and offsets by one shared factor. One table
 * ties each path to its painter and serves both direct painting and registration. Registration
 * hands over painters and builders as functions and also supplies the shine material that the
 * wings load. In the titan's builder the frame must come before the weapons, because they hang
 * from the arms it yields.
 */
#include "titans/v2/caelion/caelion_templates.hpp"

#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "engine/audio/audio_source.hpp"
#include "engine/core/layers.hpp"
#include "engine/physics/circle_collider2d.hpp"
#include "engine/render/trail_renderer.hpp"
#include "engine/resources/resources.hpp"
#include "frame/pool_ids.hpp"
#include "frame/tag_and_layer.hpp"
#include "titans/v2/caelion/caelion_titanv2.hpp"
#include "titans/v2/titanv2_kit.hpp"
#include "world/art/art_canvas.hpp"

using namespace eng;
using namespace v2kit;

namespace {

// ---- palette: pearl armour, bronze plates, sky-blue eyes, steel wings with copper veins ----
constexpr Color kPearl{0.93f, 0.9f, 0.84f, 1}, kBronze{0.72f, 0.48f, 0.22f, 1}, kBronzeDark{0.38f, 0.24f, 0.12f, 1};
constexpr Color kSky{0.45f, 0.85f, 1, 1}, kSteel{0.62f, 0.66f, 0.72f, 1}, kSteelDark{0.3f, 0.33f, 0.38f, 1};
constexpr Color kBlack{0.08f, 0.08f, 0.1f, 1}, kCopper{0.9f, 0.55f, 0.3f, 1};

// Each path seeds its canvas, names the finished sprite and keys the painter table. The builders
// ask for art by the same constant, so a path changed here stays consistent everywhere in this
// code.
constexpr const char* kChest = "Texture/Titans/CaelionChest";
constexpr const char* kArm = "Texture/Titans/CaelionArm";
constexpr const char* kGun = "Texture/Titans/CaelionGun";
constexpr const char* kBlade = "Texture/Titans/CaelionSawBlade";
constexpr const char* kBladeRun = "Texture/Titans/CaelionSawBladeRunning";
constexpr const char* kSawGuard = "Texture/Titans/CaelionSawGuard";
constexpr const char* kPelvis = "Texture/Titans/CaelionPelvis";
constexpr const char* kLeg = "Texture/Titans/CaelionLeg";
constexpr const char* kFoot = "Texture/Titans/CaelionFoot";
constexpr const char* kWing = "Texture/Titans/CaelionWing";
constexpr const char* kTracer = "Texture/Titans/CaelionTracer";

// Last step of every painter. Noise goes on after all shapes and shading, so it covers the
// finished picture; an amount of 0 skips it, which keeps the tracer's glow smooth.
SpritePtr Done(ArtCanvas& c, const char* path, float noise = 0.03f) {
    if (noise > 0) c.Noise(3, noise);
    return c.ToSprite(path, FilterMode::Bilinear);
}

// Front view: a crowned helm with a sky-blue eye slit over a broad pearl chest with bronze
// shoulder plates and a glowing core.
SpritePtr PaintChest() {
    ArtCanvas c({5.6f, 6.8f}, ArtSeed(kChest));
    // Later shapes cover earlier ones, so the order of calls is the layering. The body mirrors
    // about x = 2.8, half the canvas width: a left point at 0.1 pairs with a right one at 5.5, and
    // 1.8 with 3.8.
    c.Polygon({{0.8f, 0.3f}, {4.8f, 0.3f}, {5.5f, 3.9f}, {0.1f, 3.9f}}, kPearl);
    c.Polygon({{0.1f, 3.9f}, {1.8f, 3.9f}, {1.4f, 2.5f}, {0.2f, 2.8f}}, kBronze);
    c.Polygon({{5.5f, 3.9f}, {3.8f, 3.9f}, {4.2f, 2.5f}, {5.4f, 2.8f}}, kBronze);
    c.Polygon({{1.8f, 3.5f}, {3.8f, 3.5f}, {3.3f, 1.3f}, {2.3f, 1.3f}}, kBronzeDark);
    c.Ellipse(2.8f, 2.5f, 0.5f, 0.5f, kSky);
    c.Rect(1.0f, 0.3f, 4.6f, 0.7f, kBronzeDark);
    c.Rect(2.4f, 3.9f, 3.2f, 4.4f, kSteelDark);
    // helm and crown
    c.RoundRect(1.8f, 4.3f, 3.8f, 5.9f, 0.45f, kPearl);
    // The black slot is larger than the blue strip drawn over it, leaving a dark rim of 0.15 at
    // the sides and 0.08 above and below.
    c.Rect(2.0f, 4.95f, 3.6f, 5.3f, kBlack);
    c.Rect(2.15f, 5.03f, 3.45f, 5.22f, kSky);
    for (float x : {2.0f, 2.8f, 3.6f}) c.Polygon({{x - 0.22f, 5.8f}, {x + 0.22f, 5.8f}, {x, 6.7f}}, kBronze);
    c.VerticalShade(0, 0, c.w(), c.h(), 0.82f, 1.12f);
    return Done(c, kChest);
}

SpritePtr PaintArm() {
    ArtCanvas c({1.4f, 6.0f}, ArtSeed(kArm));
    c.Ellipse(0.7f, 5.4f, 0.65f, 0.6f, kBronze);
    c.RoundRect(0.25f, 3.4f, 1.15f, 5.4f, 0.3f, kPearl);
    c.Ellipse(0.7f, 3.3f, 0.45f, 0.45f, kSteelDark);
    c.RoundRect(0.1f, 0.6f, 1.3f, 3.2f, 0.3f, kPearl);
    c.Rect(0.1f, 2.0f, 1.3f, 2.3f, kBronze);
    c.RoundRect(0.3f, 0, 1.1f, 0.7f, 0.2f, kSteelDark);
    c.HorizontalShade(0, 0, c.w(), c.h(), 0.85f, 1.1f);
    return Done(c, kArm);
}

// A heavy gun hanging below the fist, its single thick barrel pointing down (the way the
// tracers leave), a bronze drum at its breech.
SpritePtr PaintGun() {
    ArtCanvas c({1.9f, 4.6f}, ArtSeed(kGun));
    c.RoundRect(0.15f, 2.8f, 1.75f, 4.6f, 0.35f, kSteelDark);
    c.Ellipse(0.95f, 3.7f, 0.6f, 0.6f, kBronze);
    c.Ellipse(0.95f, 3.7f, 0.25f, 0.25f, kBronzeDark);
    c.Rect(0.55f, 0.3f, 1.35f, 2.9f, kSteel);
    c.Rect(0.55f, 1.4f, 1.35f, 1.7f, kBronze);
    c.Rect(0.45f, 0, 1.45f, 0.4f, kBlack);
    c.HorizontalShade(0, 0, c.w(), c.h(), 0.8f, 1.15f);
    return Done(c, kGun);
}

// A round blade seen flat: a steel disc ringed with teeth, a bronze hub. The running blade is
// blurred, its teeth smeared into a bright ring.
SpritePtr PaintBlade(bool running) {
    // The chosen path also picks the seed and the sprite's name, so the still and running blades
    // stay two separate sprites.
    const char* path = running ? kBladeRun : kBlade;
    ArtCanvas c({2.8f, 2.8f}, ArtSeed(path));
    const float cx = 1.4f, cy = 1.4f;
    if (running) {
        // The translucent disc reaches 1.38 and the solid one over it 1.15, so a blurred ring 0.23
        // wide is left where the teeth would be.
        c.Ellipse(cx, cy, 1.38f, 1.38f, Color{0.95f, 0.9f, 0.8f, 0.55f});
        c.Ellipse(cx, cy, 1.15f, 1.15f, kSteel);
        for (int i = 0; i < 3; ++i) {
            // 2.094 is a third of a turn in radians. Each streak gains 0.9 rad while going from
            // radius 0.35 to 1.05, which slants it; its inner end is hidden by the hub of radius
            // 0.38 drawn later.
            const float a = i * 2.094f;
            c.Line({cx + std::cos(a) * 0.35f, cy + std::sin(a) * 0.35f}, {cx + std::cos(a + 0.9f) * 1.05f, cy + std::sin(a + 0.9f) * 1.05f},
                   0.12f, kSteelDark);
        }
    } else {
        for (int i = 0; i < 16; ++i) {
            // 0.3927 is a sixteenth of a turn. A tooth's base spans 0.3 rad of it, leaving a gap
            // of about 0.09, and its tip sits at 0.18, past the middle, so the teeth lean one way.
            // The tips at radius 1.4 just touch the canvas edge.
            const float a = i * 0.3927f;
            const Vec2 p0{cx + std::cos(a) * 1.05f, cy + std::sin(a) * 1.05f};
            const Vec2 p1{cx + std::cos(a + 0.18f) * 1.4f, cy + std::sin(a + 0.18f) * 1.4f};
            const Vec2 p2{cx + std::cos(a + 0.3f) * 1.05f, cy + std::sin(a + 0.3f) * 1.05f};
            c.Polygon({p0, p1, p2}, kSteel);
        }
        // Drawn after the teeth: its radius of 1.12 covers their bases at 1.05, so disc and teeth
        // join without a seam.
        c.Ellipse(cx, cy, 1.12f, 1.12f, kSteel);
        for (int i = 0; i < 4; ++i) {
            const float a = i * 1.5708f + 0.4f;
            c.Ellipse(cx + std::cos(a) * 0.7f, cy + std::sin(a) * 0.7f, 0.13f, 0.13f, kSteelDark);
        }
    }
    c.Ellipse(cx, cy, 0.38f, 0.38f, kBronze);
    c.Ellipse(cx, cy, 0.14f, 0.14f, kBronzeDark);
    return Done(c, path, 0.02f);
}

// The guard over the blade's top half and the bracket that holds it to the fist.
SpritePtr PaintSawGuard() {
    ArtCanvas c({3.2f, 2.4f}, ArtSeed(kSawGuard));
    // One closed outline: the first five points climb over the outer arch from left to right, the
    // other five return along the inner edge. Swapping points would make the outline cross itself.
    c.Polygon({{0.05f, 0.2f}, {0.4f, 1.3f}, {1.6f, 1.75f}, {2.8f, 1.3f}, {3.15f, 0.2f}, {2.6f, 0.2f}, {2.35f, 1.0f}, {1.6f, 1.3f},
               {0.85f, 1.0f}, {0.6f, 0.2f}},
              kBronze);
    c.Rect(1.25f, 1.5f, 1.95f, 2.4f, kSteelDark);
    return Done(c, kSawGuard);
}

SpritePtr PaintPelvis() {
    ArtCanvas c({3.6f, 1.6f}, ArtSeed(kPelvis));
    c.Polygon({{0.4f, 0}, {3.2f, 0}, {3.6f, 1.6f}, {0, 1.6f}}, kBronze);
    c.Polygon({{1.3f, 1.6f}, {2.3f, 1.6f}, {1.8f, 0.2f}}, kPearl);
    return Done(c, kPelvis);
}

SpritePtr PaintLeg() {
    ArtCanvas c({1.6f, 3.8f}, ArtSeed(kLeg));
    c.RoundRect(0.2f, 2.1f, 1.4f, 3.8f, 0.3f, kPearl);
    c.Ellipse(0.8f, 2.0f, 0.55f, 0.5f, kBronze);
    c.RoundRect(0.1f, 0, 1.5f, 1.8f, 0.3f, kPearl);
    c.Rect(0.1f, 0.8f, 1.5f, 1.0f, kBronze);
    c.HorizontalShade(0, 0, c.w(), c.h(), 0.85f, 1.1f);
    return Done(c, kLeg);
}

SpritePtr PaintFoot() {
    ArtCanvas c({2.2f, 1.1f}, ArtSeed(kFoot));
    c.RoundRect(0, 0, 2.2f, 0.8f, 0.25f, kSteelDark);
    c.RoundRect(0.5f, 0.45f, 1.7f, 1.1f, 0.2f, kPearl);
    c.Rect(0, 0, 2.2f, 0.15f, kBronze);
    return Done(c, kFoot);
}

// A mechanical wing reaching out along +x from its root (left edge, upper middle): a steel
// spar with overlapping metal vanes, copper veins along each.
SpritePtr PaintWing() {
    ArtCanvas c({7.2f, 3.8f}, ArtSeed(kWing));
    for (int i = 0; i < 7; ++i) {
        const float x = 0.5f + i * 0.95f;
        // Vanes shorten toward the tip: the first is 2.9 long, the seventh 2.9 - 6 * 0.28 = 1.22.
        const float len = 2.9f - i * 0.28f;
        c.Polygon({{x - 0.3f, 3.1f}, {x + 0.6f, 3.1f}, {x + 0.3f, 3.1f - len}, {x - 0.15f, 3.3f - len}}, i % 2 ? kSteel : kSteelDark);
        c.Line({x + 0.15f, 3.0f}, {x + 0.1f, 3.3f - len}, 0.07f, kCopper);
    }
    c.Polygon({{0, 2.7f}, {7.1f, 3.3f}, {7.2f, 3.6f}, {0, 3.8f}}, kBronze);
    c.Line({0.2f, 3.35f}, {7.0f, 3.45f}, 0.12f, kPearl);
    c.Ellipse(0.4f, 3.1f, 0.45f, 0.45f, kBronzeDark);
    return Done(c, kWing);
}

// The tracer flies nose first along +y: a white-hot head and an amber tail.
SpritePtr PaintTracer() {
    ArtCanvas c({0.6f, 2.0f}, ArtSeed(kTracer));
    // The tail ends at 1.4 and the nose starts at 1.1; the bright ellipse drawn last spans 0.98 to
    // 1.62 and hides that overlap.
    c.Polygon({{0.08f, 0}, {0.52f, 0}, {0.44f, 1.4f}, {0.16f, 1.4f}}, Color{1, 0.6f, 0.15f, 0.75f});
    c.Polygon({{0.12f, 1.1f}, {0.48f, 1.1f}, {0.3f, 2.0f}}, Color{1, 1, 0.9f, 1});
    c.Ellipse(0.3f, 1.3f, 0.18f, 0.32f, Color{1, 0.95f, 0.7f, 1});
    return Done(c, kTracer, 0);
}

// The table is built on the first call and lives until the program ends. Keys are strings, so a
// path matches by its text and not by its pointer. The blade entries are lambdas because their
// painter takes an argument. A new sprite needs one entry here to be both paintable and
// registered.
const std::map<std::string, std::function<SpritePtr()>>& Painters() {
    static const std::map<std::string, std::function<SpritePtr()>> m = {
        {kChest, PaintChest},   {kArm, PaintArm},       {kGun, PaintGun},
        {kBlade, [] { return PaintBlade(false); }},     {kBladeRun, [] { return PaintBlade(true); }},
        {kSawGuard, PaintSawGuard}, {kPelvis, PaintPelvis}, {kLeg, PaintLeg},
        {kFoot, PaintFoot},     {kWing, PaintWing},     {kTracer, PaintTracer},
    };
    return m;
}

// World units per art unit for the whole titan. Offsets are written in art units and multiplied by
// it, so -3.0 becomes -7.2; a bare number added to a position would not follow a change of scale.
constexpr float kS = 2.4f;

void SpinningGun(GameObject* arm) {
    GameObject* gun = Node("gun", arm->transformPtr(), Vec2{0, -3.0f} * kS);
    Art(gun, kGun, 13, kS, Vec2{0, -1.9f} * kS);
    // The muzzle hangs from the gun, not from the art, so moving or repainting the barrel means
    // adjusting this offset too. In the arm's space it lies at (-3.0 - 4.1) * 2.4 = -17.04.
    GameObject* muzzle = Node("spawnBullet", gun->transformPtr(), Vec2{0, -4.1f} * kS);
    Sparks(Node("fireVfx", muzzle->transformPtr(), {}, 180), Color{1, 1, 0.85f, 1}, Color{1, 0.55f, 0.1f, 1}, 2.0f, 16, 8, 0.14f);
    Sparks(Node("cartoucheVfx", gun->transformPtr(), Vec2{0.8f, -0.6f} * kS, -90), kBronze, kBronzeDark, 0.6f, 10, 1, 0.6f);
    gun->AddComponent<CaelionTitanv2Gun>();
}

void Saw(GameObject* arm) {
    GameObject* saw = Node("saw", arm->transformPtr(), Vec2{0, -4.0f} * kS);
    // The blade's own collider rides the head's body: contacts reach the saw directly.
    auto* c = saw->AddComponent<CircleCollider2D>();
    // 1.35 * 2.4 = 3.24, slightly inside the still blade's tooth tips at 1.4 * 2.4 = 3.36, so the
    // tips reach a little into what the saw touches.
    c->setRadius(1.35f * kS);
    c->setFriction(0.3f);
    // Still and running blades are sibling nodes, so either can be shown alone. The running art
    // has its own spin node, and the guard hangs from the saw itself, so turning the blade leaves
    // the guard upright.
    GameObject* stop = Node("sawBladeInStop", saw->transformPtr());
    Art(stop, kBlade, 11, kS);
    GameObject* run = Node("sawBladeInActive", saw->transformPtr());
    Art(Node("bladeSpin", run->transformPtr()), kBladeRun, 11, kS);
    Art(Node("sawGuard", saw->transformPtr(), Vec2{0, 0.35f} * kS), kSawGuard, 12, kS);
    Sparks(Node("sparkSaw", saw->transformPtr(), {}, 90), Color{1, 0.95f, 0.6f, 1}, Color{1, 0.5f, 0.1f, 1}, 0.9f, 22, 14, 0.35f);
    ParticleSystem* smoke = Sparks(Node("activeSmoke", saw->transformPtr(), Vec2{0, 1.0f} * kS, 0), Color{0.6f, 0.6f, 0.62f, 0.7f},
                                   Color{0.3f, 0.3f, 0.32f, 0}, 3.0f, 5, 12, 1.2f);
    // Additive blending can only brighten what lies behind, which would make grey smoke glow;
    // alpha blending lets it darken.
    smoke->renderer.blend = BlendMode::Alpha;
    auto* sound = saw->AddComponent<AudioSource>();
    sound->clip = Resources::LoadClip("AudioClip/DroneBombFly");
    sound->loop = true;
    sound->playOnAwake = false;
    sound->pitch = 2.2f;
    saw->AddComponent<CaelionTitanv2Saw>();
}

// Two mechanical wings on the back spread to either side; the far one's axis sits under a
// mirror so both beat down together. Both draw with the shared shine material.
void Wings(Transform* t, const MaterialPtr& shine) {
    for (int i = 0; i < 2; ++i) {
        GameObject* holder = Node(i == 0 ? "wingMirror" : "wingRoot", t, Vec2{i == 0 ? -0.9f : 0.9f, 1.7f} * kS);
        // The mirror sits on the holder, above the axis, so code that sets the axis's rotation or
        // scale does not undo it. The art's own tilt of 16 sits below the axis, which can
        // therefore rest at zero.
        if (i == 0) holder->transform().setLocalScale({-1, 1, 1});
        GameObject* axis = Node("wingAxis", holder->transformPtr());
        GameObject* art = Node("wingArt", axis->transformPtr(), {}, 16);
        SpriteRenderer* r = Art(art, kWing, 3, kS, Vec2{3.4f, -1.3f} * kS);
        // Without a shine material the wing keeps the one its renderer already has.
        if (shine) r->setMaterial(shine);
    }
}

void BuildCaelion(GameObject& root) {
    Frame f;
    f.scale = kS;
    f.feetForceOn = false;
    f.chest = kChest;
    f.arm = kArm;
    f.pelvis = kPelvis;
    f.leg = kLeg;
    f.foot = kFoot;
    // The frame object carries settings in and the arms out: f.arms may be read only after this
    // call. Arm 0 gets the gun and arm 1 the saw.
    BuildFrame(root, f);
    Transform* t = root.transformPtr();
    Wings(t, Resources::LoadMaterial(CaelionTitanv2::kShineMaterialPath));
    SpinningGun(f.arms[0]);
    Saw(f.arms[1]);
    // Both jets share one node name on purpose of neither being unique: a lookup that stops at the
    // first match finds just one of them.
    Jet(Node("flyEffect", t, Vec2{0, -9.0f} * kS, 180), Color{1, 0.9f, 0.6f, 1}, Color{1, 0.5f, 0.15f, 1}, 3.0f, 80, 0.4f, 30);
    Jet(Node("flyEffect", t, Vec2{0, 1.3f} * kS, 200), Color{1, 1, 1, 0.9f}, kSky, 1.6f, 40, 0.5f, 12);
    // Added last, when the wings, weapons and jets are already in the tree.
    root.AddComponent<CaelionTitanv2>();
}

void BuildTracer(GameObject& root) {
    root.setLayer(Layers::NameToLayer(TagAndLayer::bulletLayerMask));
    auto* rb = root.AddComponent<Rigidbody2D>();
    // A kinematic body ignores forces and gravity, so the tracer moves only as code drives it; the
    // trigger collider reports overlaps without pushing anything.
    rb->setBodyType(RigidbodyType2D::Kinematic);
    rb->setGravityScale(0);
    auto* c = root.AddComponent<CircleCollider2D>();
    // Drawn at 1.8, the tracer is about 1.08 wide and 3.6 long. A circle 1.2 across covers its
    // width but only a third of its length.
    c->setRadius(0.6f);
    c->setIsTrigger(true);
    Art(&root, kTracer, 20, 1.8f);
    GameObject* tr = Node("Trail", root.transformPtr(), {0, -0.5f});
    auto* trail = tr->AddComponent<TrailRenderer>();
    // The trail holds a tenth of a second of flight, so its length grows with speed: 10 units at
    // 100 units per second. Its order of 19 keeps it under the tracer's 20.
    trail->time = 0.1f;
    trail->startWidth = 0.9f;
    trail->endWidth = 0;
    trail->startColor = Color{1, 0.85f, 0.4f, 0.95f};
    trail->endColor = Color{1, 0.4f, 0.1f, 0};
    trail->setSortingLayerName(TagAndLayer::WeapondSortingLayer);
    trail->setSortingOrder(19);
    root.AddComponent<CaelionTitanv2Bullet>();
}

}  // namespace

// Paints afresh on each call, with no cache here, and returns null for an unknown path. The path
// itself must not be null, since it is turned into a string for the lookup.
SpritePtr CaelionTemplates::Paint(const char* path) {
    auto it = Painters().find(path);
    return it == Painters().end() ? nullptr : it->second();
}

void CaelionTemplates::Register() {
    for (const auto& [path, painter] : Painters()) Resources::RegisterSprite(path, painter);
    Resources::RegisterMaterial(CaelionTitanv2::kShineMaterialPath, [] {
        auto m = Material::Create(CaelionTitanv2::kShineMaterialPath);
        // The shine starts at 0.
        m->SetFloat(CaelionTitanv2::kShineParam, 0);
        return m;
    });
    Resources::RegisterPrefab(CaelionTitanv2::kTemplatePath, &BuildCaelion);
    // The tracer is registered under the path that belongs to its pool id, so the id and the
    // prefab cannot drift apart.
    Resources::RegisterPrefab(std::string(PoolIdPath(PrefabsSkillName::CaelionTitanv2Bullet)), &BuildTracer);
}
