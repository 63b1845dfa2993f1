/*
 * Draws the mage's pictures in code and assembles three prefabs from them: the titan, its bolt and
 * its shuriken. The path constants hold it together, since one string seeds a picture's canvas,
 * names its sprite, keys its painter and tells a builder which picture a part wears. Register
 * hands the painters and builders over as functions, so the assembling happens when a builder is
 * called. Within a builder, nodes and pictures come first and the behaviour component goes on
 * last, once the parts it works with are in place.
 */
#include "titans/v2/chrono/chrono_templates.hpp"

#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "engine/core/layers.hpp"
#include "engine/physics/circle_collider2d.hpp"
#include "engine/physics/constant_force2d.hpp"
#include "engine/render/trail_renderer.hpp"
#include "engine/resources/resources.hpp"
#include "frame/pool_ids.hpp"
#include "frame/tag_and_layer.hpp"
#include "titans/v2/chrono/chrono_magev2.hpp"
#include "titans/v2/titanv2_kit.hpp"
#include "world/art/art_canvas.hpp"

using namespace eng;
using namespace v2kit;

namespace {

// ---- palette: deep violet robes, gold trim, an hourglass-blue glow ----
constexpr Color kRobe{0.32f, 0.16f, 0.5f, 1}, kRobeDark{0.18f, 0.08f, 0.3f, 1}, kGold{1, 0.8f, 0.3f, 1};
constexpr Color kGlow{0.45f, 0.85f, 1, 1}, kFace{0.95f, 0.92f, 0.8f, 1}, kBlack{0.07f, 0.06f, 0.1f, 1};
constexpr Color kSteel{0.75f, 0.78f, 0.85f, 1};

// These strings are also the keys of the Painters map and must stay distinct: with a duplicate,
// the map would keep one entry and drop the other painter.
constexpr const char* kChest = "Texture/Titans/ChronoMageChest";
constexpr const char* kArm = "Texture/Titans/ChronoMageArm";
constexpr const char* kGun = "Texture/Titans/ChronoMageGun";
constexpr const char* kBar = "Texture/Titans/ChronoMageEnergy";
constexpr const char* kLauncher = "Texture/Titans/ChronoMageLauncher";
constexpr const char* kPelvis = "Texture/Titans/ChronoMagePelvis";
constexpr const char* kLeg = "Texture/Titans/ChronoMageLeg";
constexpr const char* kFoot = "Texture/Titans/ChronoMageFoot";
constexpr const char* kBolt = "Texture/Titans/ChronoMageBolt";
constexpr const char* kStar = "Texture/Titans/ChronoMageSuriken";

SpritePtr Done(ArtCanvas& c, const char* path, float noise = 0.03f) {
    // A noise of 0 skips the grain altogether, which keeps the charge bar and the bolt smooth, as
    // glowing things should be.
    if (noise > 0) c.Noise(3, noise);
    return c.ToSprite(path, FilterMode::Bilinear);
}

// Front view: a robed chest with a clock face for a heart, and a head under a tall pointed
// wizard's hat with a gold band.
SpritePtr PaintChest() {
    // Coordinates are in canvas units with y growing upward: the hat's tip at 6.6 touches the top
    // of the 6.6 high canvas. Later shapes cover earlier ones, so the order of the calls is the
    // layering.
    ArtCanvas c({5.6f, 6.6f}, ArtSeed(kChest));
    c.Polygon({{0.4f, 0.3f}, {5.2f, 0.3f}, {5.5f, 3.9f}, {0.1f, 3.9f}}, kRobe);
    c.Polygon({{2.2f, 0.3f}, {3.4f, 0.3f}, {2.8f, 3.9f}}, kRobeDark);
    c.Rect(0.1f, 3.6f, 5.5f, 3.9f, kGold);
    c.Ellipse(2.8f, 2.2f, 1.0f, 1.0f, kGold);
    c.Ellipse(2.8f, 2.2f, 0.85f, 0.85f, kFace);
    // Twelve hour dots, a twelfth of a turn apart, at radius 0.68 so that they stay inside the
    // face's 0.85. For i = 3 the angle is about 1.571, which puts the dot straight above the
    // centre at (2.8, 2.88).
    for (int i = 0; i < 12; ++i) {
        const float a = i * 3.14159f / 6;
        c.Ellipse(2.8f + 0.68f * std::cos(a), 2.2f + 0.68f * std::sin(a), 0.06f, 0.06f, kBlack);
    }
    // The long hand, 0.55, points at twelve and the short one, about 0.43, falls between three and
    // four; both end short of the dots.
    c.Line({2.8f, 2.2f}, {2.8f, 2.75f}, 0.08f, kBlack);
    c.Line({2.8f, 2.2f}, {3.2f, 2.05f}, 0.08f, kBlack);
    // head and hat
    c.Ellipse(2.8f, 4.45f, 0.75f, 0.6f, kRobeDark);
    c.Ellipse(2.5f, 4.5f, 0.14f, 0.1f, kGlow);
    c.Ellipse(3.1f, 4.5f, 0.14f, 0.1f, kGlow);
    c.Polygon({{1.6f, 4.85f}, {4.0f, 4.85f}, {3.1f, 6.6f}}, kRobe);
    c.Rect(1.6f, 4.85f, 4.0f, 5.15f, kGold);
    c.Ellipse(2.9f, 5.8f, 0.12f, 0.12f, kGold);
    // The shading covers the whole canvas, so it has to come after the last shape or parts drawn
    // later would stay flat.
    c.VerticalShade(0, 0, c.w(), c.h(), 0.82f, 1.12f);
    return Done(c, kChest);
}

SpritePtr PaintArm() {
    ArtCanvas c({1.4f, 6.0f}, ArtSeed(kArm));
    c.Ellipse(0.7f, 5.4f, 0.65f, 0.6f, kGold);
    c.RoundRect(0.2f, 3.3f, 1.2f, 5.4f, 0.3f, kRobe);
    c.Ellipse(0.7f, 3.3f, 0.45f, 0.45f, kRobeDark);
    c.Polygon({{0.0f, 0.8f}, {1.4f, 0.8f}, {1.2f, 3.2f}, {0.2f, 3.2f}}, kRobe);
    c.Rect(0.0f, 0.8f, 1.4f, 1.05f, kGold);
    c.RoundRect(0.3f, 0, 1.1f, 0.8f, 0.2f, kRobeDark);
    c.HorizontalShade(0, 0, c.w(), c.h(), 0.85f, 1.1f);
    return Done(c, kArm);
}

// The energy gun points down: a gold-ringed staff head with a glass chamber the charge bar
// fills.
SpritePtr PaintGun() {
    ArtCanvas c({1.8f, 4.0f}, ArtSeed(kGun));
    c.RoundRect(0.2f, 1.2f, 1.6f, 4.0f, 0.3f, kRobeDark);
    // This chamber is 0.9 wide and 2.2 high. PaintBar's picture is 0.8 by 2.2, so a full bar fills
    // the height and leaves 0.05 free at each side; resize the two together.
    c.Rect(0.45f, 1.5f, 1.35f, 3.7f, kBlack);
    c.Polygon({{0.3f, 1.2f}, {1.5f, 1.2f}, {0.9f, 0}}, kGold);
    c.Ellipse(0.9f, 0.55f, 0.25f, 0.25f, kGlow);
    return Done(c, kGun, 0.02f);
}
SpritePtr PaintBar() {
    ArtCanvas c({0.8f, 2.2f}, ArtSeed(kBar));
    c.Rect(0, 0, 0.8f, 2.2f, kGlow);
    c.VerticalShade(0, 0, c.w(), c.h(), 0.7f, 1.2f);
    return Done(c, kBar, 0);
}
// The launcher: a round drum with a slot at its bottom the shurikens leave from.
SpritePtr PaintLauncher() {
    ArtCanvas c({2.2f, 2.6f}, ArtSeed(kLauncher));
    c.Ellipse(1.1f, 1.5f, 1.05f, 1.05f, kRobeDark);
    c.Ring(1.1f, 1.5f, 1.0f, 0.14f, kGold);
    c.Ellipse(1.1f, 1.5f, 0.35f, 0.35f, kSteel);
    // The drum ends at y = 0.45, so a slot reaching up to 0.6 overlaps it and leaves no gap
    // between them.
    c.Rect(0.6f, 0, 1.6f, 0.6f, kBlack);
    return Done(c, kLauncher);
}

SpritePtr PaintPelvis() {
    ArtCanvas c({3.6f, 1.6f}, ArtSeed(kPelvis));
    c.Polygon({{0.2f, 0}, {3.4f, 0}, {3.6f, 1.6f}, {0, 1.6f}}, kRobe);
    c.Rect(0, 1.3f, 3.6f, 1.6f, kGold);
    return Done(c, kPelvis);
}
SpritePtr PaintLeg() {
    ArtCanvas c({1.6f, 3.8f}, ArtSeed(kLeg));
    c.RoundRect(0.2f, 2.0f, 1.4f, 3.8f, 0.3f, kRobeDark);
    c.Ellipse(0.8f, 2.0f, 0.5f, 0.45f, kGold);
    c.RoundRect(0.15f, 0, 1.45f, 1.9f, 0.3f, kRobeDark);
    c.HorizontalShade(0, 0, c.w(), c.h(), 0.85f, 1.1f);
    return Done(c, kLeg);
}
SpritePtr PaintFoot() {
    ArtCanvas c({2.2f, 1.1f}, ArtSeed(kFoot));
    c.Polygon({{0, 0}, {2.2f, 0}, {2.0f, 0.9f}, {0.3f, 1.1f}}, kRobeDark);
    c.Rect(0, 0, 2.2f, 0.15f, kGold);
    return Done(c, kFoot);
}
// The bolt flies nose first along +y: a white-hot head in a blue glow.
SpritePtr PaintBolt() {
    ArtCanvas c({0.6f, 1.6f}, ArtSeed(kBolt));
    c.Ellipse(0.3f, 0.9f, 0.28f, 0.7f, Color{0.45f, 0.85f, 1, 0.6f});
    c.Ellipse(0.3f, 1.1f, 0.15f, 0.4f, Color{1, 1, 1, 1});
    return Done(c, kBolt, 0);
}
// A four-pointed steel star with a gold hub.
SpritePtr PaintStar() {
    ArtCanvas c({2.4f, 2.4f}, ArtSeed(kStar));
    const Vec2 m{1.2f, 1.2f};
    // Each blade is a triangle from the centre to a tip at radius 1.18 and a shoulder at radius
    // 0.5, half a radian further round, so the blades all lean the same way. For i = 0 the tip is
    // (2.38, 1.2) and the shoulder about (1.64, 1.44). The tip radius must stay under 1.2, half
    // the canvas.
    for (int i = 0; i < 4; ++i) {
        const float a = i * 1.5708f, b = a + 0.5f;
        c.Polygon({m, {m.x + 1.18f * std::cos(a), m.y + 1.18f * std::sin(a)}, {m.x + 0.5f * std::cos(b), m.y + 0.5f * std::sin(b)}}, kSteel);
    }
    c.Ellipse(1.2f, 1.2f, 0.35f, 0.35f, kGold);
    c.Ellipse(1.2f, 1.2f, 0.14f, 0.14f, kBlack);
    return Done(c, kStar, 0.02f);
}

const std::map<std::string, std::function<SpritePtr()>>& Painters() {
    // Built on the first call and shared from then on, so the returned reference stays valid. The
    // keys are std::string, which makes lookups compare the text of a path and not its address.
    static const std::map<std::string, std::function<SpritePtr()>> m = {
        {kChest, PaintChest}, {kArm, PaintArm},   {kGun, PaintGun},   {kBar, PaintBar},   {kLauncher, PaintLauncher},
        {kPelvis, PaintPelvis}, {kLeg, PaintLeg}, {kFoot, PaintFoot}, {kBolt, PaintBolt}, {kStar, PaintStar},
    };
    return m;
}

// Positions in the titan's builders are written in picture units and multiplied by this, as the
// pictures are, so parts keep their fit if the scale changes.
constexpr float kS = 2.4f;

void EnergyGun(GameObject* arm) {
    GameObject* gun = Node("gun", arm->transformPtr(), Vec2{0, -3.0f} * kS);
    Art(gun, kGun, 13, kS, Vec2{0, -1.8f} * kS);
    // The bar grows up from its bottom as the gun charges.
    GameObject* bar = Node("energy", gun->transformPtr(), Vec2{0, -2.3f} * kS);
    Art(bar, kBar, 14, kS, Vec2{0, 1.1f} * kS);
    // A tenth of a unit below the gun's tip at -3.8, so bolts appear just outside the picture.
    GameObject* muzzle = Node("spawnBullet", gun->transformPtr(), Vec2{0, -3.9f} * kS);
    Sparks(Node("fireVfx", muzzle->transformPtr(), {}, 180), Color{1, 1, 1, 1}, kGlow, 1.6f, 14, 12, 0.2f);
    auto* hum = gun->AddComponent<AudioSource>();
    hum->clip = Resources::LoadClip("AudioClip/MostlySirenTitanLaserLoop");
    hum->pitch = 1.5f;
    // The hum must not sound when the titan appears; it belongs to the recharge and has to be
    // started by code.
    hum->playOnAwake = false;
    gun->AddComponent<ChronoMagev2Gun>();
}

void Launcher(GameObject* arm) {
    GameObject* l = Node("surikenLaunch", arm->transformPtr(), Vec2{0, -3.0f} * kS);
    Art(l, kLauncher, 13, kS, Vec2{0, -1.2f} * kS);
    // The launcher's picture is 2.6 high and centred at -1.2, so it ends at -2.5 and the shurikens
    // start just below the slot.
    Node("spawnBullet", l->transformPtr(), Vec2{0, -2.6f} * kS);
    l->AddComponent<ChronoMagev2SurikenLaunch>();
}

void BuildMage(GameObject& root) {
    Frame f;
    f.scale = kS;
    f.chest = kChest;
    f.arm = kArm;
    f.pelvis = kPelvis;
    f.leg = kLeg;
    f.foot = kFoot;
    // BuildFrame reads the picture paths and fills f.arms, so the paths must be set before it and
    // the weapons hung after it. Index 0 takes the energy gun and index 1 the launcher.
    BuildFrame(root, f);
    EnergyGun(f.arms[0]);
    Launcher(f.arms[1]);
    root.AddComponent<ChronoMagev2>();
}

void BuildBolt(GameObject& root) {
    root.setLayer(Layers::NameToLayer(TagAndLayer::bulletLayerMask));
    auto* rb = root.AddComponent<Rigidbody2D>();
    // A kinematic body is not moved by forces or knocked aside by contacts, so the bolt keeps the
    // velocity its own code gives it.
    rb->setBodyType(RigidbodyType2D::Kinematic);
    rb->setGravityScale(0);
    auto* c = root.AddComponent<CircleCollider2D>();
    c->setRadius(0.6f);
    c->setIsTrigger(true);
    Art(&root, kBolt, 20, 1.8f);
    // The bolt flies along +y, so a negative y puts the trail behind the nose. Its sorting order
    // of 19 keeps it under the bolt's picture at 20.
    GameObject* tr = Node("trail", root.transformPtr(), {0, -0.4f});
    auto* trail = tr->AddComponent<TrailRenderer>();
    trail->time = 0.12f;
    trail->startWidth = 0.8f;
    trail->endWidth = 0;
    trail->startColor = Color{0.6f, 0.9f, 1, 0.9f};
    trail->endColor = Color{0.4f, 0.3f, 1, 0};
    trail->setSortingLayerName(TagAndLayer::WeapondSortingLayer);
    trail->setSortingOrder(19);
    root.AddComponent<ChronoMageTitanv2Bullet>();
}

void BuildStar(GameObject& root) {
    root.setLayer(Layers::NameToLayer(TagAndLayer::bulletLayerMask));
    // The body type is left alone here, unlike the bolt's, because the constant torque below can
    // turn a body only if it responds to forces.
    auto* rb = root.AddComponent<Rigidbody2D>();
    rb->setMass(8);
    auto* t = root.AddComponent<CircleCollider2D>();
    // The trigger reaches 0.4 beyond the solid circle, so a target is noticed before the star
    // physically bumps into it.
    t->setRadius(1.3f);
    t->setIsTrigger(true);
    root.AddComponent<CircleCollider2D>()->setRadius(0.9f);
    root.AddComponent<ConstantForce2D>()->torque = 900;
    Art(&root, kStar, 20, 1.4f);
    // Placed 1.4 off the centre, near the blade tips at about 1.65, so the spin sweeps the trail
    // round in curls; at the centre it would trace the flight path alone.
    GameObject* tr = Node("trail", root.transformPtr(), {1.4f, 0});
    auto* trail = tr->AddComponent<TrailRenderer>();
    trail->time = 0.15f;
    trail->startWidth = 0.4f;
    trail->endWidth = 0;
    trail->startColor = Color{0.6f, 0.9f, 1, 0.7f};
    trail->endColor = Color{0.6f, 0.9f, 1, 0};
    trail->setSortingLayerName(TagAndLayer::WeapondSortingLayer);
    trail->setSortingOrder(19);
    root.AddComponent<ChronoMagev2Suriken>();
}

}  // namespace

// Paints a fresh picture on each call, keeping no copy here, and returns null for a path without a
// painter. The path itself must not be null, since the lookup turns it into a std::string.
SpritePtr ChronoTemplates::Paint(const char* path) {
    auto it = Painters().find(path);
    return it == Painters().end() ? nullptr : it->second();
}

void ChronoTemplates::Register() {
    // Passes the painter itself and not a finished sprite, so this loop does no drawing of its
    // own.
    for (const auto& [path, painter] : Painters()) Resources::RegisterSprite(path, painter);
    Resources::RegisterPrefab(ChronoMagev2::kTemplatePath, &BuildMage);
    Resources::RegisterPrefab(std::string(PoolIdPath(PrefabsSkillName::ChronoMageTitanv2Bullet)), &BuildBolt);
    Resources::RegisterPrefab(std::string(PoolIdPath(PrefabsSkillName::ChronoMageTitanv2Suriken)), &BuildStar);
}
