// The templates and the generated pictures of the rocket-pod, sky-cannon, siren-bomber and
// speaker titans' shots.
#include <cmath>
#include <string>

#include "engine/core/layers.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/capsule_collider2d.hpp"
#include "engine/physics/circle_collider2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/resources/resources.hpp"
#include "frame/pool_ids.hpp"
#include "frame/tag_and_layer.hpp"
#include "titans/v1/titan_v1a_shots.hpp"
#include "weapons/template_parts.hpp"
#include "world/art/art_canvas.hpp"

using namespace eng;

namespace {

// Each path does several jobs: Register stores the picture under it, AddSprite passes it on to
// find the picture, and the painter uses it as both its seed and the finished sprite's name.
// Changing one therefore also changes the seed its picture is drawn from.
constexpr const char* kRocketSprite = "Texture/Titans/AstroGToiletRocket";
constexpr const char* kSkyShellSprite = "Texture/Titans/DestroyedTitansDuoBullet";
constexpr const char* kMiniBombSprite = "Texture/Titans/MostlySirenTitanFallingBomb";
constexpr const char* kBomberSprite = "Texture/Titans/MostlySirenTitanSpawnBomb";
constexpr const char* kStarSprite = "Texture/Titans/MostlySirenTitanStar";
constexpr const char* kSpeakerShellSprite = "Texture/Titans/speakerManBullet";

// Tag and layer go on the root, the node that also carries the body and the collider. The four
// templates with a collider call this first; the bomber has none and goes without.
void MarkShot(GameObject& root) {
    root.setTag(std::string(TagAndLayer::bombTag));
    root.setLayer(Layers::NameToLayer(TagAndLayer::bombLayerMask));
}

// The picture sits on a child of its own, so a shot can hide it while the root lives on: the
// rocket switches "mainSprite" off and stays until its trail has faded.
SpriteRenderer* AddSprite(GameObject& parent, const char* name, const char* path, int order, Vec3 at = {}) {
    GameObject* s = GameObject::Create(name, parent.transformPtr());
    s->transform().setLocalPosition(at);
    return weapon_parts::AddSpriteRenderer(*s, path, order);
}

// The node's name is fixed because AstroGToiletRocket looks its trail up as "fireTrail". backDeg
// turns the node about z, and with it the direction the cone emits in.
ParticleSystem* AddTrail(GameObject& root, Vec3 at, float backDeg, Color start, Color end, Vec2 life, Vec2 size, float rate,
                         int maxParticles) {
    GameObject* go = GameObject::Create("fireTrail", root.transformPtr());
    go->transform().setLocalPosition(at);
    go->transform().setLocalRotation(Quat::Euler(0, 0, backDeg));
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->main.loop = true;
    ps->main.duration = 1;
    // Left idle here because the rocket plays its trail from OnActive. BuildSpeakerShell turns
    // this back on, since SpeakerManBullet has no code that starts a trail.
    ps->main.playOnAwake = false;
    ps->main.startLifetime = MinMaxCurve(life.x, life.y);
    ps->main.startSpeed = MinMaxCurve(0.5f, 2);
    ps->main.startSize = MinMaxCurve(size.x, size.y);
    ps->main.startColor = MinMaxGradient(start, end);
    // World space leaves the emitted particles where they were born while the shot flies on, which
    // draws the streak. In local space they would travel along with the shot.
    ps->main.simulationSpace = ParticleSystemSimulationSpace::World;
    // Keep the cap above rate times longest life, or emission stalls: the rocket needs at most 40
    // x 0.45 = 18 of its 24 particles, the speaker shell 30 x 0.6 = 18 of its 30.
    ps->main.maxParticles = maxParticles;
    ps->emission.rateOverTime = MinMaxCurve(rate);
    ps->shape.shapeType = ParticleSystemShapeType::Cone;
    ps->shape.angle = 10;
    ps->shape.radius = 0.1f;
    ps->colorOverLifetime.enabled = true;
    // Alpha reaches 0 at the end of a particle's life, so it fades out instead of popping away
    // when it is removed.
    ps->colorOverLifetime.color = Gradient::FromTo(start, Color{end.r * 0.4f, end.g * 0.4f, end.b * 0.4f, 0});
    ps->sizeOverLifetime.enabled = true;
    ps->sizeOverLifetime.size = LinearCurve::Linear(1, 1.8f);
    ps->setSortingLayerName(TagAndLayer::WeapondSortingLayer);
    ps->setSortingOrder(-1);
    return ps;
}

// ---- pictures ----

// A slim rocket, nose to +x: white body, red nose cone and fins.
SpritePtr PaintRocket() {
    ArtCanvas c({1.6f, 0.5f}, ArtSeed(kRocketSprite));
    const Color body{0.92f, 0.92f, 0.9f, 1}, red{0.85f, 0.15f, 0.12f, 1}, dark{0.25f, 0.25f, 0.28f, 1};
    // The fins go first because later shapes paint over earlier ones: the body then covers them
    // from x = 0.2 on. Coordinates start at the lower left corner, y upwards.
    c.Polygon({{0.0f, 0.02f}, {0.35f, 0.17f}, {0.35f, 0.33f}, {0.0f, 0.48f}}, red);
    c.RoundRect(0.2f, 0.15f, 1.25f, 0.35f, 0.08f, body);
    c.Polygon({{1.2f, 0.15f}, {1.6f, 0.25f}, {1.2f, 0.35f}}, red);
    c.Rect(0.2f, 0.15f, 0.3f, 0.35f, dark);
    c.VerticalShade(0.2f, 0.15f, 1.6f, 0.35f, 0.75f, 1.15f);
    return c.ToSprite(kRocketSprite, FilterMode::Bilinear);
}

// A huge artillery shell falling nose down: brass case, dark steel ogive, a band.
SpritePtr PaintSkyShell() {
    ArtCanvas c({2.4f, 6.0f}, ArtSeed(kSkyShellSprite));
    const Color brass{0.78f, 0.62f, 0.28f, 1}, steel{0.3f, 0.32f, 0.35f, 1}, band{0.7f, 0.2f, 0.15f, 1};
    c.RoundRect(0.3f, 2.0f, 2.1f, 5.8f, 0.2f, brass);
    c.Polygon({{0.3f, 2.1f}, {2.1f, 2.1f}, {1.7f, 0.8f}, {1.2f, 0.0f}, {0.7f, 0.8f}}, steel);
    // Painted after the case and the ogive to hide their joint: the two overlap between y = 2.0
    // and 2.1, and the band covers 2.0 to 2.4.
    c.Rect(0.3f, 2.0f, 2.1f, 2.4f, band);
    c.Rect(0.3f, 5.2f, 2.1f, 5.5f, Color{0.5f, 0.4f, 0.2f, 1});
    c.HorizontalShade(0.3f, 0.0f, 2.1f, 5.8f, 0.7f, 1.2f);
    return c.ToSprite(kSkyShellSprite, FilterMode::Bilinear);
}

// A small finned bomb, nose down.
SpritePtr PaintMiniBomb() {
    ArtCanvas c({0.7f, 1.2f}, ArtSeed(kMiniBombSprite));
    const Color body{0.35f, 0.38f, 0.3f, 1}, fin{0.2f, 0.22f, 0.2f, 1}, tip{0.9f, 0.75f, 0.2f, 1};
    c.Polygon({{0.05f, 1.2f}, {0.35f, 0.85f}, {0.65f, 1.2f}}, fin);
    c.Ellipse(0.35f, 0.55f, 0.22f, 0.42f, body);
    c.Ellipse(0.35f, 0.2f, 0.12f, 0.12f, tip);
    c.HorizontalShade(0.1f, 0.1f, 0.6f, 1.0f, 0.7f, 1.2f);
    return c.ToSprite(kMiniBombSprite, FilterMode::Bilinear);
}

// The bomber seen from the side, nose to +x: a dark flying wing with a red siren light.
SpritePtr PaintBomber() {
    ArtCanvas c({9.0f, 2.4f}, ArtSeed(kBomberSprite));
    const Color hull{0.22f, 0.24f, 0.28f, 1}, wing{0.3f, 0.32f, 0.36f, 1}, glass{0.4f, 0.8f, 1, 1};
    c.Polygon({{0.2f, 1.0f}, {8.8f, 1.2f}, {7.8f, 1.6f}, {1.0f, 1.6f}}, hull);
    c.Polygon({{2.5f, 1.2f}, {6.5f, 1.2f}, {4.0f, 0.1f}, {3.0f, 0.1f}}, wing);
    c.Polygon({{0.4f, 1.4f}, {1.4f, 1.5f}, {0.8f, 2.35f}, {0.3f, 2.35f}}, wing);
    c.Ellipse(7.4f, 1.45f, 0.6f, 0.18f, glass);
    c.Ellipse(4.5f, 1.7f, 0.25f, 0.25f, Color{1, 0.15f, 0.1f, 1});
    c.VerticalShade(0.2f, 0.1f, 8.8f, 2.35f, 0.7f, 1.2f);
    return c.ToSprite(kBomberSprite, FilterMode::Bilinear);
}

SpritePtr PaintStar() {
    ArtCanvas c({1.2f, 1.2f}, ArtSeed(kStarSprite));
    std::vector<Vec2> pts;
    // Ten corners 36 degrees apart alternate between the outer and the inner radius, which gives
    // five spikes. Corner 0 is at 90 degrees, (0.6, 1.18), just inside the 1.2 canvas; corner 1 is
    // at 126 degrees with radius 0.22, about (0.47, 0.78).
    for (int i = 0; i < 10; ++i) {
        const float a = kPi / 2 + static_cast<float>(i) * kPi / 5;
        const float r = i % 2 ? 0.22f : 0.58f;
        pts.push_back({0.6f + r * std::cos(a), 0.6f + r * std::sin(a)});
    }
    c.Polygon(pts, Color{1, 0.85f, 0.3f, 0.9f});
    return c.ToSprite(kStarSprite, FilterMode::Bilinear);
}

// A speaker-cone shell flying nose down (-y): a black cone with a chrome rim.
SpritePtr PaintSpeakerShell() {
    ArtCanvas c({1.0f, 1.8f}, ArtSeed(kSpeakerShellSprite));
    c.RoundRect(0.1f, 0.6f, 0.9f, 1.75f, 0.15f, Color{0.15f, 0.15f, 0.17f, 1});
    c.Polygon({{0.1f, 0.65f}, {0.9f, 0.65f}, {0.5f, 0.0f}}, Color{0.75f, 0.78f, 0.82f, 1});
    c.Ring(0.5f, 1.2f, 0.3f, 0.06f, Color{0.75f, 0.78f, 0.82f, 1});
    c.Ellipse(0.5f, 1.2f, 0.1f, 0.1f, Color{1, 0.4f, 0.1f, 1});
    return c.ToSprite(kSpeakerShellSprite, FilterMode::Bilinear);
}

// ---- templates ----

void BuildRocket(GameObject& root) {
    MarkShot(root);
    auto* rb = weapon_parts::AddDropBody(root, 0.5f, 0);
    rb->setSleepMode(RigidbodySleepMode2D::NeverSleep);
    auto* col = root.AddComponent<CapsuleCollider2D>();
    // Slightly smaller than the 1.6 x 0.5 picture. The direction has to be horizontal because the
    // rocket is drawn and flown along x.
    col->setSize({1.5f, 0.4f});
    col->setDirection(CapsuleDirection2D::Horizontal);
    AddSprite(root, "mainSprite", kRocketSprite, 1);
    // A cone emits along its node's up: turned a quarter, the trail streams back along -x.
    AddTrail(root, {-0.8f, 0, 0}, 90, {1, 0.7f, 0.2f, 1}, {0.6f, 0.6f, 0.6f, 0.6f}, {0.25f, 0.45f}, {0.3f, 0.55f}, 40, 24);
    root.AddComponent<AstroGToiletRocket>()->noise = 0.02f;
}

void BuildSkyShell(GameObject& root) {
    MarkShot(root);
    auto* rb = weapon_parts::AddDropBody(root, 40, 3);
    // DestroyedTitansDuoBullet itself sets no velocity, unlike the other shots, which steer their
    // bodies while they fly. The downward start is given here.
    rb->setVelocity({0, -30});
    root.AddComponent<CapsuleCollider2D>()->setSize({2.2f, 5.8f});
    AddSprite(root, "mainSprite", kSkyShellSprite, 1);
    root.AddComponent<DestroyedTitansDuoBullet>();
}

void BuildBomber(GameObject& root) {
    AddSprite(root, "mainSprite", kBomberSprite, 2);
    // Awake finds this node by name, and SpawnFallingBombAuto reads its height: moving the axis
    // moves both the stars and the level from which the bombs are dropped.
    GameObject* axis = GameObject::Create("starAxis", root.transformPtr());
    axis->transform().setLocalPosition({0, -1.2f, 0});
    // Gives x = -3, 0 and 3, one star under each side of the hull and one under its middle.
    for (int i = 0; i < 3; ++i) {
        AddSprite(*axis, "star", kStarSprite, 3, {-3.0f + 3.0f * i, 0, 0});
    }
    root.AddComponent<MostlySirenTitanSpawnBomb>();
}

void BuildMiniBomb(GameObject& root) {
    MarkShot(root);
    auto* rb = weapon_parts::AddDropBody(root, 1, 0);
    rb->setSleepMode(RigidbodySleepMode2D::NeverSleep);
    root.AddComponent<CircleCollider2D>()->setRadius(0.3f);
    AddSprite(root, "mainSprite", kMiniBombSprite, 1);
    root.AddComponent<MostlySirenTitanFallingBomb>();
}

void BuildSpeakerShell(GameObject& root) {
    MarkShot(root);
    auto* rb = weapon_parts::AddDropBody(root, 2, 0);
    rb->setSleepMode(RigidbodySleepMode2D::NeverSleep);
    auto* col = root.AddComponent<CircleCollider2D>();
    col->setRadius(0.55f);
    // The trigger setting decides which callback runs: SpeakerManBullet goes off in
    // OnTriggerEnter2D, while the other shots here keep solid colliders and use
    // OnCollisionEnter2D.
    col->setIsTrigger(true);
    AddSprite(root, "mainSprite", kSpeakerShellSprite, 1);
    // The shell flies nose down, so its tail is at +0.9. The cone already emits upwards, away from
    // the flight, and needs no turn.
    AddTrail(root, {0, 0.9f, 0}, 0, {0.5f, 0.5f, 0.55f, 0.8f}, {0.2f, 0.2f, 0.2f, 0.5f}, {0.3f, 0.6f}, {0.4f, 0.8f}, 30, 30)
        ->main.playOnAwake = true;
    root.AddComponent<SpeakerManBullet>();
}

}  // namespace

void TitanV1aShotTemplates::Register() {
    Resources::RegisterSprite(kRocketSprite, &PaintRocket);
    Resources::RegisterSprite(kSkyShellSprite, &PaintSkyShell);
    Resources::RegisterSprite(kMiniBombSprite, &PaintMiniBomb);
    Resources::RegisterSprite(kBomberSprite, &PaintBomber);
    Resources::RegisterSprite(kStarSprite, &PaintStar);
    Resources::RegisterSprite(kSpeakerShellSprite, &PaintSpeakerShell);
    // The prefab's path is derived from its pool id, so there is no second string to keep in step.
    // What is registered is the build function, not a finished object; a new shot needs its
    // picture registered above as well as its builder below.
    auto reg = [](PrefabsSkillName id, void (*build)(GameObject&)) {
        Resources::RegisterPrefab(std::string(PoolIdPath(id)), build);
    };
    reg(PrefabsSkillName::AstroGToiletRocket, &BuildRocket);
    reg(PrefabsSkillName::DestroyedTitansDuoBullet, &BuildSkyShell);
    reg(PrefabsSkillName::MostlySirenTitanSpawnBomb, &BuildBomber);
    reg(PrefabsSkillName::MostlySirenTitanFallingBomb, &BuildMiniBomb);
    reg(PrefabsSkillName::speakerManBullet, &BuildSpeakerShell);
}
