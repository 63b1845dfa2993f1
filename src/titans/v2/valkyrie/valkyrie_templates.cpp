/*
 * Paints the valkyrie's body parts in code and assembles them into a prefab. Each painter draws on
 * its own ArtCanvas and finishes through Done, and Painters ties it to its texture path. Register
 * hands those painters and BuildValkyrie to Resources, while Paint runs a single painter on
 * request. BuildValkyrie lays the frame first, then hangs wings, gun and effects on it, and adds
 * the titan's component last. The names "gun", "appearVfx" and "flyEffect" given to nodes here
 * must match the ones XF00Valkyriev2 looks up in Awake.
 */
#include "titans/v2/valkyrie/valkyrie_templates.hpp"

#include <functional>
#include <map>
#include <string>

#include "engine/resources/resources.hpp"
#include "titans/v2/nova/nova_striker_mkxv2.hpp"
#include "titans/v2/titanv2_kit.hpp"
#include "titans/v2/valkyrie/xf00_valkyriev2.hpp"
#include "world/art/art_canvas.hpp"

using namespace eng;
using namespace v2kit;

namespace {

// ---- palette: gunmetal armour, crimson plates, a silver winged helm, raven-dark wings ----
constexpr Color kSteel{0.62f, 0.66f, 0.72f, 1}, kSteelDark{0.3f, 0.33f, 0.38f, 1};
constexpr Color kCrimson{0.72f, 0.12f, 0.16f, 1}, kCrimsonDark{0.4f, 0.05f, 0.08f, 1};
constexpr Color kSilver{0.9f, 0.92f, 0.96f, 1}, kCyan{0.4f, 0.95f, 1, 1}, kBlack{0.07f, 0.07f, 0.1f, 1};
constexpr Color kRaven{0.16f, 0.17f, 0.24f, 1}, kRavenEdge{0.34f, 0.36f, 0.48f, 1};

// Each path does three jobs: key in Painters, seed of the canvas's art, and name passed to
// ToSprite. Changing a string here therefore changes the seed its picture is drawn with as well.
constexpr const char* kChest = "Texture/Titans/ValkyrieChest";
constexpr const char* kArm = "Texture/Titans/ValkyrieArm";
constexpr const char* kGun = "Texture/Titans/ValkyrieGun";
constexpr const char* kBarrel = "Texture/Titans/ValkyrieBarrel";
constexpr const char* kPelvis = "Texture/Titans/ValkyriePelvis";
constexpr const char* kLeg = "Texture/Titans/ValkyrieLeg";
constexpr const char* kFoot = "Texture/Titans/ValkyrieFoot";
constexpr const char* kWing = "Texture/Titans/ValkyrieWing";

// Noise goes on after the shapes, just before the canvas becomes a sprite; a noise of 0 or less
// skips it.
SpritePtr Done(ArtCanvas& c, const char* path, float noise = 0.03f) {
    if (noise > 0) c.Noise(3, noise);
    return c.ToSprite(path, FilterMode::Bilinear);
}

// Front view: a silver helm with two small swept wings and a cyan eye slit over a crimson
// breastplate with a steel gorget.
SpritePtr PaintChest() {
    // The drawing is symmetric about x = 2.8, half the 5.6 width, so a point at x has its twin at
    // 5.6 - x: the helm wing's tip at 0.4 is matched by the one at 5.2. Move both sides together.
    ArtCanvas c({5.6f, 6.8f}, ArtSeed(kChest));
    c.Polygon({{0.8f, 0.3f}, {4.8f, 0.3f}, {5.5f, 3.9f}, {0.1f, 3.9f}}, kSteel);
    c.Polygon({{1.2f, 0.6f}, {4.4f, 0.6f}, {4.9f, 3.5f}, {2.8f, 2.4f}, {0.7f, 3.5f}}, kCrimson);
    c.Line({2.8f, 0.6f}, {2.8f, 2.4f}, 0.12f, kCrimsonDark);
    c.Rect(1.0f, 0.3f, 4.6f, 0.7f, kSteelDark);
    c.Rect(2.3f, 3.9f, 3.3f, 4.4f, kSteelDark);
    // helm
    c.Polygon({{1.9f, 4.3f}, {3.7f, 4.3f}, {3.9f, 5.6f}, {2.8f, 6.1f}, {1.7f, 5.6f}}, kSilver);
    c.Rect(2.1f, 5.0f, 3.5f, 5.25f, kCyan);
    c.Rect(2.65f, 4.3f, 2.95f, 5.0f, kSteelDark);
    // the helm's little wings
    c.Polygon({{1.75f, 5.3f}, {0.4f, 6.6f}, {0.7f, 5.9f}, {0.3f, 6.0f}, {1.7f, 4.9f}}, kSilver);
    c.Polygon({{3.85f, 5.3f}, {5.2f, 6.6f}, {4.9f, 5.9f}, {5.3f, 6.0f}, {3.9f, 4.9f}}, kSilver);
    c.VerticalShade(0, 0, c.w(), c.h(), 0.82f, 1.12f);
    return Done(c, kChest);
}

SpritePtr PaintArm() {
    ArtCanvas c({1.4f, 6.0f}, ArtSeed(kArm));
    c.Ellipse(0.7f, 5.4f, 0.65f, 0.6f, kCrimson);
    c.RoundRect(0.25f, 3.4f, 1.15f, 5.4f, 0.3f, kSteel);
    c.Ellipse(0.7f, 3.3f, 0.45f, 0.45f, kSteelDark);
    c.RoundRect(0.1f, 0.6f, 1.3f, 3.2f, 0.3f, kSteel);
    c.Rect(0.1f, 1.9f, 1.3f, 2.3f, kCrimson);
    c.RoundRect(0.3f, 0, 1.1f, 0.7f, 0.2f, kSteelDark);
    c.HorizontalShade(0, 0, c.w(), c.h(), 0.85f, 1.1f);
    return Done(c, kArm);
}

// A boxy gun body under the fist with a cyan power cell.
SpritePtr PaintGun() {
    ArtCanvas c({1.8f, 2.4f}, ArtSeed(kGun));
    c.RoundRect(0.2f, 0.4f, 1.6f, 2.4f, 0.25f, kSteelDark);
    c.RoundRect(0.5f, 1.0f, 1.3f, 2.0f, 0.15f, kCyan);
    c.Rect(0.2f, 0.4f, 1.6f, 0.6f, kCrimson);
    return Done(c, kGun);
}

// Two long barrels pointing down (the way the bolts leave), cyan at the muzzle.
SpritePtr PaintBarrel() {
    ArtCanvas c({1.0f, 3.2f}, ArtSeed(kBarrel));
    // Centres 0.3 and 0.7 with a half-width of 0.14 give barrels at 0.16..0.44 and 0.56..0.84,
    // leaving a gap of 0.12.
    for (float x : {0.3f, 0.7f}) c.Rect(x - 0.14f, 0.2f, x + 0.14f, 3.2f, kBlack);
    c.Rect(0.05f, 1.8f, 0.95f, 2.2f, kCrimson);
    c.Rect(0.05f, 0, 0.95f, 0.3f, kCyan);
    return Done(c, kBarrel, 0.02f);
}

SpritePtr PaintPelvis() {
    ArtCanvas c({3.6f, 1.8f}, ArtSeed(kPelvis));
    c.Polygon({{0.4f, 0.2f}, {3.2f, 0.2f}, {3.6f, 1.8f}, {0, 1.8f}}, kSteelDark);
    // a crimson battle skirt
    c.Polygon({{0.2f, 1.4f}, {3.4f, 1.4f}, {3.5f, 0}, {0.1f, 0}}, Color{0.72f, 0.12f, 0.16f, 0.85f});
    return Done(c, kPelvis);
}

SpritePtr PaintLeg() {
    ArtCanvas c({1.6f, 3.8f}, ArtSeed(kLeg));
    c.RoundRect(0.2f, 2.1f, 1.4f, 3.8f, 0.3f, kSteel);
    c.Ellipse(0.8f, 2.0f, 0.55f, 0.5f, kCrimson);
    c.RoundRect(0.1f, 0, 1.5f, 1.8f, 0.3f, kSteel);
    c.Polygon({{0.1f, 1.8f}, {1.5f, 1.8f}, {0.8f, 0.9f}}, kCrimsonDark);
    c.HorizontalShade(0, 0, c.w(), c.h(), 0.85f, 1.1f);
    return Done(c, kLeg);
}

SpritePtr PaintFoot() {
    ArtCanvas c({2.2f, 1.1f}, ArtSeed(kFoot));
    c.RoundRect(0, 0, 2.2f, 0.8f, 0.25f, kSteelDark);
    c.RoundRect(0.5f, 0.45f, 1.7f, 1.1f, 0.2f, kSteel);
    c.Rect(0, 0, 2.2f, 0.15f, kCrimson);
    return Done(c, kFoot);
}

// A great raven wing reaching out along +x from its root (left edge, top): a steel spar with
// long dark pinions hanging from it, growing longer toward the tip.
SpritePtr PaintWing() {
    ArtCanvas c({7.4f, 4.0f}, ArtSeed(kWing));
    for (int i = 0; i < 7; ++i) {
        // Pinions stand 0.95 apart and are 0.9 wide at the top, so a thin gap stays between them.
        // The last, i = 6, gets x = 6.2 and len = 3.4, and its tip lands at 3.4 - 3.4 = 0, the
        // canvas's bottom edge; an eighth would run off the canvas.
        const float x = 0.5f + i * 0.95f;
        const float len = 1.6f + i * 0.3f;
        c.Polygon({{x - 0.35f, 3.4f}, {x + 0.55f, 3.4f}, {x + 0.3f, 3.4f - len}, {x - 0.15f, 3.5f - len}},
                  i % 2 ? kRaven : kRavenEdge);
    }
    c.Polygon({{0, 3.0f}, {7.3f, 3.6f}, {7.4f, 3.9f}, {0, 4.0f}}, kSteelDark);
    c.Line({0.2f, 3.6f}, {7.2f, 3.75f}, 0.14f, kSilver);
    c.Ellipse(0.4f, 3.4f, 0.45f, 0.45f, kCrimson);
    return Done(c, kWing);
}

const std::map<std::string, std::function<SpritePtr()>>& Painters() {
    // Built on the first call and kept for the whole run, so Paint and Register share one table
    // and the returned reference stays valid.
    static const std::map<std::string, std::function<SpritePtr()>> m = {
        {kChest, PaintChest}, {kArm, PaintArm}, {kGun, PaintGun},   {kBarrel, PaintBarrel},
        {kPelvis, PaintPelvis}, {kLeg, PaintLeg}, {kFoot, PaintFoot}, {kWing, PaintWing},
    };
    return m;
}

// Offsets below are written in the pictures' own units and multiplied by this, the same scale the
// frame and the pictures get: the gun's -3.0 becomes -7.2. Changing it resizes the titan without
// pulling its parts apart.
constexpr float kS = 2.4f;

// The striker's rapid gun (its component and its bolts), in this titan's own colours.
void RapidGun(GameObject* arm) {
    GameObject* gun = Node("gun", arm->transformPtr(), Vec2{0, -3.0f} * kS);
    Art(gun, kGun, 13, kS, Vec2{0, -0.9f} * kS);
    // The barrel picture and the muzzle hang under this axis, so moving it carries both along
    // while the gun body and the cartridge sparks stay put. Down the chain the muzzle ends up (3.0
    // + 2.2 + 1.7) * 2.4 = 16.56 below the arm's node.
    GameObject* shake = Node("gunShakeAxis", gun->transformPtr(), Vec2{0, -2.2f} * kS);
    Art(shake, kBarrel, 12, kS);
    GameObject* muzzle = Node("spawnBullet", shake->transformPtr(), Vec2{0, -1.7f} * kS);
    Sparks(Node("fireVfx", muzzle->transformPtr(), {}, 180), Color{1, 1, 1, 1}, kCyan, 1.4f, 14, 6, 0.12f);
    Sparks(Node("cartoucheVfx", gun->transformPtr(), Vec2{0.8f, -0.8f} * kS, -90), kSilver, kSteelDark, 0.5f, 9, 1, 0.5f);
    gun->AddComponent<NovaStrikerMkXv2Gun>();
}

// Two wings on the back; the far one's axis sits under a mirror so both beat down together.
void Wings(Transform* t) {
    for (int i = 0; i < 2; ++i) {
        GameObject* holder = Node(i == 0 ? "wingMirror" : "wingRoot", t, Vec2{i == 0 ? -0.9f : 0.9f, 1.8f} * kS);
        // The flip sits on the holder, not on the axis: the same angle set on both axes then shows
        // as mirrored motion, and the 22 degree tilt of the art is mirrored too.
        if (i == 0) holder->transform().setLocalScale({-1, 1, 1});
        GameObject* axis = Node("wingAxis", holder->transformPtr());
        GameObject* art = Node("wingArt", axis->transformPtr(), {}, 22);
        Art(art, kWing, 3, kS, Vec2{3.5f, -1.6f} * kS);
    }
}

void BuildValkyrie(GameObject& root) {
    Frame f;
    f.scale = kS;
    f.feetForceOn = false;
    f.chest = kChest;
    f.arm = kArm;
    f.pelvis = kPelvis;
    f.leg = kLeg;
    f.foot = kFoot;
    BuildFrame(root, f);
    Transform* t = root.transformPtr();
    Wings(t);
    // Has to follow BuildFrame, which is what fills f.arms. Only the first arm gets a weapon.
    RapidGun(f.arms[0]);
    Jet(Node("flyEffect", t, Vec2{0, -9.0f} * kS, 180), Color{0.7f, 0.95f, 1, 1}, Color{0.3f, 0.5f, 0.9f, 1}, 3.0f, 80, 0.4f, 30);
    ParticleSystem* appear = Sparks(Node("appearVfx", t), Color{1, 1, 1, 1}, kCyan, 3.0f, 28, 40, 0.8f);
    appear->shape.shapeType = ParticleSystemShapeType::Circle;
    // A plain radius, not multiplied by kS, so it does not follow a change of the titan's scale.
    appear->shape.radius = 6;
    // Added once the whole tree stands, because its Awake searches the children by name and
    // expects the weapon component to be on "gun" already.
    root.AddComponent<XF00Valkyriev2>();
}

}  // namespace

SpritePtr ValkyrieTemplates::Paint(const char* path) {
    // The lookup builds a std::string from path, so path must not be null. An unknown path gives
    // nullptr; a known one is painted afresh on each call, as no sprite is kept here.
    auto it = Painters().find(path);
    return it == Painters().end() ? nullptr : it->second();
}

void ValkyrieTemplates::Register() {
    for (const auto& [path, painter] : Painters()) Resources::RegisterSprite(path, painter);
    Resources::RegisterPrefab(XF00Valkyriev2::kTemplatePath, &BuildValkyrie);
}
