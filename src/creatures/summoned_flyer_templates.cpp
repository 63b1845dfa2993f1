#include "creatures/summoned_flyer_templates.hpp"

#include <functional>

#include "creatures/astro_duchess.hpp"
#include "creatures/astro_toilet.hpp"
#include "creatures/summoned_creature_art.hpp"
#include "creatures/summoned_template_parts.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/circle_collider2d.hpp"
#include "engine/resources/resources.hpp"
#include "weapons/field/black_hole.hpp"
#include "weapons/field/field_templates.hpp"
#include "weapons/field/pull_field.hpp"

using namespace eng;
using namespace summoned_art;
using namespace summoned_parts;

namespace {

// Everything a flyer is made of carries the titans' tag: the titans' own weapons, the black
// holes and the flyers' own searches leave it alone.
void TagTree(Transform* t) {
    t->gameObject()->setTag(std::string(TagAndLayer::titanTag));
    for (Transform* c : t->children()) TagTree(c);
}

template <class Part>
void AddPart(GameObject* g, float radius) {
    auto* c = g->AddComponent<CircleCollider2D>();
    c->setRadius(radius);
    g->setLayer(LayerOf(TagAndLayer::brainrotCreature));
    auto* p = g->AddComponent<Part>();
    p->maxHealth = 100000;
    p->setHealth(100000);
}

// The shared frame: a jet-powered toilet throne with a head, two hands and their effects.
// `body`/`head`/`hand` pick the look; the caller adds its weapon nodes.
template <class Part>
Transform* BuildFrame(GameObject& root, const char* body, const char* head, const char* hand, const char* arm,
                      const char* hand1, const char* hand2, Color flame) {
    root.setLayer(LayerOf(TagAndLayer::brainrotCreature));
    // Titan-sized among the city's blocks.
    root.transform().setLocalScale({1.4f, 1.4f, 1});
    auto* rb = root.AddComponent<Rigidbody2D>();
    rb->setGravityScale(0);
    rb->setMass(8);
    rb->setDrag(1.2f);
    rb->setConstraints(RigidbodyConstraints2D::FreezeRotation);
    rb->setSleepMode(RigidbodySleepMode2D::NeverSleep);
    auto* rootBox = root.AddComponent<BoxCollider2D>();
    rootBox->setSize({3.5f, 1.8f});
    rootBox->setOffset({0.4f, -2.2f});
    Transform* r = root.transformPtr();
    GameObject* up = Node("Up_Body", r);
    SpriteOn(Node("bodySprite", up->transformPtr()), body, 5);
    auto* upBox = up->AddComponent<BoxCollider2D>();
    upBox->setSize({7, 4});
    up->setLayer(LayerOf(TagAndLayer::brainrotCreature));
    auto* upPart = up->AddComponent<Part>();
    upPart->maxHealth = 100000;
    upPart->setHealth(100000);
    GameObject* h = SpriteNode("head", up->transformPtr(), head, {0.9f, 3.6f}, 6);
    AddPart<Part>(h, 1.8f);
    SpriteOn(Node("glow", h->transformPtr(), {1.2f, 0.3f}), kGlow, 7, TagAndLayer::EffectOverlaySortingLayer);
    SpriteOn(Node("glow", r, {0.4f, -3.0f}), kGlow, 7, TagAndLayer::EffectOverlaySortingLayer);
    Node(arm, r, {2.0f, 0.6f});
    SpriteNode(hand1, r, hand, {5.6f, 0.9f}, 8);
    SpriteNode(hand2, r, hand, {5.0f, -0.5f}, 8);
    auto* fire = Stream(Node("fireLayer", r, {0.4f, -3.0f}, 180), flame, Color{1, 0.4f, 0.1f, 1}, 1.2f, 9, 60, 0.35f, 10);
    fire->main.playOnAwake = true;
    Stream(Node("fireLayerAdd", r, {0.4f, -3.0f}, 180), Color{1, 0.9f, 0.5f, 1}, Color{1, 0.3f, 0.1f, 1}, 2.2f, 18, 90, 0.5f, 14);
    Stream(Node("electricEffect", r, {0.5f, 0.5f}), Color{0.7f, 0.95f, 1, 1}, Color{0.3f, 0.6f, 1, 1}, 0.5f, 6, 40, 0.25f, 180);
    Stream(Node("hitWaterEffect", r, {0, -2}), Color{0.8f, 0.9f, 1, 0.9f}, Color{0.4f, 0.6f, 0.9f, 1}, 0.9f, 8, 50, 0.6f, 60, false);
    return r;
}

void BuildAstroToilet(GameObject& root) {
    Transform* r = BuildFrame<AstroToiletPartBase>(root, kAstroToilet, kAstroHead, kAstroHand, "arm1", "handMove1", "handMove2",
                                                   Color{0.6f, 0.9f, 1, 1});
    for (int i = 1; i <= 2; ++i) {
        Transform* hand = r->Find(i == 1 ? "handMove1" : "handMove2");
        GameObject* line = Node(i == 1 ? "ElectricLine1" : "ElectricLine2", hand);
        Beam(line, Color{0.9f, 1, 1, 1}, Color{0.3f, 0.8f, 1, 1}, 0.35f);
        Node(i == 1 ? "checkTarget1" : "checkTarget2", hand, {12, 0});
        Node(i == 1 ? "spawnBullet1" : "spawnBullet2", hand, {0.8f, 0});
        Stream(Node(i == 1 ? "endlaserEffect1" : "endlaserEffect2", r), Color{0.8f, 1, 1, 1}, Color{0.3f, 0.7f, 1, 1}, 0.9f, 6, 50,
               0.25f, 180);
    }
    auto* t = root.AddComponent<AstroToilet>();
    t->forceLine = 18;
    TagTree(r);
}

void BuildAstroDuchess(GameObject& root) {
    Transform* r = BuildFrame<AstroDuchessPartBase>(root, kDuchessBody, kDuchessHead, kDuchessHand, "arm2", "handMove2", "handMove3",
                                                    Color{1, 0.5f, 0.8f, 1});
    const Color red{1, 0.15f, 0.2f, 1}, dark{0.5f, 0, 0.1f, 1};
    // The hands stay behind the arm; the hole opens ahead of it, in front of the duchess.
    r->Find("handMove2")->setLocalPosition({-3.5f, 0.9f, 0});
    r->Find("handMove3")->setLocalPosition({-4.1f, -0.5f, 0});
    GameObject* hole = Node("redHole", r, {8.5f, 0.2f});
    SpriteOn(hole, kRedHole, 9, TagAndLayer::EffectOverlaySortingLayer);
    GameObject* pull = Node("pull", hole->transformPtr());
    pull->setLayer(FieldTemplates::kBlackHoleLayer);
    AwakeKinematic(*pull);
    auto* pc = pull->AddComponent<CircleCollider2D>();
    pc->setRadius(12);
    pc->setIsTrigger(true);
    auto* field = pull->AddComponent<PullField2D>();
    field->acceleration = 90;
    field->range = 12;
    field->edgeFraction = 0.35f;
    field->drag = 0.3f;
    field->setColliderMask(TagAndLayer::GetPointEffector2DBlackHoleLayers());
    GameObject* suck = Node("suck", hole->transformPtr());
    suck->setLayer(FieldTemplates::kBlackHoleLayer);
    AwakeKinematic(*suck);
    auto* sc = suck->AddComponent<CircleCollider2D>();
    sc->setRadius(2.2f);
    sc->setIsTrigger(true);
    suck->AddComponent<BlackHoleSuck>();
    Stream(Node("redForce1", hole->transformPtr(), {}, 0), red, dark, 1.2f, -6, 60, 0.6f, 180);
    Stream(Node("redForce2", r, {2.6f, 0.4f}, -90), red, dark, 0.8f, 12, 50, 0.4f, 8);
    Stream(Node("redChao", hole->transformPtr()), Color{1, 0.4f, 0.5f, 1}, red, 2.2f, 2, 30, 0.8f, 180);
    hole->SetActive(false);
    root.AddComponent<AstroDuchess>();
    TagTree(r);
}

}  // namespace

void SummonedFlyerTemplates::Register() {
    Resources::RegisterPrefab("Object/AstroToilet", &BuildAstroToilet);
    Resources::RegisterPrefab("Object/AstroDuchess", &BuildAstroDuchess);
}
