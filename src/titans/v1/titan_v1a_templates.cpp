/*
 * Describes nine titans and builds their heads, weapons and effects. Rows returns one TitanBodyRow
 * for each, with its colours, head size and two functions: one paints the head, the other hangs
 * the weapons on the body. These finishing functions work through TitanBuildContext and the shared
 * helpers for pictures, jets, effects and beams. Each creates its named nodes first, then adds the
 * titan's own component to the root, and calls Close last so that colliders added on the way join
 * the titan's collision group.
 */
#include "titans/v1/titan_v1a_templates.hpp"

#include <cmath>
#include <functional>
#include <string>

#include "engine/audio/audio_source.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/circle_collider2d.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/resources/resources.hpp"
#include "frame/effects/effect_builder.hpp"
#include "frame/effects/effect_preset.hpp"
#include "frame/tag_and_layer.hpp"
#include "titans/titan_part_base.hpp"
#include "titans/titan_shots.hpp"
#include "titans/v1/titans_v1a.hpp"
#include "world/art/art_canvas.hpp"

using namespace eng;

namespace {

// Channels are given as 0 to 255 and divided down, so 51 becomes 0.2; alpha is already 0 to 1 and
// is passed through.
Color C(int r, int g, int b, float a = 1) { return {r / 255.f, g / 255.f, b / 255.f, a}; }
// Factors below 1 darken and those above 1 brighten, with each channel held at 1. Alpha stays as
// it was.
Color Shade(Color c, float k) { return {std::min(1.0f, c.r * k), std::min(1.0f, c.g * k), std::min(1.0f, c.b * k), c.a}; }

std::string Path(const char* titan, const char* part) { return std::string("Texture/Titan/") + titan + "/" + part; }

// The first picture registered under a path wins; later calls return at once, even with another
// size or painter. Two parts that differ in looks or size therefore need different paths.
void Paint(const std::string& path, Vec2 size, std::function<void(ArtCanvas&)> paint) {
    if (Resources::HasSprite(path)) return;
    // Everything is captured by value because the painter is kept by Resources and may run after
    // this call has returned.
    Resources::RegisterSprite(path, [path, size, paint] {
        ArtCanvas c(size, ArtSeed(path));
        paint(c);
        return c.ToSprite("part", FilterMode::Bilinear);
    });
}

GameObject* PaintedSprite(TitanBuildContext& ctx, const char* titan, const char* name, GameObject* parent, Vec2 local,
                          Vec2 size, int order, std::function<void(ArtCanvas&)> paint) {
    const std::string path = Path(titan, name);
    Paint(path, size * ctx.scale, std::move(paint));
    return ctx.Sprite(name, parent, local, size, path, order);
}

// A looping jet of particles along the node's +x (flames, muzzle smoke).
ParticleSystem* Jet(TitanBuildContext& ctx, const char* name, GameObject* parent, Vec2 local, float deg, Color a, Color b,
                    float speed, float life, Vec2 size, float rate, int maxParticles, float angle = 12) {
    // Two nodes split the work: the named one is turned by deg and its +x is the jet's direction,
    // while its child "jet" holds the particle system. Code that finds the named node has to look
    // among its children for the system.
    GameObject* go = ctx.Node(name, parent, local);
    go->transform().setLocalRotation(Quat::Euler(0, 0, deg));
    // A cone emits along its node's up: the emitter is turned so the jet leaves along +x.
    GameObject* emitter = ctx.Node("jet", go, {});
    emitter->transform().setLocalRotation(Quat::Euler(0, 0, -90));
    auto* ps = emitter->AddComponent<ParticleSystem>();
    ps->main.loop = true;
    ps->main.duration = 1;
    ps->main.playOnAwake = false;
    ps->main.startLifetime = MinMaxCurve(life * 0.7f, life);
    ps->main.startSpeed = MinMaxCurve(speed * 0.8f, speed);
    ps->main.startSize = MinMaxCurve(size.x, size.y);
    ps->main.startColor = MinMaxGradient(a, b);
    // Particles already in the air keep their course when the arm or head that carries the jet
    // turns.
    ps->main.simulationSpace = ParticleSystemSimulationSpace::World;
    // As long as rate times longest life stays below this cap the jet flows evenly: the alien's
    // breath needs at most 120 x 0.55 = 66 of its 120.
    ps->main.maxParticles = maxParticles;
    ps->emission.rateOverTime = MinMaxCurve(rate);
    ps->shape.shapeType = ParticleSystemShapeType::Cone;
    ps->shape.angle = angle;
    ps->shape.radius = 0.15f;
    ps->colorOverLifetime.enabled = true;
    ps->colorOverLifetime.color = Gradient::FromTo(a, Color{b.r * 0.5f, b.g * 0.5f, b.b * 0.5f, 0});
    ps->sizeOverLifetime.enabled = true;
    ps->sizeOverLifetime.size = LinearCurve::Linear(0.6f, 2.2f);
    ps->renderer.blend = BlendMode::Additive;
    ps->setSortingLayerName(TagAndLayer::WeapondSortingLayer);
    ps->setSortingOrder(30);
    return ps;
}

// An effect of the shared families, idle until played.
ParticleSystem* Fx(TitanBuildContext& ctx, const char* name, GameObject* parent, Vec2 local, EffectFamily family, Color main,
                   Color accent, float size, int count) {
    GameObject* go = ctx.Node(name, parent, local);
    EffectPreset preset{PrefabsEffectName::none, family, main, accent, size * ctx.scale, 0.5f, count, kNoExtra};
    EffectBuilder::Build(preset, *go);
    // The systems become a lasting part of the titan: they loop until stopped, wait to be played,
    // and take no action on stopping, so the node is still there for the next use. The overrides
    // must follow Build, which creates the systems.
    for (ParticleSystem* ps : go->GetComponentsInChildren<ParticleSystem>(true)) {
        ps->main.loop = true;
        ps->main.playOnAwake = false;
        ps->main.stopAction = ParticleSystemStopAction::None;
        ps->setSortingOrder(31);
    }
    return go->GetComponent<ParticleSystem>();
}

// The ends are world points, so moving the node does not move the line; whoever fires the beam has
// to set both ends. Until then it has no length and is switched off.
LineRenderer* Beam(TitanBuildContext& ctx, const char* name, GameObject* parent, Vec2 local, float width, Color c) {
    GameObject* go = ctx.Node(name, parent, local);
    auto* l = go->AddComponent<LineRenderer>();
    l->useWorldSpace = true;
    l->startWidth = width;
    l->endWidth = width * 0.7f;
    l->startColor = c;
    l->endColor = Color{c.r, c.g, c.b, c.a * 0.6f};
    l->blend = BlendMode::Additive;
    l->setSortingLayerName(TagAndLayer::WeapondSortingLayer);
    l->setSortingOrder(29);
    l->SetPositions({{0, 0, 0}, {0, 0, 0}});
    l->setEnabled(false);
    return l;
}

// The hand end of the far arm, where the arm weapons sit.
GameObject* Hand(TitanBuildContext& ctx) {
    // Makes a new "hand" node at each call, so a finishing function calls it once and hangs
    // everything on the result.
    GameObject* low = ctx.Part("Low_Arm2");
    return ctx.Node("hand", low, {0, -1.1f});
}

// Reaches only the parts that exist at the time of the call, inactive ones included, so it has to
// run after the body has been put together.
void LooseParts(TitanBuildContext& ctx) {
    for (TitanPartBase* p : ctx.root.GetComponentsInChildren<TitanPartBase>(true)) p->deadUnjoints = true;
}

// The colliders added after the body (hammers, drills) join the titan's group too.
void Close(TitanBuildContext& ctx) { TitanShots::JoinTitanGroup(&ctx.root); }

// ---------------- the heads ----------------

// A white toilet seen from the side, facing +x: the cistern at the back, the lid up.
void PaintToilet(ArtCanvas& c, const TitanPalette& p) {
    // The shapes are fractions of the canvas, so the picture keeps its proportions at any titan
    // scale: on a canvas 5 wide the cistern runs from 0 to 1.9. The grey shape under each white
    // one is left showing as a rim.
    const float w = c.w(), h = c.h();
    const Color china = C(240, 242, 245), shade = C(190, 196, 205), water = C(120, 190, 235);
    c.RoundRect(0, h * 0.35f, w * 0.38f, h, w * 0.05f, shade);  // cistern
    c.RoundRect(w * 0.02f, h * 0.37f, w * 0.36f, h * 0.97f, w * 0.04f, china);
    c.Rect(w * 0.06f, h * 0.9f, w * 0.16f, h * 0.97f, p.trim);  // flush lever
    c.Polygon({{w * 0.3f, h * 0.05f}, {w * 0.62f, h * 0.05f}, {w * 0.72f, h * 0.35f}, {w * 0.25f, h * 0.35f}}, shade);  // foot
    c.Ellipse(w * 0.62f, h * 0.42f, w * 0.36f, h * 0.16f, china);  // bowl
    c.Ellipse(w * 0.62f, h * 0.52f, w * 0.34f, h * 0.05f, shade);  // seat
    c.Ellipse(w * 0.64f, h * 0.53f, w * 0.24f, h * 0.03f, water);
    c.Polygon({{w * 0.34f, h * 0.55f}, {w * 0.42f, h * 0.55f}, {w * 0.5f, h * 0.98f}, {w * 0.42f, h * 0.98f}}, china);  // lid up
    c.HorizontalShade(0, 0, w, h, 0.85f, 1.1f);
}

// A camera: black box, a big lens at the front, the flash on top.
void PaintCamera(ArtCanvas& c, const TitanPalette& p) {
    const float w = c.w(), h = c.h();
    c.RoundRect(w * 0.02f, h * 0.1f, w * 0.8f, h * 0.78f, h * 0.08f, C(40, 42, 48));
    c.RoundRect(w * 0.1f, h * 0.75f, w * 0.4f, h * 0.95f, h * 0.04f, C(60, 62, 70));
    c.Rect(w * 0.14f, h * 0.8f, w * 0.36f, h * 0.9f, C(250, 250, 220));  // flash
    c.Rect(w * 0.6f, h * 0.25f, w, h * 0.65f, C(70, 72, 80));          // lens barrel
    c.Ellipse(w * 0.95f, h * 0.45f, w * 0.05f, h * 0.2f, C(30, 60, 110));
    // Both radii are taken from the height, which keeps the circle round on a canvas that is wider
    // than it is high. The lens edge above mixes width and height on purpose of shape: it is a
    // narrow ellipse, seen from the side.
    c.Ellipse(w * 0.45f, h * 0.44f, h * 0.22f, h * 0.22f, p.trim);
    c.Ellipse(w * 0.45f, h * 0.44f, h * 0.16f, h * 0.16f, C(25, 40, 80));
    c.Ellipse(w * 0.42f, h * 0.5f, h * 0.05f, h * 0.05f, C(200, 220, 255));
    c.Ellipse(w * 0.1f, h * 0.65f, h * 0.04f, h * 0.04f, C(230, 40, 40));
}

// Two gun turrets side by side on one head: the duo.
void PaintDuo(ArtCanvas& c, const TitanPalette& p) {
    const float w = c.w(), h = c.h();
    for (int i = 0; i < 2; ++i) {
        // The first turret covers 0.02 to 0.46 of the width, the second 0.52 to 0.96.
        const float x0 = w * (0.02f + 0.5f * i), x1 = x0 + w * 0.44f;
        c.RoundRect(x0, h * 0.05f, x1, h * 0.7f, h * 0.1f, i ? p.metal : Shade(p.metal, 0.8f));
        // The first barrel ends at 0.50 of the width, short of the second turret at 0.52; the
        // second ends at 0.98, still inside the canvas.
        c.Rect(x0 + w * 0.2f, h * 0.45f, x1 + w * (i ? 0.02f : 0.04f), h * 0.6f, p.dark);  // barrel
        c.Ellipse((x0 + x1) / 2, h * 0.3f, h * 0.1f, h * 0.1f, p.glow);                  // eye
        c.Rect(x0 + w * 0.08f, h * 0.7f, x0 + w * 0.14f, h * 0.95f, p.trim);              // antenna
    }
    c.HorizontalShade(0, 0, w, h, 0.85f, 1.1f);
}

// A steel head with a drill crown.
void PaintDrillHead(ArtCanvas& c, const TitanPalette& p) {
    // Only the steel head is painted here. The drill on top is a working part of its own, which
    // FinishDrill adds as "DrillHead".
    const float w = c.w(), h = c.h();
    c.RoundRect(w * 0.05f, 0, w * 0.95f, h * 0.8f, h * 0.15f, p.metal);
    c.Rect(w * 0.55f, h * 0.35f, w * 0.92f, h * 0.52f, p.dark);  // visor
    c.Rect(w * 0.6f, h * 0.4f, w * 0.88f, h * 0.47f, p.glow);
    c.Stripes(w * 0.05f, h * 0.05f, w * 0.95f, h * 0.18f, 0.3f, p.trim, p.dark);
    c.HorizontalShade(0, 0, w, h, 0.8f, 1.15f);
}

// A warrior's head with a helmet and a third eye in the forehead.
void PaintThreeEyed(ArtCanvas& c, const TitanPalette& p) {
    const float w = c.w(), h = c.h();
    c.RoundRect(w * 0.12f, 0, w * 0.92f, h * 0.78f, h * 0.2f, C(236, 200, 160));  // face
    c.Polygon({{w * 0.05f, h * 0.6f}, {w * 0.98f, h * 0.62f}, {w * 0.8f, h * 1.0f}, {w * 0.2f, h * 1.0f}}, p.trim);  // helmet
    c.Ellipse(w * 0.5f, h * 0.98f, w * 0.08f, h * 0.06f, C(200, 30, 30));
    c.Ellipse(w * 0.75f, h * 0.4f, w * 0.07f, h * 0.06f, C(30, 30, 30));
    c.Ellipse(w * 0.52f, h * 0.4f, w * 0.07f, h * 0.06f, C(30, 30, 30));
    // Has to come after the helmet, whose lower edge runs through this eye. FinishThreeEyed lays
    // the "glowEye" picture over the same feature.
    c.Ellipse(w * 0.68f, h * 0.6f, w * 0.05f, h * 0.08f, C(255, 60, 40));  // third eye
    c.Rect(w * 0.6f, h * 0.15f, w * 0.85f, h * 0.2f, C(150, 60, 50));
}

// A police siren: the red dome on a chrome base, a loudspeaker horn at the front.
void PaintSiren(ArtCanvas& c, const TitanPalette& p) {
    const float w = c.w(), h = c.h();
    c.RoundRect(w * 0.05f, 0, w * 0.95f, h * 0.3f, h * 0.05f, C(190, 195, 205));
    c.Ellipse(w * 0.5f, h * 0.3f, w * 0.4f, h * 0.62f, C(220, 30, 30));
    c.Ellipse(w * 0.38f, h * 0.55f, w * 0.1f, h * 0.2f, C(255, 150, 140));
    // The base is painted a second time because the dome's ellipse is centred on its top edge and
    // reaches below it; this covers the lower half and leaves a dome.
    c.Rect(w * 0.05f, 0, w * 0.95f, h * 0.3f, C(190, 195, 205));
    c.Polygon({{w * 0.75f, h * 0.1f}, {w, h * 0.0f}, {w, h * 0.3f}}, p.dark);
    c.Stripes(w * 0.1f, h * 0.05f, w * 0.7f, h * 0.25f, 0.25f, C(150, 155, 165), C(210, 215, 225));
}

// A sonar dish turned forward on a short neck.
void PaintSonar(ArtCanvas& c, const TitanPalette& p) {
    const float w = c.w(), h = c.h();
    c.Rect(w * 0.35f, 0, w * 0.5f, h * 0.45f, p.dark);
    c.Ellipse(w * 0.55f, h * 0.55f, w * 0.2f, h * 0.44f, p.metal);
    // The darker inner ellipse is shifted towards +x, which makes the dish look hollow and turned
    // forward.
    c.Ellipse(w * 0.6f, h * 0.55f, w * 0.14f, h * 0.36f, Shade(p.metal, 0.7f));
    c.Line({w * 0.6f, h * 0.55f}, {w * 0.98f, h * 0.55f}, h * 0.05f, p.trim);
    c.Ellipse(w * 0.97f, h * 0.55f, h * 0.07f, h * 0.07f, p.glow);
    for (int i = 1; i <= 3; ++i) c.Ring(w * 0.6f, h * 0.55f, h * 0.1f * i, h * 0.015f, Color{p.glow.r, p.glow.g, p.glow.b, 0.5f});
}

// A hi-fi speaker cabinet: a woofer, a tweeter.
void PaintSpeaker(ArtCanvas& c, const TitanPalette& p) {
    const float w = c.w(), h = c.h();
    c.RoundRect(0, 0, w, h, h * 0.06f, C(45, 38, 34));
    c.RoundRect(w * 0.04f, h * 0.03f, w * 0.96f, h * 0.97f, h * 0.05f, C(70, 56, 46));
    c.Ellipse(w * 0.55f, h * 0.35f, h * 0.28f, h * 0.28f, C(20, 20, 22));
    c.Ring(w * 0.55f, h * 0.35f, h * 0.28f, h * 0.03f, p.trim);
    c.Ellipse(w * 0.55f, h * 0.35f, h * 0.09f, h * 0.09f, C(60, 60, 64));
    c.Ellipse(w * 0.55f, h * 0.78f, h * 0.11f, h * 0.11f, C(20, 20, 22));
    c.Ring(w * 0.55f, h * 0.78f, h * 0.11f, h * 0.02f, p.trim);
}

// The alien's skull dome; the jaw on "headAxis" turns.
void PaintAlien(ArtCanvas& c, const TitanPalette& p) {
    const float w = c.w(), h = c.h();
    c.Ellipse(w * 0.5f, h * 0.55f, w * 0.48f, h * 0.44f, C(110, 200, 90));
    c.Ellipse(w * 0.72f, h * 0.55f, w * 0.14f, h * 0.2f, C(15, 15, 20));  // the big eye
    c.Ellipse(w * 0.75f, h * 0.6f, w * 0.04f, h * 0.05f, C(200, 255, 200));
    c.Ellipse(w * 0.38f, h * 0.78f, w * 0.1f, h * 0.08f, C(90, 170, 70));
    c.Line({w * 0.3f, h * 0.95f}, {w * 0.15f, h * 1.0f}, h * 0.04f, p.trim);
    c.HorizontalShade(0, 0, w, h, 0.8f, 1.15f);
}

// ---------------- the weapons ----------------

void FinishToilet(TitanBuildContext& ctx) {
    // The root is the head itself: the pods hang on it, and the titan's component is added to it.
    GameObject* head = &ctx.root;
    GameObject* axis = ctx.Node("rocketAxis", head, {-0.9f, 0.9f});
    for (int i = 0; i < 2; ++i) {
        const char* name = i ? "rocket2" : "rocket1";
        // The first pod sits above and is drawn at order 14, the second below at order 8. Both
        // share the painter but have their own names, and so their own textures.
        GameObject* pod = PaintedSprite(ctx, "AstroGToilet", name, axis, {0, i ? -1.1f : 1.1f}, {3.8f, 1.5f}, i ? 8 : 14,
                                        [](ArtCanvas& c) {
                                            const float w = c.w(), h = c.h();
                                            c.RoundRect(0, 0, w * 0.92f, h, h * 0.2f, C(90, 98, 110));
                                            c.Rect(w * 0.05f, h * 0.4f, w * 0.9f, h * 0.6f, C(220, 180, 40));
                                            for (int k = 0; k < 3; ++k)
                                                c.Ellipse(w * 0.95f, h * (0.2f + 0.3f * k), h * 0.12f, h * 0.12f, C(20, 20, 24));
                                        });
        pod->AddComponent<AstroGToiletGun>();
        // With a rate of 0 the muzzle emits nothing over time; its smoke has to be asked for with
        // each shot. Looping, which Jet switches on, is turned off again.
        Jet(ctx, "spawn", pod, {2.0f, 0}, 0, C(255, 200, 80), C(160, 160, 160), 4, 0.3f, {0.5f, 0.9f}, 0, 12)->main.loop = false;
    }
    // At 200 degrees the smoke leaves backwards and a little downwards, about (-0.94, -0.34).
    // Without the loop a play lasts the one second that Jet sets as duration.
    Jet(ctx, "overlapSmoke", ctx.Part("Low_Body"), {-1.2f, -0.4f}, 200, C(200, 200, 200, 0.8f), C(120, 120, 120, 0.6f), 5, 1.2f,
        {1.2f, 2.2f}, 40, 40, 30)
        ->main.loop = false;
    head->AddComponent<AstroGToilet>();
    Close(ctx);
}

void FinishCamera(TitanBuildContext& ctx) {
    GameObject* hand = Hand(ctx);
    GameObject* hammer = PaintedSprite(ctx, "CameraMan", "elangHammer", hand, {0, -1.6f}, {2.6f, 3.6f}, 3, [](ArtCanvas& c) {
        const float w = c.w(), h = c.h();
        c.Rect(w * 0.44f, h * 0.3f, w * 0.56f, h, C(120, 80, 40));  // handle
        c.RoundRect(0, 0, w, h * 0.38f, h * 0.05f, C(90, 92, 100));  // head
        c.Rect(0, 0, w * 0.12f, h * 0.38f, C(60, 62, 70));
        c.Rect(w * 0.88f, 0, w, h * 0.38f, C(60, 62, 70));
    });
    hammer->name();
    auto* box = hammer->AddComponent<BoxCollider2D>();
    // Collider sizes and offsets are multiplied by ctx.scale by hand, while positions given to
    // ctx.Node are passed plain. The box covers the hammer's head only: that is the lowest 38 % of
    // a 3.6 high picture, from -1.8 to -0.43 about its centre, and the box spans -1.78 to -0.43.
    box->setSize(Vec2{2.6f, 1.35f} * ctx.scale);
    box->setOffset(Vec2{0, -1.1f} * ctx.scale);
    ctx.Node("damagerPos", hammer, {0, -1.1f});
    hammer->AddComponent<CameraManHammer>();
    // Only this titan and the speaker have their parts marked this way.
    LooseParts(ctx);
    ctx.root.AddComponent<CameraMan>();
    ctx.root.AddComponent<TitanArmReach>();
    Close(ctx);
}

void FinishDuo(TitanBuildContext& ctx) {
    GameObject* hand = Hand(ctx);
    PaintedSprite(ctx, "DestroyedTitansDuo", "cannon", hand, {0.6f, -0.4f}, {3.6f, 1.2f}, 3, [](ArtCanvas& c) {
        const float w = c.w(), h = c.h();
        c.RoundRect(0, h * 0.15f, w * 0.45f, h * 0.85f, h * 0.2f, C(70, 74, 60));
        c.Rect(w * 0.4f, h * 0.3f, w, h * 0.7f, C(50, 52, 46));
        c.Rect(w * 0.9f, h * 0.22f, w, h * 0.78f, C(30, 30, 30));
    });
    // The cannon is 3.6 long and centred at 0.6, so its muzzle is at 2.4; the flash sits just
    // beyond it.
    Fx(ctx, "FireEffect", hand, {2.5f, -0.4f}, EffectFamily::Explosion, C(255, 190, 80), C(120, 120, 120), 1.6f, 10);
    ctx.root.AddComponent<DestroyedTitansDuo>();
    ctx.root.AddComponent<TitanArmReach>();
    Close(ctx);
}

// The node's origin is the root of the drill, which reaches from there along +x by size.x; deg
// then points it. The name also picks the texture.
GameObject* Drill(TitanBuildContext& ctx, const char* name, GameObject* parent, Vec2 local, float deg, Vec2 size) {
    GameObject* go = ctx.Node(name, parent, local);
    go->transform().setLocalRotation(Quat::Euler(0, 0, deg));
    auto* trig = go->AddComponent<BoxCollider2D>();
    // Nine tenths of the length, centred on the middle: for a drill 3.2 long the trigger runs from
    // 0.16 to 3.04. It lies on the drill's own node, so the shake, which moves only "drillAxis"
    // below it, leaves the hit area steady.
    trig->setSize(Vec2{size.x * 0.9f, size.y} * ctx.scale);
    trig->setOffset(Vec2{size.x * 0.5f, 0} * ctx.scale);
    trig->setIsTrigger(true);
    GameObject* axis = ctx.Node("drillAxis", go, {0, 0});
    const std::string path = Path("DrillMan", name);
    // Called directly instead of through PaintedSprite because here the node's name and the
    // texture's differ: the node is "mainSprite", while the path carries the drill's name.
    Paint(path, size * ctx.scale, [](ArtCanvas& c) {
        const float w = c.w(), h = c.h();
        c.Rect(0, h * 0.3f, w * 0.15f, h * 0.7f, C(60, 60, 64));
        c.Polygon({{w * 0.12f, 0}, {w, h * 0.5f}, {w * 0.12f, h}}, C(170, 176, 186));
        for (int k = 1; k < 6; ++k) {
            const float x = w * (0.12f + 0.15f * k);
            // Half the cone's height at x, so that the thread lines shrink towards the tip: about
            // 0.41 of the picture's height at k = 1, where x is 0.27 of the width, and 0.07 at k =
            // 5.
            const float half = h * 0.5f * (1 - (x / w - 0.12f) / 0.88f);
            c.Line({x - w * 0.05f, h * 0.5f - half}, {x + w * 0.05f, h * 0.5f + half}, h * 0.06f, C(90, 94, 100));
        }
    });
    GameObject* bit = ctx.Sprite("mainSprite", axis, {size.x * 0.5f, 0}, size, path, 15);
    (void)bit;
    auto* src = go->AddComponent<AudioSource>();
    src->clip = Resources::LoadClip("AudioClip/DroneBombFly");
    src->loop = true;
    src->playOnAwake = false;
    src->pitch = 1.8f;
    Fx(ctx, "drillEffect", go, {size.x * 0.9f, 0}, EffectFamily::Sparks, C(255, 220, 120), C(160, 140, 120), 1.0f, 10);
    // Comes last because its Init looks up "drillEffect", "drillAxis" and the AudioSource. Added
    // earlier, it would find them missing and run without sparks, shake or sound.
    go->AddComponent<DrillOfTitan>();
    return go;
}

void FinishDrill(TitanBuildContext& ctx) {
    // Turned by -90 degrees the drill continues the arm downwards; the one on the head points
    // forwards and up at 55. They differ in size, which works because each name has a texture of
    // its own.
    Drill(ctx, "DrillHand", Hand(ctx), {0, 0}, -90, {3.2f, 1.2f});
    Drill(ctx, "DrillHead", &ctx.root, {0.6f, 1.2f}, 55, {2.6f, 1.1f});
    ctx.root.AddComponent<DrillMan>();
    ctx.root.AddComponent<TitanArmReach>();
    Close(ctx);
}

void FinishThreeEyed(TitanBuildContext& ctx) {
    GameObject* head = &ctx.root;
    // The first entry is the third eye. The glow and the "glowEye" picture below repeat its
    // position, so the three have to be moved together.
    const Vec2 eyes[3] = {{0.95f, 0.3f}, {0.45f, -0.3f}, {1.2f, -0.3f}};
    const Color red = C(255, 60, 40, 0.95f);
    for (int i = 0; i < 3; ++i) {
        // Node names count from 1 while the loop counts from 0. Each eye gets a spawn point, a
        // beam and two hit effects with the same number; the last three start at the head's
        // origin.
        const std::string n = std::to_string(i + 1);
        ctx.Node(("headLaserSpawn" + n).c_str(), head, eyes[i]);
        Beam(ctx, ("headLaser" + n).c_str(), head, {}, 0.35f, red);
        Fx(ctx, ("headLaserHit" + n).c_str(), head, {}, EffectFamily::Burn, C(255, 120, 60), C(255, 200, 120), 1.2f, 10);
        Fx(ctx, ("headLaserHitEnd" + n).c_str(), head, {}, EffectFamily::Sparks, C(255, 90, 60), C(255, 200, 160), 0.8f, 8);
    }
    ctx.Glow(head, {0.95f, 0.3f}, 0.45f, C(255, 70, 40))->name();
    // The glowing third eye lights while the lasers fire.
    PaintedSprite(ctx, "ErlangShen", "glowEye", head, {0.95f, 0.3f}, {0.9f, 0.9f}, 20, [](ArtCanvas& c) {
        c.Ellipse(c.w() / 2, c.h() / 2, c.w() * 0.48f, c.h() * 0.48f, C(255, 80, 40, 0.35f));
        c.Ellipse(c.w() / 2, c.h() / 2, c.w() * 0.25f, c.h() * 0.25f, C(255, 200, 120, 0.9f));
    });
    Fx(ctx, "charEffect", head, {}, EffectFamily::Ring, C(255, 80, 40), C(255, 200, 120), 1.5f, 8);
    GameObject* hand = Hand(ctx);
    GameObject* halberd = PaintedSprite(ctx, "ErlangShen", "elangShenHalberd", hand, {0, -1.2f}, {2.0f, 6.0f}, 3,
                                        [](ArtCanvas& c) {
                                            const float w = c.w(), h = c.h();
                                            c.Rect(w * 0.45f, h * 0.2f, w * 0.55f, h, C(140, 90, 40));
                                            c.Polygon({{w * 0.5f, 0}, {w * 0.8f, h * 0.15f}, {w * 0.5f, h * 0.25f}, {w * 0.2f, h * 0.15f}},
                                                      C(210, 215, 225));
                                            c.Polygon({{w * 0.55f, h * 0.18f}, {w, h * 0.1f}, {w * 0.9f, h * 0.3f}, {w * 0.55f, h * 0.28f}},
                                                      C(190, 195, 205));
                                            c.Rect(w * 0.35f, h * 0.26f, w * 0.65f, h * 0.3f, C(200, 30, 30));
                                        });
    auto* box = halberd->AddComponent<BoxCollider2D>();
    // Covers the blade and not the shaft: on a 6 high picture the blade takes the lowest 30 %,
    // from -3 to -1.2 about the centre, and the box spans -3.1 to -1.3. "damagerPos" marks the
    // middle of that box.
    box->setSize(Vec2{1.6f, 1.8f} * ctx.scale);
    box->setOffset(Vec2{0, -2.2f} * ctx.scale);
    ctx.Node("damagerPos", halberd, {0, -2.2f});
    halberd->AddComponent<ErlangShenHalberd>();
    ctx.root.AddComponent<ErlangShen>();
    ctx.root.AddComponent<TitanArmReach>();
    Close(ctx);
}

void FinishSiren(TitanBuildContext& ctx) {
    ctx.Node("arm1", &ctx.root, {0, -2.0f});
    GameObject* hand = Hand(ctx);
    Jet(ctx, "start", hand, {0, -0.3f}, -90, C(255, 60, 60), C(255, 160, 160), 1, 0.2f, {0.3f, 0.5f}, 10, 10);
    // Beam returns its line switched off; this one, unlike the head and chest lasers, is enabled
    // from the start.
    Beam(ctx, "laser", hand, {0, -0.3f}, 0.22f, C(255, 40, 40, 0.95f))->setEnabled(true);
    Fx(ctx, "end", &ctx.root, {}, EffectFamily::Sparks, C(255, 60, 60), C(255, 180, 180), 0.9f, 8);
    Fx(ctx, "MostlySirenTitanTarget", &ctx.root, {}, EffectFamily::Ring, C(255, 40, 40), C(255, 160, 60), 3.0f, 8);
    ctx.Glow(&ctx.root, {0, 0.6f}, 0.6f, C(255, 40, 30));
    ctx.root.AddComponent<MostlySirenTitan>();
    ctx.root.AddComponent<TitanArmReach>();
    Close(ctx);
}

void FinishSonar(TitanBuildContext& ctx) {
    // Laser, core and mini lasers hang on the chest part and move with it. The two hit effects
    // belong to the root instead, since they mark where the beam ends and not where it starts.
    GameObject* chestPart = ctx.Part("Up_Body");
    ctx.Node("headAxis", &ctx.root, {0, 0});
    ctx.Node("spawnBulletPos", &ctx.root, {1.2f, 0});
    PaintedSprite(ctx, "SonaMan", "chestCore", chestPart, {0.9f, 0.1f}, {1.0f, 1.0f}, 20, [](ArtCanvas& c) {
        c.Ellipse(c.w() / 2, c.h() / 2, c.w() * 0.48f, c.h() * 0.48f, C(30, 40, 60));
        c.Ellipse(c.w() / 2, c.h() / 2, c.w() * 0.32f, c.h() * 0.32f, C(80, 220, 255));
    });
    ctx.Node("chestLaserSpawn", chestPart, {1.2f, 0.1f});
    Beam(ctx, "chestLaser", chestPart, {}, 0.8f, C(90, 220, 255, 0.95f));
    Fx(ctx, "chestLaserHit", &ctx.root, {}, EffectFamily::Burn, C(120, 230, 255), C(220, 250, 255), 1.6f, 12);
    Fx(ctx, "chestLaserHitEnd", &ctx.root, {}, EffectFamily::Sparks, C(120, 230, 255), C(220, 250, 255), 1.0f, 8);
    GameObject* ring = ctx.Node("miniChestLaserAxis", chestPart, {1.2f, 0.1f});
    for (int i = 0; i < 6; ++i) {
        GameObject* spoke = ctx.Node(("mini" + std::to_string(i)).c_str(), ring, {});
        // The spokes turn about x, not z, so the ring faces along +x and is seen edge-on. The six
        // "direction" nodes end up at heights 0.6, 0.3, -0.3, -0.6, -0.3 and 0.3, and the rest of
        // their distance goes into depth.
        spoke->transform().setLocalRotation(Quat::Euler(static_cast<float>(i) * 60.0f, 0, 0));
        // The line is put on the spoke itself, next to its "direction" child. Beam would have
        // placed it on a further node below.
        auto* l = spoke->AddComponent<LineRenderer>();
        l->useWorldSpace = true;
        l->startWidth = 0.12f;
        l->endWidth = 0.05f;
        l->startColor = C(150, 240, 255, 0.9f);
        l->endColor = C(150, 240, 255, 0.2f);
        l->blend = BlendMode::Additive;
        l->setSortingLayerName(TagAndLayer::WeapondSortingLayer);
        l->setSortingOrder(28);
        l->SetPositions({{0, 0, 0}, {0, 0, 0}});
        ctx.Node("direction", spoke, {0, 0.6f});
    }
    ctx.root.AddComponent<SonaMan>();
    ctx.root.AddComponent<TitanArmReach>();
    Close(ctx);
}

void SpeakerGun(TitanBuildContext& ctx, const char* mount, GameObject* arm, bool main) {
    GameObject* m = ctx.Node(mount, arm, {0, -1.0f});
    // The main gun's picture gets a node between itself and the mount, so it can be moved without
    // shifting the bullet's spawn point. The other gun hangs straight on its mount and has no
    // spawn point or flash.
    GameObject* pic = main ? ctx.Node("mainSpriteGun2", m, {}) : m;
    // The barrel points down the mount's -y: a mount turned by (stick angle + 90) aims along the stick.
    PaintedSprite(ctx, "SpeakerMan", main ? "gun2" : "gun1", pic, {0, -1.0f}, {1.4f, 3.0f}, main ? 4 : 16, [](ArtCanvas& c) {
        const float w = c.w(), h = c.h();
        c.RoundRect(w * 0.1f, h * 0.45f, w * 0.9f, h, w * 0.1f, C(40, 36, 34));
        c.Ellipse(w * 0.5f, h * 0.75f, w * 0.3f, w * 0.3f, C(20, 20, 22));
        c.Ring(w * 0.5f, h * 0.75f, w * 0.3f, w * 0.05f, C(200, 200, 210));
        c.Rect(w * 0.3f, 0, w * 0.7f, h * 0.5f, C(70, 70, 76));
        c.Rect(w * 0.25f, 0, w * 0.75f, h * 0.08f, C(30, 30, 30));
    });
    if (main) {
        // The picture is 3 high and centred at -1, so the barrel ends at -2.5; shells and flash
        // start 0.3 beyond it.
        ctx.Node("bulletSpawn2", m, {0, -2.8f});
        Fx(ctx, "spawnBulletEffect", m, {0, -2.8f}, EffectFamily::Explosion, C(255, 200, 90), C(110, 110, 110), 1.4f, 10);
    }
}

void FinishSpeaker(TitanBuildContext& ctx) {
    // The first gun goes on the near arm and is drawn at order 16, the main one on the far arm at
    // order 4.
    SpeakerGun(ctx, "handGun1", ctx.Part("Low_Arm1"), false);
    SpeakerGun(ctx, "handGun2", ctx.Part("Low_Arm2"), true);
    LooseParts(ctx);
    ctx.root.AddComponent<SpeakerMan>();
    Close(ctx);
}

void FinishAlien(TitanBuildContext& ctx) {
    // The hinge of the jaw. The fire and its direction node are children of it as well, so turning
    // this one node aims the breath together with the mouth.
    GameObject* axis = ctx.Node("headAxis", &ctx.root, {0.5f, -0.6f});
    PaintedSprite(ctx, "TitanAlien", "jaw", axis, {0.9f, 0}, {2.2f, 1.0f}, 13, [](ArtCanvas& c) {
        const float w = c.w(), h = c.h();
        c.Polygon({{0, h * 0.2f}, {w, h * 0.35f}, {w * 0.95f, h * 0.8f}, {0, h}}, C(90, 170, 75));
        c.Polygon({{w * 0.55f, h * 0.45f}, {w, h * 0.5f}, {w * 0.55f, h * 0.6f}}, C(60, 10, 20));
        // Three teeth side by side, each 0.12 of the width: they start at 0.60, 0.72 and 0.84, and
        // the last ends at 0.96, inside the jaw.
        for (int k = 0; k < 3; ++k) c.Polygon({{w * (0.6f + 0.12f * k), h * 0.6f}, {w * (0.66f + 0.12f * k), h * 0.45f}, {w * (0.72f + 0.12f * k), h * 0.6f}}, C(240, 240, 230));
    });
    // The jaw is 2.2 long and centred at 0.9, so its tip lies at 2.0, where the direction node and
    // the flame are placed.
    ctx.Node("fireDirection", axis, {2.0f, 0});
    Jet(ctx, "breathFire", axis, {2.0f, 0}, 0, C(255, 170, 40), C(255, 60, 20), 40, 0.55f, {1.0f, 2.2f}, 120, 120, 9);
    ctx.Glow(&ctx.root, {0.6f, 0.1f}, 0.35f, C(160, 255, 120));
    ctx.root.AddComponent<TitanAlien>();
    Close(ctx);
}

// Fills a row field by field. The two functions are moved in, and scale stays 1 unless given; only
// the toilet titan passes another value, 1.15.
TitanBodyRow Row(const char* path, const char* name, TitanPalette pal, Vec2 head, bool round, bool flies,
                 std::function<void(ArtCanvas&, const TitanPalette&)> paint, std::function<void(TitanBuildContext&)> finish,
                 float scale = 1) {
    TitanBodyRow r;
    r.path = path;
    r.objectName = name;
    r.palette = pal;
    r.headSize = head;
    r.roundHead = round;
    r.flies = flies;
    r.paintHead = std::move(paint);
    r.finish = std::move(finish);
    r.scale = scale;
    return r;
}

}  // namespace

// Rows are built anew at each call and hold functions, so nothing is painted or assembled here.
// The finishing functions that paint weapons repeat the titan's name in their texture paths by
// hand; nothing ties the two together when a name changes.
std::vector<TitanBodyRow> TitanV1aTemplates::Rows() {
    std::vector<TitanBodyRow> rows;
    rows.push_back(Row("Object/AstroGToilet", "AstroGToilet", {C(225, 228, 235), C(60, 120, 200), C(70, 76, 90), C(120, 200, 255)},
                       {5.2f, 5.0f}, false, false, PaintToilet, FinishToilet, 1.15f));
    rows.push_back(Row("Object/CameraMan", "CameraMan", {C(54, 56, 64), C(200, 170, 90), C(28, 30, 36), C(255, 60, 50)},
                       {3.8f, 3.0f}, false, true, PaintCamera, FinishCamera));
    rows.push_back(Row("Object/DestroyedTitansDuo", "DestroyedTitansDuo",
                       {C(104, 112, 84), C(190, 160, 80), C(52, 56, 44), C(255, 140, 40)}, {4.4f, 2.8f}, false, true, PaintDuo,
                       FinishDuo));
    rows.push_back(Row("Object/DrillMan", "DrillMan", {C(200, 150, 50), C(60, 60, 66), C(90, 70, 40), C(255, 220, 90)},
                       {3.4f, 3.0f}, false, false, PaintDrillHead, FinishDrill));
    rows.push_back(Row("Object/ErlangShen", "ErlangShen", {C(170, 140, 60), C(220, 190, 90), C(90, 40, 40), C(255, 80, 40)},
                       {3.2f, 3.4f}, false, true, PaintThreeEyed, FinishThreeEyed));
    rows.push_back(Row("Object/MostlySirenTitan", "MostlySirenTitan",
                       {C(60, 70, 110), C(200, 205, 215), C(30, 34, 56), C(255, 50, 40)}, {3.2f, 2.8f}, false, true, PaintSiren,
                       FinishSiren));
    rows.push_back(Row("Object/SonaMan", "SonaMan", {C(70, 110, 130), C(170, 200, 210), C(30, 50, 60), C(100, 230, 255)},
                       {3.6f, 3.4f}, false, true, PaintSonar, FinishSonar));
    rows.push_back(Row("Object/SpeakerMan", "SpeakerMan", {C(80, 66, 56), C(200, 190, 170), C(40, 34, 30), C(255, 150, 60)},
                       {3.0f, 3.8f}, false, true, PaintSpeaker, FinishSpeaker));
    rows.push_back(Row("Object/TitanAlien", "TitanAlien", {C(80, 150, 70), C(180, 230, 120), C(40, 70, 40), C(170, 255, 120)},
                       {3.4f, 3.2f}, true, true, PaintAlien, FinishAlien));
    return rows;
}

// Separate from Rows, which only describes bodies: this call changes the registry by adding the
// shots' pictures and prefabs.
void TitanV1aTemplates::RegisterShots() { TitanV1aShotTemplates::Register(); }
