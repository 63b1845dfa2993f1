/*
 * Draws the radio and clock titans' heads and weapons and puts together their weapon nodes and
 * projectile prefabs. The Paint functions draw in fractions of the canvas, with y growing upward
 * and later shapes covering earlier ones. FinishRadio and FinishClock add sprites, effects and
 * nodes to a body being built and put the titan's component on last. RegisterShots registers the
 * projectile sprites and the builders that assemble the pooled prefabs. ClockMan and
 * ClockManBullet find their nodes by the names given here, so both sides must change together.
 */
#include "titans/v1/titan_heads.hpp"

#include <cmath>

#include "engine/resources/resources.hpp"
#include "engine/core/layers.hpp"
#include "engine/physics/circle_collider2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "frame/pool_ids.hpp"
#include "frame/tag_and_layer.hpp"
#include "titans/titan_shots.hpp"
#include "titans/v1/clock_man.hpp"
#include "titans/v1/titan_radio.hpp"
#include "titans/v1/titan_radio_bullet.hpp"
#include "weapons/template_parts.hpp"
#include "world/art/art_canvas.hpp"

using namespace eng;

namespace {
Color C(int r, int g, int b) { return {r / 255.f, g / 255.f, b / 255.f, 1}; }
// k below 1 darkens and above 1 brightens, capped at 1 with alpha kept: C(150, 62, 40) at 0.55 is
// about (82, 34, 22).
Color Shade(Color c, float k) { return {std::min(1.0f, c.r * k), std::min(1.0f, c.g * k), std::min(1.0f, c.b * k), c.a}; }
constexpr float kHalfTurn = 3.14159265f;
constexpr const char* kAimSprite = "Texture/Titan/TitanRadio/Aim";
constexpr const char* kRadioBulletSprite = "Texture/Titan/TitanRadio/Bullet";
constexpr const char* kClockShellSprite = "Texture/Titan/ClockMan/Shell";

// A sprite painted once under its path.
void Paint(const std::string& path, Vec2 size, std::function<void(ArtCanvas&)> paint) {
    // The finish functions come here again for each titan built; the first registration under a
    // path stays, so its size and painter win.
    if (Resources::HasSprite(path)) return;
    // Captured by value, since the painter may run after this call has returned.
    Resources::RegisterSprite(path, [path, size, paint] {
        ArtCanvas c(size, ArtSeed(path));
        paint(c);
        return c.ToSprite("part", FilterMode::Bilinear);
    });
}
}  // namespace

void TitanHeads::PaintRadio(ArtCanvas& c, const TitanPalette& p) {
    const float w = c.w(), h = c.h();
    const Color casing = C(150, 62, 40);
    // Casing with a dark rim, the handle's slot on top.
    c.RoundRect(0, 0, w, h * 0.86f, h * 0.14f, Shade(casing, 0.55f));
    // Drawn slightly inside the darker shape, which leaves that shape showing as the rim.
    c.RoundRect(w * 0.03f, h * 0.04f, w * 0.97f, h * 0.82f, h * 0.12f, casing);
    // Shaded before the handle, grille and dial go on, so they keep flat colours.
    c.HorizontalShade(w * 0.03f, h * 0.04f, w * 0.97f, h * 0.82f, 0.85f, 1.1f);
    // Carry handle.
    c.Rect(w * 0.28f, h * 0.82f, w * 0.34f, h * 0.98f, p.dark);
    c.Rect(w * 0.66f, h * 0.82f, w * 0.72f, h * 0.98f, p.dark);
    c.Rect(w * 0.28f, h * 0.93f, w * 0.72f, h * 1.0f, p.dark);
    // Speaker grille at the back, cloth and bars.
    c.Ellipse(w * 0.3f, h * 0.42f, w * 0.22f, h * 0.3f, Shade(casing, 0.4f));
    c.Ellipse(w * 0.3f, h * 0.42f, w * 0.19f, h * 0.26f, C(70, 56, 48));
    for (int i = -3; i <= 3; ++i) {
        const float y = h * 0.42f + i * h * 0.07f;
        // Half the ellipse's width at the bar's height, so the bars end at the cloth's edge: 0.19
        // w for i = 0 and about 0.11 w for i = 3. max guards the square root against a negative
        // value if a bar is moved beyond the ellipse.
        const float half = w * 0.19f * std::sqrt(std::max(0.0f, 1 - (i * 0.07f / 0.26f) * (i * 0.07f / 0.26f)));
        c.Line({w * 0.3f - half, y}, {w * 0.3f + half, y}, h * 0.025f, p.trim);
    }
    // Tuning dial toward the front: a lit scale with marks and a red needle.
    c.RoundRect(w * 0.56f, h * 0.46f, w * 0.93f, h * 0.72f, h * 0.04f, p.dark);
    c.RoundRect(w * 0.58f, h * 0.49f, w * 0.91f, h * 0.69f, h * 0.03f, C(246, 224, 150));
    for (int i = 0; i < 9; ++i) {
        // Nine marks from 0.6 w to 0.896 w, inside the lit scale that ends at 0.91 w; the even
        // ones are longer.
        const float x = w * (0.6f + i * 0.037f);
        c.Line({x, h * 0.52f}, {x, h * (i % 2 ? 0.57f : 0.6f)}, h * 0.012f, C(60, 40, 30));
    }
    c.Line({w * 0.77f, h * 0.5f}, {w * 0.73f, h * 0.68f}, h * 0.02f, C(200, 30, 30));
    // Two knobs below the dial, the front one bigger.
    c.Ellipse(w * 0.64f, h * 0.25f, h * 0.1f, h * 0.1f, p.dark);
    c.Ellipse(w * 0.64f, h * 0.25f, h * 0.07f, h * 0.07f, p.trim);
    c.Ellipse(w * 0.84f, h * 0.25f, h * 0.13f, h * 0.13f, p.dark);
    c.Ellipse(w * 0.84f, h * 0.25f, h * 0.095f, h * 0.095f, p.trim);
    c.Line({w * 0.84f, h * 0.25f}, {w * 0.88f, h * 0.33f}, h * 0.02f, p.dark);
}

void TitanHeads::PaintClock(ArtCanvas& c, const TitanPalette& p) {
    const float w = c.w(), h = c.h();
    // Taking the shorter side keeps the dial round and within the canvas, and a centre below the
    // middle leaves room for the bells.
    const float cx = w * 0.5f, cy = h * 0.44f, r = std::min(w, h) * 0.42f;
    // Bells and the hammer between them.
    c.Ellipse(w * 0.22f, h * 0.86f, w * 0.17f, h * 0.12f, Shade(p.trim, 0.7f));
    c.Ellipse(w * 0.22f, h * 0.88f, w * 0.15f, h * 0.1f, p.trim);
    c.Ellipse(w * 0.78f, h * 0.86f, w * 0.17f, h * 0.12f, Shade(p.trim, 0.7f));
    c.Ellipse(w * 0.78f, h * 0.88f, w * 0.15f, h * 0.1f, p.trim);
    c.Rect(w * 0.47f, h * 0.84f, w * 0.53f, h * 0.98f, p.dark);
    c.Ellipse(w * 0.5f, h * 0.97f, w * 0.05f, w * 0.05f, p.dark);
    // Rim and dial.
    c.Ellipse(cx, cy, r, r, Shade(p.trim, 0.55f));
    c.Ellipse(cx, cy, r * 0.92f, r * 0.92f, p.trim);
    c.Ellipse(cx, cy, r * 0.8f, r * 0.8f, C(250, 246, 232));
    for (int i = 0; i < 12; ++i) {
        // 30 degrees per mark. With sin for x and cos for y, 0 points up and angles grow
        // clockwise: i = 3 is 90 degrees, at the right.
        const float a = i * kHalfTurn / 6;
        const float in = i % 3 == 0 ? 0.6f : 0.68f;
        c.Line({cx + std::sin(a) * r * in, cy + std::cos(a) * r * in}, {cx + std::sin(a) * r * 0.76f, cy + std::cos(a) * r * 0.76f},
               r * (i % 3 == 0 ? 0.07f : 0.035f), C(40, 34, 30));
    }
    // Hands at ten past ten, and the centre cap.
    c.Line({cx, cy}, {cx + std::sin(-kHalfTurn / 3) * r * 0.42f, cy + std::cos(-kHalfTurn / 3) * r * 0.42f}, r * 0.07f, C(30, 26, 24));
    // 60 degrees is the 2 on the dial, ten minutes past; the shorter hand before it stands at -60
    // degrees, the 10.
    c.Line({cx, cy}, {cx + std::sin(kHalfTurn / 3) * r * 0.62f, cy + std::cos(kHalfTurn / 3) * r * 0.62f}, r * 0.045f, C(30, 26, 24));
    c.Line({cx, cy}, {cx + std::sin(kHalfTurn * 0.95f) * r * 0.66f, cy + std::cos(kHalfTurn * 0.95f) * r * 0.66f}, r * 0.02f, C(200, 30, 30));
    // Last, to cover where the three hands meet.
    c.Ellipse(cx, cy, r * 0.07f, r * 0.07f, p.dark);
}

// A lit effect of a few particles: the muzzle flash, the gathering glow, the tower's power.
static GameObject* AddSparkle(const char* name, GameObject* parent, Vec2 local, Color color, float size, int rate, bool loop) {
    GameObject* go = GameObject::Create(name, parent->transformPtr());
    go->transform().setLocalPosition(Vec3(local));
    // Taken from the parent, so a shell's layer must be set before its effects are added, as
    // BuildClockShell does through MarkShot.
    go->setLayer(parent->layer());
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->main.loop = loop;
    ps->main.duration = loop ? 1.0f : 0.25f;
    ps->main.playOnAwake = false;
    ps->main.startLifetime = MinMaxCurve(0.2f, 0.45f);
    // Speeds and sizes follow the size argument: 0.7 gives speeds from 0.35 to 1.75 and sizes from
    // 0.175 to 0.42.
    ps->main.startSpeed = MinMaxCurve(size * 0.5f, size * 2.5f);
    ps->main.startSize = MinMaxCurve(size * 0.25f, size * 0.6f);
    ps->main.startColor = MinMaxGradient(color, Color{1, 1, 1, 1});
    // Sparks stay where they were emitted when the titan or shell moves on.
    ps->main.simulationSpace = ParticleSystemSimulationSpace::World;
    ps->main.maxParticles = 80;
    // rate has two meanings: particles per second when looping, or the number in a single burst at
    // time 0 otherwise.
    if (loop) ps->emission.rateOverTime = MinMaxCurve(static_cast<float>(rate));
    else ps->emission.bursts.push_back({0, static_cast<float>(rate)});
    ps->shape.shapeType = ParticleSystemShapeType::Circle;
    ps->shape.radius = size * 0.3f;
    ps->colorOverLifetime.enabled = true;
    ps->colorOverLifetime.color = Gradient::FromTo(color, Color{color.r, color.g, color.b, 0});
    ps->renderer.blend = BlendMode::Additive;
    ps->setSortingLayerName(TagAndLayer::EffectOverlaySortingLayer);
    // Stays hidden until its user activates it, as Play in clock_man.cpp does.
    go->SetActive(false);
    return go;
}

void TitanHeads::FinishRadio(TitanBuildContext& ctx) {
    GameObject* head = &ctx.root;
    const float s = ctx.scale;
    // The telescopic antenna, raked back from the casing's top.
    const std::string antenna = "Texture/Titan/TitanRadio/Antenna";
    Paint(antenna, Vec2{1.6f, 2.6f} * s, [](ArtCanvas& c) {
        c.Line({c.w() * 0.85f, 0}, {c.w() * 0.15f, c.h() * 0.9f}, c.w() * 0.07f, C(190, 196, 204));
        c.Ellipse(c.w() * 0.15f, c.h() * 0.9f, c.w() * 0.1f, c.w() * 0.1f, C(220, 60, 50));
    });
    ctx.Sprite("antenna", head, {-0.7f, 2.6f}, antenna, 11);
    // The dial's lamp.
    ctx.Glow(head, {1.0f, 0.3f}, 0.35f, C(255, 200, 90));

    // The radio mast on the shoulder: a lattice tower lying along +x, its beacon at the tip.
    GameObject* tower = ctx.Node("towerLaserAxis", ctx.Part("Up_Body"), {0.2f, 0.55f});
    const std::string mast = "Texture/Titan/TitanRadio/Tower";
    const Vec2 mastSize = Vec2{7.0f, 1.8f} * s;
    Paint(mast, mastSize, [](ArtCanvas& c) {
        const float w = c.w(), h = c.h();
        // white holds a red here, so the braces alternate between pale steel and red.
        const Color steel = C(225, 225, 232), white = C(200, 40, 40), dark = C(60, 60, 66);
        c.RoundRect(0, h * 0.2f, w * 0.16f, h * 0.8f, h * 0.1f, dark);  // the mount
        const float x0 = w * 0.12f, x1 = w * 0.92f;
        c.Line({x0, h * 0.15f}, {x1, h * 0.42f}, h * 0.08f, steel);
        c.Line({x0, h * 0.85f}, {x1, h * 0.58f}, h * 0.08f, steel);
        for (int i = 0; i < 7; ++i) {
            const float a = x0 + (x1 - x0) * i / 7.0f, b = x0 + (x1 - x0) * (i + 1) / 7.0f;
            // ya lies on the lower rail and yb on the upper one, a seventh further along: for i =
            // 0 the brace runs from 0.15 h to about 0.81 h. The second line mirrors it about h /
            // 2, making an X.
            const float ya = h * (0.15f + 0.27f * i / 7.0f), yb = h * (0.85f - 0.27f * (i + 1) / 7.0f);
            c.Line({a, ya}, {b, yb}, h * 0.05f, i % 2 ? steel : white);
            c.Line({a, h - ya}, {b, h - yb}, h * 0.05f, i % 2 ? white : steel);
        }
        c.Ellipse(w * 0.94f, h * 0.5f, h * 0.16f, h * 0.16f, C(255, 70, 50));
        c.Ellipse(w * 0.94f, h * 0.5f, h * 0.08f, h * 0.08f, C(255, 220, 200));
    });
    ctx.Sprite("towerSprite", tower, {3.4f, 0}, mast, 18);
    // Laser, power and TitanRadioAim share the 6.9 offset at the mast's tip; move them together.
    GameObject* laser = ctx.Node("Laser", tower, {6.9f, 0});
    auto* line = laser->AddComponent<LineRenderer>();
    line->widthMultiplier = 0.22f * s;
    line->startColor = Color{1, 0.25f, 0.2f, 0.85f};
    line->endColor = Color{1, 0.35f, 0.3f, 0.35f};
    line->setSortingLayerName(TagAndLayer::EffectOverlaySortingLayer);
    // AddSparkle uses its offset as given, so the titan's scale is multiplied in here.
    AddSparkle("power", tower, Vec2{6.9f, 0} * s, C(255, 120, 60), 0.6f * s, 40, true);

    // The pulsing marker at the laser's end (the tower lets it go into the world).
    GameObject* aim = ctx.Node("TitanRadioAim", tower, {6.9f, 0});
    GameObject* aimChild = GameObject::Create("TitanRadioAimChild", aim->transformPtr());
    auto* aimSr = aimChild->AddComponent<SpriteRenderer>();
    aimSr->setSprite(Resources::LoadSprite(kAimSprite));
    aimSr->setSortingLayerName(TagAndLayer::EffectOverlaySortingLayer);
    // One above the pooled marker from BuildRadioAim, which uses order 4 on the same layer.
    aimSr->setSortingOrder(5);
    tower->AddComponent<TitanRadioTower>();
    head->AddComponent<TitanRadio>();
}

void TitanHeads::FinishClock(TitanBuildContext& ctx) {
    const float s = ctx.scale;
    ctx.Glow(&ctx.root, {0, -0.2f}, 0.3f, C(255, 230, 140));
    // The far forearm ends in a brass cannon; shells leave its muzzle along the muzzle's down axis.
    GameObject* arm = ctx.Part("Low_Arm2");
    const std::string cannon = "Texture/Titan/ClockMan/Cannon";
    const Vec2 cannonSize = Vec2{1.3f, 1.8f} * s;
    Paint(cannon, cannonSize, [](ArtCanvas& c) {
        const float w = c.w(), h = c.h();
        c.RoundRect(w * 0.1f, h * 0.2f, w * 0.9f, h, w * 0.2f, C(150, 110, 50));
        c.Rect(w * 0.05f, h * 0.05f, w * 0.95f, h * 0.3f, C(214, 180, 96));
        // The bore is at the low end of the picture, matching shells that leave along the down
        // axis.
        c.Ellipse(w * 0.5f, h * 0.12f, w * 0.3f, h * 0.08f, C(30, 24, 20));
        c.Rect(w * 0.1f, h * 0.55f, w * 0.9f, h * 0.62f, C(90, 60, 30));
    });
    ctx.Sprite("cannon", arm, {0, -1.5f}, cannon, 3);
    // A child of the root, not of the forearm: the arm's swing does not move it, and
    // ClockMan::AimMuzzle turns it to the stick.
    GameObject* muzzle = ctx.Node("bulletSpawn", &ctx.root, {1.5f, -3.2f});
    AddSparkle("spawnBulletEffect", muzzle, {}, C(255, 210, 120), 0.7f * s, 18, false);
    // Loops until FireAuto or StopAttack stops it, while the muzzle flash above is one burst of
    // 18.
    AddSparkle("GatheringForceEf", arm, Vec2{0, -1.6f} * s, C(255, 240, 170), 0.5f * s, 50, true);
    // Added once bulletSpawn and both effects exist, because ClockMan::InitComponents looks them
    // up by name.
    ctx.root.AddComponent<ClockMan>();
}

namespace {

void MarkShot(GameObject& root) {
    root.setTag(std::string(TagAndLayer::bombTag));
    root.setLayer(Layers::NameToLayer(TagAndLayer::bombLayerMask));
}

void BuildRadioBullet(GameObject& root) {
    MarkShot(root);
    weapon_parts::AddDropBody(root, 0.5f, 0);
    root.AddComponent<CircleCollider2D>()->setRadius(0.35f);
    GameObject* sprite = GameObject::Create("mainSprite", root.transformPtr());
    weapon_parts::AddSpriteRenderer(*sprite, kRadioBulletSprite, 4);
    // Comes after the collider is added: JoinTitanGroup reaches just the colliders present at the
    // call.
    TitanShots::JoinTitanGroup(&root);
    root.AddComponent<TitanRadioBullet>();
}

void BuildRadioAim(GameObject& root) {
    GameObject* child = GameObject::Create("TitanRadioAimChild", root.transformPtr());
    auto* sr = child->AddComponent<SpriteRenderer>();
    sr->setSprite(Resources::LoadSprite(kAimSprite));
    sr->setSortingLayerName(TagAndLayer::EffectOverlaySortingLayer);
    sr->setSortingOrder(4);
    root.AddComponent<TitanRadioAim>();
}

void BuildClockShell(GameObject& root) {
    MarkShot(root);
    weapon_parts::AddDropBody(root, 0.6f, 0);
    root.AddComponent<CircleCollider2D>()->setRadius(0.4f);
    GameObject* sprite = GameObject::Create("mainSprite", root.transformPtr());
    weapon_parts::AddSpriteRenderer(*sprite, kClockShellSprite, 4);
    // ClockManBullet looks for vfx and trail by these names; without a match the shell still
    // flies, but that effect is missing.
    AddSparkle("vfx", &root, {}, C(255, 220, 140), 0.5f, 30, true);
    // The smoke the shell leaves: world-space puffs that outlive it a little.
    GameObject* trail = GameObject::Create("trail", root.transformPtr());
    auto* ps = trail->AddComponent<ParticleSystem>();
    ps->main.loop = true;
    ps->main.playOnAwake = false;
    // Also sets how long a spent shell lingers: after the trail stops, its last puff can live 0.9
    // s, and WailForSmokeClear waits for that.
    ps->main.startLifetime = MinMaxCurve(0.5f, 0.9f);
    ps->main.startSpeed = MinMaxCurve(0.2f, 0.8f);
    ps->main.startSize = MinMaxCurve(0.5f, 0.9f);
    ps->main.startColor = MinMaxGradient(Color{0.55f, 0.55f, 0.58f, 0.8f}, Color{0.35f, 0.35f, 0.38f, 0.7f});
    ps->main.simulationSpace = ParticleSystemSimulationSpace::World;
    ps->main.maxParticles = 80;
    // 45 a second living at most 0.9 s makes about 41 puffs at a time, well under the cap of 80.
    ps->emission.rateOverTime = MinMaxCurve(45);
    ps->colorOverLifetime.enabled = true;
    ps->colorOverLifetime.color = Gradient::FromTo(Color{0.6f, 0.6f, 0.62f, 0.8f}, Color{0.3f, 0.3f, 0.32f, 0});
    ps->sizeOverLifetime.enabled = true;
    ps->sizeOverLifetime.size = LinearCurve::Linear(0.6f, 1.6f);
    ps->setSortingLayerName(TagAndLayer::WeapondSortingLayer);
    TitanShots::JoinTitanGroup(&root);
    root.AddComponent<ClockManBullet>();
}

}  // namespace

void TitanHeads::RegisterShots() {
    Paint(kAimSprite, {2.0f, 2.0f}, [](ArtCanvas& c) {
        const float w = c.w();
        c.Ring(w / 2, w / 2, w * 0.42f, w * 0.06f, C(255, 60, 50));
        c.Ring(w / 2, w / 2, w * 0.2f, w * 0.04f, C(255, 60, 50));
        // Four bars run in from the edges and stop 0.2 w from the centre, on the inner ring,
        // leaving the middle open.
        c.Rect(w * 0.47f, 0, w * 0.53f, w * 0.3f, C(255, 60, 50));
        c.Rect(w * 0.47f, w * 0.7f, w * 0.53f, w, C(255, 60, 50));
        c.Rect(0, w * 0.47f, w * 0.3f, w * 0.53f, C(255, 60, 50));
        c.Rect(w * 0.7f, w * 0.47f, w, w * 0.53f, C(255, 60, 50));
    });
    Paint(kRadioBulletSprite, {0.8f, 1.2f}, [](ArtCanvas& c) {
        const float w = c.w(), h = c.h();
        c.Ellipse(w / 2, h / 2, w * 0.5f, h * 0.5f, Color{1, 0.5f, 0.2f, 0.35f});
        c.Ellipse(w / 2, h / 2, w * 0.3f, h * 0.4f, C(255, 150, 60));
        c.Ellipse(w / 2, h * 0.4f, w * 0.15f, h * 0.2f, C(255, 240, 200));
    });
    Paint(kClockShellSprite, {0.9f, 0.9f}, [](ArtCanvas& c) {
        // A little clock face: the shells are alarms going off.
        const float w = c.w();
        c.Ellipse(w / 2, w / 2, w * 0.48f, w * 0.48f, C(150, 110, 50));
        c.Ellipse(w / 2, w / 2, w * 0.38f, w * 0.38f, C(250, 246, 232));
        c.Line({w / 2, w / 2}, {w / 2, w * 0.8f}, w * 0.06f, C(30, 26, 24));
        // The longer hand points up and the shorter one right: three o'clock.
        c.Line({w / 2, w / 2}, {w * 0.72f, w / 2}, w * 0.06f, C(30, 26, 24));
    });
    Resources::RegisterPrefab(std::string(PoolIdPath(PrefabsSkillName::TitanRadioBullet)), &BuildRadioBullet);
    Resources::RegisterPrefab(std::string(PoolIdPath(PrefabsSkillName::TitanRadioAim)), &BuildRadioAim);
    // The id must match the one used for spawning: ClockMan::CreateBulletInSpawnPos asks the pool
    // for clockManBullet and counts on a shell built here.
    Resources::RegisterPrefab(std::string(PoolIdPath(PrefabsSkillName::clockManBullet)), &BuildClockShell);
}
