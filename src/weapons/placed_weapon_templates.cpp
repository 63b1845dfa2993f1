/*
 * Paints the sprites of the placed guns and party weapons in code and builds their objects from
 * children, bodies, colliders and emitters. Register hands the painters and builders to Resources
 * under path names; a builder then loads its sprites by those same paths, so the paths must be
 * registered before it runs. Each builder adds its weapon script after the children and physics
 * parts, so whatever the script looks up on waking is already there. The child names are part of
 * the contract with those scripts and cannot be changed here alone.
 */
#include "weapons/placed_weapon_templates.hpp"

#include <string>

#include "engine/core/layers.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/circle_collider2d.hpp"
#include "engine/physics/physics2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/resources/resources.hpp"
#include "frame/pool_ids.hpp"
#include "frame/tag_and_layer.hpp"
#include "weapons/template_parts.hpp"
#include "weapons/guns/click_gun.hpp"
#include "weapons/guns/light_gun.hpp"
#include "weapons/guns/rpg_gun.hpp"
#include "weapons/party/fire_work_box.hpp"
#include "weapons/party/loudspeaker_bomb.hpp"
#include "world/art/art_canvas.hpp"

using namespace eng;
using T = PlacedWeaponTemplates;

namespace {

int LayerOf(std::string_view name) { return Layers::NameToLayer(name); }

// The offset is local to the parent and z stays 0, so children of a root sit in its own plane and
// turn with it.
GameObject* Child(GameObject& parent, const char* name, Vec2 at = {}) {
    GameObject* g = GameObject::Create(name, parent.transformPtr());
    g->transform().setLocalPosition({at.x, at.y, 0});
    return g;
}

// The renderer goes on a child, not on the parent itself, so callers can shift the picture without
// moving the body or collider. They reach that child through the returned renderer.
SpriteRenderer* AddSprite(GameObject& parent, const char* spritePath, const char* name = "mainSprite", int order = 0) {
    return weapon_parts::AddSpriteRenderer(*Child(parent, name), spritePath, order);
}

Rigidbody2D* AddBody(GameObject& root, float mass, float gravity, bool fast) {
    return weapon_parts::AddDropBody(root, mass, gravity, fast);
}

// Life, size and speed are upper limits, since AddEmitter picks a random value below them for the
// single particle. The rate is per second for a looping emitter and is raised sixfold for a short
// burst.
struct Puff {
    Color from, to;
    float rate, life, size, speed;
    bool additive;
    int max;
};

// A looping emitter left off until its owner plays it.
ParticleSystem* AddEmitter(GameObject& parent, const char* name, Vec2 at, const Puff& p, bool loop = true) {
    // A burst runs for 0.15 s at six times the rate. For kFlash that is 180 a second, or about 27
    // births, which is why its cap of 24 matters; looping kSmoke at 40 a second and at most 0.9 s
    // of life holds about 36, under its cap of 60.
    GameObject* g = Child(parent, name, at);
    auto* ps = g->AddComponent<ParticleSystem>();
    ps->main.loop = loop;
    ps->main.duration = loop ? 1.0f : 0.15f;
    ps->main.playOnAwake = false;
    // The lower ends are fractions of the upper ones: kSmoke particles live 0.54 to 0.9 s and
    // start at speeds from 0.4 to 1.
    ps->main.startLifetime = MinMaxCurve(p.life * 0.6f, p.life);
    ps->main.startSpeed = MinMaxCurve(p.speed * 0.4f, p.speed);
    ps->main.startSize = MinMaxCurve(p.size * 0.6f, p.size);
    ps->main.startColor = MinMaxGradient(p.from, p.to);
    // In world space the particles stay where they were born, so a moving rocket leaves its trail
    // behind instead of dragging it along.
    ps->main.simulationSpace = ParticleSystemSimulationSpace::World;
    ps->main.maxParticles = p.max;
    if (loop) ps->emission.rateOverTime = MinMaxCurve(p.rate);
    else ps->emission.rateOverTime = MinMaxCurve(p.rate * 6);
    ps->shape.shapeType = ParticleSystemShapeType::Cone;
    ps->shape.angle = 15;
    ps->shape.radius = 0.05f;
    ps->colorOverLifetime.enabled = true;
    // Only the alpha of the end colour is replaced by 0, so particles fade out at the end of their
    // life rather than vanish at once.
    ps->colorOverLifetime.color = Gradient::FromTo(p.from, Color{p.to.r, p.to.g, p.to.b, 0});
    ps->sizeOverLifetime.enabled = true;
    // Looping smoke or sparks swell to 1.8 times their size, while a burst shrinks to 0.4.
    ps->sizeOverLifetime.size = LinearCurve::Linear(1, loop ? 1.8f : 0.4f);
    ps->renderer.blend = p.additive ? BlendMode::Additive : BlendMode::Alpha;
    ps->setSortingLayerName(TagAndLayer::WeapondSortingLayer);
    return ps;
}

// The values follow the field order of Puff: two colours, then rate, life, size, speed, the
// additive flag and the cap.
const Puff kSmoke{{0.85f, 0.85f, 0.85f, 0.8f}, {0.5f, 0.5f, 0.5f, 0.6f}, 40, 0.9f, 0.45f, 1.0f, false, 60};
const Puff kFlash{{1, 0.95f, 0.6f, 1}, {1, 0.5f, 0.1f, 1}, 30, 0.2f, 0.5f, 6, true, 24};
const Puff kSpark{{1, 0.9f, 0.4f, 1}, {1, 0.35f, 0.05f, 1}, 80, 0.3f, 0.3f, 3, true, 60};

// ---- the guns ----

void Tripod(ArtCanvas& c, float cx, float top, Color col) {
    // Three legs spread from one point to feet 0.45 to either side and one in the middle, at y
    // 0.02 so the line ends stay near the canvas edge. Gun painters call this first, so the gun's
    // body covers the top of the legs.
    c.Line({cx, top}, {cx - 0.45f, 0.02f}, 0.09f, col);
    c.Line({cx, top}, {cx + 0.45f, 0.02f}, 0.09f, col);
    c.Line({cx, top}, {cx, 0.02f}, 0.08f, col);
}

// Coordinates are in the canvas's own units with y upwards, and later shapes cover earlier ones.
// The shade comes last because it has to darken and lighten everything painted before it.
SpritePtr PaintRpgGun() {
    ArtCanvas c({2.8f, 1.6f}, ArtSeed(T::kRpgGunSprite));
    const Color olive{0.33f, 0.38f, 0.22f, 1}, dark{0.16f, 0.18f, 0.12f, 1}, metal{0.45f, 0.46f, 0.48f, 1};
    Tripod(c, 1.4f, 0.8f, dark);
    c.RoundRect(0.15f, 0.62f, 2.65f, 0.98f, 0.1f, olive);
    c.Rect(2.35f, 0.55f, 2.78f, 1.05f, dark);  // muzzle ring
    c.Rect(0.02f, 0.58f, 0.3f, 1.02f, dark);   // exhaust bell
    c.Rect(1.1f, 0.98f, 1.5f, 1.2f, metal);    // sight
    c.Rect(1.2f, 0.4f, 1.35f, 0.62f, dark);    // grip
    c.VerticalShade(0.15f, 0.55f, 2.78f, 1.05f, 0.75f, 1.25f);
    return c.ToSprite(T::kRpgGunSprite, FilterMode::Bilinear);
}

// The nose ends at x 1.3, the full canvas width, so the rocket faces +x, matching the trail that
// BuildRpgBullet places at negative x.
SpritePtr PaintRpgBullet() {
    ArtCanvas c({1.3f, 0.44f}, ArtSeed(T::kRpgBulletSprite));
    const Color olive{0.38f, 0.42f, 0.25f, 1}, dark{0.15f, 0.15f, 0.12f, 1}, tip{0.6f, 0.55f, 0.35f, 1};
    c.Polygon({{0.0f, 0.02f}, {0.3f, 0.14f}, {0.3f, 0.3f}, {0.0f, 0.42f}}, dark);  // fins
    c.Rect(0.2f, 0.14f, 0.55f, 0.3f, dark);
    c.Ellipse(0.85f, 0.22f, 0.4f, 0.2f, olive);
    c.Polygon({{1.05f, 0.08f}, {1.3f, 0.22f}, {1.05f, 0.36f}}, tip);
    c.VerticalShade(0, 0, 1.3f, 0.44f, 0.7f, 1.2f);
    return c.ToSprite(T::kRpgBulletSprite, FilterMode::Bilinear);
}

SpritePtr PaintClickGun() {
    ArtCanvas c({2.2f, 1.5f}, ArtSeed(T::kClickGunSprite));
    const Color orange{0.98f, 0.55f, 0.12f, 1}, blue{0.2f, 0.45f, 0.9f, 1}, dark{0.15f, 0.15f, 0.2f, 1};
    Tripod(c, 1.0f, 0.7f, dark);
    c.RoundRect(0.2f, 0.6f, 1.6f, 1.3f, 0.2f, orange);
    // Five barrels fanned out, one per dart.
    for (int i = 0; i < 5; ++i) c.Rect(1.5f, 0.66f + i * 0.13f, 2.15f, 0.74f + i * 0.13f, blue);
    c.Ellipse(0.55f, 0.95f, 0.18f, 0.18f, Color{1, 0.9f, 0.3f, 1});
    // The fifth barrel ends at 0.74 + 4 * 0.13 = 1.26, so the shaded area up to 1.3 takes in the
    // whole fan.
    c.VerticalShade(0.2f, 0.6f, 2.15f, 1.3f, 0.8f, 1.2f);
    return c.ToSprite(T::kClickGunSprite, FilterMode::Bilinear);
}

// The dart stands upright with its leading end at the top: the cup's centre 0.74 plus its half
// height 0.06 reaches 0.8, the canvas height. Widths are taken from the centre line, and the
// widest, 0.11 to either side, fits the 0.24 canvas.
SpritePtr PaintDart() {
    ArtCanvas c({0.24f, 0.8f}, ArtSeed(T::kDartSprite));
    const float cx = c.w() / 2;
    c.Rect(cx - 0.03f, 0.12f, cx + 0.03f, 0.62f, Color{0.95f, 0.9f, 0.2f, 1});
    c.Polygon({{cx - 0.11f, 0.0f}, {cx + 0.11f, 0.0f}, {cx + 0.05f, 0.14f}, {cx - 0.05f, 0.14f}}, Color{0.9f, 0.2f, 0.25f, 1});
    c.Ellipse(cx, 0.74f, 0.1f, 0.06f, Color{0.9f, 0.15f, 0.2f, 1});  // the suction cup leads
    return c.ToSprite(T::kDartSprite, FilterMode::Bilinear);
}

SpritePtr PaintLightGun() {
    ArtCanvas c({2.4f, 1.6f}, ArtSeed(T::kLightGunSprite));
    const Color white{0.9f, 0.92f, 0.95f, 1}, dark{0.2f, 0.2f, 0.26f, 1}, glow{0.6f, 1, 0.9f, 1};
    Tripod(c, 1.0f, 0.75f, dark);
    c.RoundRect(0.25f, 0.6f, 1.6f, 1.25f, 0.3f, white);
    c.Polygon({{1.5f, 0.62f}, {2.35f, 0.4f}, {2.35f, 1.45f}, {1.5f, 1.23f}}, dark);  // the lamp's horn
    c.Ellipse(2.3f, 0.92f, 0.08f, 0.5f, glow);
    c.Ring(0.7f, 0.92f, 0.2f, 0.06f, dark);
    c.VerticalShade(0.25f, 0.4f, 2.35f, 1.45f, 0.8f, 1.2f);
    return c.ToSprite(T::kLightGunSprite, FilterMode::Bilinear);
}

// Six discs shrink from radius 0.5 to 0.2 while their alpha rises from 0.18 to 0.68. They are
// painted over one another, so the opacity builds up towards the middle without a visible step to
// the core.
SpritePtr PaintLightBall() {
    ArtCanvas c({1.0f, 1.0f}, ArtSeed(T::kLightBallSprite));
    // White, so the ball's material gives its colour; a soft halo around a bright core.
    for (int i = 0; i < 6; ++i) c.Ellipse(0.5f, 0.5f, 0.5f - i * 0.06f, 0.5f - i * 0.06f, Color{1, 1, 1, 0.18f + i * 0.1f});
    c.Ellipse(0.5f, 0.5f, 0.14f, 0.14f, Color::white());
    return c.ToSprite(T::kLightBallSprite, FilterMode::Bilinear);
}

void BuildRpgGun(GameObject& root) {
    root.setLayer(LayerOf(TagAndLayer::gunLayerMask));
    AddSprite(root, T::kRpgGunSprite)->gameObject()->transform().setLocalPosition({0, -0.4f, 0});
    Child(root, "spawnBullet", {1.5f, 0});
    // The turn of -90 degrees swings local +y onto +x, the way the gun points; the other gun
    // emitters are turned likewise.
    AddEmitter(root, "muzzle", {1.45f, 0}, kFlash, false)->transform()->setLocalRotation(Quat::Euler(0, 0, -90));
    root.AddComponent<RpgGun>();
}

void BuildRpgBullet(GameObject& root) {
    root.setTag(std::string(TagAndLayer::bombTag));
    root.setLayer(LayerOf(TagAndLayer::bombLayerMask));
    // A quarter of normal gravity lets the heavy rocket fly a flat path, and the sweep keeps it
    // from skipping through thin blocks at speed.
    AddBody(root, 4, 0.25f, true);
    // The box is smaller than the 1.3 by 0.44 picture, so the fins and tip can overlap a block
    // slightly before contact counts.
    root.AddComponent<BoxCollider2D>()->setSize({1.1f, 0.3f});
    AddSprite(root, T::kRpgBulletSprite);
    // The trail stays on to the end; it is the smoke the rocket waits for.
    AddEmitter(root, "smokeTrail", {-0.6f, 0}, kSmoke)->transform()->setLocalRotation(Quat::Euler(0, 0, 90));
    root.AddComponent<RpgBullet>();
}

void BuildClickGun(GameObject& root) {
    root.setLayer(LayerOf(TagAndLayer::gunLayerMask));
    // The picture hangs under its own axis child, so it can be turned or kicked back apart from
    // the root, the muzzle point and the emitter.
    GameObject* axis = Child(root, "axis");
    AddSprite(*axis, T::kClickGunSprite)->gameObject()->transform().setLocalPosition({0.1f, -0.3f, 0});
    Child(root, "spawnBullet", {1.3f, 0});
    AddEmitter(root, "fireEffect", {1.25f, 0}, kSpark, false)->transform()->setLocalRotation(Quat::Euler(0, 0, -90));
    root.AddComponent<ClickGun>();
}

void BuildDart(GameObject& root) {
    root.setLayer(LayerOf(TagAndLayer::bulletLayerMask));
    // Without gravity the dart keeps a straight line. Its collider is a trigger, so it reports
    // what it meets but is not stopped or deflected by it.
    AddBody(root, 0.1f, 0, true);
    auto* trigger = root.AddComponent<BoxCollider2D>();
    trigger->setSize({0.14f, 0.7f});
    trigger->setIsTrigger(true);
    AddSprite(root, T::kDartSprite, "mainSprite", 2);
    root.AddComponent<ClickGunBullet>();
}

void BuildLooseDart(GameObject& root) {
    // Meets only the ground: a loose dart lies where it falls and harms nothing.
    root.setLayer(LayerOf(TagAndLayer::contactWithGroundLayerMask));
    AddBody(root, 0.1f, 1, false);
    // Solid, unlike the flying dart's trigger, because this one has to come to rest on the ground.
    root.AddComponent<BoxCollider2D>()->setSize({0.14f, 0.7f});
    AddSprite(root, T::kDartSprite, "mainSprite", 2);
    root.AddComponent<ClickGunBulletPoppedOut>();
}

void BuildLightGun(GameObject& root) {
    root.setLayer(LayerOf(TagAndLayer::gunLayerMask));
    AddSprite(root, T::kLightGunSprite)->gameObject()->transform().setLocalPosition({0.2f, -0.1f, 0});
    Child(root, "spawnBullet", {1.6f, 0});
    AddEmitter(root, "spawnEffect", {1.5f, 0}, kSpark, false)->transform()->setLocalRotation(Quat::Euler(0, 0, -90));
    root.AddComponent<LightGun>();
}

void BuildLightBall(GameObject& root) {
    root.setTag(std::string(TagAndLayer::bombTag));
    root.setLayer(LayerOf(TagAndLayer::bombLayerMask));
    AddBody(root, 1, 1, true);
    auto* col = root.AddComponent<CircleCollider2D>();
    col->setRadius(0.4f);
    // High bounce with little friction lets the ball keep much of its speed from one contact to
    // the next.
    col->setBounciness(0.8f);
    col->setFriction(0.1f);
    AddSprite(root, T::kLightBallSprite, "mainSprite", 3);
    root.AddComponent<LightGunBullet>();
}

// ---- the party weapons ----

SpritePtr PaintFireWorkBox() {
    ArtCanvas c({2.2f, 1.5f}, ArtSeed(T::kFireWorkBoxSprite));
    const Color red{0.85f, 0.15f, 0.15f, 1}, gold{0.98f, 0.8f, 0.2f, 1}, dark{0.4f, 0.05f, 0.05f, 1};
    c.RoundRect(0.02f, 0.02f, 2.18f, 1.48f, 0.08f, red);
    c.Stripes(0.02f, 0.5f, 2.18f, 0.9f, 0.3f, gold, red);
    for (int i = 0; i < 5; ++i) c.Ellipse(0.3f + i * 0.4f, 1.25f, 0.1f, 0.1f, gold);
    c.Outline(0.02f, 0.02f, 2.18f, 1.48f, 0.06f, dark);
    c.VerticalShade(0, 0, 2.2f, 1.5f, 0.75f, 1.2f);
    return c.ToSprite(T::kFireWorkBoxSprite, FilterMode::Bilinear);
}

SpritePtr PaintFireWork() {
    ArtCanvas c({0.3f, 0.9f}, ArtSeed(T::kFireWorkSprite));
    const float cx = c.w() / 2;
    c.Line({cx, 0.0f}, {cx, 0.3f}, 0.03f, Color{0.55f, 0.4f, 0.25f, 1});  // the stick
    c.RoundRect(cx - 0.1f, 0.28f, cx + 0.1f, 0.75f, 0.03f, Color{0.2f, 0.5f, 0.95f, 1});
    c.Rect(cx - 0.1f, 0.45f, cx + 0.1f, 0.52f, Color{1, 0.85f, 0.25f, 1});
    c.Polygon({{cx - 0.12f, 0.74f}, {cx + 0.12f, 0.74f}, {cx, 0.9f}}, Color{0.95f, 0.2f, 0.2f, 1});
    return c.ToSprite(T::kFireWorkSprite, FilterMode::Bilinear);
}

// The big cone is centred at y 0.8 and the small one at 1.85, each built from rim to centre
// because later discs cover earlier ones.
SpritePtr PaintLoudspeaker() {
    ArtCanvas c({1.8f, 2.4f}, ArtSeed(T::kLoudspeakerSprite));
    const Color wood{0.25f, 0.18f, 0.14f, 1}, rim{0.55f, 0.55f, 0.6f, 1}, cone{0.12f, 0.12f, 0.14f, 1};
    c.RoundRect(0.02f, 0.02f, 1.78f, 2.38f, 0.15f, wood);
    c.Ellipse(0.9f, 0.8f, 0.6f, 0.6f, rim);
    c.Ellipse(0.9f, 0.8f, 0.5f, 0.5f, cone);
    c.Ellipse(0.9f, 0.8f, 0.16f, 0.16f, rim);
    c.Ellipse(0.9f, 1.85f, 0.3f, 0.3f, rim);
    c.Ellipse(0.9f, 1.85f, 0.22f, 0.22f, cone);
    c.Ellipse(0.35f, 2.2f, 0.06f, 0.06f, Color{0.2f, 1, 0.4f, 1});  // the power light
    c.HorizontalShade(0, 0, 1.8f, 2.4f, 1.2f, 0.75f);
    return c.ToSprite(T::kLoudspeakerSprite, FilterMode::Bilinear);
}

// The look picks both the path and the body colour, so it must be 0, 1 or 2; it is not checked
// here. A fourth look needs an entry in both arrays, another registration and a longer loop in
// BuildMiniSpeaker.
SpritePtr PaintMiniSpeaker(int look) {
    const char* path = T::kMiniSpeakerSprites[look];
    ArtCanvas c({0.7f, 0.7f}, ArtSeed(path));
    const Color bodies[3] = {{0.95f, 0.3f, 0.5f, 1}, {0.3f, 0.7f, 0.95f, 1}, {0.98f, 0.8f, 0.2f, 1}};
    c.RoundRect(0.02f, 0.02f, 0.68f, 0.68f, 0.12f, bodies[look]);
    c.Ellipse(0.35f, 0.35f, 0.24f, 0.24f, Color{0.12f, 0.12f, 0.14f, 1});
    c.Ellipse(0.35f, 0.35f, 0.08f, 0.08f, Color{0.7f, 0.7f, 0.75f, 1});
    return c.ToSprite(path, FilterMode::Bilinear);
}

void MarkProp(GameObject& root) {
    // On the layer bombs and fire reach, so a blast or a flame sets it off.
    root.setLayer(LayerOf(TagAndLayer::weapon));
    // An empty child at the prop's centre, found by name, so it carries no component here.
    Child(root, "burnEffectPos");
}

void BuildFireWorkBox(GameObject& root) {
    MarkProp(root);
    // Heavy and slow to turn: fifty launch kicks rock it rather than spin it over.
    AddBody(root, 30, 1, false)->setAngularDrag(3);
    // The same size as the painted canvas, so the box rests on its drawn edge.
    root.AddComponent<BoxCollider2D>()->setSize({2.2f, 1.5f});
    AddSprite(root, T::kFireWorkBoxSprite, "mainSprite", 1);
    // The box's top edge lies at 0.75, so rockets start 0.15 above it.
    Child(root, "spawnFireWork", {0, 0.9f});
    AddEmitter(root, "spawnEffect", {0, 0.8f}, kSpark, false)->transform()->setLocalRotation(Quat::Euler(0, 0, 0));
    GameObject* fakes = Child(root, "fireWorkFake");
    for (int i = 0; i < T::kFakeRockets; ++i) {
        // Ten rockets leave nine gaps, so they stand 0.2 apart from -0.9 to 0.9. With kFakeRockets
        // at 1 this would divide by zero, so the count has to stay at 2 or more.
        const float x = -0.9f + 1.8f * i / (T::kFakeRockets - 1);
        // Odd rockets stand 0.12 higher, which gives two staggered rows at 0.75 and 0.87.
        GameObject* f = Child(*fakes, "fake", {x, 0.75f + 0.12f * (i % 2)});
        auto* r = f->AddComponent<SpriteRenderer>();
        r->setSprite(Resources::LoadSprite(T::kFireWorkSprite));
        r->setSortingLayerName(TagAndLayer::WeapondSortingLayer);
        // Below the box's own order of 1, so the box hides the lower part of the rockets and they
        // seem to stick out of it.
        r->setSortingOrder(0);
    }
    auto* box = root.AddComponent<FireWorkBox>();
    // The health is set on the component after it is added. The fire share in PartyProp is worked
    // out from this value, so raising it does not make the prop last longer in a fire.
    box->maxHealth = T::kPropHealth;
}

void BuildFireWork(GameObject& root) {
    root.setTag(std::string(TagAndLayer::bombTag));
    root.setLayer(LayerOf(TagAndLayer::bombLayerMask));
    AddBody(root, 0.3f, 1, true);
    root.AddComponent<BoxCollider2D>()->setSize({0.25f, 0.8f});
    GameObject* axis = Child(root, "axis");
    AddSprite(*axis, T::kFireWorkSprite, "mainSprite", 2);
    // A point below the centre, near the tail, for a rocket that flies along its local +y.
    Child(root, "addVelocityPos", {0, -0.4f});
    // Half a turn sends the sparks down from the tail, against the direction of flight.
    AddEmitter(root, "fireTail", {0, -0.45f}, kSpark)->transform()->setLocalRotation(Quat::Euler(0, 0, 180));
    root.AddComponent<FireWork>();
}

void BuildLoudspeaker(GameObject& root) {
    MarkProp(root);
    AddBody(root, 5, 1, false);
    // Half of this height, 1.2, is the offset used for the axis and the sprite below; the three
    // have to change together.
    root.AddComponent<BoxCollider2D>()->setSize({1.8f, 2.4f});
    // The throb squashes from the bottom edge, so the speaker stays standing on what it is on.
    GameObject* axis = Child(root, "axis", {0, -1.2f});
    // Raised by 1.2 to cancel the axis offset, so at rest the picture is centred on the collider.
    // With the axis scaled to 0.7 in y, the top drops from 1.2 to -1.2 + 2.4 * 0.7 = 0.48 while
    // the bottom stays at -1.2.
    AddSprite(*axis, T::kLoudspeakerSprite, "mainSprite", 1)->gameObject()->transform().setLocalPosition({0, 1.2f, 0});
    auto* speaker = root.AddComponent<LoudspeakerBomb>();
    speaker->maxHealth = T::kPropHealth;
}

void BuildMiniSpeaker(GameObject& root) {
    root.setTag(std::string(TagAndLayer::bombTag));
    root.setLayer(LayerOf(TagAndLayer::bombLayerMask));
    AddBody(root, 0.5f, 1, true);
    auto* col = root.AddComponent<CircleCollider2D>();
    // Just under half of the 0.7 sprite, so the round body rolls and bounces though the picture is
    // a square.
    col->setRadius(0.32f);
    col->setBounciness(0.7f);
    GameObject* holder = Child(root, "mainSpriteHolder");
    // All three looks are stacked at the same spot and none is hidden here, so choosing the one to
    // show is left to the script.
    for (int i = 0; i < 3; ++i) AddSprite(*holder, T::kMiniSpeakerSprites[i], "look", 2);
    root.AddComponent<MiniLoudSpeakerBomb>();
}

// The pool's path for the id is the prefab's name, so the builder is found by the same id that a
// spawn asks for.
void Register(PrefabsSkillName id, void (*build)(GameObject&)) {
    Resources::RegisterPrefab(std::string(PoolIdPath(id)), build);
}

}  // namespace

void PlacedWeaponTemplates::Register() {
    // The layer is looked up by name, so the names must be set before this runs. A negative result
    // means there is no such layer, and the collision rule is then left out.
    const int bullet = LayerOf(TagAndLayer::bulletLayerMask);
    // Five darts leave the same muzzle together.
    if (bullet >= 0) Physics2D::IgnoreLayerCollision(bullet, bullet, true);
    // What is registered is the painter function and not a finished picture.
    Resources::RegisterSprite(kRpgGunSprite, &PaintRpgGun);
    Resources::RegisterSprite(kRpgBulletSprite, &PaintRpgBullet);
    Resources::RegisterSprite(kClickGunSprite, &PaintClickGun);
    Resources::RegisterSprite(kDartSprite, &PaintDart);
    Resources::RegisterSprite(kLightGunSprite, &PaintLightGun);
    Resources::RegisterSprite(kLightBallSprite, &PaintLightBall);
    Resources::RegisterSprite(kFireWorkBoxSprite, &PaintFireWorkBox);
    Resources::RegisterSprite(kFireWorkSprite, &PaintFireWork);
    Resources::RegisterSprite(kLoudspeakerSprite, &PaintLoudspeaker);
    // A painter takes no arguments, so small lambdas without captures fix the look for each path.
    Resources::RegisterSprite(kMiniSpeakerSprites[0], [] { return PaintMiniSpeaker(0); });
    Resources::RegisterSprite(kMiniSpeakerSprites[1], [] { return PaintMiniSpeaker(1); });
    Resources::RegisterSprite(kMiniSpeakerSprites[2], [] { return PaintMiniSpeaker(2); });
    ::Register(PrefabsSkillName::RpgGun, &BuildRpgGun);
    ::Register(PrefabsSkillName::RpgBullet, &BuildRpgBullet);
    ::Register(PrefabsSkillName::ClickGun, &BuildClickGun);
    ::Register(PrefabsSkillName::ClickGunBullet, &BuildDart);
    ::Register(PrefabsSkillName::ClickGunBulletContactWater, &BuildLooseDart);
    ::Register(PrefabsSkillName::LightGun, &BuildLightGun);
    ::Register(PrefabsSkillName::LightGunBullet, &BuildLightBall);
    ::Register(PrefabsSkillName::FireWorkBox, &BuildFireWorkBox);
    ::Register(PrefabsSkillName::FireWork, &BuildFireWork);
    ::Register(PrefabsSkillName::LoudSpeakerBomb, &BuildLoudspeaker);
    ::Register(PrefabsSkillName::MiniLoudSpeakerBomb, &BuildMiniSpeaker);
}
