/*
 * Assembles a titan's object tree from small helpers whose results the caller can tune further.
 * BuildFrame works from the head outward: the root gets the head's body, the pelvis hinges to the
 * head, each leg to the pelvis and each foot to its leg. Sizes and offsets are design numbers
 * times Frame::scale, and the arm, leg and pelvis nodes are written back into the Frame for the
 * caller.
 */
#include "titans/v2/titanv2_kit.hpp"

#include <string>

#include "engine/core/layers.hpp"
#include "engine/physics/constant_force2d.hpp"
#include "engine/resources/resources.hpp"
#include "frame/tag_and_layer.hpp"
#include "titans/v2/titanv2_foot_part_base.hpp"

using namespace eng;

namespace v2kit {

GameObject* Node(const char* name, Transform* parent, Vec2 at, float angle) {
    GameObject* g = GameObject::Create(name, parent);
    g->transform().setLocalPosition({at.x, at.y, 0});
    if (angle != 0) g->transform().setLocalRotation(Quat::Euler(0, 0, angle));
    // Layer and tag are copied once, at creation, so a parent has to be marked before its children
    // are made; BuildFrame calls MarkTitan first for this reason.
    if (parent) {
        g->setLayer(parent->gameObject()->layer());
        g->setTag(parent->gameObject()->tag());
    }
    return g;
}

SpriteRenderer* Picture(GameObject* g, const char* path, int order) {
    auto* r = g->AddComponent<SpriteRenderer>();
    r->setSprite(Resources::LoadSprite(path));
    r->setSortingLayerName(TagAndLayer::WeapondSortingLayer);
    r->setSortingOrder(order);
    return r;
}

SpriteRenderer* Art(GameObject* part, const char* path, int order, float scale, Vec2 at) {
    // The picture gets its own child so that its scale leaves the part's collider and hinge anchor
    // alone.
    GameObject* g = Node("mainSprite", part->transformPtr(), at);
    g->transform().setLocalScale({scale, scale, 1});
    return Picture(g, path, order);
}

// Lifetime, speed and size each vary between 60 and 100 percent of the given value. The jet stays
// dark until something calls Play.
ParticleSystem* Jet(GameObject* g, Color a, Color b, float size, float rate, float life, float speed) {
    auto* ps = g->AddComponent<ParticleSystem>();
    ps->main.loop = true;
    ps->main.duration = 1;
    ps->main.playOnAwake = false;
    ps->main.startLifetime = MinMaxCurve(life * 0.6f, life);
    ps->main.startSpeed = MinMaxCurve(speed * 0.6f, speed);
    ps->main.startSize = MinMaxCurve(size * 0.6f, size);
    ps->main.startColor = MinMaxGradient(a, b);
    ps->main.simulationSpace = ParticleSystemSimulationSpace::World;
    // Room for twice the particles alive at once, plus 8: rate 30 and life 0.45 give 27 + 8 = 35.
    ps->main.maxParticles = static_cast<int>(rate * life * 2) + 8;
    ps->emission.rateOverTime = MinMaxCurve(rate);
    ps->shape.shapeType = ParticleSystemShapeType::Cone;
    ps->shape.angle = 12;
    ps->shape.radius = 0.2f;
    ps->colorOverLifetime.enabled = true;
    // Alpha runs down to 0 over a particle's life, so it fades out instead of popping.
    ps->colorOverLifetime.color = Gradient::FromTo(a, Color{b.r, b.g, b.b, 0});
    ps->sizeOverLifetime.enabled = true;
    ps->sizeOverLifetime.size = LinearCurve::Linear(1, 0.3f);
    ps->renderer.blend = BlendMode::Additive;
    ps->setSortingLayerName(TagAndLayer::WeapondSortingLayer);
    ps->setSortingOrder(40);
    return ps;
}

ParticleSystem* Sparks(GameObject* g, Color a, Color b, float size, float speed, int count, float life) {
    // Rate 0 stops the steady stream, so the particles come from the burst alone. Jet's limit
    // would then be 0 + 8, too few for a large burst, so it is raised below to three bursts'
    // worth.
    ParticleSystem* ps = Jet(g, a, b, size, 0, life, speed);
    ps->main.loop = false;
    ps->main.duration = 0.1f;
    ps->main.maxParticles = count * 3;
    ParticleBurst burst;
    burst.count = MinMaxCurve(static_cast<float>(count));
    ps->emission.bursts.push_back(burst);
    ps->shape.angle = 70;
    ps->setSortingOrder(60);
    return ps;
}

Rigidbody2D* Body(GameObject* g, float mass, float drag, float angularDrag) {
    auto* rb = g->AddComponent<Rigidbody2D>();
    rb->setMass(mass);
    rb->setDrag(drag);
    rb->setAngularDrag(angularDrag);
    return rb;
}

BoxCollider2D* Box(GameObject* g, Vec2 size, Vec2 offset) {
    auto* b = g->AddComponent<BoxCollider2D>();
    b->setSize(size);
    b->setOffset(offset);
    b->setFriction(0.8f);
    return b;
}

HingeJoint2D* Hinge(GameObject* g, Rigidbody2D* to, Vec2 anchor, float lo, float hi) {
    auto* h = g->AddComponent<HingeJoint2D>();
    h->setConnectedBody(to);
    h->setAnchor(anchor);
    h->setUseLimits(true);
    h->setLimits({lo, hi});
    return h;
}

void MarkTitan(GameObject& root) {
    root.setLayer(Layers::NameToLayer(TagAndLayer::vehicleLayerMask));
    root.setTag(std::string(TagAndLayer::titanTag));
}

// The caller fills in scale, masses and sprite paths first. A null path leaves out that picture,
// but the part still gets its box and its place in the frame.
void BuildFrame(GameObject& root, Frame& f) {
    const float s = f.scale;
    MarkTitan(root);
    Transform* t = root.transformPtr();
    Rigidbody2D* head = Body(&root, f.headMass, f.headDrag);
    Box(&root, Vec2{4.8f, 3.5f} * s, Vec2{0, -0.95f} * s);
    Box(&root, Vec2{2.1f, 1.9f} * s, Vec2{0, 2.05f} * s);
    root.AddComponent<ConstantForce2D>();
    Part(&root, BT::head);
    if (f.chest) Art(&root, f.chest, 10, s);
    for (int i = 0; i < 2; ++i) {
        GameObject* axis = Node(i == 0 ? "Up_Arm1_Axis" : "Up_Arm2_Axis", t, Vec2{i == 0 ? -2.6f : 2.6f, 0.55f} * s);
        // The arm's centre hangs 3 * s below the axis node, 7.2 units at scale 2.4, so turning the
        // axis swings the arm about the shoulder.
        GameObject* arm = Node(i == 0 ? "Up_Arm1" : "Up_Arm2", axis->transformPtr(), {0, -3.0f * s});
        if (f.arm) Art(arm, f.arm, 12, s);
        Box(arm, Vec2{1.1f, 5.6f} * s);
        Part(arm, BT::upArm);
        f.arms[i] = arm;
    }
    GameObject* pelvis = Node("Low_Body", t, Vec2{0, -3.55f} * s);
    if (f.pelvis) Art(pelvis, f.pelvis, 8, s);
    Rigidbody2D* pelvisRb = Body(pelvis, f.pelvisMass);
    Box(pelvis, Vec2{3.4f, 1.4f} * s);
    Part(pelvis, BT::lowBody);
    // In design units the joint lies at -3.55 + 0.75 = -2.8, just under the chest box's bottom
    // edge at -0.95 - 1.75 = -2.7.
    Hinge(pelvis, head, Vec2{0, 0.75f} * s, -10, 10);
    f.pelvisNode = pelvis;
    for (int i = 0; i < 2; ++i) {
        // Legs and feet are children of the root, not of the part they hang from, so their offsets
        // are measured from the head and only the hinges hold them together.
        GameObject* leg = Node(i == 0 ? "Up_Leg1" : "Up_Leg2", t, Vec2{i == 0 ? -1.1f : 1.1f, -5.9f} * s);
        if (f.leg) Art(leg, f.leg, 7, s);
        Rigidbody2D* legRb = Body(leg, f.legMass);
        Box(leg, Vec2{1.3f, 3.6f} * s);
        Part(leg, BT::upLeg);
        Hinge(leg, pelvisRb, Vec2{0, 1.75f} * s, -25, 25);
        f.legs[i] = leg;
        GameObject* foot = Node(i == 0 ? "Foot1" : "Foot2", t, Vec2{i == 0 ? -1.2f : 1.2f, -8.25f} * s);
        if (f.foot) Art(foot, f.foot, 7, s);
        Body(foot, f.footMass);
        // Feet grip harder than the 0.8 that Box sets by default.
        Box(foot, Vec2{2.1f, 0.95f} * s, Vec2{0, -0.05f} * s)->setFriction(1.0f);
        Part<Titanv2FootPartBase>(foot, BT::foot);
        Hinge(foot, legRb, Vec2{0, 0.45f} * s, -15, 15);
        foot->AddComponent<ConstantForce2D>()->setEnabled(f.feetForceOn);
    }
}

}  // namespace v2kit
