/*
 * Paints the titan's six sprites in code and builds its template. Register hands each texture path
 * with its painter, and the prefab path with BuildTRex, to Resources. BuildTRex fills a shared
 * Frame, hangs a BurningDrill on each arm and adds the titan component last. Node names such as
 * "drill1", "fireVfx" and "trail" are the ones the titan and its drills search for in Awake, so
 * both sides have to change together.
 */
#include "titans/v2/trex/trex_templates.hpp"

#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "engine/audio/audio_source.hpp"
#include "engine/physics/circle_collider2d.hpp"
#include "engine/render/trail_renderer.hpp"
#include "engine/resources/resources.hpp"
#include "frame/tag_and_layer.hpp"
#include "titans/v2/titanv2_kit.hpp"
#include "titans/v2/trex/trex_berserker_xv2.hpp"
#include "world/art/art_canvas.hpp"

using namespace eng;
using namespace v2kit;

namespace {

// ---- palette: dark green scales, bone-white teeth, iron plates, ember-orange drills ----
constexpr Color kScale{0.2f, 0.42f, 0.18f, 1}, kScaleDark{0.1f, 0.24f, 0.1f, 1}, kBelly{0.62f, 0.66f, 0.38f, 1};
constexpr Color kBone{0.95f, 0.93f, 0.85f, 1}, kIron{0.36f, 0.37f, 0.4f, 1}, kIronDark{0.18f, 0.18f, 0.2f, 1};
constexpr Color kEmber{1, 0.5f, 0.1f, 1}, kRed{0.85f, 0.12f, 0.08f, 1}, kMouth{0.35f, 0.06f, 0.06f, 1};

constexpr const char* kChest = "Texture/Titans/TRexChest";
constexpr const char* kArm = "Texture/Titans/TRexArm";
constexpr const char* kDrill = "Texture/Titans/TRexDrill";
constexpr const char* kPelvis = "Texture/Titans/TRexPelvis";
constexpr const char* kLeg = "Texture/Titans/TRexLeg";
constexpr const char* kFoot = "Texture/Titans/TRexFoot";

// The painters' shared last step. Noise goes on after all shapes and shading, so it covers the
// whole picture.
SpritePtr Done(ArtCanvas& c, const char* path, float noise = 0.04f) {
    if (noise > 0) c.Noise(3, noise);
    return c.ToSprite(path, FilterMode::Bilinear);
}

// A scaled chest under a T-rex head with its jaws open: a long snout, a row of bone teeth, a
// red eye under a heavy brow, iron plates bolted on the shoulders.
SpritePtr PaintChest() {
    // Coordinates are canvas units with y pointing up: the chest fills the lower 3.9 of 7.2 and
    // the head sits above it.
    ArtCanvas c({5.6f, 7.2f}, ArtSeed(kChest));
    c.Polygon({{0.8f, 0.3f}, {4.8f, 0.3f}, {5.5f, 3.9f}, {0.1f, 3.9f}}, kScale);
    c.Polygon({{1.8f, 3.6f}, {3.8f, 3.6f}, {3.4f, 0.6f}, {2.2f, 0.6f}}, kBelly);
    for (float y : {1.2f, 1.9f, 2.6f, 3.3f}) c.Rect(2.1f, y, 3.5f, y + 0.08f, kScaleDark);
    c.Polygon({{0.1f, 3.9f}, {1.7f, 3.9f}, {1.4f, 2.6f}, {0.2f, 2.8f}}, kIron);
    c.Polygon({{5.5f, 3.9f}, {3.9f, 3.9f}, {4.2f, 2.6f}, {5.4f, 2.8f}}, kIron);
    // head: skull, upper jaw with teeth, lower jaw, open mouth between
    c.Polygon({{1.2f, 4.0f}, {3.0f, 3.9f}, {5.4f, 4.3f}, {5.5f, 4.9f}, {3.0f, 4.7f}, {1.6f, 4.6f}}, kScale);  // lower jaw
    // Later shapes cover earlier ones, so the order is lower jaw, mouth, skull and then teeth;
    // teeth painted sooner would vanish behind the mouth.
    c.Polygon({{1.6f, 4.6f}, {3.0f, 4.7f}, {5.5f, 4.9f}, {5.3f, 5.3f}, {1.6f, 5.2f}}, kMouth);
    c.Polygon({{1.0f, 4.9f}, {2.0f, 5.1f}, {5.5f, 5.3f}, {5.4f, 6.1f}, {3.4f, 6.6f}, {1.6f, 7.1f}, {0.8f, 6.2f}}, kScale);  // skull
    for (int i = 0; i < 8; ++i) {
        // The last pair starts at 2.0 + 7 * 0.44 = 5.08 and ends at 5.46, just inside the snout's
        // tip at 5.5.
        const float x = 2.0f + i * 0.44f;
        // The upper tooth points down to 4.85 and the lower one up to 5.08, so the two rows
        // interlock.
        c.Polygon({{x, 5.25f}, {x + 0.3f, 5.26f}, {x + 0.15f, 4.85f}}, kBone);
        c.Polygon({{x + 0.1f, 4.72f}, {x + 0.38f, 4.76f}, {x + 0.25f, 5.08f}}, kBone);
    }
    c.Polygon({{1.7f, 6.55f}, {3.2f, 6.45f}, {3.0f, 6.75f}, {1.8f, 6.95f}}, kScaleDark);  // brow
    c.Ellipse(2.5f, 6.2f, 0.28f, 0.2f, kRed);
    c.Ellipse(2.55f, 6.2f, 0.08f, 0.14f, kIronDark);
    c.Ellipse(5.1f, 5.85f, 0.1f, 0.07f, kScaleDark);  // nostril
    // Shading alters what is already painted, so it has to follow the last shape.
    c.VerticalShade(0, 0, c.w(), c.h(), 0.82f, 1.1f);
    return Done(c, kChest);
}

SpritePtr PaintArm() {
    ArtCanvas c({1.5f, 6.0f}, ArtSeed(kArm));
    c.Ellipse(0.75f, 5.4f, 0.7f, 0.6f, kIron);
    c.RoundRect(0.25f, 3.4f, 1.25f, 5.4f, 0.35f, kScale);
    // The elbow goes on before the forearm, which then covers its lower part.
    c.Ellipse(0.75f, 3.3f, 0.45f, 0.45f, kIronDark);
    c.RoundRect(0.1f, 0.5f, 1.4f, 3.2f, 0.35f, kScale);
    for (float y : {1.0f, 1.8f, 2.6f}) c.Polygon({{0.1f, y}, {0.45f, y + 0.3f}, {0.1f, y + 0.5f}}, kBone);  // spikes
    c.Rect(0.2f, 0, 1.3f, 0.6f, kIron);
    c.HorizontalShade(0, 0, c.w(), c.h(), 0.85f, 1.1f);
    return Done(c, kArm);
}

// The drill's cutter crown seen end on: an iron disc with spiral ember-hot blades and a spike
// in the middle, so its spin reads at once.
SpritePtr PaintDrill() {
    ArtCanvas c({3.0f, 3.0f}, ArtSeed(kDrill));
    const float cx = 1.5f, cy = 1.5f;
    for (int i = 0; i < 10; ++i) {
        // 0.628 is a tenth of a full turn in radians. Each tooth starts at radius 1.1, under the
        // disc of 1.18 painted next, and reaches 1.48, inside the canvas half-width of 1.5.
        const float a = i * 0.628f;
        c.Polygon({{cx + std::cos(a) * 1.1f, cy + std::sin(a) * 1.1f},
                   {cx + std::cos(a + 0.25f) * 1.48f, cy + std::sin(a + 0.25f) * 1.48f},
                   {cx + std::cos(a + 0.35f) * 1.1f, cy + std::sin(a + 0.35f) * 1.1f}},
                  kIron);
    }
    c.Ellipse(cx, cy, 1.18f, 1.18f, kIronDark);
    for (int i = 0; i < 4; ++i) {
        // A quarter turn in radians, so the four blades stand 90 degrees apart.
        const float a = i * 1.5708f;
        for (int k = 0; k < 6; ++k) {
            // A blade is six short lines, each starting where the last one ended. The radius grows
            // from 0.3 to 0.3 + 6 * 0.14 = 1.14, which stays on the disc, while the angle advances
            // 0.22 a step and bends the blade into a spiral.
            const float r0 = 0.3f + k * 0.14f, r1 = r0 + 0.14f;
            const float a0 = a + k * 0.22f, a1 = a0 + 0.22f;
            c.Line({cx + std::cos(a0) * r0, cy + std::sin(a0) * r0}, {cx + std::cos(a1) * r1, cy + std::sin(a1) * r1}, 0.16f,
                   k > 3 ? kEmber : kIron);
        }
    }
    // The hub's radius of 0.32 hides the blades' inner ends, which start at 0.3.
    c.Ellipse(cx, cy, 0.32f, 0.32f, kBone);
    c.Ellipse(cx, cy, 0.12f, 0.12f, kEmber);
    return Done(c, kDrill, 0.02f);
}

SpritePtr PaintPelvis() {
    ArtCanvas c({3.6f, 1.6f}, ArtSeed(kPelvis));
    c.Polygon({{0.4f, 0}, {3.2f, 0}, {3.6f, 1.6f}, {0, 1.6f}}, kIron);
    c.Polygon({{1.2f, 1.6f}, {2.4f, 1.6f}, {1.8f, 0.3f}}, kScaleDark);
    return Done(c, kPelvis);
}

SpritePtr PaintLeg() {
    ArtCanvas c({1.7f, 3.8f}, ArtSeed(kLeg));
    c.RoundRect(0.15f, 2.0f, 1.55f, 3.8f, 0.4f, kScale);
    // The knee bridges the gap between the thigh, which stops at 2.0, and the shin, which stops at
    // 1.8.
    c.Ellipse(0.85f, 2.0f, 0.6f, 0.5f, kIron);
    c.RoundRect(0.2f, 0, 1.5f, 1.8f, 0.3f, kScale);
    c.Rect(0.2f, 0.8f, 1.5f, 1.0f, kScaleDark);
    c.HorizontalShade(0, 0, c.w(), c.h(), 0.85f, 1.1f);
    return Done(c, kLeg);
}

// A clawed foot: three bone talons over an iron sole.
SpritePtr PaintFoot() {
    ArtCanvas c({2.4f, 1.1f}, ArtSeed(kFoot));
    c.RoundRect(0.1f, 0.15f, 2.2f, 0.9f, 0.3f, kScale);
    c.Rect(0.1f, 0, 2.2f, 0.2f, kIronDark);
    // The last talon reaches 2.25 + 0.15 = 2.4, the full canvas width; a larger x would be cut
    // off.
    for (float x : {1.5f, 1.9f, 2.25f}) c.Polygon({{x - 0.25f, 0.5f}, {x + 0.15f, 0.35f}, {x + 0.15f, 0}}, kBone);
    return Done(c, kFoot);
}

const std::map<std::string, std::function<SpritePtr()>>& Painters() {
    // Built on first use, so it does not depend on the order in which other files' statics are set
    // up.
    static const std::map<std::string, std::function<SpritePtr()>> m = {
        {kChest, PaintChest}, {kArm, PaintArm}, {kDrill, PaintDrill}, {kPelvis, PaintPelvis}, {kLeg, PaintLeg}, {kFoot, PaintFoot},
    };
    return m;
}

// Shared by the frame and the drills, so that both grow together.
constexpr float kS = 2.4f;

void BurningDrill(GameObject* arm, const char* name) {
    // The arm's box ends 2.8 below its centre and the drill's rim begins at 3.4 - 1.5 = 1.9, so
    // the drill overlaps the arm's end.
    GameObject* d = Node(name, arm->transformPtr(), Vec2{0, -3.4f} * kS);
    Art(d, kDrill, 13, kS);
    auto* c = d->AddComponent<CircleCollider2D>();
    c->setRadius(1.5f * kS);
    // A trigger reports what enters it without pushing back, which is what the drill's
    // OnTriggerEnter2D relies on.
    c->setIsTrigger(true);
    // Flames licking up from the crown's rim, on from the landing on.
    for (float a : {0.0f, 120.0f, 240.0f}) {
        const float r = a * kDeg2Rad;
        // The three flames sit 120 degrees apart, 1.2 * 2.4 = 2.88 units from the hub, and turn
        // with the drill.
        ParticleSystem* fire = Jet(Node("fireVfx", d->transformPtr(), Vec2{std::cos(r), std::sin(r)} * (1.2f * kS), 0),
                                   Color{1, 0.85f, 0.3f, 1}, kRed, 2.2f, 30, 0.45f, 6);
        fire->main.simulationSpace = ParticleSystemSimulationSpace::World;
    }
    // Ember trails drawn by the spinning rim while the drill runs.
    for (float a : {0.0f, 180.0f}) {
        const float r = a * kDeg2Rad;
        GameObject* tr = Node("trail", d->transformPtr(), Vec2{std::cos(r), std::sin(r)} * (1.4f * kS));
        auto* t = tr->AddComponent<TrailRenderer>();
        // 0.12 s is two thirds of a 0.18 s turn, so two trails half a turn apart together cover
        // the whole rim.
        t->time = 0.12f;
        t->startWidth = 0.9f;
        t->endWidth = 0;
        t->startColor = Color{1, 0.75f, 0.25f, 0.9f};
        t->endColor = Color{1, 0.2f, 0.05f, 0};
        t->setSortingLayerName(TagAndLayer::WeapondSortingLayer);
        t->setSortingOrder(14);
    }
    auto* sound = d->AddComponent<AudioSource>();
    sound->clip = Resources::LoadClip("AudioClip/DroneBombFly");
    // The drill copies this source's settings into its other sound slots, so they are tuned here
    // once for all of them.
    sound->loop = true;
    sound->playOnAwake = false;
    sound->pitch = 1.5f;
    // Comes after the children and the audio source, so that its Awake finds them in place.
    d->AddComponent<TRexBerserkerXv2Drill>();
}

void BuildTRex(GameObject& root) {
    Frame f;
    f.scale = kS;
    f.chest = kChest;
    f.arm = kArm;
    f.pelvis = kPelvis;
    f.leg = kLeg;
    f.foot = kFoot;
    // Has to run before the drills are built: it fills f.arms and marks the root, whose layer and
    // tag pass down through Node.
    BuildFrame(root, f);
    BurningDrill(f.arms[0], "drill1");
    BurningDrill(f.arms[1], "drill2");
    ParticleSystem* appear = Sparks(Node("appearVfx", root.transformPtr(), Vec2{0, -8.0f} * kS), Color{1, 0.8f, 0.3f, 1}, kRed,
                                    3.5f, 30, 40, 0.9f);
    // Replaces the cone that Sparks set, so the embers start all around the feet. The radius is in
    // plain units, not multiplied by kS.
    appear->shape.shapeType = ParticleSystemShapeType::Circle;
    appear->shape.radius = 7;
    root.AddComponent<TRexBerserkerXTitanV2>();
}

}  // namespace

// Paints afresh on each call, and returns null for a path that has no painter here.
SpritePtr TRexTemplates::Paint(const char* path) {
    auto it = Painters().find(path);
    return it == Painters().end() ? nullptr : it->second();
}

void TRexTemplates::Register() {
    for (const auto& [path, painter] : Painters()) Resources::RegisterSprite(path, painter);
    Resources::RegisterPrefab(TRexBerserkerXTitanV2::kTemplatePath, &BuildTRex);
}
