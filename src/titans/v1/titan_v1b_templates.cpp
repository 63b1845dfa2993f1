// The looks and templates of the sword-ring, blade-monitor, screen-light, laser-ball toilet and
// staff-monkey titans, and of what they fire. Everything is painted in code.
#include <cmath>
#include <functional>
#include <string>

#include "engine/core/layers.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/circle_collider2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/resources/resources.hpp"
#include "frame/pool_ids.hpp"
#include "frame/tag_and_layer.hpp"
#include "titans/titan_builder.hpp"
#include "titans/titan_shots.hpp"
#include "titans/v1/titans_v1b.hpp"
#include "weapons/template_parts.hpp"
#include "world/art/art_canvas.hpp"

using namespace eng;

namespace {

Color C(int r, int g, int b, float a = 1) { return {r / 255.f, g / 255.f, b / 255.f, a}; }
// Scales brightness only: each channel is capped at 1 so that a k above 1 cannot overflow it, and
// alpha is kept.
Color Shade(Color c, float k) { return {std::min(1.0f, c.r * k), std::min(1.0f, c.g * k), std::min(1.0f, c.b * k), c.a}; }

// The first registration of a path wins: a later call with the same path returns at once and its
// size and painter are dropped. Path, size and painter are captured by value, so the stored
// callback does not depend on the caller's locals. The seed comes from the path, which ties any
// random detail to the picture and not to the moment of painting.
void Paint(const std::string& path, Vec2 size, std::function<void(ArtCanvas&)> paint) {
    if (Resources::HasSprite(path)) return;
    Resources::RegisterSprite(path, [path, size, paint] {
        ArtCanvas c(size, ArtSeed(path));
        paint(c);
        return c.ToSprite("part", FilterMode::Bilinear);
    });
}

GameObject* Painted(TitanBuildContext& ctx, const char* titan, const char* name, GameObject* parent, Vec2 local, Vec2 size,
                    int order, std::function<void(ArtCanvas&)> paint) {
    const std::string path = std::string("Texture/Titan/") + titan + "/" + name;
    // The path does not contain the scale, so a second build at another scale reuses the picture
    // painted for the first.
    Paint(path, size * ctx.scale, std::move(paint));
    return ctx.Sprite(name, parent, local, size, path, order);
}

// The counterpart of Painted for shots, which have no build context: sizes and positions are used
// unscaled and the caller gives the whole texture path. The size reaches only the painter, so it
// has no effect when the path is already registered.
SpriteRenderer* Drawn(GameObject& parent, const char* name, const char* path, Vec2 size, int order, Vec2 at,
                      std::function<void(ArtCanvas&)> paint) {
    Paint(path, size, std::move(paint));
    GameObject* go = GameObject::Create(name, parent.transformPtr());
    go->transform().setLocalPosition({at.x, at.y, 0});
    return weapon_parts::AddSpriteRenderer(*go, path, order);
}

// The size argument is a range from smallest to largest particle, not a width and height.
// Particles start in a colour between a and b and live for 60 to 100 percent of life.
ParticleSystem* Sparkle(GameObject& go, Color a, Color b, float life, Vec2 size, float rate, int maxParticles, bool loop) {
    auto* ps = go.AddComponent<ParticleSystem>();
    ps->main.loop = loop;
    // A one-shot emits for a quarter of a second, so a rate of 60 yields about 15 particles.
    ps->main.duration = loop ? 1 : 0.25f;
    // One-shots play as soon as they wake; looping emitters stay silent until some code plays
    // them.
    ps->main.playOnAwake = !loop;
    ps->main.startLifetime = MinMaxCurve(life * 0.6f, life);
    ps->main.startSpeed = MinMaxCurve(0.5f, 3);
    ps->main.startSize = MinMaxCurve(size.x, size.y);
    ps->main.startColor = MinMaxGradient(a, b);
    // World space leaves emitted particles where they were born, so a moving emitter draws a trail
    // behind it.
    ps->main.simulationSpace = ParticleSystemSimulationSpace::World;
    ps->main.maxParticles = maxParticles;
    ps->emission.rateOverTime = MinMaxCurve(rate);
    ps->shape.shapeType = ParticleSystemShapeType::Circle;
    ps->shape.radius = 0.3f;
    ps->colorOverLifetime.enabled = true;
    // The end colour keeps b's hue with zero alpha, so particles fade out instead of vanishing at
    // full strength.
    ps->colorOverLifetime.color = Gradient::FromTo(a, Color{b.r, b.g, b.b, 0});
    ps->renderer.blend = BlendMode::Additive;
    ps->setSortingLayerName(TagAndLayer::WeapondSortingLayer);
    ps->setSortingOrder(30);
    return ps;
}

// The sword lies along +x with the grip at x = 0 and the tip at the full width. All measures are
// fractions of the canvas, which lets the titan's blade and the smaller thrown swords share this
// painter.
void PaintSword(ArtCanvas& c) {
    const float w = c.w(), h = c.h();
    const Color steel = C(214, 222, 232), edge = C(250, 252, 255), gold = C(214, 170, 60), grip = C(80, 50, 30);
    c.Rect(0, h * 0.38f, w * 0.2f, h * 0.62f, grip);
    // Both radii use the height, which keeps the pommel round on a long, thin canvas.
    c.Ellipse(w * 0.02f, h * 0.5f, h * 0.14f, h * 0.14f, gold);
    c.Rect(w * 0.19f, h * 0.05f, w * 0.25f, h * 0.95f, gold);
    // The blade keeps its width up to 88 percent of the length, then tapers to a point at
    // mid-height.
    c.Polygon({{w * 0.25f, h * 0.3f}, {w * 0.88f, h * 0.3f}, {w, h * 0.5f}, {w * 0.88f, h * 0.7f}, {w * 0.25f, h * 0.7f}}, steel);
    c.Line({w * 0.26f, h * 0.5f}, {w * 0.9f, h * 0.5f}, h * 0.06f, edge);
}

// ---------------- heads ----------------

void PaintPcHead(ArtCanvas& c, const TitanPalette& p) {
    // In the head painters y runs upward, so small fractions of h are the bottom. Later shapes
    // cover earlier ones, which makes the order of the calls part of the picture.
    const float w = c.w(), h = c.h();
    c.RoundRect(0, h * 0.12f, w, h, h * 0.06f, p.dark);
    c.RoundRect(w * 0.06f, h * 0.2f, w * 0.94f, h * 0.92f, h * 0.04f, C(40, 110, 220));
    // The shading goes on before the window and the icon are drawn, so only the desktop gets the
    // gradient.
    c.VerticalShade(w * 0.06f, h * 0.2f, w * 0.94f, h * 0.92f, 0.7f, 1.2f);
    // A window on the desktop and a crossed-swords icon.
    c.Rect(w * 0.12f, h * 0.55f, w * 0.5f, h * 0.85f, C(230, 230, 235));
    c.Rect(w * 0.12f, h * 0.8f, w * 0.5f, h * 0.85f, C(20, 40, 140));
    c.Line({w * 0.6f, h * 0.3f}, {w * 0.86f, h * 0.7f}, h * 0.05f, C(240, 240, 250));
    c.Line({w * 0.6f, h * 0.7f}, {w * 0.86f, h * 0.3f}, h * 0.05f, C(240, 240, 250));
    c.Rect(w * 0.4f, 0, w * 0.6f, h * 0.14f, p.trim);
    c.Ellipse(w * 0.88f, h * 0.16f, h * 0.03f, h * 0.03f, C(80, 255, 120));
}

// The case stops at 82 percent of the height to leave room above it for the antennae, which start
// just inside its top edge and reach the full height.
void PaintTvHead(ArtCanvas& c, const TitanPalette& p) {
    const float w = c.w(), h = c.h();
    // Old monitor: a deep beige case, a curved grey-green screen with a scan line, two antennae.
    c.RoundRect(0, 0, w, h * 0.82f, h * 0.12f, Shade(p.metal, 0.7f));
    // Inset by 4 percent on each side, so the darker box beneath remains visible as a rim.
    c.RoundRect(w * 0.04f, h * 0.04f, w * 0.96f, h * 0.78f, h * 0.1f, p.metal);
    c.RoundRect(w * 0.1f, h * 0.12f, w * 0.76f, h * 0.7f, h * 0.12f, C(30, 60, 50));
    // The glow is centred on the screen, not on the case: 0.43 is midway between 0.1 and 0.76, and
    // 0.41 midway between 0.12 and 0.7. The strip to its right is left for the two knobs.
    c.Ellipse(w * 0.43f, h * 0.41f, w * 0.28f, h * 0.22f, C(60, 170, 120));
    c.Line({w * 0.16f, h * 0.45f}, {w * 0.7f, h * 0.45f}, h * 0.03f, C(180, 255, 210));
    c.Ellipse(w * 0.86f, h * 0.55f, h * 0.06f, h * 0.06f, p.dark);
    c.Ellipse(w * 0.86f, h * 0.32f, h * 0.06f, h * 0.06f, p.dark);
    c.Line({w * 0.45f, h * 0.8f}, {w * 0.25f, h}, h * 0.03f, p.dark);
    c.Line({w * 0.5f, h * 0.8f}, {w * 0.72f, h}, h * 0.03f, p.dark);
}

void PaintScreenHead(ArtCanvas& c, const TitanPalette& p) {
    const float w = c.w(), h = c.h();
    // A slim flat screen with a glossy bezel and a rainbow test picture.
    c.RoundRect(0, 0, w, h, h * 0.08f, p.dark);
    const Color bars[] = {C(240, 240, 240), C(240, 220, 40), C(40, 220, 230), C(40, 200, 60), C(220, 40, 200), C(230, 40, 40),
                          C(40, 60, 230)};
    // Each bar is 0.126 of the width, so seven of them run from 0.06 to 0.942 and fill the picture
    // inside the bezel. The loop count must match the number of colours in the array.
    for (int i = 0; i < 7; ++i) c.Rect(w * (0.06f + i * 0.126f), h * 0.1f, w * (0.06f + (i + 1) * 0.126f), h * 0.9f, bars[i]);
    // Covers the lower end of the bars with a dark strip.
    c.Rect(w * 0.06f, h * 0.1f, w * 0.94f, h * 0.22f, C(20, 20, 30));
    c.Ellipse(w * 0.5f, h * 0.55f, h * 0.14f, h * 0.14f, p.glow);
}

void PaintToiletHead(ArtCanvas& c, const TitanPalette& p) {
    const float w = c.w(), h = c.h();
    const Color porcelain = C(246, 246, 250), shade = C(200, 205, 215);
    // Cistern at the back, the bowl with its seat facing +x, a flush lever and a crown.
    c.RoundRect(0, h * 0.35f, w * 0.34f, h * 0.92f, h * 0.05f, shade);
    // The porcelain is drawn slightly smaller than the grey shape under it, which leaves a shaded
    // outline; the bowl below uses the same trick.
    c.RoundRect(w * 0.02f, h * 0.37f, w * 0.32f, h * 0.9f, h * 0.04f, porcelain);
    c.Rect(w * 0.2f, h * 0.8f, w * 0.3f, h * 0.84f, C(180, 180, 190));
    c.Ellipse(w * 0.62f, h * 0.42f, w * 0.36f, h * 0.2f, shade);
    c.Ellipse(w * 0.62f, h * 0.44f, w * 0.33f, h * 0.17f, porcelain);
    c.Ellipse(w * 0.66f, h * 0.47f, w * 0.22f, h * 0.08f, C(120, 190, 230));
    c.Rect(w * 0.26f, h * 0.55f, w * 0.98f, h * 0.6f, p.trim);
    c.Polygon({{w * 0.4f, h * 0.1f}, {w * 0.8f, h * 0.1f}, {w * 0.7f, h * 0.3f}, {w * 0.5f, h * 0.3f}}, porcelain);
    // The crown's outline zigzags along the top of the cistern, touching the full height at three
    // points.
    c.Polygon({{w * 0.04f, h * 0.92f}, {w * 0.08f, h}, {w * 0.14f, h * 0.94f}, {w * 0.18f, h}, {w * 0.24f, h * 0.94f},
               {w * 0.28f, h}, {w * 0.32f, h * 0.92f}},
              p.trim);
}

// The head looks toward +x, so the ear is on the left and the muzzle on the right. The palette
// goes unused because this head has its own fixed colours; the parameter is there to fit the
// signature that Row expects.
void PaintMonkeyHead(ArtCanvas& c, const TitanPalette& p) {
    const float w = c.w(), h = c.h();
    const Color fur = C(150, 96, 50), face = C(236, 196, 150), gold = C(240, 200, 60);
    c.Ellipse(w * 0.12f, h * 0.5f, w * 0.12f, h * 0.13f, fur);  // ear
    c.Ellipse(w * 0.12f, h * 0.5f, w * 0.07f, h * 0.08f, face);
    // Drawn after the ear, so the skull hides the ear's inner half.
    c.Ellipse(w * 0.5f, h * 0.5f, w * 0.4f, h * 0.42f, fur);
    c.Ellipse(w * 0.62f, h * 0.42f, w * 0.3f, h * 0.3f, face);
    c.Ellipse(w * 0.82f, h * 0.3f, w * 0.16f, h * 0.13f, face);  // muzzle
    c.Ellipse(w * 0.88f, h * 0.34f, w * 0.03f, h * 0.03f, C(60, 40, 30));
    c.Line({w * 0.72f, h * 0.2f}, {w * 0.92f, h * 0.22f}, h * 0.025f, C(120, 60, 40));
    c.Ellipse(w * 0.68f, h * 0.55f, w * 0.07f, h * 0.08f, C(255, 255, 255));
    // The pupil sits 3 percent of the width further toward +x than the white of the eye, which
    // makes the monkey look ahead.
    c.Ellipse(w * 0.71f, h * 0.55f, w * 0.04f, h * 0.05f, C(30, 20, 10));
    // The golden circlet.
    c.Rect(w * 0.12f, h * 0.74f, w * 0.9f, h * 0.82f, gold);
    c.Ellipse(w * 0.78f, h * 0.78f, h * 0.06f, h * 0.06f, C(220, 40, 40));
    (void)p;
}

// ---------------- finish steps ----------------

GameObject* Hand(TitanBuildContext& ctx) { return ctx.Node("hand", ctx.Part("Low_Arm2"), {0, -1.1f}); }

// As in the other finish steps, the titan's own component is added last, when the children and
// glows made here already exist.
void FinishPc(TitanBuildContext& ctx) {
    ctx.Glow(&ctx.root, {1.2f, -0.8f}, 0.25f, C(80, 255, 120));
    ctx.root.AddComponent<TitanPC>();
}

// Builds a chain of hand, handAttackAxis and blade with all three at the same point, so turning
// the axis swings the blade and everything attached to it around the hand.
void FinishTv(TitanBuildContext& ctx) {
    ctx.Glow(&ctx.root, {0.3f, 0.1f}, 0.6f, C(120, 255, 190));
    GameObject* hand = Hand(ctx);
    ctx.Node("hand2", hand, {0, 0});
    GameObject* axis = ctx.Node("handAttackAxis", hand, {0, 0});
    GameObject* blade = ctx.Node("blade", axis, {0, 0});
    // The picture is 6.4 long and centred at 3.2, which puts the end of the grip on the blade's
    // origin and the tip at 6.4.
    Painted(ctx, "TiviMan", "bladeSprite", blade, {3.2f, 0}, {6.4f, 0.9f}, 3, PaintSword);
    // At 5.8 this point lies 0.6 short of the tip; the slide effect shares the spot.
    ctx.Node("applyForceToBuildingPos", blade, {5.8f, 0});
    GameObject* slide = ctx.Node("slideEffect", blade, {5.8f, 0});
    // A one-shot would play on waking, so that is switched off here and the sparks wait until code
    // plays them.
    Sparkle(*slide, C(255, 255, 220), C(120, 220, 255), 0.35f, {0.3f, 0.8f}, 60, 24, false)->main.playOnAwake = false;
    blade->AddComponent<TiviManBlade>();
    ctx.root.AddComponent<TiviMan>();
}

// Hangs one light cone on a new screenAxis, with an optional panel picture. Without a panel only
// size.x matters, since half of it is the distance from the axis to the cone's apex.
void Screen(TitanBuildContext& ctx, GameObject* parent, Vec2 at, Vec2 size, bool withPanel) {
    GameObject* axis = ctx.Node("screenAxis", parent, at);
    if (withPanel)
        Painted(ctx, "TiviWomen", "chestScreen", axis, {0, 0}, size, 5, [](ArtCanvas& c) {
            c.RoundRect(0, 0, c.w(), c.h(), c.h() * 0.1f, C(30, 30, 40));
            c.RoundRect(c.w() * 0.08f, c.h() * 0.1f, c.w() * 0.92f, c.h() * 0.9f, c.h() * 0.06f, C(90, 200, 255));
            c.VerticalShade(c.w() * 0.08f, c.h() * 0.1f, c.w() * 0.92f, c.h() * 0.9f, 0.6f, 1.2f);
        });
    // The picture takes its measures from the light component's own constants, so a change there
    // also resizes the cone that is drawn.
    const float L = TiviWomenScreenLight::kConeLength, W = TiviWomenScreenLight::kConeHalfWidth;
    GameObject* light = Painted(ctx, "TiviWomen", "cone", axis, {size.x * 0.5f, 0}, {L, W * 2}, 35, [](ArtCanvas& c) {
        const int steps = 8;
        // Eight nested triangles share the apex and the slope of their sides. The step i = 4
        // reaches half the width and spans 0.25 to 0.75 of the height. All eight overlap near the
        // apex and only the largest reaches the far edge, so the light weakens in steps with
        // distance.
        for (int i = steps; i >= 1; --i) {
            const float k = static_cast<float>(i) / steps;
            c.Polygon({{0, c.h() * 0.5f}, {c.w() * k, c.h() * (0.5f + 0.5f * k)}, {c.w() * k, c.h() * (0.5f - 0.5f * k)}},
                      Color{1, 1, 1, 0.12f});
        }
    });
    // The texture is filed under "cone" and shared by both screens, while the object itself goes
    // by this name.
    light->setName("screenLight");
    // The sprite is painted from its centre: the cone's apex sits at the screen.
    light->transform().setLocalPosition({(size.x * 0.5f + L * 0.5f) * ctx.scale, 0, 0});
    light->AddComponent<TiviWomenScreenLight>();
}

// The first cone hangs on the root without a panel; the second hangs on the chest and brings its
// own screen picture. Both light components exist before the titan's.
void FinishScreen(TitanBuildContext& ctx) {
    Screen(ctx, &ctx.root, {0, 0}, {0.5f, 2.4f}, false);
    Screen(ctx, ctx.Part("Up_Body"), {0.4f, 0}, {1.8f, 1.3f}, true);
    ctx.root.AddComponent<TiviWomen>();
}

// The laser's spawn point and its effect both sit 1.6 out from headAxis, so turning the axis
// carries them together. Unturned, they are at x = 0.6 + 1.6 = 2.2 from the root, before scaling.
void FinishToilet(TitanBuildContext& ctx) {
    GameObject* axis = ctx.Node("headAxis", &ctx.root, {0.6f, -0.1f});
    ctx.Node("laserSpawn", axis, {1.6f, 0});
    GameObject* fx = ctx.Node("laserSpawnEffect", axis, {1.6f, 0});
    // This is a looping emitter, so it does not start by itself.
    Sparkle(*fx, C(255, 120, 255), C(120, 200, 255), 0.4f, {0.3f, 0.9f}, 40, 30, true);
    ctx.Glow(&ctx.root, {0.9f, 0.1f}, 0.5f, C(255, 140, 255));
    ctx.root.AddComponent<ToiletEmperor>();
}

void FinishMonkey(TitanBuildContext& ctx) {
    GameObject* hand = Hand(ctx);
    (void)hand;
    // The staff is a body of its own that rides in the hand (see IronStaff::FixedUpdate).
    GameObject* staff = ctx.Node("ironStaff", &ctx.root, {0, -7.5f});
    auto* rb = staff->AddComponent<Rigidbody2D>();
    // A kinematic body is not moved by gravity or by hits, so the staff goes only where code puts
    // it.
    rb->setBodyType(RigidbodyType2D::Kinematic);
    rb->setCollisionDetectionMode(CollisionDetectionMode2D::Continuous);
    auto* box = staff->AddComponent<BoxCollider2D>();
    // The collider does not go through the build context, so the scale is applied by hand to keep
    // it equal to the 0.6 by 14 picture.
    box->setSize(Vec2{0.6f, 14.0f} * ctx.scale);
    // As a trigger the staff reports what it touches without pushing it away.
    box->setIsTrigger(true);
    Painted(ctx, "Wukong", "staff", staff, {0, 0}, {0.6f, 14.0f}, 4, [](ArtCanvas& c) {
        const Color gold = C(236, 190, 60), red = C(170, 30, 30);
        c.Rect(c.w() * 0.15f, 0, c.w() * 0.85f, c.h(), red);
        c.Rect(0, 0, c.w(), c.h() * 0.08f, gold);
        c.Rect(0, c.h() * 0.92f, c.w(), c.h(), gold);
        c.HorizontalShade(0, 0, c.w(), c.h(), 0.7f, 1.2f);
    });
    // The staff reaches 7 units either way from its centre, so this point is half a unit inside
    // its upper end.
    ctx.Node("damagerPos", staff, {0, 6.5f});
    // The trail is as wide as the staff is long. Its outer ring has a radius of 0.46 * 14 = 6.44,
    // close to the 6.5 of damagerPos, and it is drawn one order below the staff.
    Painted(ctx, "Wukong", "ironStaffTrail", staff, {0, 0}, {14.0f, 14.0f}, 3, [](ArtCanvas& c) {
        c.Ring(c.w() * 0.5f, c.h() * 0.5f, c.w() * 0.46f, c.w() * 0.05f, C(255, 220, 120, 0.45f));
        c.Ring(c.w() * 0.5f, c.h() * 0.5f, c.w() * 0.38f, c.w() * 0.03f, C(255, 240, 180, 0.3f));
    })->setName("ironStaffTrail");
    staff->AddComponent<IronStaff>();
    GameObject* cloud = Painted(ctx, "Wukong", "cloudUnderFeet", &ctx.root, {0, -13.0f}, {9, 3}, 1, [](ArtCanvas& c) {
        const Color white = C(250, 250, 255), blue = C(200, 215, 240);
        c.Ellipse(c.w() * 0.5f, c.h() * 0.4f, c.w() * 0.48f, c.h() * 0.3f, blue);
        for (float x : {0.2f, 0.4f, 0.6f, 0.8f}) c.Ellipse(c.w() * x, c.h() * 0.55f, c.w() * 0.16f, c.h() * 0.38f, white);
    });
    // Only the texture path keeps the name cloudUnderFeet; a search for the object must use this
    // one.
    cloud->setName("SomersaultCloud");
    for (const char* n : {"beardDirection1", "beardDirection2"}) {
        // "beardDirection" has 14 letters, so n[14] is the digit: 1 gives x = 0.8 and 2 gives x =
        // 1.2. A shorter name in this list would be read past its end.
        GameObject* b = ctx.Node(n, &ctx.root, {n[14] == '1' ? 0.8f : 1.2f, -1.6f});
        // Both children have the same name and can be told apart only through their parent.
        ctx.Node("prey", b, {0, -0.5f});
    }
    TitanShots::JoinTitanGroup(staff);
    ctx.root.AddComponent<Wukong>();
}

// ---------------- what they fire ----------------

void MarkShot(GameObject& root) {
    // Tag and layer are set together. The sword and the laser ball are marked this way; the ring,
    // the slash and the flying cloud are built without it.
    root.setTag(std::string(TagAndLayer::bombTag));
    root.setLayer(Layers::NameToLayer(TagAndLayer::bombLayerMask));
}

// Places eight swords 45 degrees apart on an ellipse 9 wide and 6.5 high in radius, centred 5
// below the root. Sword 0 is at (9, -5) and sword 2 at (0, 1.5). The axes are not rotated here, so
// the swords all point along +x at first.
void BuildRing(GameObject& root) {
    constexpr int kSwords = 8;
    for (int i = 0; i < kSwords; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / kSwords;
        GameObject* axis = GameObject::Create("swordAxis", root.transformPtr());
        axis->transform().setLocalPosition({std::cos(a) * 9.0f, -5.0f + std::sin(a) * 6.5f, 0});
        GameObject* launch = GameObject::Create("launch", axis->transformPtr());
        // Since launch is a child of the axis, it stays one unit ahead of the sword's centre in
        // whatever direction the axis is turned.
        launch->transform().setLocalPosition({1.0f, 0, 0});
        Drawn(*axis, "mainMesh", "Texture/Titan/TitanPC/sword", {4.4f, 0.8f}, 3, {0, 0}, PaintSword);
    }
    root.AddComponent<TitanPcSwordsGroup>();
}

void BuildBlade(GameObject& root) {
    MarkShot(root);
    auto* rb = weapon_parts::AddDropBody(root, 20, 0);
    // Physics normally puts a resting body to sleep; this keeps the sword simulated even while it
    // is still.
    rb->setSleepMode(RigidbodySleepMode2D::NeverSleep);
    auto* box = root.AddComponent<BoxCollider2D>();
    // The hit box is 0.2 lower than the picture, so the sword looks slightly thicker than what it
    // hits.
    box->setSize({4.4f, 0.6f});
    box->setIsTrigger(true);
    // The ring registers the same path, so one picture serves both; their sizes have to stay
    // equal, because whichever comes first decides it.
    Drawn(root, "mainSprite", "Texture/Titan/TitanPC/sword", {4.4f, 0.8f}, 3, {0, 0}, PaintSword);
    root.AddComponent<TitanPcSwords>();
}

// The crescent and its sparks sit 20 units out along +x under SlashEffect, so turning that object
// sweeps them around the root at this distance.
void BuildSlash(GameObject& root) {
    GameObject* fx = GameObject::Create("SlashEffect", root.transformPtr());
    Drawn(*fx, "crescent", "Texture/Titan/TiviMan/slash", {6, 12}, 36, {20, 0}, [](ArtCanvas& c) {
        // A crescent bulging toward +x: an outer arc and a flatter inner one.
        const float w = c.w(), h = c.h();
        for (int layer = 0; layer < 2; ++layer) {
            const float k = layer == 0 ? 1.0f : 0.8f;
            std::vector<Vec2> pts;
            // The outer arc runs from -1.36 to 1.36 radians, about 78 degrees to each side, in 17
            // points from bottom to top.
            for (int i = -8; i <= 8; ++i) {
                const float a = static_cast<float>(i) * 0.17f;
                pts.push_back({w * (0.1f + 0.85f * k * std::cos(a)), h * (0.5f + 0.48f * std::sin(a))});
            }
            // The inner arc is walked back from top to bottom, so the outline closes without
            // crossing itself. In the first layer the crescent is 0.4 of the width thick in the
            // middle (0.95 - 0.55) and about 0.08 at the tips.
            for (int i = 8; i >= -8; --i) {
                const float a = static_cast<float>(i) * 0.17f;
                pts.push_back({w * (0.1f + 0.45f * k * std::cos(a)), h * (0.5f + 0.46f * std::sin(a))});
            }
            c.Polygon(pts, layer == 0 ? Color{0.6f, 0.9f, 1, 0.55f} : Color{0.95f, 1, 1, 0.85f});
        }
    });
    GameObject* sparks = GameObject::Create("sparks", fx->transformPtr());
    sparks->transform().setLocalPosition({20, 0, 0});
    // The rate of 0 passed in is replaced at once by 120. Over the quarter-second burst that makes
    // about 30 particles, which is exactly the cap.
    Sparkle(*sparks, C(220, 255, 255), C(120, 200, 255), 0.4f, {0.4f, 1.0f}, 0, 30, false)->emission.rateOverTime =
        MinMaxCurve(120);
    root.AddComponent<TiviManSlashAttack>();
}

void BuildBall(GameObject& root) {
    MarkShot(root);
    auto* rb = weapon_parts::AddDropBody(root, 1, 0);
    rb->setSleepMode(RigidbodySleepMode2D::NeverSleep);
    auto* cc = root.AddComponent<CircleCollider2D>();
    // The picture has a radius of 1, so the faint outer rim of the glow does not hit anything.
    cc->setRadius(0.8f);
    cc->setIsTrigger(true);
    Drawn(root, "mainSprite", "Texture/Titan/ToiletEmperor/ball", {2, 2}, 5, {0, 0}, [](ArtCanvas& c) {
        // These are absolute units for a 2 by 2 canvas, not fractions, so changing the picture's
        // size means changing these numbers too.
        c.Ellipse(1, 1, 1, 1, Color{0.9f, 0.4f, 1, 0.35f});
        c.Ellipse(1, 1, 0.7f, 0.7f, Color{1, 0.6f, 1, 0.8f});
        c.Ellipse(1, 1, 0.4f, 0.4f, Color{1, 1, 1, 1});
    });
    GameObject* trail = GameObject::Create("trail", root.transformPtr());
    // At 50 a second and at most half a second of life, about 25 particles are alive at once,
    // below the cap of 40. The trail loops, so code has to start it.
    Sparkle(*trail, C(255, 140, 255), C(120, 180, 255), 0.5f, {0.3f, 0.8f}, 50, 40, true);
    root.AddComponent<ToiletEmperorBullet>();
}

// The cloud gets no body or collider here, only a picture and its component.
void BuildCloud(GameObject& root) {
    Drawn(root, "mainSprite", "Texture/Titan/Wukong/flyingCloud", {10, 3.6f}, 6, {0, 0}, [](ArtCanvas& c) {
        const Color white = C(250, 250, 255), gold = C(255, 220, 140);
        c.Ellipse(c.w() * 0.55f, c.h() * 0.4f, c.w() * 0.44f, c.h() * 0.3f, gold);
        // The white puffs sit higher than the gold base, which stays visible below them as a lit
        // underside.
        for (float x : {0.3f, 0.5f, 0.7f, 0.85f}) c.Ellipse(c.w() * x, c.h() * 0.55f, c.w() * 0.15f, c.h() * 0.36f, white);
        // A pale streak at the left end trails behind a cloud that faces +x.
        c.Line({0, c.h() * 0.5f}, {c.w() * 0.25f, c.h() * 0.45f}, c.h() * 0.12f, Color{1, 1, 1, 0.6f});
    });
    root.AddComponent<SomersaultCloud>();
}

// Gathers one titan's looks into a row. The painter and the finish step are only stored here, so
// they must remain callable after registration.
TitanBodyRow Row(const char* path, const char* name, TitanPalette pal, Vec2 head, bool round,
                 std::function<void(ArtCanvas&, const TitanPalette&)> paint, std::function<void(TitanBuildContext&)> finish,
                 bool flies) {
    TitanBodyRow r;
    r.path = path;
    r.objectName = name;
    r.palette = pal;
    r.headSize = head;
    r.roundHead = round;
    r.paintHead = std::move(paint);
    r.finish = std::move(finish);
    r.flies = flies;
    return r;
}

}  // namespace

// Enters the five titans with the builder and their five shots as prefabs. For TitanPC, TiviMan
// and ToiletEmperor the fourth palette colour is repeated in the Glow call of the finish step, so
// a new glow colour has to be set in both places.
void TitanV1bTemplates::Register() {
    TitanBuilder::Register(Row("Object/TitanPC", "TitanPC", {C(70, 76, 90), C(170, 180, 200), C(30, 32, 40), C(80, 255, 120)},
                               {4.2f, 3.4f}, false, PaintPcHead, FinishPc, true));
    TitanBuilder::Register(Row("Object/TiviMan", "TiviMan", {C(200, 186, 150), C(120, 110, 90), C(60, 56, 48), C(120, 255, 190)},
                               {4.0f, 3.4f}, false, PaintTvHead, FinishTv, true));
    // The only titan of the five registered as not flying.
    TitanBuilder::Register(Row("Object/TiviWomen", "TiviWomen",
                               {C(200, 120, 170), C(240, 220, 240), C(50, 40, 60), C(255, 255, 255)}, {3.0f, 2.4f}, false,
                               PaintScreenHead, FinishScreen, false));
    TitanBuilder::Register(Row("Object/ToiletEmperor", "ToiletEmperor",
                               {C(230, 232, 240), C(214, 170, 60), C(90, 96, 110), C(255, 140, 255)}, {4.0f, 3.6f}, false,
                               PaintToiletHead, FinishToilet, true));
    // The only one with a round head.
    TitanBuilder::Register(Row("Object/Wukong", "Wukong", {C(150, 96, 50), C(220, 170, 60), C(90, 40, 30), C(255, 210, 90)},
                               {3.6f, 3.4f}, true, PaintMonkeyHead, FinishMonkey, true));
    // Prefabs are filed under the path that PoolIdPath gives for the id, so the id is the one link
    // between a shot and its build function. Each function fills in the root object it is handed.
    auto reg = [](PrefabsSkillName id, void (*build)(GameObject&)) { Resources::RegisterPrefab(std::string(PoolIdPath(id)), build); };
    reg(PrefabsSkillName::TitanPcSwordsGroup, &BuildRing);
    reg(PrefabsSkillName::TitanPcSwords, &BuildBlade);
    reg(PrefabsSkillName::TiviManSlashAttack, &BuildSlash);
    reg(PrefabsSkillName::ToiletEmperorBullet, &BuildBall);
    reg(PrefabsSkillName::SomersaultCloud, &BuildCloud);
}
