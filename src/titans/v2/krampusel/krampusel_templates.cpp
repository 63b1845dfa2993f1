/*
 * Draws the pictures of a winged, horned titan and builds its prefab along with those of its ice
 * bolt and its thrown turkey. Builders refer to pictures by path constant, and Register publishes
 * painters and builders under the keys by which the rest of the game asks for them. The titan's
 * builder sets up the common frame, then hangs wings, an ice gun and a turkey on it before adding
 * the behaviour component. The seated and the thrown turkey share their pictures, scale and head
 * position, so a change to one usually has to be made to the other.
 */
#include "titans/v2/krampusel/krampusel_templates.hpp"

#include <functional>
#include <map>
#include <string>

#include "engine/core/layers.hpp"
#include "engine/physics/circle_collider2d.hpp"
#include "engine/resources/resources.hpp"
#include "frame/pool_ids.hpp"
#include "frame/tag_and_layer.hpp"
#include "titans/v2/krampusel/krampuselv2.hpp"
#include "titans/v2/titanv2_kit.hpp"
#include "world/art/art_canvas.hpp"

using namespace eng;
using namespace v2kit;

namespace {

// ---- palette: shaggy black-brown fur, a red goblin face, bone horns, icy blue steel ----
constexpr Color kFur{0.2f, 0.14f, 0.1f, 1}, kFurLight{0.36f, 0.26f, 0.18f, 1}, kFace{0.72f, 0.2f, 0.16f, 1};
constexpr Color kHorn{0.88f, 0.82f, 0.66f, 1}, kEye{1, 0.85f, 0.1f, 1}, kBlack{0.06f, 0.05f, 0.05f, 1};
constexpr Color kIce{0.6f, 0.88f, 1, 1}, kIceDark{0.25f, 0.5f, 0.75f, 1}, kWhite{0.95f, 0.97f, 1, 1};
constexpr Color kChain{0.5f, 0.5f, 0.55f, 1}, kBatWing{0.3f, 0.12f, 0.14f, 1}, kBatBone{0.16f, 0.08f, 0.08f, 1};
constexpr Color kTurkey{0.5f, 0.3f, 0.14f, 1}, kTurkeyDark{0.32f, 0.18f, 0.08f, 1}, kWattle{0.9f, 0.15f, 0.15f, 1};
constexpr Color kBeak{1, 0.7f, 0.15f, 1};

constexpr const char* kChest = "Texture/Titans/KrampuselChest";
constexpr const char* kArm = "Texture/Titans/KrampuselArm";
constexpr const char* kIceGun = "Texture/Titans/KrampuselIceGun";
constexpr const char* kPelvis = "Texture/Titans/KrampuselPelvis";
constexpr const char* kLeg = "Texture/Titans/KrampuselLeg";
constexpr const char* kFoot = "Texture/Titans/KrampuselHoof";
constexpr const char* kWing = "Texture/Titans/KrampuselWing";
constexpr const char* kBolt = "Texture/Titans/KrampuselIceBolt";
constexpr const char* kTurkeyBody = "Texture/Titans/KrampuselTurkeyBody";
constexpr const char* kTurkeyHead = "Texture/Titans/KrampuselTurkeyHead";
constexpr const char* kTurkeyEye = "Texture/Titans/KrampuselTurkeyEye";
constexpr const char* kTurkeyLeg = "Texture/Titans/KrampuselTurkeyLeg";

// The default grain suits fur and feathers; the ice gun and turkey head ask for half of it, and
// the bolt, eye and turkey leg pass 0 to get none.
SpritePtr Done(ArtCanvas& c, const char* path, float noise = 0.04f) {
    if (noise > 0) c.Noise(3, noise);
    return c.ToSprite(path, FilterMode::Bilinear);
}

// Front view: a shaggy chest crossed by a chain, a red goblin face with yellow eyes, a wide
// grin with fangs and two great curled horns.
SpritePtr PaintChest() {
    ArtCanvas c({6.4f, 7.4f}, ArtSeed(kChest));
    c.Polygon({{1.0f, 0.2f}, {5.4f, 0.2f}, {6.2f, 3.9f}, {0.2f, 3.9f}}, kFur);
    // Nine tufts 0.6 wide at steps of 0.62, centred from x = 0.7 to 5.66, so they almost touch.
    // Their points reach y = 0, below the chest's edge at 0.2, which breaks up the straight hem.
    for (int i = 0; i < 9; ++i) {
        const float x = 0.7f + i * 0.62f;
        c.Polygon({{x - 0.3f, 0.6f}, {x + 0.3f, 0.6f}, {x, 0}}, kFurLight);
    }
    c.Line({0.6f, 3.6f}, {5.6f, 0.7f}, 0.22f, kChain);
    c.Ellipse(3.2f, 2.2f, 0.5f, 0.5f, kChain);
    // head
    c.Ellipse(3.2f, 4.9f, 1.5f, 1.3f, kFace);
    // Ears, eyes, fangs and horns mirror each other about x = 3.2, the middle of the canvas: the
    // ear tip at 0.6 answers the one at 5.8. Move a point on one side and its partner needs the
    // opposite shift.
    c.Polygon({{1.8f, 4.5f}, {0.6f, 5.2f}, {1.7f, 5.3f}}, kFace);  // pointed ears
    c.Polygon({{4.6f, 4.5f}, {5.8f, 5.2f}, {4.7f, 5.3f}}, kFace);
    c.Ellipse(2.6f, 5.2f, 0.3f, 0.22f, kEye);
    c.Ellipse(3.8f, 5.2f, 0.3f, 0.22f, kEye);
    c.Ellipse(2.6f, 5.2f, 0.1f, 0.18f, kBlack);
    c.Ellipse(3.8f, 5.2f, 0.1f, 0.18f, kBlack);
    c.Polygon({{2.2f, 4.4f}, {4.2f, 4.4f}, {3.2f, 3.9f}}, kBlack);
    // The fangs hang from the mouth's upper edge at 4.4. At their tips, y = 4.1, the mouth has
    // narrowed to 2.8 to 3.6, so the tips at 2.6 and 3.8 show over the face.
    c.Polygon({{2.5f, 4.4f}, {2.7f, 4.4f}, {2.6f, 4.1f}}, kWhite);
    c.Polygon({{3.7f, 4.4f}, {3.9f, 4.4f}, {3.8f, 4.1f}}, kWhite);
    // horns, curling out and up
    c.Polygon({{2.2f, 5.9f}, {2.7f, 6.0f}, {1.6f, 7.0f}, {0.6f, 7.3f}, {1.2f, 6.8f}}, kHorn);
    c.Polygon({{4.2f, 5.9f}, {3.7f, 6.0f}, {4.8f, 7.0f}, {5.8f, 7.3f}, {5.2f, 6.8f}}, kHorn);
    c.VerticalShade(0, 0, c.w(), c.h(), 0.85f, 1.1f);
    return Done(c, kChest);
}

SpritePtr PaintArm() {
    ArtCanvas c({1.5f, 6.0f}, ArtSeed(kArm));
    c.Ellipse(0.75f, 5.3f, 0.7f, 0.65f, kFur);
    c.RoundRect(0.2f, 3.3f, 1.3f, 5.4f, 0.4f, kFur);
    c.RoundRect(0.15f, 0.5f, 1.35f, 3.3f, 0.4f, kFurLight);
    c.RoundRect(0.25f, 0, 1.25f, 0.7f, 0.25f, kFace);  // the red hand
    c.Polygon({{0.25f, 0.1f}, {0.45f, 0.1f}, {0.3f, -0.0f}}, kBlack);
    c.HorizontalShade(0, 0, c.w(), c.h(), 0.85f, 1.1f);
    return Done(c, kArm);
}

// An icy cannon pointing down (the way the bolts leave): frosted steel with icicles.
SpritePtr PaintIceGun() {
    ArtCanvas c({1.8f, 4.6f}, ArtSeed(kIceGun));
    c.RoundRect(0.1f, 2.6f, 1.7f, 4.6f, 0.3f, kIceDark);
    c.Rect(0.4f, 0.3f, 1.4f, 2.8f, kIce);
    c.Rect(0.3f, 1.6f, 1.5f, 1.9f, kIceDark);
    c.Rect(0.3f, 0, 1.5f, 0.35f, kWhite);
    // The icicles hang from the lower edge of the dark block at 2.6. They come last, so that the
    // middle one lies over the barrel; the outer two hang beside it.
    for (float x : {0.2f, 0.9f, 1.6f}) c.Polygon({{x - 0.15f, 2.6f}, {x + 0.15f, 2.6f}, {x, 2.0f}}, kWhite);
    return Done(c, kIceGun, 0.02f);
}

SpritePtr PaintPelvis() {
    ArtCanvas c({3.8f, 1.7f}, ArtSeed(kPelvis));
    c.Polygon({{0.4f, 0}, {3.4f, 0}, {3.8f, 1.7f}, {0, 1.7f}}, kFur);
    c.Rect(0, 1.1f, 3.8f, 1.4f, kChain);
    // Six tufts 0.5 wide at steps of 0.6. The last runs from 3.3 to 3.8, exactly the canvas's
    // right edge, so a seventh would fall outside the picture.
    for (int i = 0; i < 6; ++i) c.Polygon({{0.3f + i * 0.6f, 0.4f}, {0.8f + i * 0.6f, 0.4f}, {0.55f + i * 0.6f, 0}}, kFurLight);
    return Done(c, kPelvis);
}

// A goat's bent leg, shaggy above the knee.
SpritePtr PaintLeg() {
    ArtCanvas c({1.7f, 3.8f}, ArtSeed(kLeg));
    c.RoundRect(0.1f, 2.0f, 1.6f, 3.8f, 0.5f, kFur);
    c.Polygon({{0.3f, 2.1f}, {1.4f, 2.1f}, {1.0f, 0}, {0.5f, 0}}, kFurLight);
    return Done(c, kLeg);
}

SpritePtr PaintFoot() {
    ArtCanvas c({2.2f, 1.1f}, ArtSeed(kFoot));
    c.Polygon({{0.2f, 0}, {2.1f, 0}, {1.7f, 1.0f}, {0.5f, 1.1f}}, kBlack);
    c.Line({1.15f, 0}, {1.15f, 0.6f}, 0.1f, kFurLight);
    return Done(c, kFoot);
}

// A bat wing reaching out along +x from its root (left edge, top): dark membrane scalloped
// between long finger bones.
SpritePtr PaintWing() {
    ArtCanvas c({7.4f, 4.2f}, ArtSeed(kWing));
    c.Polygon({{0, 4.0f}, {7.3f, 4.1f}, {7.0f, 2.6f}, {5.6f, 1.6f}, {4.6f, 0.6f}, {3.4f, 1.2f}, {2.2f, 0.2f}, {1.2f, 1.4f}, {0, 2.6f}},
              kBatWing);
    // The three bone tips repeat corners of the membrane's outline above. If a corner moves, its
    // bone must move with it, or it will stop short of the edge or poke through it.
    for (Vec2 tip : {Vec2{7.0f, 2.6f}, Vec2{4.6f, 0.6f}, Vec2{2.2f, 0.2f}}) c.Line({0.3f, 3.8f}, tip, 0.14f, kBatBone);
    c.Line({0.2f, 3.9f}, {7.3f, 4.05f}, 0.2f, kBatBone);
    c.Polygon({{7.1f, 4.2f}, {7.4f, 4.2f}, {7.35f, 3.6f}}, kHorn);
    return Done(c, kWing);
}

// The bolt flies nose first along +y: a jagged ice shard with a white heart.
SpritePtr PaintBolt() {
    ArtCanvas c({0.8f, 2.2f}, ArtSeed(kBolt));
    c.Polygon({{0.4f, 2.2f}, {0.75f, 1.3f}, {0.55f, 0}, {0.25f, 0}, {0.05f, 1.3f}}, Color{0.6f, 0.88f, 1, 0.85f});
    c.Polygon({{0.4f, 2.0f}, {0.55f, 1.3f}, {0.4f, 0.5f}, {0.25f, 1.3f}}, kWhite);
    return Done(c, kBolt, 0);
}

// A plump roast-brown turkey seen from the side, beak to the right.
SpritePtr PaintTurkeyBody() {
    ArtCanvas c({3.0f, 2.4f}, ArtSeed(kTurkeyBody));
    for (int i = 0; i < 5; ++i) {  // the fanned tail
        // The angle runs from -0.7 to 0.7, and the extra 0.5 in the sine tilts the fan upward: the
        // first feather ends near (0.25, 0.98) and the last near (0.25, 2.23). Odd feathers are
        // the dark ones.
        const float a = (i - 2) * 0.35f;
        c.Line({0.9f, 1.2f}, {0.9f - 0.85f * std::cos(a), 1.2f + 1.1f * std::sin(a + 0.5f)}, 0.35f, i % 2 ? kTurkeyDark : kTurkey);
    }
    // Drawn after the tail so that the body covers the point at (0.9, 1.2) where the feathers
    // meet.
    c.Ellipse(1.6f, 1.1f, 1.1f, 0.85f, kTurkey);
    c.Ellipse(1.4f, 1.0f, 0.6f, 0.45f, kTurkeyDark);
    return Done(c, kTurkeyBody);
}
SpritePtr PaintTurkeyHead() {
    ArtCanvas c({1.2f, 1.4f}, ArtSeed(kTurkeyHead));
    c.Rect(0.15f, 0, 0.45f, 0.9f, kWattle);  // the neck
    c.Ellipse(0.45f, 1.0f, 0.35f, 0.32f, kWattle);
    c.Polygon({{0.75f, 1.1f}, {1.2f, 0.95f}, {0.75f, 0.85f}}, kBeak);
    c.Ellipse(0.7f, 0.7f, 0.1f, 0.22f, Color{0.8f, 0.05f, 0.05f, 1});
    return Done(c, kTurkeyHead, 0.02f);
}
SpritePtr PaintTurkeyEye() {
    ArtCanvas c({0.24f, 0.24f}, ArtSeed(kTurkeyEye));
    c.Ellipse(0.12f, 0.12f, 0.12f, 0.12f, kWhite);
    // The pupil sits 0.02 right of the middle, toward the beak.
    c.Ellipse(0.14f, 0.12f, 0.06f, 0.07f, kBlack);
    return Done(c, kTurkeyEye, 0);
}
// A leg hanging down from its hip (top middle), three toes at the bottom.
SpritePtr PaintTurkeyLeg() {
    ArtCanvas c({0.6f, 1.0f}, ArtSeed(kTurkeyLeg));
    c.Rect(0.24f, 0.15f, 0.36f, 1.0f, kBeak);
    c.Line({0.3f, 0.15f}, {0.0f, 0}, 0.08f, kBeak);
    c.Line({0.3f, 0.15f}, {0.6f, 0}, 0.08f, kBeak);
    c.Line({0.3f, 0.15f}, {0.3f, 0}, 0.08f, kBeak);
    return Done(c, kTurkeyLeg, 0);
}

const std::map<std::string, std::function<SpritePtr()>>& Painters() {
    // Filled once, on first use. A new picture needs an entry here as well as a painter, because
    // both Paint and Register work from this map.
    static const std::map<std::string, std::function<SpritePtr()>> m = {
        {kChest, PaintChest},         {kArm, PaintArm},           {kIceGun, PaintIceGun},       {kPelvis, PaintPelvis},
        {kLeg, PaintLeg},             {kFoot, PaintFoot},         {kWing, PaintWing},           {kBolt, PaintBolt},
        {kTurkeyBody, PaintTurkeyBody}, {kTurkeyHead, PaintTurkeyHead}, {kTurkeyEye, PaintTurkeyEye}, {kTurkeyLeg, PaintTurkeyLeg},
    };
    return m;
}

constexpr float kS = 2.4f;

void IceGun(GameObject* arm) {
    GameObject* gun = Node("gun", arm->transformPtr(), Vec2{0, -3.0f} * kS);
    Art(gun, kIceGun, 13, kS, Vec2{0, -2.1f} * kS);
    // The gun's picture is 4.6 high and centred at -2.1, so it ends at -4.4; the muzzle lies 0.1
    // beyond it. The effects under it are turned by 180 degrees to blow down, out of the barrel.
    GameObject* muzzle = Node("spawnBullet", gun->transformPtr(), Vec2{0, -4.5f} * kS);
    ParticleSystem* breath = Jet(Node("breathIce", muzzle->transformPtr(), {}, 180), kWhite, kIce, 1.6f, 40, 0.35f, 14);
    // The breath is stopped right after it is made, so that the gun does not blow ice until its
    // code starts the jet.
    breath->Stop();
    Sparks(Node("cartoucheVfx", muzzle->transformPtr(), {}, 180), kWhite, kIce, 1.2f, 16, 10, 0.25f);
    gun->AddComponent<Krampuselv2FrozenGun>();
}

// The turkey sitting on the fist: the body, a nodding head with a blinking eye and a kicking
// leg, all under "spriteHolder" so it can be hidden while it is in the air.
void TurkeyLauncher(GameObject* arm) {
    GameObject* gun = Node("turkey", arm->transformPtr(), Vec2{0, -3.0f} * kS);
    // The quarter turn lays the side-view bird along the arm. The head and leg are children of
    // this node, so their offsets are in the bird's own axes and the turn carries them along.
    GameObject* holder = Node("spriteHolder", gun->transformPtr(), Vec2{0, -1.4f} * kS, 90);
    Art(holder, kTurkeyBody, 13, kS);
    GameObject* head = Node("headAxis", holder->transformPtr(), Vec2{0.9f, 0.3f} * kS);
    // The head's picture is 1.4 high and raised by 0.5, so its lower edge is 0.2 below the axis. A
    // nod therefore turns about the base of the neck and not about the middle of the head.
    Art(head, kTurkeyHead, 14, kS, Vec2{0.15f, 0.5f} * kS);
    GameObject* eye = Node("eye", head->transformPtr(), Vec2{0.33f, 0.95f} * kS);
    Art(eye, kTurkeyEye, 15, kS);
    GameObject* leg = Node("legAxis", holder->transformPtr(), Vec2{0.4f, -0.6f} * kS);
    Art(leg, kTurkeyLeg, 12, kS, Vec2{0, -0.5f} * kS);
    // The spawn point hangs from the gun and not from the holder, so hiding the holder leaves it
    // alone.
    Node("spawnBullet", gun->transformPtr(), Vec2{0, -2.6f} * kS);
    gun->AddComponent<Krampuselv2TurkeyGun>();
}

void Wings(Transform* t) {
    for (int i = 0; i < 2; ++i) {
        GameObject* holder = Node(i == 0 ? "wingMirror" : "wingRoot", t, Vec2{i == 0 ? -0.9f : 0.9f, 1.6f} * kS);
        // The wing is painted reaching along +x, so the left one is flipped by its holder. With
        // the flip above the axis, one and the same rotation on both axes moves the wings as
        // mirror images.
        if (i == 0) holder->transform().setLocalScale({-1, 1, 1});
        GameObject* axis = Node("wingAxis", holder->transformPtr());
        // The resting tilt of 20 degrees sits on a node of its own, which leaves the axis above it
        // at zero for the flapping.
        GameObject* art = Node("wingArt", axis->transformPtr(), {}, 20);
        // The offset brings the picture's upper left, where the finger bones start, close to the
        // axis, so the wing swings from its root. Order 3 puts it behind the weapons at 12 to 15.
        Art(art, kWing, 3, kS, Vec2{3.5f, -1.7f} * kS);
    }
}

void BuildKrampusel(GameObject& root) {
    Frame f;
    f.scale = kS;
    // The mage's builder leaves this setting at its default. Like the paths below, it has to be
    // set before BuildFrame reads the frame.
    f.feetForceOn = false;
    f.chest = kChest;
    f.arm = kArm;
    f.pelvis = kPelvis;
    f.leg = kLeg;
    f.foot = kFoot;
    BuildFrame(root, f);
    Transform* t = root.transformPtr();
    Wings(t);
    // The arms exist once BuildFrame has filled them in. The first gets the ice gun and the second
    // the turkey.
    IceGun(f.arms[0]);
    TurkeyLauncher(f.arms[1]);
    Jet(Node("flyEffect", t, Vec2{0, -9.0f} * kS, 180), kWhite, kIce, 3.0f, 70, 0.45f, 26);
    ParticleSystem* appear = Sparks(Node("appearVfx", t), kWhite, kIce, 3.0f, 26, 44, 0.9f);
    // The burst's shape is changed after Sparks has set it up, so that the particles come from a
    // circle around the titan. The radius of 6 is a final size and is not multiplied by kS.
    appear->shape.shapeType = ParticleSystemShapeType::Circle;
    appear->shape.radius = 6;
    root.AddComponent<Krampuselv2>();
}

void BuildBolt(GameObject& root) {
    root.setLayer(Layers::NameToLayer(TagAndLayer::bulletLayerMask));
    auto* rb = root.AddComponent<Rigidbody2D>();
    // Kinematic and without gravity, the bolt flies straight at the velocity it is given, and as a
    // trigger it reports what it touches without bouncing off.
    rb->setBodyType(RigidbodyType2D::Kinematic);
    rb->setGravityScale(0);
    auto* c = root.AddComponent<CircleCollider2D>();
    c->setRadius(0.6f);
    c->setIsTrigger(true);
    Art(&root, kBolt, 20, 1.8f);
    root.AddComponent<Krampuselv2FrozenBullet>();
}

// A thrown turkey tumbles under gravity with its legs running in the air; it falls hard enough
// that its lob comes back down on the city within its 2 s life.
void BuildTurkey(GameObject& root) {
    root.setLayer(Layers::NameToLayer(TagAndLayer::bulletLayerMask));
    auto* rb = root.AddComponent<Rigidbody2D>();
    // The gravity scale, and not the mass, decides how fast the bird falls. For a given throw,
    // doubling the scale halves the time until it is back at launch height, while lowering it may
    // leave the bird in the air when its life ends.
    rb->setGravityScale(14);
    rb->setMass(2);
    auto* c = root.AddComponent<CircleCollider2D>();
    c->setRadius(1.5f);
    c->setIsTrigger(true);
    Art(&root, kTurkeyBody, 20, kS);
    // Same offset and scale as on the launcher, so the bird does not change shape when it leaves
    // the fist. Orders 21, 20 and 19 put the head before the body and the legs behind it.
    GameObject* head = Node("head", root.transformPtr(), Vec2{0.9f, 0.3f} * kS);
    Art(head, kTurkeyHead, 21, kS, Vec2{0.15f, 0.5f} * kS);
    for (int i = 0; i < 2; ++i) {
        // The hips are at x = 0.2 and 0.6, either side of the seated bird's single hip at 0.4.
        // Each leg hangs by its top from its axis, so it can run by swinging the axis alone.
        GameObject* leg = Node(i == 0 ? "legAxis1" : "legAxis2", root.transformPtr(), Vec2{0.2f + 0.4f * i, -0.6f} * kS);
        Art(leg, kTurkeyLeg, 19, kS, Vec2{0, -0.5f} * kS);
    }
    root.AddComponent<Krampuselv2TurkeyBullet>();
}

}  // namespace

// An unknown path gives null, which callers have to expect; a known one is painted anew each time.
SpritePtr KrampuselTemplates::Paint(const char* path) {
    auto it = Painters().find(path);
    return it == Painters().end() ? nullptr : it->second();
}

void KrampuselTemplates::Register() {
    for (const auto& [path, painter] : Painters()) Resources::RegisterSprite(path, painter);
    Resources::RegisterPrefab(Krampuselv2::kTemplatePath, &BuildKrampusel);
    // The pool's path for the bullet is the key here, so the id in this line and the builder
    // beside it must describe the same projectile.
    Resources::RegisterPrefab(std::string(PoolIdPath(PrefabsSkillName::Krampuselv2FrozenBullet)), &BuildBolt);
    Resources::RegisterPrefab(std::string(PoolIdPath(PrefabsSkillName::Krampuselv2TurkeyBullet)), &BuildTurkey);
}
