/*
 * Builds and paints the charges that are placed, flown or thrown, and registers them under their
 * sprite and pool paths. Small helpers hold what the builders share, and each builder adds its
 * behaviour component last. Trails and the big pizza's laser lines are left off here and show only
 * once something starts them. One picture can serve several objects: the signal light is also the
 * big pizza's core and flicker. Many collider sizes are taken from the painted shapes, so the two
 * have to change together.
 */
#include "weapons/bombs/charge_templates.hpp"

#include <cmath>
#include <string>

#include "engine/core/layers.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/capsule_collider2d.hpp"
#include "engine/physics/circle_collider2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/resources/resources.hpp"
#include "frame/pool_ids.hpp"
#include "frame/tag_and_layer.hpp"
#include "weapons/template_parts.hpp"
#include "weapons/bombs/drone_bomb.hpp"
#include "weapons/bombs/meteorite.hpp"
#include "weapons/bombs/pizza_grenade.hpp"
#include "weapons/bombs/pizza_grenade_block.hpp"
#include "weapons/charges/c4.hpp"
#include "weapons/missiles/cruise_missile.hpp"
#include "world/art/art_canvas.hpp"

using namespace eng;

namespace {

int LayerOf(std::string_view name) { return Layers::NameToLayer(name); }

// On the bomb layer, whose row BombTemplates switches off against itself, drones of one wave and
// shards of one meteor pass through each other.
void MarkBomb(GameObject& root) {
    root.setTag(std::string(TagAndLayer::bombTag));
    root.setLayer(LayerOf(TagAndLayer::bombLayerMask));
}

SpriteRenderer* AddSprite(GameObject& parent, const char* name, const char* spritePath, int order, Vec3 at = {}) {
    GameObject* s = GameObject::Create(name, parent.transformPtr());
    s->transform().setLocalPosition(at);
    return weapon_parts::AddSpriteRenderer(*s, spritePath, order);
}

Rigidbody2D* AddBody(GameObject& root, float mass, float gravity) { return weapon_parts::AddDropBody(root, mass, gravity); }

// Lifetime and size hold the least value in x and the greatest in y. Keep maxParticles above rate
// times the longest lifetime, or the trail thins out: the meteor's 140 a second for up to 1 s
// needs 140 of its 200.
struct TrailLook {
    Color start, end;
    Vec2 lifetime, size;
    float rate;
    int maxParticles;
    BlendMode blend;
};

// A trail left in the world behind the object, pointing back along -x of its node.
ParticleSystem* AddTrail(GameObject& root, const char* name, Vec3 at, float backDeg, const TrailLook& look, bool play) {
    GameObject* go = GameObject::Create(name, root.transformPtr());
    go->transform().setLocalPosition(at);
    // With 180 the node's +x points along the object's -x, behind a nose that faces right; the
    // meteors pass 0 and leave the node unturned.
    go->transform().setLocalRotation(Quat::Euler(0, 0, backDeg));
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->main.loop = true;
    ps->main.duration = 1;
    // Each caller here passes false, so a new object shows no trail until it is played.
    ps->main.playOnAwake = play;
    ps->main.startLifetime = MinMaxCurve(look.lifetime.x, look.lifetime.y);
    ps->main.startSpeed = MinMaxCurve(0.5f, 2);
    ps->main.startSize = MinMaxCurve(look.size.x, look.size.y);
    ps->main.startColor = MinMaxGradient(look.start, look.end);
    ps->main.simulationSpace = ParticleSystemSimulationSpace::World;
    ps->main.maxParticles = look.maxParticles;
    ps->emission.rateOverTime = MinMaxCurve(look.rate);
    ps->shape.shapeType = ParticleSystemShapeType::Cone;
    ps->shape.angle = 10;
    ps->shape.radius = 0.1f;
    ps->colorOverLifetime.enabled = true;
    // Ends at 40 percent of the end colour with no alpha, so the missile smoke's red of 0.62 sinks
    // to 0.248 as it fades, instead of popping out when its life is over.
    ps->colorOverLifetime.color = Gradient::FromTo(look.start, Color{look.end.r * 0.4f, look.end.g * 0.4f, look.end.b * 0.4f, 0});
    ps->sizeOverLifetime.enabled = true;
    ps->sizeOverLifetime.size = LinearCurve::Linear(1, 1.8f);
    ps->renderer.blend = look.blend;
    ps->setSortingLayerName(TagAndLayer::WeapondSortingLayer);
    ps->setSortingOrder(-1);
    return ps;
}

const TrailLook kMissileFire{{1, 0.62f, 0.15f, 1}, {0.62f, 0.6f, 0.58f, 0.7f}, {0.35f, 0.6f}, {0.4f, 0.7f}, 70, 80, BlendMode::Alpha};
const TrailLook kMissileLost{{1, 0.3f, 0.1f, 1}, {0.35f, 0.32f, 0.3f, 0.8f}, {0.5f, 0.9f}, {0.5f, 0.9f}, 60, 90, BlendMode::Alpha};
const TrailLook kMeteorFire{{1, 0.55f, 0.1f, 1}, {0.38f, 0.3f, 0.27f, 0.85f}, {0.5f, 1.0f}, {1.4f, 2.4f}, 140, 200, BlendMode::Alpha};
const TrailLook kShardFire{{1, 0.75f, 0.3f, 1}, {0.5f, 0.25f, 0.15f, 0.7f}, {0.25f, 0.5f}, {0.35f, 0.6f}, 50, 40, BlendMode::Additive};

// The charge reads at city scale: a hand-sized brick would be a few pixels.
constexpr float kC4Scale = 1.6f;

void AddC4Look(GameObject& root) {
    AddSprite(root, "mainSprite", ChargeTemplates::kC4Sprite, 1)->transform()->setLocalScale({kC4Scale, kC4Scale, 1});
    // The scale sits on the sprites and not on the root, so the offset has to include it: 0.62 *
    // 1.6 * 0.5 = 0.496, close to 0.48, half the scaled canvas height, which puts the light at the
    // brick's top.
    SpriteRenderer* light = AddSprite(root, "signalSprite", ChargeTemplates::kC4SignalSprite, 2, {0.0f, 0.62f * kC4Scale * 0.5f, 0});
    light->transform()->setLocalScale({kC4Scale, kC4Scale, 1});
}

// It gets no body and no collider here, unlike the dropped charge, so nothing in this template
// lets gravity move it or a contact stop it.
void BuildC4(GameObject& root) {
    MarkBomb(root);
    AddC4Look(root);
    root.AddComponent<C4>();
}

void BuildC4Drop(GameObject& root) {
    MarkBomb(root);
    AddBody(root, 0.6f, 1);
    // 0.92 by 0.52 is the painted brick, which runs from 0.04 to 0.96 and from 0.04 to 0.56;
    // scaled, it becomes 1.472 by 0.832. Changing the inset in PaintC4 means changing this too.
    root.AddComponent<BoxCollider2D>()->setSize({0.92f * kC4Scale, 0.52f * kC4Scale});
    AddC4Look(root);
    root.AddComponent<C4Drop>();
}

// Flown by tweens, not by its velocity: a body left still would fall asleep mid-flight and
// stop meeting what it passes.
void KeepAwake(Rigidbody2D* rb) { rb->setSleepMode(RigidbodySleepMode2D::NeverSleep); }

void BuildCruise(GameObject& root) {
    MarkBomb(root);
    KeepAwake(AddBody(root, 2, 0));
    auto* body = root.AddComponent<CapsuleCollider2D>();
    body->setSize({2.6f, 0.5f});
    // The long side of 2.6 lies along x, so the capsule has to as well; the upright bombs leave
    // the direction at its default.
    body->setDirection(CapsuleDirection2D::Horizontal);
    // What it passes, for the scan lines.
    auto* scan = root.AddComponent<CircleCollider2D>();
    // A second collider on the same root: it only reports what comes within 6, while the capsule
    // does the striking.
    scan->setRadius(6);
    scan->setIsTrigger(true);
    AddSprite(root, "mainSprite", ChargeTemplates::kCruiseSprite, 0);
    AddTrail(root, "fireTrail", {-1.4f, 0, 0}, 180, kMissileFire, false);
    AddTrail(root, "fireTrailWhenLoseControl", {-1.4f, 0, 0}, 180, kMissileLost, false);
    GameObject* eye = GameObject::Create("scanAround", root.transformPtr());
    eye->transform().setLocalPosition({0.9f, -0.12f, 0});
    for (int i = 0; i < 3; ++i) {
        GameObject* l = GameObject::Create("scanLaser", eye->transformPtr());
        auto* line = l->AddComponent<LineRenderer>();
        // World-space ends do not follow the missile, so they have to be set again as it moves.
        line->useWorldSpace = true;
        line->startWidth = 0.08f;
        line->endWidth = 0.03f;
        line->startColor = Color{1, 0.15f, 0.1f, 0.95f};
        line->endColor = Color{1, 0.2f, 0.15f, 0.6f};
        line->blend = BlendMode::Additive;
        line->setSortingLayerName(TagAndLayer::WeapondSortingLayer);
        line->setSortingOrder(3);
    }
    root.AddComponent<CruiseMissile>();
}

void BuildDrone(GameObject& root) {
    MarkBomb(root);
    KeepAwake(AddBody(root, 0.8f, 0));
    root.AddComponent<CircleCollider2D>()->setRadius(0.55f);
    AddSprite(root, "mainSprite", ChargeTemplates::kDroneSprite, 0);
    // These offsets match the masts in PaintDrone: at 0.18, 0.8 and 1.42 on a canvas 1.6 wide,
    // they stand -0.62, 0 and 0.62 from the middle. The height of 0.36 added to the canvas middle
    // of 0.45 gives 0.81, right on the mast tops at 0.8.
    const float xs[] = {-0.62f, 0.0f, 0.62f};
    // Drawn at 1.5 times its painted size, so a wave reads over the city at the start-up zoom.
    root.transform().setLocalScale({1.5f, 1.5f, 1});
    for (int i = 0; i < 3; ++i)
        AddSprite(root, ("propeller" + std::to_string(i + 1)).c_str(), ChargeTemplates::kPropellerSprite, 1,
                  {xs[i], 0.36f, 0});
    root.AddComponent<DroneBomb>();
}

void BuildMeteor(GameObject& root) {
    MarkBomb(root);
    AddBody(root, 8, 0);
    // Lies between the rock's least and greatest corner distance, 0.78 * 1.25 = 0.975 and 1.25, so
    // some lumps stick out a little. The shard's 0.3 fits its corners, 0.296 to 0.38, in the same
    // way.
    root.AddComponent<CircleCollider2D>()->setRadius(1.1f);
    AddTrail(root, "fireTrail", {}, 0, kMeteorFire, false);
    AddSprite(root, "mainSprite", ChargeTemplates::kMeteorSprite, 1);
    root.AddComponent<MeteoriteBlock>();
}

void BuildMeteorChild(GameObject& root) {
    MarkBomb(root);
    AddBody(root, 1, 0.3f);
    root.AddComponent<CircleCollider2D>()->setRadius(0.3f);
    AddTrail(root, "fireTrail", {}, 0, kShardFire, false);
    AddSprite(root, "mainSprite", ChargeTemplates::kMeteorChildSprite, 1);
    root.AddComponent<MeteoriteBlockChildren>();
}

void BuildPizza(GameObject& root) {
    MarkBomb(root);
    AddBody(root, 1, 1);
    auto* c = root.AddComponent<CircleCollider2D>();
    c->setRadius(0.85f);
    // Sends it back at about 0.55 of the speed it hits with, so on a surface with no bounce of its
    // own it rises to about 0.3 of the height it fell from.
    c->setBounciness(0.55f);
    SpriteRenderer* pizza = AddSprite(root, "mainSprite", ChargeTemplates::kPizzaSprite, 0);
    // A family-size pizza: it has to read over the city at the start-up zoom.
    root.transform().setLocalScale({1.4f, 1.4f, 1});
    // The drawn block picture sits on the pizza as its topping.
    SpriteRenderer* top = AddSprite(*pizza->gameObject(), "topping", ChargeTemplates::kPizzaSprite, 1);
    // Relative to the pizza, which the root enlarges 1.4 times, so the topping shows at 0.42 * 1.4
    // = 0.588. As a child of the pizza sprite it also turns with it.
    top->transform()->setLocalScale({0.42f, 0.42f, 1});
    root.AddComponent<PizzaGrenadeBlock>();
}

LineRenderer* AddLine(GameObject& parent, const char* name, float width, Color c, int order) {
    GameObject* go = GameObject::Create(name, parent.transformPtr());
    auto* l = go->AddComponent<LineRenderer>();
    // Both ends are world points, so turning the parent does not turn the line; whoever enables it
    // has to set them first.
    l->useWorldSpace = true;
    l->startWidth = l->endWidth = width;
    l->startColor = c;
    l->endColor = Color{c.r, c.g, c.b, c.a * 0.5f};
    l->blend = BlendMode::Additive;
    l->setSortingLayerName(TagAndLayer::WeapondSortingLayer);
    l->setSortingOrder(order);
    l->setEnabled(false);
    return l;
}

// The big pizza: a damageable object on the vehicle layer, so its own lasers would meet it.
void BuildPizzaBig(GameObject& root) {
    // MarkBomb is left out, so the big pizza has neither the bomb tag nor the bomb layer, and the
    // row that makes bombs ignore each other does not cover it.
    root.setLayer(LayerOf(TagAndLayer::vehicleLayerMask));
    AddBody(root, 3, 1);
    auto* c = root.AddComponent<CircleCollider2D>();
    // Here only the sprite is scaled, not the root, so the radius is given at full size: the crust
    // of 0.88 times 1.5 is 1.32, just outside 1.3.
    c->setRadius(1.3f);
    c->setBounciness(0.3f);
    AddSprite(root, "mainSprite", ChargeTemplates::kPizzaSprite, 0)->transform()->setLocalScale({1.5f, 1.5f, 1});
    SpriteRenderer* core = AddSprite(root, "center", ChargeTemplates::kC4SignalSprite, 2);
    core->transform()->setLocalScale({2, 2, 1});
    SpriteRenderer* flick = AddSprite(root, "flickerSprite", ChargeTemplates::kC4SignalSprite, 3);
    flick->transform()->setLocalScale({6, 6, 1});
    flick->setColor(Color{1, 1, 1, 0.6f});
    GameObject* emitters = GameObject::Create("spawnLaser", root.transformPtr());
    for (int i = 0; i < 6; ++i) {
        GameObject* e = GameObject::Create("emitter" + std::to_string(i), emitters->transformPtr());
        // Six directions 60 degrees apart, starting at 30: 30, 90, 150, 210, 270 and 330. The
        // lines are in world space, so this rotation gives them no direction by itself.
        e->transform().setLocalRotation(Quat::Euler(0, 0, 60.0f * static_cast<float>(i) + 30.0f));
        AddLine(*e, "laserLine", 0.45f, Color{1, 0.2f, 0.15f, 1}, 4);
        AddLine(*e, "prelaser", 0.06f, Color{1, 0.3f, 0.3f, 0.6f}, 4);
    }
    GameObject* vfx = GameObject::Create("distortionVfx", root.transformPtr());
    auto* ps = vfx->AddComponent<ParticleSystem>();
    ps->main.loop = false;
    ps->main.duration = 0.3f;
    ps->main.playOnAwake = false;
    ps->main.startLifetime = MinMaxCurve(0.3f, 0.5f);
    ps->main.startSpeed = MinMaxCurve(4, 9);
    ps->main.startSize = MinMaxCurve(0.6f, 1.2f);
    ps->main.startColor = MinMaxGradient(Color{1, 0.9f, 0.6f, 0.8f}, Color{1, 0.4f, 0.3f, 0.6f});
    ps->main.simulationSpace = ParticleSystemSimulationSpace::World;
    ps->main.maxParticles = 40;
    // No steady flow: with looping off too, each play gives one burst of 30, which fits under the
    // cap of 40.
    ps->emission.rateOverTime = MinMaxCurve(0);
    ParticleBurst burst;
    burst.count = MinMaxCurve(30);
    ps->emission.bursts.push_back(burst);
    ps->shape.shapeType = ParticleSystemShapeType::Circle;
    ps->shape.radius = 0.5f;
    ps->renderer.blend = BlendMode::Additive;
    ps->setSortingLayerName(TagAndLayer::WeapondSortingLayer);
    // Set after AddComponent has returned, so code that runs inside that call still sees the
    // default health.
    root.AddComponent<PizzaGrenade>()->maxHealth = 60;
}

}  // namespace

SpritePtr ChargeTemplates::PaintC4() {
    ArtCanvas c({1.0f, 0.6f}, ArtSeed(kC4Sprite));
    const Color putty{0.78f, 0.72f, 0.52f, 1}, seam{0.55f, 0.5f, 0.35f, 1}, tape{0.15f, 0.15f, 0.17f, 1};
    const Color screen{0.1f, 0.25f, 0.12f, 1}, digit{0.4f, 1, 0.45f, 1};
    c.RoundRect(0.04f, 0.04f, 0.96f, 0.56f, 0.05f, putty);
    c.Line({0.35f, 0.06f}, {0.35f, 0.54f}, 0.025f, seam);
    c.Line({0.65f, 0.06f}, {0.65f, 0.54f}, 0.025f, seam);
    c.Rect(0.04f, 0.22f, 0.96f, 0.32f, tape);
    c.Rect(0.38f, 0.34f, 0.62f, 0.5f, tape);
    c.Rect(0.41f, 0.37f, 0.59f, 0.47f, screen);
    c.Rect(0.44f, 0.41f, 0.56f, 0.43f, digit);
    // The wires to the detonator.
    c.Line({0.42f, 0.5f}, {0.2f, 0.58f}, 0.03f, Color{0.85f, 0.15f, 0.1f, 1});
    c.Line({0.58f, 0.5f}, {0.8f, 0.58f}, 0.03f, Color{0.15f, 0.3f, 0.85f, 1});
    c.Noise(6, 0.05f);
    return c.ToSprite(kC4Sprite, FilterMode::Bilinear);
}

SpritePtr ChargeTemplates::PaintC4Signal() {
    ArtCanvas c({0.3f, 0.3f}, ArtSeed(kC4SignalSprite));
    // The halo's radius of 0.14 stays inside the canvas half of 0.15. This matters where the big
    // pizza enlarges the picture 6 times and a cut edge would show.
    c.Ellipse(0.15f, 0.15f, 0.14f, 0.14f, Color{1, 0.2f, 0.1f, 0.45f});
    c.Ellipse(0.15f, 0.15f, 0.08f, 0.08f, Color{1, 0.25f, 0.15f, 1});
    c.Ellipse(0.13f, 0.17f, 0.03f, 0.03f, Color{1, 0.85f, 0.8f, 1});
    return c.ToSprite(kC4SignalSprite, FilterMode::Bilinear);
}

SpritePtr ChargeTemplates::PaintCruise() {
    // Nose to the right: the missile flies along its right axis.
    ArtCanvas c({3.0f, 0.9f}, ArtSeed(kCruiseSprite));
    const Color body{0.72f, 0.74f, 0.76f, 1}, dark{0.32f, 0.34f, 0.37f, 1}, red{0.8f, 0.15f, 0.12f, 1};
    const float cy = 0.45f;
    // The fins' inner edges, 0.15 from the axis, lie under the body, which is 0.16 half high and
    // painted after them to hide the joint.
    c.Polygon({{0.25f, cy + 0.15f}, {0.05f, cy + 0.42f}, {0.45f, cy + 0.42f}, {0.7f, cy + 0.15f}}, dark);
    c.Polygon({{0.25f, cy - 0.15f}, {0.05f, cy - 0.42f}, {0.45f, cy - 0.42f}, {0.7f, cy - 0.15f}}, dark);
    c.RoundRect(0.15f, cy - 0.16f, 2.45f, cy + 0.16f, 0.08f, body);
    // Begins at 2.4, before the body ends at 2.45, so the nose covers the rounded corners there.
    c.Polygon({{2.4f, cy + 0.16f}, {2.95f, cy}, {2.4f, cy - 0.16f}}, body);
    // Folded wings mid-body and the seeker's window.
    c.Polygon({{1.1f, cy - 0.05f}, {1.7f, cy - 0.05f}, {1.35f, cy - 0.4f}, {1.15f, cy - 0.4f}}, dark);
    c.Rect(2.1f, cy - 0.16f, 2.18f, cy + 0.16f, red);
    c.Ellipse(2.55f, cy - 0.04f, 0.1f, 0.06f, Color{0.9f, 0.2f, 0.15f, 1});
    c.VerticalShade(0.05f, cy - 0.45f, 2.95f, cy + 0.45f, 0.7f, 1.2f);
    return c.ToSprite(kCruiseSprite, FilterMode::Bilinear);
}

SpritePtr ChargeTemplates::PaintDrone() {
    ArtCanvas c({1.6f, 0.9f}, ArtSeed(kDroneSprite));
    const Color shell{0.22f, 0.24f, 0.27f, 1}, arm{0.12f, 0.13f, 0.15f, 1}, warn{0.95f, 0.75f, 0.1f, 1};
    c.Rect(0.12f, 0.58f, 1.48f, 0.66f, arm);
    for (float x : {0.18f, 0.8f, 1.42f}) c.Rect(x - 0.04f, 0.58f, x + 0.04f, 0.8f, arm);
    c.RoundRect(0.45f, 0.22f, 1.15f, 0.62f, 0.12f, shell);
    // The charge slung below, with its hazard band and a red eye.
    c.RoundRect(0.6f, 0.02f, 1.0f, 0.26f, 0.08f, Color{0.45f, 0.38f, 0.25f, 1});
    c.Stripes(0.6f, 0.1f, 1.0f, 0.16f, 0.1f, warn, arm);
    c.Ellipse(1.02f, 0.44f, 0.06f, 0.06f, Color{1, 0.15f, 0.1f, 1});
    c.VerticalShade(0.1f, 0.0f, 1.5f, 0.9f, 0.75f, 1.2f);
    return c.ToSprite(kDroneSprite, FilterMode::Bilinear);
}

SpritePtr ChargeTemplates::PaintPropeller() {
    ArtCanvas c({0.6f, 0.12f}, ArtSeed(kPropellerSprite));
    c.Ellipse(0.3f, 0.06f, 0.29f, 0.05f, Color{0.75f, 0.78f, 0.8f, 0.85f});
    c.Ellipse(0.3f, 0.06f, 0.05f, 0.05f, Color{0.1f, 0.1f, 0.1f, 1});
    return c.ToSprite(kPropellerSprite, FilterMode::Bilinear);
}

namespace {
// A lumpy rock outline with glowing cracks.
void PaintRock(ArtCanvas& c, float r, int lumps, Color rock, Color glow) {
    const float cx = c.w() / 2, cy = c.h() / 2;
    std::vector<Vec2> pts;
    for (int i = 0; i < lumps; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(lumps);
        // Corners are evenly spaced in angle and each is pulled in to between 78 and 100 percent
        // of r. None passes r, so r has to stay under half the canvas: 1.25 of 1.3 for the meteor,
        // 0.38 of 0.4 for the shard.
        const float k = c.Rand(0.78f, 1.0f);
        pts.push_back({cx + r * k * std::cos(a), cy + r * k * std::sin(a)});
    }
    c.Polygon(pts, rock);
    c.Noise(4, 0.12f);
    for (int i = 0; i < 5; ++i) {
        // Each crack runs from 0.15 r to 0.7 r and swings by up to 1.2 radians, about 69 degrees.
        // Its end stays short of 0.78 r, the nearest a corner can lie, so it does not run out of
        // the rock.
        const float a = c.Rand(0, 2 * kPi), b = a + c.Rand(-1.2f, 1.2f);
        const Vec2 p0{cx + 0.15f * r * std::cos(a), cy + 0.15f * r * std::sin(a)};
        const Vec2 p1{cx + 0.7f * r * std::cos(b), cy + 0.7f * r * std::sin(b)};
        c.Line(p0, p1, 0.06f * r, glow);
    }
    c.Ellipse(cx + 0.1f * r, cy + 0.05f * r, 0.25f * r, 0.22f * r, Color{1, 0.8f, 0.35f, 0.8f});
}
}  // namespace

SpritePtr ChargeTemplates::PaintMeteor() {
    ArtCanvas c({2.6f, 2.6f}, ArtSeed(kMeteorSprite));
    PaintRock(c, 1.25f, 11, Color{0.3f, 0.2f, 0.16f, 1}, Color{1, 0.45f, 0.1f, 1});
    return c.ToSprite(kMeteorSprite, FilterMode::Bilinear);
}

SpritePtr ChargeTemplates::PaintMeteorChild() {
    ArtCanvas c({0.8f, 0.8f}, ArtSeed(kMeteorChildSprite));
    PaintRock(c, 0.38f, 7, Color{0.35f, 0.18f, 0.12f, 1}, Color{1, 0.55f, 0.15f, 1});
    return c.ToSprite(kMeteorChildSprite, FilterMode::Bilinear);
}

SpritePtr ChargeTemplates::PaintPizza() {
    ArtCanvas c({1.8f, 1.8f}, ArtSeed(kPizzaSprite));
    const float cx = 0.9f, cy = 0.9f;
    c.Ellipse(cx, cy, 0.88f, 0.88f, Color{0.78f, 0.5f, 0.22f, 1});
    c.Ellipse(cx, cy, 0.74f, 0.74f, Color{0.85f, 0.22f, 0.12f, 1});
    c.Ellipse(cx, cy, 0.68f, 0.68f, Color{1, 0.85f, 0.4f, 1});
    // Speckles the crust, sauce and cheese only; the pepperoni and the cuts are painted afterwards
    // and keep even colours.
    c.Noise(5, 0.06f);
    const Vec2 pep[] = {{0.55f, 1.2f}, {1.25f, 1.15f}, {0.5f, 0.6f}, {1.2f, 0.55f}, {0.9f, 1.4f}, {0.88f, 0.38f}};
    for (Vec2 p : pep) {
        c.Ellipse(p.x, p.y, 0.13f, 0.13f, Color{0.7f, 0.12f, 0.1f, 1});
        c.Ellipse(p.x - 0.03f, p.y + 0.03f, 0.04f, 0.04f, Color{0.85f, 0.35f, 0.3f, 1});
    }
    // The slices.
    for (int i = 0; i < 4; ++i) {
        // Four full diameters at 0, 45, 90 and 135 degrees cut eight slices. They reach 0.74, the
        // edge of the sauce, and leave the crust whole.
        const float a = kPi * static_cast<float>(i) / 4.0f;
        c.Line({cx - 0.74f * std::cos(a), cy - 0.74f * std::sin(a)}, {cx + 0.74f * std::cos(a), cy + 0.74f * std::sin(a)}, 0.02f,
               Color{0.7f, 0.45f, 0.2f, 0.8f});
    }
    return c.ToSprite(kPizzaSprite, FilterMode::Bilinear);
}

SpritePtr ChargeTemplates::PaintPathLine() {
    ArtCanvas c({0.5f, 0.5f}, ArtSeed(kPathLineSprite));
    // Solid along the line, fading toward both edges across it.
    for (int i = 0; i < 8; ++i) {
        // Each band is narrower than the last, from a half width of 0.25 down to 0.03125, and they
        // pile up: with plain alpha blending the middle gets all eight, 1 - 0.8^8 or about 0.83,
        // while the outer edge gets one, 0.2.
        const float half = 0.25f * (1.0f - static_cast<float>(i) / 8.0f);
        c.Rect(0, 0.25f - half, 0.5f, 0.25f + half, Color{1, 1, 1, 0.2f});
    }
    return c.ToSprite(kPathLineSprite, FilterMode::Bilinear);
}

// Call it after Register, which ties this path to its painter.
SpritePtr ChargeTemplates::PathLineSprite() { return Resources::LoadSprite(kPathLineSprite); }


void ChargeTemplates::Register() {
    Resources::RegisterSprite(kC4Sprite, &PaintC4);
    Resources::RegisterSprite(kC4SignalSprite, &PaintC4Signal);
    Resources::RegisterSprite(kCruiseSprite, &PaintCruise);
    Resources::RegisterSprite(kDroneSprite, &PaintDrone);
    Resources::RegisterSprite(kPropellerSprite, &PaintPropeller);
    Resources::RegisterSprite(kMeteorSprite, &PaintMeteor);
    Resources::RegisterSprite(kMeteorChildSprite, &PaintMeteorChild);
    Resources::RegisterSprite(kPizzaSprite, &PaintPizza);
    Resources::RegisterSprite(kPathLineSprite, &PaintPathLine);
    // Takes a plain function pointer, so a builder that captures something, like the lambda in
    // BombEffects, would not fit through here.
    auto reg = [](PrefabsSkillName id, void (*build)(GameObject&)) {
        Resources::RegisterPrefab(std::string(PoolIdPath(id)), build);
    };
    reg(PrefabsSkillName::C4, &BuildC4);
    reg(PrefabsSkillName::C4Drop, &BuildC4Drop);
    reg(PrefabsSkillName::CruiseMissile, &BuildCruise);
    reg(PrefabsSkillName::DroneBomb, &BuildDrone);
    reg(PrefabsSkillName::MeteoriteBlock, &BuildMeteor);
    reg(PrefabsSkillName::MeteoriteBlockChildren, &BuildMeteorChild);
    reg(PrefabsSkillName::PizzaGrenadeBlock, &BuildPizza);
    reg(PrefabsSkillName::PizzaGrenade, &BuildPizzaBig);
}
