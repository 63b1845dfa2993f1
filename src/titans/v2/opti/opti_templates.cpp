/*
 * Draws the hammer titan's pictures with code and builds two prefabs: the titan with a weapon on
 * each arm, and the energy ball its gun releases. Register hands the painters and builders to the
 * resource system, which calls them when a path is wanted. The builders and the behaviour classes
 * are tied together by node names: the titan looks up its weapons by name, the gun its glow, and
 * the ball its body and wake. Renaming a node here therefore means changing the lookup too.
 */
#include "titans/v2/opti/opti_templates.hpp"

#include <functional>
#include <map>
#include <string>

#include "engine/core/layers.hpp"
#include "engine/physics/circle_collider2d.hpp"
#include "engine/resources/resources.hpp"
#include "frame/pool_ids.hpp"
#include "frame/tag_and_layer.hpp"
#include "titans/v2/opti/opti_titanv2.hpp"
#include "titans/v2/titanv2_kit.hpp"
#include "world/art/art_canvas.hpp"

using namespace eng;
using namespace v2kit;

namespace {

// ---- palette: gunmetal armour, steel plates, one great red optic, electric red energy ----
constexpr Color kMetal{0.32f, 0.34f, 0.38f, 1}, kSteel{0.66f, 0.69f, 0.74f, 1}, kDark{0.12f, 0.13f, 0.16f, 1};
constexpr Color kLens{0.95f, 0.12f, 0.1f, 1}, kLensHot{1, 0.75f, 0.6f, 1}, kEnergy{1, 0.25f, 0.2f, 1};
constexpr Color kWood{0.45f, 0.3f, 0.18f, 1}, kBlack{0.06f, 0.06f, 0.08f, 1};

// These constants and the painters below share names with those of the winged striker. The unnamed
// namespace keeps each set private to its own source file, so the linker does not see a clash.
constexpr const char* kChest = "Texture/Titans/OptiTitanChest";
constexpr const char* kArm = "Texture/Titans/OptiTitanArm";
constexpr const char* kPelvis = "Texture/Titans/OptiTitanPelvis";
constexpr const char* kLeg = "Texture/Titans/OptiTitanLeg";
constexpr const char* kFoot = "Texture/Titans/OptiTitanFoot";
constexpr const char* kHammer = "Texture/Titans/OptiTitanHammer";
constexpr const char* kGun = "Texture/Titans/OptiTitanCyberGun";
constexpr const char* kGlow = "Texture/Titans/OptiTitanCyberGlow";
constexpr const char* kBall = "Texture/Titans/OptiTitanBall";

// Called once a picture is complete, since noise touches what has already been drawn. The charge
// glow and the ball pass 0 to stay smooth.
SpritePtr Done(ArtCanvas& c, const char* path, float noise = 0.03f) {
    if (noise > 0) c.Noise(3, noise);
    return c.ToSprite(path, FilterMode::Bilinear);
}

// Front view: a broad armoured torso under a round helmet that is one great red optic, ringed
// with steel, and a smaller lens glowing in the chest.
SpritePtr PaintChest() {
    ArtCanvas c({5.6f, 6.6f}, ArtSeed(kChest));
    c.Polygon({{0.6f, 0.3f}, {5.0f, 0.3f}, {5.5f, 3.9f}, {0.1f, 3.9f}}, kMetal);
    // The two shoulder plates mirror each other about x = 2.8: an inner corner at 1.8 on the left
    // is 5.6 - 1.8 = 3.8 on the right.
    c.Polygon({{0.1f, 3.9f}, {1.8f, 3.9f}, {1.5f, 2.4f}, {0.3f, 2.8f}}, kSteel);
    c.Polygon({{5.5f, 3.9f}, {3.8f, 3.9f}, {4.1f, 2.4f}, {5.3f, 2.8f}}, kSteel);
    c.Rect(1.2f, 0.3f, 4.4f, 0.8f, kDark);
    c.Ellipse(2.8f, 2.3f, 0.8f, 0.8f, kDark);
    c.Ring(2.8f, 2.3f, 0.8f, 0.14f, kSteel);
    c.Ellipse(2.8f, 2.3f, 0.45f, 0.45f, kLens);
    c.Ellipse(2.65f, 2.45f, 0.14f, 0.14f, kLensHot);
    c.Rect(2.3f, 3.9f, 3.3f, 4.3f, kDark);
    // the optic helmet
    c.Ellipse(2.8f, 5.3f, 1.3f, 1.25f, kMetal);
    c.Ring(2.8f, 5.3f, 1.05f, 0.2f, kSteel);
    // The optic is built from the largest disc inward, all around (2.8, 5.3): black at 0.82, red
    // at 0.62, dark pupil at 0.28. Drawn the other way round, the black disc would hide the rest.
    c.Ellipse(2.8f, 5.3f, 0.82f, 0.82f, kBlack);
    c.Ellipse(2.8f, 5.3f, 0.62f, 0.62f, kLens);
    c.Ellipse(2.8f, 5.3f, 0.28f, 0.28f, Color{0.5f, 0.02f, 0.02f, 1});
    // The highlight sits 0.25 left of and above the centre and comes after the discs, so that it
    // lies on top of the lens.
    c.Ellipse(2.55f, 5.55f, 0.16f, 0.16f, kLensHot);
    c.Rect(1.3f, 5.15f, 1.55f, 5.45f, kSteel);
    c.Rect(4.05f, 5.15f, 4.3f, 5.45f, kSteel);
    c.VerticalShade(0, 0, c.w(), c.h(), 0.8f, 1.12f);
    return Done(c, kChest);
}

SpritePtr PaintArm() {
    ArtCanvas c({1.4f, 6.0f}, ArtSeed(kArm));
    c.Ellipse(0.7f, 5.4f, 0.66f, 0.6f, kSteel);
    c.RoundRect(0.25f, 3.4f, 1.15f, 5.4f, 0.3f, kMetal);
    c.Ellipse(0.7f, 3.3f, 0.45f, 0.45f, kDark);
    c.RoundRect(0.1f, 0.6f, 1.3f, 3.2f, 0.3f, kMetal);
    // One picture serves both arms, so this stripe cannot differ between them. It is drawn before
    // the shading and is shaded with the metal.
    c.Line({0.3f, 2.9f}, {0.3f, 0.9f}, 0.08f, kEnergy);
    c.RoundRect(0.25f, 0, 1.15f, 0.7f, 0.2f, kDark);
    c.HorizontalShade(0, 0, c.w(), c.h(), 0.85f, 1.1f);
    return Done(c, kArm);
}

SpritePtr PaintPelvis() {
    ArtCanvas c({3.6f, 1.6f}, ArtSeed(kPelvis));
    c.Polygon({{0.4f, 0}, {3.2f, 0}, {3.6f, 1.6f}, {0, 1.6f}}, kSteel);
    c.Rect(1.4f, 0.3f, 2.2f, 1.3f, kDark);
    c.Ellipse(1.8f, 0.8f, 0.22f, 0.22f, kLens);
    return Done(c, kPelvis);
}

SpritePtr PaintLeg() {
    ArtCanvas c({1.6f, 3.8f}, ArtSeed(kLeg));
    c.RoundRect(0.2f, 2.1f, 1.4f, 3.8f, 0.3f, kMetal);
    c.Ellipse(0.8f, 2.0f, 0.55f, 0.5f, kSteel);
    c.RoundRect(0.1f, 0, 1.5f, 1.8f, 0.3f, kMetal);
    c.Rect(0.1f, 0.7f, 1.5f, 0.95f, kSteel);
    c.HorizontalShade(0, 0, c.w(), c.h(), 0.85f, 1.1f);
    return Done(c, kLeg);
}

SpritePtr PaintFoot() {
    ArtCanvas c({2.2f, 1.1f}, ArtSeed(kFoot));
    c.RoundRect(0, 0, 2.2f, 0.8f, 0.25f, kDark);
    c.RoundRect(0.5f, 0.45f, 1.7f, 1.1f, 0.2f, kSteel);
    c.Rect(0, 0, 2.2f, 0.15f, kEnergy);
    return Done(c, kFoot);
}

// A war hammer hanging head down from the fist: a banded shaft and a heavy steel head crackling
// with red current.
SpritePtr PaintHammer() {
    ArtCanvas c({3.0f, 5.4f}, ArtSeed(kHammer));
    c.Rect(1.3f, 1.4f, 1.7f, 5.4f, kWood);
    // Each band is 0.56 wide against the shaft's 0.4, so it stands out by 0.08 on either side.
    for (float y : {2.2f, 3.3f, 4.4f}) c.Rect(1.22f, y, 1.78f, y + 0.25f, kDark);
    // The head reaches up to 1.6 and the shaft begins at 1.4; the overlap of 0.2 joins them
    // without a gap.
    c.RoundRect(0.05f, 0, 2.95f, 1.6f, 0.2f, kSteel);
    c.Rect(0.05f, 0.6f, 2.95f, 1.0f, kMetal);
    // Three strokes make one zigzag: each starts where the last one ended, so move shared end
    // points together.
    c.Line({0.3f, 0.3f}, {1.0f, 1.3f}, 0.08f, kEnergy);
    c.Line({1.0f, 1.3f}, {1.5f, 0.4f}, 0.08f, kEnergy);
    c.Line({1.5f, 0.4f}, {2.7f, 1.25f}, 0.08f, kEnergy);
    c.VerticalShade(0, 0, c.w(), c.h(), 0.85f, 1.1f);
    return Done(c, kHammer);
}

// The cyber gun held below the fist, muzzle down (the way the ball leaves): a ribbed cannon
// with a glass tube down its length where the charge shows.
SpritePtr PaintGun() {
    ArtCanvas c({2.2f, 4.2f}, ArtSeed(kGun));
    c.RoundRect(0.1f, 0.8f, 2.1f, 4.2f, 0.4f, kMetal);
    // This dark slot is 1.0 by 2.9. The separate glow picture is 0.9 by 2.8, which leaves a rim of
    // 0.05 all round when it is centred in the slot.
    c.Rect(0.6f, 1.0f, 1.6f, 3.9f, kBlack);
    for (float y : {1.3f, 2.1f, 2.9f, 3.6f}) c.Rect(0.1f, y, 0.45f, y + 0.25f, kSteel);
    for (float y : {1.3f, 2.1f, 2.9f, 3.6f}) c.Rect(1.75f, y, 2.1f, y + 0.25f, kSteel);
    c.RoundRect(0.35f, 0, 1.85f, 0.9f, 0.3f, kDark);
    c.Ring(1.1f, 0.45f, 0.4f, 0.1f, kEnergy);
    return Done(c, kGun);
}

SpritePtr PaintGlow() {
    // A picture of its own, because the gun stretches it in height to show the charge while the
    // cannon stays as it is.
    ArtCanvas c({0.9f, 2.8f}, ArtSeed(kGlow));
    c.RoundRect(0, 0, 0.9f, 2.8f, 0.3f, Color{1, 0.3f, 0.2f, 0.85f});
    c.RoundRect(0.25f, 0.1f, 0.65f, 2.7f, 0.2f, Color{1, 0.85f, 0.75f, 1});
    return Done(c, kGlow, 0);
}

// The energy ball: a white-hot core in layered red shells.
SpritePtr PaintBall() {
    ArtCanvas c({2.4f, 2.4f}, ArtSeed(kBall));
    // The outer shells are partly transparent and overlap, so the colour grows denser toward the
    // core. The largest radius, 1.2, just fills the canvas.
    c.Ellipse(1.2f, 1.2f, 1.2f, 1.2f, Color{1, 0.15f, 0.1f, 0.35f});
    c.Ellipse(1.2f, 1.2f, 0.9f, 0.9f, Color{1, 0.25f, 0.15f, 0.7f});
    c.Ring(1.2f, 1.2f, 0.8f, 0.08f, Color{1, 0.8f, 0.7f, 0.9f});
    c.Ellipse(1.2f, 1.2f, 0.5f, 0.5f, Color{1, 0.75f, 0.6f, 1});
    c.Ellipse(1.2f, 1.2f, 0.25f, 0.25f, Color{1, 1, 1, 1});
    return Done(c, kBall, 0);
}

const std::map<std::string, std::function<SpritePtr()>>& Painters() {
    // Created once, on first use. Register and Paint both read this table, so a picture left out
    // of it is unknown to both.
    static const std::map<std::string, std::function<SpritePtr()>> m = {
        {kChest, PaintChest}, {kArm, PaintArm}, {kPelvis, PaintPelvis}, {kLeg, PaintLeg}, {kFoot, PaintFoot},
        {kHammer, PaintHammer}, {kGun, PaintGun}, {kGlow, PaintGlow}, {kBall, PaintBall},
    };
    return m;
}

constexpr float kS = 2.4f;

// The hammer hangs from the fist of arm 1; its head is the trigger that strikes.
void Hammer(GameObject* arm) {
    GameObject* h = Node("hammer", arm->transformPtr(), Vec2{0, -2.9f} * kS);
    Art(h, kHammer, 13, kS, Vec2{0, -2.2f} * kS);
    auto* head = h->AddComponent<BoxCollider2D>();
    head->setSize(Vec2{3.0f, 1.7f} * kS);
    // In picture units the trigger spans y from -4.95 to -3.25 (-4.1 plus and minus 0.85) and is
    // as wide as the picture. The shaft above it does not strike.
    head->setOffset(Vec2{0, -4.1f} * kS);
    head->setIsTrigger(true);
    // The weapon shares a node with its trigger, so it receives the trigger's contact calls. The
    // trigger stays enabled; the weapon's own flag decides whether a contact counts.
    h->AddComponent<OptiTitanv2Hammer>();
}

void CyberGun(GameObject* arm) {
    GameObject* gun = Node("cyberGun", arm->transformPtr(), Vec2{0, -3.0f} * kS);
    Art(gun, kGun, 13, kS, Vec2{0, -1.6f} * kS);
    // The gun finds this node by name and scales its height between 0 and 1. Order 14 draws it
    // over the gun at 13.
    GameObject* glow = Node("glowMask", gun->transformPtr(), Vec2{0, -1.55f} * kS);
    Art(glow, kGlow, 14, kS);
    GameObject* muzzle = Node("spawnBullet", gun->transformPtr(), Vec2{0, -4.4f} * kS);
    Sparks(Node("fireVfx", muzzle->transformPtr(), {}, 180), Color{1, 1, 1, 1}, kEnergy, 2.4f, 16, 14, 0.25f);
    gun->AddComponent<OptiTitanv2Cybergun>();
}

void BuildOpti(GameObject& root) {
    Frame f;
    f.scale = kS;
    f.chest = kChest;
    f.arm = kArm;
    f.pelvis = kPelvis;
    f.leg = kLeg;
    f.foot = kFoot;
    // Fills f.arms, which the two calls below need.
    BuildFrame(root, f);
    Hammer(f.arms[0]);
    CyberGun(f.arms[1]);
    // The titan's Awake searches for "hammer" and "cyberGun", so both must be in place before it
    // is added.
    root.AddComponent<OptiTitanv2>();
}

void BuildBall(GameObject& root) {
    root.setLayer(Layers::NameToLayer(TagAndLayer::bulletLayerMask));
    auto* rb = root.AddComponent<Rigidbody2D>();
    rb->setBodyType(RigidbodyType2D::Kinematic);
    rb->setGravityScale(0);
    auto* c = root.AddComponent<CircleCollider2D>();
    // The picture is shown at twice its size, so its bright ring of radius 0.8 lies at 1.6, the
    // same as this trigger. The faint outer shell reaches 2.4 and does not hit.
    c->setRadius(1.6f);
    c->setIsTrigger(true);
    // Body and wake are sibling nodes under the root. On impact the ball hides the body alone,
    // while the wake fades out and the active root keeps the waiting routine running.
    GameObject* main = Node("optititanBulletMain", root.transformPtr());
    Art(main, kBall, 20, 2.0f);
    ParticleSystem* wake = Jet(Node("Distortion", root.transformPtr(), {}, 180), Color{1, 0.4f, 0.3f, 0.8f},
                               Color{0.6f, 0.05f, 0.05f, 0}, 2.2f, 40, 0.45f, 2);
    wake->setSortingOrder(18);
    root.AddComponent<OptiTitanv2Bullet>();
}

}  // namespace

// Makes a new sprite on each call; a path outside the table gives nullptr.
SpritePtr OptiTemplates::Paint(const char* path) {
    auto it = Painters().find(path);
    return it == Painters().end() ? nullptr : it->second();
}

void OptiTemplates::Register() {
    for (const auto& [path, painter] : Painters()) Resources::RegisterSprite(path, painter);
    Resources::RegisterPrefab(OptiTitanv2::kTemplatePath, &BuildOpti);
    // The ball is registered under its pool id's path, the same id with which the gun spawns it.
    Resources::RegisterPrefab(std::string(PoolIdPath(PrefabsSkillName::OptiTitanv2Bullet)), &BuildBall);
}
