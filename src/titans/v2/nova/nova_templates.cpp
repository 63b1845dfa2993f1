/*
 * Draws the striker's pictures with code and assembles its titan and bolt from nodes, colliders
 * and particle systems. Register is the way in: it hands the resource system one painter for each
 * picture path, a maker for the fade material and two prefab builders, so the work is done when
 * those callbacks run. The builders name pictures by the same path constants that key the painter
 * table. Both builders add the behaviour component after the nodes and colliders it works with.
 */
#include "titans/v2/nova/nova_templates.hpp"

#include <functional>
#include <map>
#include <string>

#include "engine/core/layers.hpp"
#include "engine/physics/circle_collider2d.hpp"
#include "engine/render/trail_renderer.hpp"
#include "engine/resources/resources.hpp"
#include "frame/pool_ids.hpp"
#include "frame/tag_and_layer.hpp"
#include "titans/v2/nova/nova_striker_mkxv2.hpp"
#include "titans/v2/titanv2_kit.hpp"
#include "world/art/art_canvas.hpp"

using namespace eng;
using namespace v2kit;

namespace {

// ---- palette: white armour, royal blue plates, gold visor, violet energy ----
constexpr Color kWhite{0.9f, 0.92f, 0.95f, 1}, kPlate{0.2f, 0.32f, 0.72f, 1}, kPlateDark{0.1f, 0.15f, 0.38f, 1};
constexpr Color kGold{1, 0.78f, 0.22f, 1}, kEnergy{0.75f, 0.45f, 1, 1}, kBlack{0.07f, 0.07f, 0.1f, 1};
constexpr Color kFeather{0.82f, 0.86f, 0.95f, 1}, kFeatherEdge{0.45f, 0.55f, 0.9f, 1};

// Each path serves as the key in Painters, the name of the finished sprite and the input to
// ArtSeed. Changing the text can therefore change the noise in the picture as well as its name.
constexpr const char* kChest = "Texture/Titans/NovaStrikerChest";
constexpr const char* kArm = "Texture/Titans/NovaStrikerArm";
constexpr const char* kGun = "Texture/Titans/NovaStrikerGun";
constexpr const char* kBarrel = "Texture/Titans/NovaStrikerBarrel";
constexpr const char* kPelvis = "Texture/Titans/NovaStrikerPelvis";
constexpr const char* kLeg = "Texture/Titans/NovaStrikerLeg";
constexpr const char* kFoot = "Texture/Titans/NovaStrikerFoot";
constexpr const char* kWing = "Texture/Titans/NovaStrikerWing";
constexpr const char* kBolt = "Texture/Titans/NovaStrikerBolt";

// Last step of each painter. Noise goes over whatever has been drawn so far, so shapes must be
// complete before this call; passing 0 skips it, which keeps the glowing bolt smooth.
SpritePtr Done(ArtCanvas& c, const char* path, float noise = 0.03f) {
    if (noise > 0) c.Noise(3, noise);
    return c.ToSprite(path, FilterMode::Bilinear);
}

// Front view: a knightly helmet with a gold visor and a crest fin over a broad chest with a
// violet core.
SpritePtr PaintChest() {
    // The canvas is 5.6 wide, so x = 2.8 is the centre line and y grows upward. Shapes on the
    // right mirror the left by 5.6 - x: the shoulder plate's inner corner at 1.7 becomes 3.9. Keep
    // to this when moving a point, or the chest turns lopsided.
    ArtCanvas c({5.6f, 6.6f}, ArtSeed(kChest));
    c.Polygon({{0.7f, 0.3f}, {4.9f, 0.3f}, {5.5f, 3.9f}, {0.1f, 3.9f}}, kWhite);
    c.Polygon({{0.1f, 3.9f}, {1.7f, 3.9f}, {1.5f, 2.6f}, {0.3f, 2.9f}}, kPlate);
    c.Polygon({{5.5f, 3.9f}, {3.9f, 3.9f}, {4.1f, 2.6f}, {5.3f, 2.9f}}, kPlate);
    c.Polygon({{1.6f, 3.4f}, {4.0f, 3.4f}, {2.8f, 1.2f}}, kPlate);
    c.Ellipse(2.8f, 2.6f, 0.55f, 0.55f, kPlateDark);
    c.Ellipse(2.8f, 2.6f, 0.36f, 0.36f, kEnergy);
    c.Rect(1.0f, 0.3f, 4.6f, 0.7f, kPlateDark);
    c.Rect(2.4f, 3.9f, 3.2f, 4.4f, kPlateDark);
    // helmet
    c.Polygon({{1.8f, 4.3f}, {3.8f, 4.3f}, {4.0f, 5.6f}, {2.8f, 6.2f}, {1.6f, 5.6f}}, kWhite);
    // Later shapes cover earlier ones, so the visor has to follow the white helmet.
    c.Polygon({{2.0f, 4.95f}, {3.6f, 4.95f}, {3.45f, 5.35f}, {2.15f, 5.35f}}, kGold);
    c.Polygon({{2.65f, 5.7f}, {2.95f, 5.7f}, {2.8f, 6.6f}}, kGold);
    c.Rect(2.6f, 4.3f, 3.0f, 4.75f, kPlate);
    c.VerticalShade(0, 0, c.w(), c.h(), 0.82f, 1.12f);
    return Done(c, kChest);
}

SpritePtr PaintArm() {
    ArtCanvas c({1.4f, 6.0f}, ArtSeed(kArm));
    c.Ellipse(0.7f, 5.4f, 0.65f, 0.6f, kPlate);
    c.RoundRect(0.25f, 3.4f, 1.15f, 5.4f, 0.3f, kWhite);
    c.Ellipse(0.7f, 3.3f, 0.45f, 0.45f, kPlateDark);
    c.RoundRect(0.1f, 0.6f, 1.3f, 3.2f, 0.3f, kWhite);
    c.Rect(0.1f, 2.0f, 1.3f, 2.3f, kPlate);
    c.RoundRect(0.3f, 0, 1.1f, 0.7f, 0.2f, kPlateDark);
    c.HorizontalShade(0, 0, c.w(), c.h(), 0.85f, 1.1f);
    return Done(c, kArm);
}

// The gun's body, held below the fist: a drum magazine and a grip.
SpritePtr PaintGun() {
    ArtCanvas c({1.8f, 2.4f}, ArtSeed(kGun));
    c.RoundRect(0.2f, 0.4f, 1.6f, 2.4f, 0.3f, kPlateDark);
    c.Ellipse(0.9f, 1.5f, 0.55f, 0.55f, kPlate);
    c.Ellipse(0.9f, 1.5f, 0.25f, 0.25f, kGold);
    c.Rect(0.2f, 0.4f, 1.6f, 0.6f, kGold);
    return Done(c, kGun);
}

// Three barrels pointing down (the way the bolts leave), glowing at the muzzle.
SpritePtr PaintBarrel() {
    ArtCanvas c({1.2f, 3.0f}, ArtSeed(kBarrel));
    // Each barrel is 0.26 wide around its x: the first covers 0.12 to 0.38 and the second 0.47 to
    // 0.73, which leaves a gap of 0.09 between them.
    for (float x : {0.25f, 0.6f, 0.95f}) c.Rect(x - 0.13f, 0.2f, x + 0.13f, 3.0f, kBlack);
    c.Rect(0.05f, 1.6f, 1.15f, 2.0f, kPlate);
    // The glow reaches up to 0.3 while the barrels begin at 0.2, so it overlaps their ends and no
    // seam shows.
    c.Rect(0.05f, 0, 1.15f, 0.3f, kEnergy);
    return Done(c, kBarrel, 0.02f);
}

SpritePtr PaintPelvis() {
    ArtCanvas c({3.6f, 1.6f}, ArtSeed(kPelvis));
    c.Polygon({{0.4f, 0}, {3.2f, 0}, {3.6f, 1.6f}, {0, 1.6f}}, kPlate);
    c.Polygon({{1.3f, 1.6f}, {2.3f, 1.6f}, {1.8f, 0.2f}}, kGold);
    return Done(c, kPelvis);
}

SpritePtr PaintLeg() {
    ArtCanvas c({1.6f, 3.8f}, ArtSeed(kLeg));
    c.RoundRect(0.2f, 2.1f, 1.4f, 3.8f, 0.3f, kWhite);
    c.Ellipse(0.8f, 2.0f, 0.55f, 0.5f, kPlate);
    c.RoundRect(0.1f, 0, 1.5f, 1.8f, 0.3f, kWhite);
    c.Polygon({{0.1f, 1.8f}, {1.5f, 1.8f}, {0.8f, 0.9f}}, kPlate);
    c.HorizontalShade(0, 0, c.w(), c.h(), 0.85f, 1.1f);
    return Done(c, kLeg);
}

SpritePtr PaintFoot() {
    ArtCanvas c({2.2f, 1.1f}, ArtSeed(kFoot));
    c.RoundRect(0, 0, 2.2f, 0.8f, 0.25f, kPlateDark);
    c.RoundRect(0.5f, 0.45f, 1.7f, 1.1f, 0.2f, kWhite);
    c.Rect(0, 0, 2.2f, 0.15f, kGold);
    return Done(c, kFoot);
}

// A wing reaching out along +x from its root (left edge, middle): a gold-trimmed spar with
// long blade feathers hanging from it.
SpritePtr PaintWing() {
    ArtCanvas c({7.0f, 3.6f}, ArtSeed(kWing));
    for (int i = 0; i < 6; ++i) {
        // Feathers start 1.05 apart and are 0.9 wide at the top, leaving 0.15 between neighbours.
        // They shorten outward: the first has length 2.6 and a lowest point at y = 0.4, the sixth
        // has x = 5.85, length 1.35 and a lowest point at 1.65.
        const float x = 0.6f + i * 1.05f;
        const float len = 2.6f - i * 0.25f;
        c.Polygon({{x - 0.35f, 3.0f}, {x + 0.55f, 3.0f}, {x + 0.15f, 3.0f - len}, {x - 0.25f, 3.2f - len}}, i % 2 ? kFeather : kFeatherEdge);
    }
    c.Polygon({{0, 2.6f}, {6.9f, 3.2f}, {7.0f, 3.5f}, {0, 3.6f}}, kPlate);
    c.Line({0.2f, 3.2f}, {6.8f, 3.35f}, 0.14f, kGold);
    c.Ellipse(0.4f, 3.0f, 0.45f, 0.45f, kPlateDark);
    return Done(c, kWing);
}

// The bolt flies nose first along +y: a white-hot head and a violet tail.
SpritePtr PaintBolt() {
    ArtCanvas c({0.5f, 1.8f}, ArtSeed(kBolt));
    c.Polygon({{0.05f, 0}, {0.45f, 0}, {0.38f, 1.3f}, {0.12f, 1.3f}}, Color{0.75f, 0.45f, 1, 0.7f});
    c.Polygon({{0.1f, 1.0f}, {0.4f, 1.0f}, {0.25f, 1.8f}}, Color{1, 1, 1, 1});
    c.Ellipse(0.25f, 1.2f, 0.16f, 0.3f, Color{1, 0.95f, 1, 1});
    return Done(c, kBolt, 0);
}

const std::map<std::string, std::function<SpritePtr()>>& Painters() {
    // Built on the first call and shared from then on. It stores functions, not sprites, so
    // filling it paints nothing. A new picture needs an entry here to be registered or found by
    // Paint.
    static const std::map<std::string, std::function<SpritePtr()>> m = {
        {kChest, PaintChest}, {kArm, PaintArm},   {kGun, PaintGun},   {kBarrel, PaintBarrel}, {kPelvis, PaintPelvis},
        {kLeg, PaintLeg},     {kFoot, PaintFoot}, {kWing, PaintWing}, {kBolt, PaintBolt},
    };
    return m;
}

// Converts picture units to the titan's size. Offsets below are written in picture units and
// multiplied by this, so the parts stay together if it changes; the particle figures are not
// multiplied and need their own adjustment.
constexpr float kS = 2.4f;

void RapidGun(GameObject* arm) {
    GameObject* gun = Node("gun", arm->transformPtr(), Vec2{0, -3.0f} * kS);
    Art(gun, kGun, 13, kS, Vec2{0, -0.9f} * kS);
    GameObject* shake = Node("gunShakeAxis", gun->transformPtr(), Vec2{0, -2.2f} * kS);
    Art(shake, kBarrel, 12, kS);
    // The muzzle hangs from the shaking node, so it moves with the barrels. Down the chain its
    // offsets add up to -3.0 - 2.2 - 1.6 = -6.8 units, or -16.32 after scaling. The cartridge
    // effect hangs from the gun itself and stays out of the shake.
    GameObject* muzzle = Node("spawnBullet", shake->transformPtr(), Vec2{0, -1.6f} * kS);
    Sparks(Node("fireVfx", muzzle->transformPtr(), {}, 180), Color{1, 1, 1, 1}, kEnergy, 1.4f, 14, 6, 0.12f);
    ParticleSystem* cases =
        Sparks(Node("cartoucheVfx", gun->transformPtr(), Vec2{0.8f, -0.8f} * kS, -90), kGold, Color{0.6f, 0.45f, 0.1f, 1}, 0.5f,
               9, 1, 0.5f);
    gun->AddComponent<NovaStrikerMkXv2Gun>();
}

// Two wings on the back, spread out to either side; the far one's axis sits under a mirror so
// that both beat down together.
void Wings(Transform* t) {
    for (int i = 0; i < 2; ++i) {
        GameObject* holder = Node(i == 0 ? "wingMirror" : "wingRoot", t, Vec2{i == 0 ? -0.9f : 0.9f, 1.6f} * kS);
        // Negative x scale flips everything below this node, so both wings can be built by the
        // same lines. A point 7.92 out from the right root lands 7.92 out to the left here.
        if (i == 0) holder->transform().setLocalScale({-1, 1, 1});
        GameObject* axis = Node("wingAxis", holder->transformPtr());
        GameObject* art = Node("wingArt", axis->transformPtr(), {}, 18);
        Art(art, kWing, 3, kS, Vec2{3.3f, -1.2f} * kS);
    }
}

void BuildStriker(GameObject& root) {
    Frame f;
    f.scale = kS;
    f.feetForceOn = false;
    f.chest = kChest;
    f.arm = kArm;
    f.pelvis = kPelvis;
    f.leg = kLeg;
    f.foot = kFoot;
    // BuildFrame must run before the gun is attached, because it is what fills f.arms.
    BuildFrame(root, f);
    Transform* t = root.transformPtr();
    Wings(t);
    RapidGun(f.arms[0]);
    // Both jets carry the name flyEffect, so a lookup that stops at the first match would reach
    // just one of them.
    Jet(Node("flyEffect", t, Vec2{0, -9.0f} * kS, 180), Color{0.85f, 0.7f, 1, 1}, Color{0.3f, 0.4f, 1, 1}, 3.0f, 80, 0.4f, 30);
    Jet(Node("flyEffect", t, Vec2{0, 1.2f} * kS, 200), Color{1, 1, 1, 0.9f}, kEnergy, 1.6f, 40, 0.5f, 12);
    ParticleSystem* appear = Sparks(Node("appearVfx", t), Color{1, 1, 1, 1}, kEnergy, 3.0f, 28, 40, 0.8f);
    appear->shape.shapeType = ParticleSystemShapeType::Circle;
    appear->shape.radius = 6;
    // Added last, when the wings, gun and effects already exist for it to look up.
    root.AddComponent<NovaStrikerMkXv2>();
}

void BuildBolt(GameObject& root) {
    root.setLayer(Layers::NameToLayer(TagAndLayer::bulletLayerMask));
    auto* rb = root.AddComponent<Rigidbody2D>();
    // Kinematic with no gravity: the bolt keeps the velocity it is given, and the trigger reports
    // contacts without pushing anything.
    rb->setBodyType(RigidbodyType2D::Kinematic);
    rb->setGravityScale(0);
    auto* c = root.AddComponent<CircleCollider2D>();
    // The circle is 1.0 across, while the picture at 1.6 times its size is 0.8 by 2.88, so the hit
    // area is slightly wider than the bolt but much shorter.
    c->setRadius(0.5f);
    c->setIsTrigger(true);
    Art(&root, kBolt, 20, 1.6f);
    // The bolt flies along +y, so a negative y puts the trail behind its centre. Sorting order 19
    // keeps it under the picture at 20.
    GameObject* tr = Node("trail", root.transformPtr(), {0, -0.4f});
    auto* trail = tr->AddComponent<TrailRenderer>();
    trail->time = 0.08f;
    trail->startWidth = 0.7f;
    trail->endWidth = 0;
    trail->startColor = Color{0.85f, 0.6f, 1, 0.9f};
    trail->endColor = Color{0.5f, 0.3f, 1, 0};
    trail->setSortingLayerName(TagAndLayer::WeapondSortingLayer);
    trail->setSortingOrder(19);
    root.AddComponent<NovaStrikerMkXv2Bullet>();
}

}  // namespace

// Paints a new sprite on each call and keeps no copy. An unknown path gives nullptr; the path
// itself must not be null, since the lookup turns it into a std::string.
SpritePtr NovaTemplates::Paint(const char* path) {
    auto it = Painters().find(path);
    return it == Painters().end() ? nullptr : it->second();
}

void NovaTemplates::Register() {
    for (const auto& [path, painter] : Painters()) Resources::RegisterSprite(path, painter);
    Resources::RegisterMaterial(NovaStrikerMkXv2::kMaterialPath, [] {
        auto m = Material::Create(NovaStrikerMkXv2::kMaterialPath);
        // Without this a new material would start from its shader's own fade value and not from
        // the fully shown state.
        m->SetFloat(NovaStrikerMkXv2::kFadeParam, NovaStrikerMkXv2::kShown);
        return m;
    });
    Resources::RegisterPrefab(NovaStrikerMkXv2::kTemplatePath, &BuildStriker);
    // The path comes from the pool id, so the registration follows if the path for that id
    // changes.
    Resources::RegisterPrefab(std::string(PoolIdPath(PrefabsSkillName::NovaStrikerMkXv2Bullet)), &BuildBolt);
}
