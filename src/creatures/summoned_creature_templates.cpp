/*
 * Builds the summoned creatures as prefabs out of code: each builder receives an empty root object
 * and hangs nodes, sprites, colliders, effects and behaviour components on it. Register() first
 * registers the art, then the voice clip, then ties a builder to each pool or object path, and
 * finally hands over to the flyer templates. The helpers in summoned_parts do the repeated work of
 * placing nodes and setting up sprites, particles and beams. Node names act as a contract, because
 * Find paths and animation tracks refer to them as text. Builders add the creature's main
 * component after its node tree is in place.
 */
#include "creatures/summoned_creature_templates.hpp"

#include "creatures/dragon_dance.hpp"
#include "creatures/fire_dragon.hpp"
#include "creatures/kamikaze_skibidi.hpp"
#include "creatures/monster_plant.hpp"
#include "creatures/summoned_creature_art.hpp"
#include "creatures/summoned_flyer_templates.hpp"
#include "creatures/summoned_template_parts.hpp"
#include "creatures/toilet_mother_ship.hpp"
#include "creatures/worm.hpp"
#include "engine/anim/bone_animator.hpp"
#include "engine/anim/tail_chain.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/layers.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/circle_collider2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/resources/resources.hpp"
#include "frame/pool_ids.hpp"
#include "frame/sounds/game_sounds.hpp"
#include "frame/tag_and_layer.hpp"

using namespace eng;
using namespace summoned_art;
using namespace summoned_parts;

namespace summoned_parts {

// The position is local to the parent, so the scales above it multiply in. Under the mothership's
// 1.5 holder a node at (5, -3.2) ends up at (7.5, -4.8) from the root. The angle is in degrees
// about z, and zero leaves the rotation untouched.
GameObject* Node(const char* name, Transform* parent, Vec2 at, float angle) {
    GameObject* g = GameObject::Create(name, parent);
    g->transform().setLocalPosition({at.x, at.y, 0});
    if (angle != 0) g->transform().setLocalRotation(Quat::Euler(0, 0, angle));
    return g;
}

// The sprite is looked up by path while the prefab is being built, so its art has to be registered
// before any builder runs. A higher order draws in front within the same sorting layer.
SpriteRenderer* SpriteOn(GameObject* g, const char* path, int order, std::string_view layer) {
    auto* r = g->AddComponent<SpriteRenderer>();
    r->setSprite(Resources::LoadSprite(path));
    r->setSortingLayerName(layer);
    r->setSortingOrder(order);
    return r;
}

GameObject* SpriteNode(const char* name, Transform* parent, const char* path, Vec2 at, int order, float angle) {
    GameObject* g = Node(name, parent, at, angle);
    SpriteOn(g, path, order);
    return g;
}

// Sets up a looping emitter that stays silent until something plays it; callers that want it
// running from the start set playOnAwake on the returned system. Size, speed and life are upper
// bounds, with each particle drawing from a range just below them. Particles live in world space,
// so they trail behind a moving creature unless the caller changes that.
ParticleSystem* Stream(GameObject* g, Color a, Color b, float size, float speed, float rate, float life, float cone,
                       bool additive) {
    auto* ps = g->AddComponent<ParticleSystem>();
    ps->main.loop = true;
    ps->main.duration = 1;
    ps->main.playOnAwake = false;
    ps->main.startLifetime = MinMaxCurve(life * 0.7f, life);
    ps->main.startSpeed = MinMaxCurve(speed * 0.8f, speed);
    ps->main.startSize = MinMaxCurve(size * 0.6f, size);
    ps->main.startColor = MinMaxGradient(a, b);
    ps->main.simulationSpace = ParticleSystemSimulationSpace::World;
    // About rate * life particles are alive at once, so the cap adds half as much again plus 8.
    // The ship's engine flame, at rate 50 and life 0.35, gives 26.25, cut to 26, and a cap of 34.
    // Too low a cap would leave gaps in the stream.
    ps->main.maxParticles = static_cast<int>(rate * life * 1.5f) + 8;
    ps->emission.rateOverTime = MinMaxCurve(rate);
    ps->shape.shapeType = ParticleSystemShapeType::Cone;
    ps->shape.angle = cone;
    ps->shape.radius = 0.1f;
    ps->colorOverLifetime.enabled = true;
    // The end alpha is 0, so a particle fades out instead of vanishing abruptly, while its size
    // grows from 0.6 to 1.6 times.
    ps->colorOverLifetime.color = Gradient::FromTo(a, Color{b.r, b.g, b.b, 0});
    ps->sizeOverLifetime.enabled = true;
    ps->sizeOverLifetime.size = LinearCurve::Linear(0.6f, 1.6f);
    if (additive) ps->renderer.blend = BlendMode::Additive;
    ps->setSortingLayerName(TagAndLayer::EffectOverlaySortingLayer);
    ps->setSortingOrder(20);
    return ps;
}

// The line's points are in world space, so whoever fires the beam must set them in world
// coordinates. The whole node is switched off at the end, which is why the muzzle effects are
// siblings of the laser nodes: as children they would be off along with the beam.
LineRenderer* Beam(GameObject* g, Color a, Color b, float width) {
    auto* line = g->AddComponent<LineRenderer>();
    line->useWorldSpace = true;
    line->startWidth = line->endWidth = width;
    line->startColor = a;
    line->endColor = b;
    line->blend = BlendMode::Additive;
    line->setSortingLayerName(TagAndLayer::EffectOverlaySortingLayer);
    line->setSortingOrder(30);
    g->SetActive(false);
    return line;
}

Rigidbody2D* AwakeKinematic(GameObject& root) {
    auto* rb = root.AddComponent<Rigidbody2D>();
    rb->setBodyType(RigidbodyType2D::Kinematic);
    rb->setGravityScale(0);
    // A body at rest would otherwise fall asleep, and a hovering creature could stop taking part
    // in overlap checks.
    rb->setSleepMode(RigidbodySleepMode2D::NeverSleep);
    return rb;
}

int LayerOf(std::string_view n) { return Layers::NameToLayer(n); }

}  // namespace summoned_parts

namespace {

const Color kFire{1, 0.75f, 0.25f, 1}, kFireDeep{1, 0.3f, 0.05f, 1};
const Color kLaserRed{1, 0.25f, 0.2f, 1}, kLaserCore{1, 0.85f, 0.75f, 1};

// ---- mothership ----
void BuildMotherShip(GameObject& root) {
    root.setLayer(LayerOf(TagAndLayer::vehicleLayerMask));
    AwakeKinematic(root);
    // A ship the size of a city block: its parts hang under one scaled holder (the root's own
    // scale is the ship's facing).
    GameObject* hull = Node("ship", root.transformPtr());
    hull->transform().setLocalScale({1.5f, 1.5f, 1});
    Transform* r = hull->transformPtr();
    GameObject* engine = Node("engine", r, {-9.5f, -1.2f});
    SpriteOn(Node("engineSprite", engine->transformPtr(), {-1.5f, 0}), kShipEngine, 1);
    // The angles suit a cone that blows along its node's local up: 90 turns it towards the back
    // (-x), -90 towards the front. This is the one emitter of the ship that starts by itself.
    Stream(Node("engineFlame", engine->transformPtr(), {-4.3f, 0}, 90), Color{0.6f, 0.9f, 1, 1}, Color{0.2f, 0.5f, 1, 1}, 1.2f, 8,
           50, 0.35f, 12)->main.playOnAwake = true;

    GameObject* body1 = Node("body1", r);
    SpriteOn(Node("bowl", body1->transformPtr()), kShipBowl, 4);
    // The marker shares its position with mainGunAxis but is not its child, so it stays put while
    // the axis turns and swings the gun, its laser and the muzzle effect. headCenterPos and
    // headAxis are paired in the same way.
    Node("gunCenterPos", body1->transformPtr(), {5, -3.2f});
    GameObject* gunAxis = Node("mainGunAxis", body1->transformPtr(), {5, -3.2f});
    SpriteOn(Node("gun", gunAxis->transformPtr(), {3, 0}), kShipGun, 3);
    GameObject* gunLaser = Node("gunLaser", gunAxis->transformPtr(), {6.6f, 0});
    Beam(gunLaser, kLaserCore, kLaserRed, ToiletMotherShip::laserInGunWidth);
    Stream(Node("gunLaserStartEffect", gunAxis->transformPtr(), {6.6f, 0}, -90), kLaserCore, kLaserRed, 0.9f, 2, 40, 0.2f, 60);
    // The impact effect hangs from the root, outside the holder, so neither the 1.5 scale nor the
    // turning of the gun reaches it. The eye laser's impact effect is placed likewise.
    Stream(Node("gunLaserEndEffect", root.transformPtr(), {}, 0), kFire, kFireDeep, 1.4f, 6, 60, 0.4f, 70);

    GameObject* body2 = Node("body2", r);
    SpriteOn(Node("tank", body2->transformPtr(), {-8.2f, 4.2f}), kShipTank, 3);
    Node("headCenterPos", body2->transformPtr(), {3, 5.6f});
    GameObject* headAxis = Node("headAxis", body2->transformPtr(), {3, 5.6f});
    SpriteOn(Node("head", headAxis->transformPtr()), kShipHead, 2);
    GameObject* eyeLaser = Node("eyeLaser", headAxis->transformPtr(), {1.8f, 0});
    Beam(eyeLaser, Color{1, 0.9f, 1, 1}, Color{1, 0.2f, 0.6f, 1}, ToiletMotherShip::laserInEyeWidth);
    Stream(Node("eyeLaserStartEffect", headAxis->transformPtr(), {1.8f, 0}, -90), Color{1, 0.8f, 1, 1}, Color{1, 0.2f, 0.6f, 1}, 0.7f,
           2, 40, 0.2f, 60);
    Stream(Node("eyeLaserEndEffect", root.transformPtr(), {}, 0), kFire, Color{1, 0.2f, 0.5f, 1}, 1.2f, 6, 50, 0.4f, 70);

    GameObject* body3 = Node("body3", r);
    SpriteOn(Node("lid", body3->transformPtr(), {-5.6f, 6.2f}, 12), kShipLid, 1);

    // Damageable pieces: the bowl, the tank and the head. Triggers: the ship flies over the
    // roofs and is hit, never pushes.
    auto part = [](GameObject* g, Vec2 size, Vec2 off) {
        auto* box = g->AddComponent<BoxCollider2D>();
        box->setSize(size);
        box->setOffset(off);
        box->setIsTrigger(true);
        g->setLayer(LayerOf(TagAndLayer::vehicleLayerMask));
        auto* p = g->AddComponent<ToiletMotherShipPart>();
        // Each piece carries its own 3000 health, 9000 over the three, so damage to one does not
        // draw on another.
        p->maxHealth = 3000;
        p->setHealth(3000);
    };
    // These paths repeat the node names given above and the result is used directly, so renaming
    // or moving a node means changing its path here too.
    part(r->Find("body1/bowl")->gameObject(), {18, 6}, {0, 0.5f});
    part(r->Find("body2/tank")->gameObject(), {5, 6.5f}, {});
    part(r->Find("body2/headAxis/head")->gameObject(), {5.6f, 6}, {});
    root.AddComponent<ToiletMotherShip>();
}

// ---- kamikaze toilets ----
void BuildKamikaze(GameObject& root, bool son) {
    Transform* r = root.transformPtr();
    // The sprite node takes this scale, but the tail effect hangs from the unscaled root and has
    // to multiply its offset by hand: -3 * 1.6 puts it at -4.8, and -3 * 1.2 at -3.6 for the son.
    const float k = son ? 1.2f : 1.6f;
    GameObject* sprite = SpriteNode("mainSprite", r, kKamikaze, {}, 5);
    sprite->transform().setLocalScale({k, k, 1});
    // The head rises out of the bowl, just behind its front rim.
    GameObject* headAxis = Node("headAxis", sprite->transformPtr(), {0.9f, 0.9f});
    SpriteOn(Node("head", headAxis->transformPtr(), {0, 1.2f}), kKamikazeHead, 4);
    GameObject* tail = Node("tailEffect", r, {-3.0f * k, 0.2f}, 90);
    Stream(tail, kFire, Color{0.5f, 0.5f, 0.5f, 1}, son ? 1.0f : 1.4f, 3, 60, 0.6f, 14);
    // The clip loops but does not start by itself, so the voice stays silent until something plays
    // this source.
    auto* voice = root.AddComponent<AudioSource>();
    voice->clip = Resources::LoadClip("AudioClip/KamikazeSkibidiVoice");
    voice->loop = true;
    voice->playOnAwake = false;
    if (son) root.AddComponent<KamikazeSkibidiSon>();
    else root.AddComponent<KamikazeSkibidi>();
}

// ---- fire dragon ----
AnimClip DragonFly(const char* name, bool fire) {
    // Both flight clips share one 0.9 second wingbeat whose first and last keys match, so it loops
    // without a jump. With fire the downstroke shrinks to 0.7 (the back wing reaches -31.5 instead
    // of -45), while the neck drops and the jaw stays open. Track names must match the nodes made
    // in BuildDragon.
    AnimClip c{name, 0.9f, {}, {}};
    const float amp = fire ? 0.7f : 1.0f;
    c.Rotate("wingBack", {{0, 15}, {0.45f, -45 * amp}, {0.9f, 15}});
    c.Rotate("wingFront", {{0, 25}, {0.45f, -40 * amp}, {0.9f, 25}});
    c.Rotate("tail", {{0, 6}, {0.45f, -8}, {0.9f, 6}});
    c.Move("body", {{0, {0, 0}}, {0.45f, {0, 0.5f}}, {0.9f, {0, 0}}});
    c.Rotate("neck", {{0, fire ? -28.0f : 12.0f}, {0.45f, fire ? -32.0f : 18.0f}, {0.9f, fire ? -28.0f : 12.0f}});
    c.Rotate("jaw", {{0, fire ? -28.0f : -3.0f}, {0.45f, fire ? -34.0f : 0.0f}, {0.9f, fire ? -28.0f : -3.0f}});
    c.Rotate("leg1", {{0, 20}, {0.45f, 30}, {0.9f, 20}});
    c.Rotate("leg2", {{0, 25}, {0.45f, 35}, {0.9f, 25}});
    return c;
}

void BuildDragon(GameObject& root) {
    root.setLayer(LayerOf(TagAndLayer::vehicleLayerMask));
    AwakeKinematic(root);
    // One trigger box on the root stands for the whole dragon, so wing and neck movement does not
    // change what can be hit.
    auto* box = root.AddComponent<BoxCollider2D>();
    box->setSize({14, 5});
    box->setIsTrigger(true);
    Transform* r = root.transformPtr();
    GameObject* skel = Node("skeleton", r);
    Transform* s = skel->transformPtr();
    GameObject* wingBack = Node("wingBack", s, {-0.6f, 1.2f});
    GameObject* wb = SpriteNode("wingBackSprite", wingBack->transformPtr(), kDragonWing, {0, 2.8f}, 1);
    // The back wing uses the same picture as the front one; the darker tint and the lowest order
    // set it behind the body, while the front wing at order 9 covers the rest.
    wb->GetComponent<SpriteRenderer>()->setColor(Color{0.75f, 0.7f, 0.7f, 1});
    GameObject* tail = Node("tail", s, {-3.6f, 0.2f});
    SpriteNode("tailSprite", tail->transformPtr(), kDragonTail, {-3.8f, 0}, 3);
    // Legs, neck, head and jaw hang from the body, so the clip's body track lifts them together.
    // Wings and tail hang from the skeleton and do not take part in that bob.
    GameObject* body = Node("body", s);
    SpriteOn(Node("bodySprite", body->transformPtr()), kDragonBody, 5);
    SpriteNode("leg1", body->transformPtr(), kDragonLeg, {1.8f, -1.7f}, 4, 20);
    SpriteNode("leg2", body->transformPtr(), kDragonLeg, {-1.6f, -1.7f}, 4, 25);
    GameObject* neck = Node("neck", body->transformPtr(), {3.6f, 0.8f}, 12);
    SpriteNode("neckSprite", neck->transformPtr(), kDragonNeck, {1.8f, 0.1f}, 6);
    GameObject* headBone = Node("headBone", neck->transformPtr(), {3.6f, 0.2f});
    SpriteOn(Node("headSprite", headBone->transformPtr(), {2.0f, 0.2f}), kDragonHead, 8);
    GameObject* jaw = Node("jaw", headBone->transformPtr(), {0.7f, -0.5f});
    SpriteNode("jawSprite", jaw->transformPtr(), kDragonJaw, {1.6f, -0.1f}, 7);
    GameObject* wingFront = Node("wingFront", s, {0.6f, 1.4f});
    SpriteNode("wingFrontSprite", wingFront->transformPtr(), kDragonWing, {0, 2.8f}, 9);
    auto* anim = skel->AddComponent<BoneAnimator>();
    anim->AddClip(DragonFly("fly", false));
    anim->AddClip(DragonFly("fly_fire", true));
    // The breath leaves the open mouth of the lowered head, down and forward.
    GameObject* spawn = Node("fireSpawn", r, {9.6f, -1.8f}, -50);
    // Has the same pose as fireSpawn, so its local x axis points along the breath. Both hang from
    // the root, so the neck and jaw tracks do not move them.
    Node("breathFireDirection", r, {9.6f, -1.8f}, -50);
    // The turns add up to -140 degrees, which swings local up from 90 to -50: forward and down.
    // Without the extra -90 the flame would leave at right angles to the spawn's x axis.
    auto* breath = Stream(Node("fireBreath", spawn->transformPtr(), {}, -90), kFire, kFireDeep, 3.2f, 30, 160, 0.9f, 9);
    breath->sizeOverLifetime.size = LinearCurve::Linear(0.5f, 2.6f);
    // The flame stays on the mouth as the dragon flies on.
    breath->main.simulationSpace = ParticleSystemSimulationSpace::Local;
    Stream(Node("BurnGroundEffect", r), kFire, Color{0.9f, 0.2f, 0.05f, 1}, 4.5f, 9, 90, 0.8f, 35);
    auto* d = root.AddComponent<FireDragon>();
    d->maxHealth = 1500;
    d->setHealth(1500);
}

// ---- dancing dragon ----
void BuildDragonDance(GameObject& root) {
    root.setLayer(LayerOf(TagAndLayer::vehicleLayerMask));
    AwakeKinematic(root);
    auto* c = root.AddComponent<CircleCollider2D>();
    c->setRadius(2.5f);
    c->setIsTrigger(true);
    Transform* r = root.transformPtr();
    GameObject* head = Node("head", r);
    SpriteOn(Node("headSprite", head->transformPtr()), kDanceHead, 30);
    std::vector<Transform*> chain;
    constexpr int kSegments = 9;
    for (int i = 0; i < kSegments; ++i) {
        const bool last = i + 1 == kSegments;
        // The nine pieces are siblings under the root, laid out from -3 to -27, with the last one
        // named and painted as the tail. Orders fall from 28 to 20 below the head's 30, so each
        // piece overlaps the one behind it.
        GameObject* seg = Node(last ? "tail" : "segment", r, {-3.0f * (i + 1), 0});
        SpriteOn(seg, last ? kDanceTail : kDanceBody, 28 - i);
        // Since the pieces are not nested, the scales do not compound: the first is full size and
        // the tail is 1 - 0.035 * 8 = 0.72.
        const float k = 1.0f - 0.035f * i;
        seg->transform().setLocalScale({k, k, 1});
        chain.push_back(seg->transformPtr());
    }
    auto* tail = root.AddComponent<TailChain>();
    tail->spacing = 2.6f;
    tail->followRate = 18;
    tail->facingOffset = 0;
    // The list must run from the piece nearest the head to the tail, as the loop builds it,
    // because the chain follows the head in that order.
    tail->SetChain(head->transformPtr(), chain);
    for (int i = 0; i < 2; ++i) {
        // Flakes with a blue rim so they read against the sky as well as the city.
        auto* snow = Stream(Node("snowEf", r, {i == 0 ? 0.0f : -12.0f, 3}, 180), Color{1, 1, 1, 1}, Color{0.7f, 0.85f, 1, 1}, 0.9f,
                            4, 45, 2.0f, 70, false);
        // Overrides what Stream set: flakes shrink instead of growing, fall under light gravity
        // from a wide mouth, and start by themselves. The 180 degree turn points the cone down,
        // and blending is not additive, so the flakes keep their own colours.
        snow->sizeOverLifetime.size = LinearCurve::Linear(1, 0.7f);
        snow->shape.radius = 6;
        snow->main.gravityModifier = 0.3f;
        snow->main.playOnAwake = true;
    }
    root.AddComponent<DragonDance>();
}

// ---- monster plant ----
AnimClip PlantBite(const char* name, float lunge, float snap) {
    // The bite draws back until 0.35, strikes by 0.55 and is at rest again by 0.9. For "atk" stem2
    // goes from 10 to -30 and stem3 from 12 to -24. The jaw opens to -35 and is shut at 0.5, just
    // before the lunge ends.
    AnimClip c{name, 0.9f, {}, {}};
    c.Rotate("stem2", {{0, 0}, {0.35f, 10}, {0.55f, -lunge}, {0.9f, 0}});
    c.Rotate("stem3", {{0, 0}, {0.35f, 12}, {0.55f, -lunge * 0.8f}, {0.9f, 0}});
    c.Rotate("jaw", {{0, 0}, {0.35f, -snap}, {0.5f, 0}, {0.9f, 0}});
    c.Rotate("headBone", {{0, 0}, {0.35f, 18}, {0.55f, -10}, {0.9f, 0}});
    return c;
}

void BuildMonsterPlant(GameObject& root) {
    root.setLayer(LayerOf(TagAndLayer::vehicleLayerMask));
    AwakeKinematic(root);
    Transform* r = root.transformPtr();
    GameObject* skel = Node("skeletonAnimation", r);
    skel->transform().setLocalScale({1.5f, 1.5f, 1});
    Transform* s = skel->transformPtr();
    for (int i = 0; i < 3; ++i) {
        // Leaves alternate sides as they climb: left at height 1.0, right at 2.2, left at 3.4. The
        // 155 degree turn points the left ones the other way.
        GameObject* leaf = SpriteNode("leaf", s, kPlantLeaf, {i == 1 ? 2.2f : -2.2f, 1.0f + i * 1.2f}, 2, i == 1 ? 25.0f : 155.0f);
        (void)leaf;
    }
    // Each stem is a child of the one below, so bends add up: stem2 leans -8 and stem3 -18 in
    // total. Joints sit 5.6 along their parent, and turning a lower stem carries everything above
    // it, head and mouth included.
    GameObject* stem1 = Node("stem1", s, {0, 0});
    SpriteOn(Node("stem1Sprite", stem1->transformPtr(), {0, 3}), kPlantStem, 3);
    GameObject* stem2 = Node("stem2", stem1->transformPtr(), {0, 5.6f}, -8);
    SpriteOn(Node("stem2Sprite", stem2->transformPtr(), {0, 3}), kPlantStem, 4);
    GameObject* stem3 = Node("stem3", stem2->transformPtr(), {0, 5.6f}, -10);
    SpriteOn(Node("stem3Sprite", stem3->transformPtr(), {0, 3}), kPlantStem, 5);
    GameObject* headBone = Node("headBone", stem3->transformPtr(), {0.3f, 6.0f});
    GameObject* head3 = SpriteNode("head3", headBone->transformPtr(), kPlantHead, {2.0f, 1.2f}, 7);
    auto* hc = head3->AddComponent<CircleCollider2D>();
    hc->setRadius(2.6f);
    hc->setIsTrigger(true);
    GameObject* jaw = Node("jaw", headBone->transformPtr(), {0.6f, 0.2f});
    SpriteNode("jawSprite", jaw->transformPtr(), kPlantJaw, {2.6f, -0.6f}, 6);
    GameObject* mouth = Node("mouth", headBone->transformPtr(), {3.8f, 0.2f});
    // On the worm's layer, which meets the city's blocks.
    mouth->setLayer(LayerOf(TagAndLayer::wormLayerMask));
    auto* mc = mouth->AddComponent<CircleCollider2D>();
    mc->setRadius(3.2f);
    mc->setIsTrigger(true);
    mouth->AddComponent<HeadOfMonsterPlant>();
    auto* anim = skel->AddComponent<BoneAnimator>();
    // Starts with the head and top stem already raised and ends with both at 0. The idle and
    // attack clips begin and end at 0, so one can follow another without a jump.
    AnimClip look{"look_Up", 1.6f, {}, {}};
    look.Rotate("headBone", {{0, 40}, {1.0f, 55}, {1.6f, 0}});
    look.Rotate("stem3", {{0, 15}, {1.6f, 0}});
    anim->AddClip(look);
    AnimClip idle{"idle", 1.6f, {}, {}};
    idle.Rotate("stem2", {{0, 0}, {0.8f, 5}, {1.6f, 0}});
    idle.Rotate("stem3", {{0, 0}, {0.8f, -6}, {1.6f, 0}});
    idle.Rotate("jaw", {{0, 0}, {0.8f, -10}, {1.6f, 0}});
    anim->AddClip(idle);
    anim->AddClip(PlantBite("atk", 30, 35));
    anim->AddClip(PlantBite("atk2", 40, 28));
    anim->AddClip(PlantBite("atk3", 22, 42));
    root.AddComponent<MonsterPlant>();
}

// ---- worm ----
void BuildWormSegment(GameObject& root) {
    // A segment is just a picture on the worm's layer; the body and trigger belong to the head.
    root.setLayer(LayerOf(TagAndLayer::wormLayerMask));
    SpriteOn(Node("mainSprite", root.transformPtr()), kWormSegment, 0);
}

void BuildWormHead(GameObject& root) {
    root.setLayer(LayerOf(TagAndLayer::wormLayerMask));
    SpriteOn(Node("headSprite", root.transformPtr(), {0, 1.0f}), kWormHead, 0);
    AwakeKinematic(root);
    auto* c = root.AddComponent<CircleCollider2D>();
    c->setRadius(3.2f);
    // The head points along local up, so the trigger is shifted that way with the sprite and
    // reaches from -1.8 to 4.6 on the y axis.
    c->setOffset({0, 1.4f});
    c->setIsTrigger(true);
    root.AddComponent<HeadOfWormEating>();
}

void BuildWorm(GameObject& root) {
    Transform* r = root.transformPtr();
    Node("prey", r, {0, 60});
    Node("holeAnchor", r, {0, 50});
    GameObject* body = Node("body", r);
    auto* b = body->AddComponent<CreateWormBody>();
    // The worm refers to its pieces by path, and both prefabs must be registered before this
    // builder runs. The strings have to match those used in Register().
    b->SegmentModel = Resources::LoadPrefab("Object/WormSegment");
    b->HeadModel = Resources::LoadPrefab("Object/WormHead");
    b->SegmentsCount = 10;
    b->segmentSpacing = 5;
    // No chain is set here, unlike for the dancing dragon, because this builder creates no segment
    // objects to pass in.
    auto* tail = body->AddComponent<TailChain>();
    tail->followRate = 12;
    root.AddComponent<Worm>();
}

}  // namespace

// Lists the paths straight from the painter table, in sorted order, without painting anything or
// needing RegisterArt to have run.
std::vector<std::string> SummonedCreatureTemplates::SpritePaths() {
    std::vector<std::string> out;
    for (const auto& [path, painter] : Painters()) out.push_back(path);
    return out;
}

// A path that already has a sprite is skipped, so a picture registered earlier stays in place and
// calling this again does not replace it.
void SummonedCreatureTemplates::RegisterArt() {
    for (const auto& [path, painter] : Painters())
        if (!Resources::HasSprite(path)) Resources::RegisterSprite(path, painter);
}

// Has to run before any of these paths is loaded.
void SummonedCreatureTemplates::Register() {
    RegisterArt();
    Resources::RegisterClip("AudioClip/KamikazeSkibidiVoice", [] { return MakeGameSound("AudioClip/KamikazeSkibidiVoice"); });
    Resources::RegisterPrefab(std::string(PoolIdPath(PrefabsSkillName::ToiletMotherShip)), &BuildMotherShip);
    // Both kamikaze prefabs come from one builder; the lambdas fix the son flag, since a prefab
    // builder is handed just the root object.
    Resources::RegisterPrefab(std::string(PoolIdPath(PrefabsSkillName::KamikazeSkibidi)), [](GameObject& g) { BuildKamikaze(g, false); });
    Resources::RegisterPrefab(std::string(PoolIdPath(PrefabsSkillName::KamikazeSkibidiSon)), [](GameObject& g) { BuildKamikaze(g, true); });
    Resources::RegisterPrefab(std::string(PoolIdPath(PrefabsSkillName::Dragon)), &BuildDragon);
    Resources::RegisterPrefab(std::string(PoolIdPath(PrefabsSkillName::DragonDance)), &BuildDragonDance);
    Resources::RegisterPrefab(std::string(PoolIdPath(PrefabsSkillName::MonsterPlant)), &BuildMonsterPlant);
    Resources::RegisterPrefab("Object/WormSegment", &BuildWormSegment);
    Resources::RegisterPrefab("Object/WormHead", &BuildWormHead);
    Resources::RegisterPrefab("Object/Worm", &BuildWorm);
    SummonedFlyerTemplates::Register();
}
