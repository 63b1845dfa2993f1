/*
 * Paints the sonar sentinel's pictures in code and assembles the titan and its dart from them.
 * Each painter draws one sprite on an ArtCanvas, later shapes over earlier ones, and Painters ties
 * it to its texture path. Register hands the painters and the two prefab builders to Resources,
 * while Paint runs a single painter directly. The builders refer to sprites by the same path
 * constants.
 */
#include "titans/v2/sonar/sonar_templates.hpp"

#include <functional>
#include <map>
#include <string>

#include "engine/core/layers.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/resources/resources.hpp"
#include "frame/pool_ids.hpp"
#include "frame/tag_and_layer.hpp"
#include "titans/v2/sonar/sonar_sentinelv2.hpp"
#include "titans/v2/titanv2_kit.hpp"
#include "world/art/art_canvas.hpp"

using namespace eng;
using namespace v2kit;

namespace {

// ---- palette: gunmetal hull, teal plates, a glowing cyan sonar dish ----
constexpr Color kHull{0.32f, 0.36f, 0.4f, 1}, kHullDark{0.16f, 0.18f, 0.21f, 1}, kTeal{0.1f, 0.55f, 0.58f, 1};
constexpr Color kSonar{0.35f, 1, 0.95f, 1}, kSonarDim{0.2f, 0.7f, 0.75f, 0.8f}, kBlack{0.06f, 0.07f, 0.08f, 1};
constexpr Color kBrass{0.85f, 0.7f, 0.3f, 1};

// Each path does three jobs: it seeds its canvas through ArtSeed, names the finished sprite in
// Done and is the key in Painters. Changing the text also changes what the seed is made from.
constexpr const char* kChest = "Texture/Titans/SonarSentinelChest";
constexpr const char* kArm = "Texture/Titans/SonarSentinelArm";
constexpr const char* kGun = "Texture/Titans/SonarSentinelGun";
constexpr const char* kPelvis = "Texture/Titans/SonarSentinelPelvis";
constexpr const char* kLeg = "Texture/Titans/SonarSentinelLeg";
constexpr const char* kFoot = "Texture/Titans/SonarSentinelFoot";
constexpr const char* kDart = "Texture/Titans/SonarSentinelDart";

// A noise of 0 skips the grain altogether, as PaintDart asks; PaintGun takes 0.02 and the other
// painters the default 0.03.
SpritePtr Done(ArtCanvas& c, const char* path, float noise = 0.03f) {
    if (noise > 0) c.Noise(3, noise);
    return c.ToSprite(path, FilterMode::Bilinear);
}

// Front view: a squat armoured chest and, for a head, a round sonar dish with its emitter in
// the middle and the sound's rings spreading from it.
SpritePtr PaintChest() {
    ArtCanvas c({5.6f, 6.6f}, ArtSeed(kChest));
    c.Polygon({{0.5f, 0.5f}, {5.1f, 0.5f}, {5.5f, 4.0f}, {0.1f, 4.0f}}, kHull);
    c.Rect(0.1f, 3.2f, 5.5f, 4.0f, kTeal);
    c.Rect(1.0f, 0.5f, 4.6f, 0.9f, kHullDark);
    // a speaker grille on the chest
    c.RoundRect(1.6f, 1.2f, 4.0f, 2.9f, 0.3f, kHullDark);
    // Four slats, 0.38 apart and 0.15 high: the first covers y 1.4 to 1.55, the last 2.54 to 2.69,
    // so they stay inside the grille's 1.2 to 2.9.
    for (int i = 0; i < 4; ++i) c.Rect(1.8f, 1.4f + i * 0.38f, 3.8f, 1.55f + i * 0.38f, kBlack);
    // neck and the dish
    c.Rect(2.4f, 4.0f, 3.2f, 4.5f, kHullDark);
    c.Ellipse(2.8f, 5.35f, 1.25f, 1.05f, kHull);
    c.Ring(2.8f, 5.35f, 1.2f, 0.16f, kTeal);
    c.Ring(2.8f, 5.35f, 0.8f, 0.1f, kSonarDim);
    c.Ring(2.8f, 5.35f, 0.5f, 0.08f, kSonarDim);
    c.Ellipse(2.8f, 5.35f, 0.26f, 0.26f, kSonar);
    c.VerticalShade(0, 0, c.w(), c.h(), 0.82f, 1.12f);
    return Done(c, kChest);
}

SpritePtr PaintArm() {
    ArtCanvas c({1.4f, 6.0f}, ArtSeed(kArm));
    c.Ellipse(0.7f, 5.4f, 0.65f, 0.6f, kTeal);
    c.RoundRect(0.25f, 3.4f, 1.15f, 5.4f, 0.3f, kHull);
    // The elbow spans y 2.85 to 3.75 and so closes the gap between the forearm, which ends at 3.2,
    // and the upper arm, which starts at 3.4.
    c.Ellipse(0.7f, 3.3f, 0.45f, 0.45f, kHullDark);
    c.RoundRect(0.1f, 0.6f, 1.3f, 3.2f, 0.3f, kHull);
    c.Rect(0.1f, 1.9f, 1.3f, 2.2f, kTeal);
    c.RoundRect(0.3f, 0, 1.1f, 0.7f, 0.2f, kHullDark);
    c.HorizontalShade(0, 0, c.w(), c.h(), 0.85f, 1.1f);
    return Done(c, kArm);
}

// The dart gun hangs below the fist and points down (the way the darts leave): a box magazine
// and a cluster of thin tubes, each with a glint of brass at its mouth.
SpritePtr PaintGun() {
    ArtCanvas c({2.0f, 4.0f}, ArtSeed(kGun));
    c.RoundRect(0.1f, 2.4f, 1.9f, 4.0f, 0.3f, kHullDark);
    c.Rect(0.1f, 3.2f, 1.9f, 3.4f, kTeal);
    // The tubes mirror each other about x = 1.0 and reach up to 2.5, which is 0.1 past the
    // magazine's lower edge, so no gap shows between them.
    for (float x : {0.35f, 0.75f, 1.25f, 1.65f}) {
        c.Rect(x - 0.12f, 0.2f, x + 0.12f, 2.5f, kBlack);
        c.Rect(x - 0.12f, 0.1f, x + 0.12f, 0.3f, kBrass);
    }
    c.Rect(0.1f, 1.3f, 1.9f, 1.6f, kHull);
    return Done(c, kGun, 0.02f);
}

SpritePtr PaintPelvis() {
    ArtCanvas c({3.6f, 1.6f}, ArtSeed(kPelvis));
    c.Polygon({{0.4f, 0}, {3.2f, 0}, {3.6f, 1.6f}, {0, 1.6f}}, kHullDark);
    c.Rect(1.4f, 0.3f, 2.2f, 1.3f, kTeal);
    return Done(c, kPelvis);
}

SpritePtr PaintLeg() {
    ArtCanvas c({1.6f, 3.8f}, ArtSeed(kLeg));
    c.RoundRect(0.2f, 2.1f, 1.4f, 3.8f, 0.3f, kHull);
    c.Ellipse(0.8f, 2.0f, 0.55f, 0.5f, kTeal);
    c.RoundRect(0.1f, 0, 1.5f, 1.8f, 0.3f, kHull);
    c.Rect(0.1f, 0.7f, 1.5f, 0.95f, kHullDark);
    c.HorizontalShade(0, 0, c.w(), c.h(), 0.85f, 1.1f);
    return Done(c, kLeg);
}

SpritePtr PaintFoot() {
    ArtCanvas c({2.2f, 1.1f}, ArtSeed(kFoot));
    c.RoundRect(0, 0, 2.2f, 0.8f, 0.25f, kHullDark);
    c.RoundRect(0.5f, 0.45f, 1.7f, 1.1f, 0.2f, kHull);
    c.Rect(0, 0, 2.2f, 0.15f, kTeal);
    return Done(c, kFoot);
}

// A dart flies tip first along +y: a steel needle with cyan fins at its tail.
SpritePtr PaintDart() {
    ArtCanvas c({0.4f, 1.6f}, ArtSeed(kDart));
    c.Polygon({{0.02f, 0}, {0.38f, 0}, {0.26f, 0.45f}, {0.14f, 0.45f}}, kSonar);
    c.Rect(0.15f, 0.3f, 0.25f, 1.3f, Color{0.8f, 0.83f, 0.88f, 1});
    c.Polygon({{0.14f, 1.3f}, {0.26f, 1.3f}, {0.2f, 1.6f}}, Color{0.95f, 0.95f, 1, 1});
    return Done(c, kDart, 0);
}

const std::map<std::string, std::function<SpritePtr()>>& Painters() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid. The keys are strings, so Paint's pointer is matched by its text and not by its
    // address.
    static const std::map<std::string, std::function<SpritePtr()>> m = {
        {kChest, PaintChest}, {kArm, PaintArm}, {kGun, PaintGun}, {kPelvis, PaintPelvis},
        {kLeg, PaintLeg},     {kFoot, PaintFoot}, {kDart, PaintDart},
    };
    return m;
}

constexpr float kS = 2.4f;

void DartGun(GameObject* arm, const char* name) {
    GameObject* gun = Node(name, arm->transformPtr(), Vec2{0, -3.0f} * kS);
    Art(gun, kGun, 13, kS, Vec2{0, -1.6f} * kS);
    GameObject* muzzle = Node("spawnBullet", gun->transformPtr(), Vec2{0, -3.7f} * kS);
    Sparks(Node("fireVfx", muzzle->transformPtr(), {}, 180), kSonar, Color{0.6f, 1, 1, 1}, 1.0f, 12, 8, 0.12f);
    gun->AddComponent<SonarSentinelTitanv2Gun>();
}

void BuildSentinel(GameObject& root) {
    Frame f;
    f.scale = kS;
    f.chest = kChest;
    f.arm = kArm;
    f.pelvis = kPelvis;
    f.leg = kLeg;
    f.foot = kFoot;
    BuildFrame(root, f);
    DartGun(f.arms[0], "gun1");
    DartGun(f.arms[1], "gun2");
    // Added after the frame and the guns, because Titanv2Base::Awake searches the children for
    // body parts and arm axes and can find just what is already there.
    root.AddComponent<SonarSentinelv2>();
}

void BuildDart(GameObject& root) {
    root.setLayer(Layers::NameToLayer(TagAndLayer::bulletLayerMask));
    auto* rb = root.AddComponent<Rigidbody2D>();
    // Without gravity the dart does not drop in flight, and as a trigger its box reports overlaps
    // without pushing what it touches.
    rb->setGravityScale(0);
    auto* c = root.AddComponent<BoxCollider2D>();
    c->setSize({0.35f, 1.4f});
    c->setIsTrigger(true);
    Art(&root, kDart, 20, 1.4f);
    root.AddComponent<SonarSentinelv2Bullet>();
}

}  // namespace

// An unknown path gives null. The painter runs anew on each call; no sprite is kept here.
SpritePtr SonarTemplates::Paint(const char* path) {
    auto it = Painters().find(path);
    return it == Painters().end() ? nullptr : it->second();
}

void SonarTemplates::Register() {
    // Resources receives the painter functions themselves, not finished sprites.
    for (const auto& [path, painter] : Painters()) Resources::RegisterSprite(path, painter);
    Resources::RegisterPrefab(SonarSentinelv2::kTemplatePath, &BuildSentinel);
    Resources::RegisterPrefab(std::string(PoolIdPath(PrefabsSkillName::SonarSentinelTitanv2Bullet)), &BuildDart);
}
