/*
 * Paints the titan's pictures in code and assembles its object tree. Register hands the painters
 * and the build function to Resources under their paths, while Paint runs a single painter
 * directly; both read the same table. The build function lays out the common frame first, then
 * hangs the sword on arm 0 and the emitter on arm 1, and adds the titan component last. The node
 * names given here are a contract with the Awake methods of the titan and its weapons, which find
 * their parts by those names.
 */
#include "titans/v2/screenlord/screenlord_templates.hpp"

#include <functional>
#include <map>
#include <string>

#include "engine/physics/circle_collider2d.hpp"
#include "engine/resources/resources.hpp"
#include "titans/v2/screenlord/screenlord_titanv2.hpp"
#include "titans/v2/titanv2_kit.hpp"
#include "world/art/art_canvas.hpp"

using namespace eng;
using namespace v2kit;

namespace {

// ---- palette: black lacquer, a wide-screen head lit cyan, magenta energy, silver trim ----
constexpr Color kBody{0.14f, 0.14f, 0.2f, 1}, kTrim{0.7f, 0.72f, 0.8f, 1}, kScreen{0.2f, 0.85f, 0.95f, 1};
constexpr Color kScreenDark{0.05f, 0.25f, 0.35f, 1}, kMagenta{0.95f, 0.2f, 0.85f, 1}, kWhite{1, 1, 1, 1};

constexpr const char* kChest = "Texture/Titans/ScreenlordChest";
constexpr const char* kArm = "Texture/Titans/ScreenlordArm";
constexpr const char* kPelvis = "Texture/Titans/ScreenlordPelvis";
constexpr const char* kLeg = "Texture/Titans/ScreenlordLeg";
constexpr const char* kFoot = "Texture/Titans/ScreenlordFoot";
constexpr const char* kSword = "Texture/Titans/ScreenlordSword";
constexpr const char* kSwordGlow = "Texture/Titans/ScreenlordSwordGlow";
constexpr const char* kEmitter = "Texture/Titans/ScreenlordEmitter";

// Last step of each painter. Noise goes on before the canvas becomes a sprite, and a strength of 0
// skips it, which the sword glow uses to keep its translucent colours even.
SpritePtr Done(ArtCanvas& c, const char* path, float noise = 0.03f) {
    if (noise > 0) c.Noise(3, noise);
    return c.ToSprite(path, FilterMode::Bilinear);
}

// Front view: a caped torso under a head that is a wide screen on a stand, showing a stern
// face drawn in light.
SpritePtr PaintChest() {
    ArtCanvas c({5.6f, 6.6f}, ArtSeed(kChest));
    // Coordinates are in the canvas's own units, 5.6 wide and 6.6 high, so the figure is
    // symmetrical about x = 2.8. Shapes are laid over one another, which makes their order matter.
    c.Polygon({{0.7f, 0.3f}, {4.9f, 0.3f}, {5.5f, 3.9f}, {0.1f, 3.9f}}, kBody);
    c.Polygon({{0.1f, 3.9f}, {1.6f, 3.9f}, {1.4f, 2.5f}, {0.3f, 2.8f}}, kTrim);
    c.Polygon({{5.5f, 3.9f}, {4.0f, 3.9f}, {4.2f, 2.5f}, {5.3f, 2.8f}}, kTrim);
    c.Polygon({{1.9f, 3.5f}, {3.7f, 3.5f}, {2.8f, 1.0f}}, kMagenta);
    c.Rect(1.1f, 0.3f, 4.5f, 0.75f, kTrim);
    c.Rect(2.5f, 3.9f, 3.1f, 4.3f, kTrim);
    // the screen head: a bezel, the lit glass and a face of light
    c.RoundRect(0.9f, 4.2f, 4.7f, 6.6f, 0.2f, kTrim);
    c.Rect(1.1f, 4.4f, 4.5f, 6.4f, kScreenDark);
    // The lit glass is inset by 0.1 on each side of the dark rectangle, which leaves a thin dark
    // rim inside the bezel.
    c.Rect(1.2f, 4.5f, 4.4f, 6.3f, kScreen);
    // Eight scan lines: y runs 4.6, 4.82 and so on up to 6.14, and the next value, 6.36, is past
    // the glass. They come before the eyes and mouth so that no line crosses the face.
    for (float y = 4.6f; y < 6.3f; y += 0.22f) c.Rect(1.2f, y, 4.4f, y + 0.05f, Color{0.1f, 0.6f, 0.75f, 1});
    // The outer end of each eye is higher than the inner one, 5.85 against 5.55, which gives the
    // stern slant. The second eye mirrors the first: 1.7 and 3.9 add up to the canvas width of
    // 5.6.
    c.Polygon({{1.7f, 5.85f}, {2.5f, 5.55f}, {2.5f, 5.35f}, {1.7f, 5.55f}}, kScreenDark);
    c.Polygon({{3.9f, 5.85f}, {3.1f, 5.55f}, {3.1f, 5.35f}, {3.9f, 5.55f}}, kScreenDark);
    c.Rect(2.1f, 4.8f, 3.5f, 4.95f, kScreenDark);
    // Shading covers the whole canvas and so has to follow the last shape.
    c.VerticalShade(0, 0, c.w(), c.h(), 0.85f, 1.1f);
    return Done(c, kChest);
}

SpritePtr PaintArm() {
    ArtCanvas c({1.4f, 6.0f}, ArtSeed(kArm));
    c.Ellipse(0.7f, 5.4f, 0.66f, 0.6f, kTrim);
    c.RoundRect(0.25f, 3.4f, 1.15f, 5.4f, 0.3f, kBody);
    // This joint reaches from 2.85 to 3.75 and hides the gap between the two limb plates, which
    // end at 3.2 and 3.4. The leg does the same at its knee.
    c.Ellipse(0.7f, 3.3f, 0.45f, 0.45f, kTrim);
    c.RoundRect(0.1f, 0.6f, 1.3f, 3.2f, 0.3f, kBody);
    c.Line({0.7f, 3.0f}, {0.7f, 0.8f}, 0.1f, kMagenta);
    c.RoundRect(0.25f, 0, 1.15f, 0.7f, 0.2f, kTrim);
    return Done(c, kArm);
}

SpritePtr PaintPelvis() {
    ArtCanvas c({3.6f, 1.6f}, ArtSeed(kPelvis));
    c.Polygon({{0.4f, 0}, {3.2f, 0}, {3.6f, 1.6f}, {0, 1.6f}}, kBody);
    c.Rect(0, 1.2f, 3.6f, 1.6f, kTrim);
    c.Ellipse(1.8f, 0.7f, 0.3f, 0.3f, kMagenta);
    return Done(c, kPelvis);
}

SpritePtr PaintLeg() {
    ArtCanvas c({1.6f, 3.8f}, ArtSeed(kLeg));
    c.RoundRect(0.2f, 2.1f, 1.4f, 3.8f, 0.3f, kBody);
    c.Ellipse(0.8f, 2.0f, 0.55f, 0.5f, kTrim);
    c.RoundRect(0.1f, 0, 1.5f, 1.8f, 0.3f, kBody);
    c.Rect(0.6f, 0.2f, 1.0f, 1.6f, kMagenta);
    return Done(c, kLeg);
}

SpritePtr PaintFoot() {
    ArtCanvas c({2.2f, 1.1f}, ArtSeed(kFoot));
    c.RoundRect(0, 0, 2.2f, 0.8f, 0.25f, kBody);
    c.RoundRect(0.5f, 0.45f, 1.7f, 1.1f, 0.2f, kTrim);
    return Done(c, kFoot);
}

// A long sword held point down from the fist: hilt and guard at the top, the blade below.
SpritePtr PaintSword() {
    ArtCanvas c({2.0f, 9.0f}, ArtSeed(kSword));
    c.Rect(0.8f, 7.6f, 1.2f, 9.0f, kBody);
    c.Rect(0.1f, 7.3f, 1.9f, 7.7f, kTrim);
    c.Polygon({{0.6f, 7.3f}, {1.4f, 7.3f}, {1.3f, 0.8f}, {1.0f, 0}, {0.7f, 0.8f}}, kTrim);
    c.Line({1.0f, 7.2f}, {1.0f, 0.6f}, 0.06f, kWhite);
    return Done(c, kSword);
}

SpritePtr PaintSwordGlow() {
    ArtCanvas c({2.0f, 9.0f}, ArtSeed(kSwordGlow));
    // The half-transparent outer shape stands 0.3 out from the blade on both sides near the guard,
    // and the denser inner one follows the blade's own outline, so the light fades towards its
    // edge.
    c.Polygon({{0.3f, 7.4f}, {1.7f, 7.4f}, {1.6f, 0.9f}, {1.0f, -0.0f}, {0.4f, 0.9f}}, Color{0.95f, 0.2f, 0.85f, 0.5f});
    c.Polygon({{0.6f, 7.3f}, {1.4f, 7.3f}, {1.3f, 0.8f}, {1.0f, 0.1f}, {0.7f, 0.8f}}, Color{1, 0.6f, 1, 0.85f});
    return Done(c, kSwordGlow, 0);
}

// The emitter held below the fist: a dish opening downward, where the pulse leaves.
SpritePtr PaintEmitter() {
    ArtCanvas c({3.0f, 2.6f}, ArtSeed(kEmitter));
    c.RoundRect(1.0f, 1.4f, 2.0f, 2.6f, 0.2f, kBody);
    c.Polygon({{0, 0}, {3.0f, 0}, {2.2f, 1.5f}, {0.8f, 1.5f}}, kTrim);
    c.Polygon({{0.4f, 0.1f}, {2.6f, 0.1f}, {2.0f, 1.2f}, {1.0f, 1.2f}}, kBody);
    c.Ellipse(1.5f, 0.45f, 0.35f, 0.3f, kMagenta);
    return Done(c, kEmitter);
}

// The table is built on the first call and lives until the program ends. Returning a reference to
// that one map also matters to Paint, whose iterator may only be compared with the end of the same
// map. A new picture needs an entry here to be registered.
const std::map<std::string, std::function<SpritePtr()>>& Painters() {
    static const std::map<std::string, std::function<SpritePtr()>> m = {
        {kChest, PaintChest}, {kArm, PaintArm},           {kPelvis, PaintPelvis},   {kLeg, PaintLeg},
        {kFoot, PaintFoot},   {kSword, PaintSword}, {kSwordGlow, PaintSwordGlow}, {kEmitter, PaintEmitter},
    };
    return m;
}

// One scale for the frame, the weapons and their colliders. Node offsets and collider sizes are
// multiplied by it by hand, so a value left unscaled would no longer fit the pictures.
constexpr float kS = 2.4f;

void Sword(GameObject* arm) {
    GameObject* s = Node("sword1", arm->transformPtr(), Vec2{0, -2.9f} * kS);
    Art(s, kSword, 13, kS, Vec2{0, -3.6f} * kS);
    // The glow node takes the same offset that the sword's picture has under its parent, so that
    // the two pictures coincide.
    GameObject* glow = Node("swordGlow", s->transformPtr(), Vec2{0, -3.6f} * kS);
    Art(glow, kSwordGlow, 14, kS);
    auto* blade = glow->AddComponent<BoxCollider2D>();
    // Scaled, the box is 2.88 wide and 17.28 long, with its centre 1.2 below the glow node. As a
    // trigger it reports what it touches without pushing it.
    blade->setSize(Vec2{1.2f, 7.2f} * kS);
    blade->setOffset(Vec2{0, -0.5f} * kS);
    blade->setIsTrigger(true);
    s->AddComponent<ScreenlordTitanv2Sword>();
}

void Emitter(GameObject* arm) {
    GameObject* g = Node("disintegrationGun", arm->transformPtr(), Vec2{0, -3.0f} * kS);
    Art(g, kEmitter, 13, kS, Vec2{0, -1.0f} * kS);
    // The pulse covers a wide disc ahead of the dish.
    GameObject* area = Node("disintegrationArea", g->transformPtr(), Vec2{0, -9.0f} * kS);
    auto* disc = area->AddComponent<CircleCollider2D>();
    // The disc's radius is 15.6 and its centre lies 21.6 below the gun node, so its near edge
    // starts 6 away from that node. The effect's radius of 14.4 stays just inside it.
    disc->setRadius(6.5f * kS);
    disc->setIsTrigger(true);
    ParticleSystem* fx = Sparks(Node("disintegrationEffect", area->transformPtr()), Color{1, 0.7f, 1, 1}, kMagenta, 3.0f, 20, 40, 0.6f);
    fx->shape.shapeType = ParticleSystemShapeType::Circle;
    fx->shape.radius = 6.0f * kS;
    g->AddComponent<ScreenLordTitanv2DisintegrationGun>();
}

void BuildScreenlord(GameObject& root) {
    Frame f;
    f.scale = kS;
    f.chest = kChest;
    f.arm = kArm;
    f.pelvis = kPelvis;
    f.leg = kLeg;
    f.foot = kFoot;
    BuildFrame(root, f);
    Sword(f.arms[0]);
    Emitter(f.arms[1]);
    // The titan's Awake searches its children for "sword1" and "disintegrationGun", so both arms
    // are fitted before the component is added.
    root.AddComponent<ScreenlordTitanv2>();
}

}  // namespace

// Paints afresh on each call and keeps no copy. An unknown path gives null; the path itself must
// not be null, because the lookup makes a std::string of it.
SpritePtr ScreenlordTemplates::Paint(const char* path) {
    auto it = Painters().find(path);
    return it == Painters().end() ? nullptr : it->second();
}

void ScreenlordTemplates::Register() {
    // Only the painter is handed over here; no picture is painted by this loop.
    for (const auto& [path, painter] : Painters()) Resources::RegisterSprite(path, painter);
    Resources::RegisterPrefab(ScreenlordTitanv2::kTemplatePath, &BuildScreenlord);
}
