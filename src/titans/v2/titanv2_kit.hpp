#pragma once
// Building blocks for the templates of second-generation titans: named nodes, pictures drawn at
// the titan's scale, bodies, boxes, parts and hinges, flame jets and spark bursts.
#include "engine/core/game_object.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/hinge_joint2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "titans/v2/titanv2_part_base.hpp"

namespace v2kit {

using BT = Titanv2PartBase::BodyType;

eng::GameObject* Node(const char* name, eng::Transform* parent, eng::Vec2 at = {}, float angle = 0);
eng::SpriteRenderer* Picture(eng::GameObject* g, const char* path, int order);
// A "mainSprite" child drawn at scale.
eng::SpriteRenderer* Art(eng::GameObject* part, const char* path, int order, float scale, eng::Vec2 at = {});
eng::ParticleSystem* Jet(eng::GameObject* g, eng::Color a, eng::Color b, float size, float rate, float life, float speed);
eng::ParticleSystem* Sparks(eng::GameObject* g, eng::Color a, eng::Color b, float size, float speed, int count, float life);
eng::Rigidbody2D* Body(eng::GameObject* g, float mass, float drag = 0.3f, float angularDrag = 6);
eng::BoxCollider2D* Box(eng::GameObject* g, eng::Vec2 size, eng::Vec2 offset = {});
eng::HingeJoint2D* Hinge(eng::GameObject* g, eng::Rigidbody2D* to, eng::Vec2 anchor, float lo, float hi);
void MarkTitan(eng::GameObject& root);

template <class P = Titanv2PartBase>
P* Part(eng::GameObject* g, BT type, float health = 1000) {
    P* p = g->AddComponent<P>();
    p->bodyType = type;
    p->maxHealth = health;
    p->setHealth(health);
    return p;
}

// The humanoid frame most winged and walking v2 titans share: head = root with a chest box,
// two arm pivots with an arm each (colliders on the head's body), pelvis, two legs, two feet.
// Sprites are the caller's; returns the arm nodes so weapons can hang under them.
struct Frame {
    float scale = 2.4f;
    float headMass = 6, pelvisMass = 16, legMass = 21, footMass = 21;
    float headDrag = 22;
    bool feetForceOn = true;
    const char* chest = nullptr;
    const char* arm = nullptr;
    const char* pelvis = nullptr;
    const char* leg = nullptr;
    const char* foot = nullptr;
    eng::GameObject* arms[2] = {nullptr, nullptr};
    eng::GameObject* legs[2] = {nullptr, nullptr};
    eng::GameObject* pelvisNode = nullptr;
};
// Design layout (times scale): shoulders at (+-2.6, 0.55), arm centre 3 below, pelvis -3.55,
// legs at (+-1.1, -5.9), feet at (+-1.2, -8.25).
void BuildFrame(eng::GameObject& root, Frame& f);

}  // namespace v2kit
