#pragma once
// A body part of a ragdoll person. Parts take damage down to zero and keep going: people have
// no death. Every hit bleeds and lets the person out of its cage; fire hurts them six times over.
#include "engine/physics/hinge_joint2d.hpp"
#include "world/human/body_type.hpp"
#include "world/interfaces/i_clickable_to_move_block.hpp"
#include "world/interfaces/i_teleportable.hpp"
#include "world/human/human_control.hpp"
#include "world/obj_base.hpp"

class HumanPart : public ObjBase, public ITeleportable {
public:
    static constexpr float kFireDamageFactor = 6.0f;

    eng::Handle<HumanControl> humanControl;  // set by the person's creation step
    BodyType bodyType = BodyType::head;    // template data
    eng::HingeJoint2D* hj2 = nullptr;      // the part's own hinge, or none

    void InitInAwake() override;
    // A part destroyed on its own leaves its person's lists.
    void OnDestroy() override;
    void IDamage(float damage, eng::Vec2 hitPoint) override;
    void IDamageByFire(float damage) override;
    void Dead() override {}
    void ChangerColor(eng::Color color) override;
    void ITeleport(eng::Vec2 exitPoint) override;
};

// Counts what the foot stands on, so the person knows when it is in the air.
class FootPart : public HumanPart {
public:
    void OnCollisionEnter2D(const eng::Collision2D& c) override;
    void OnCollisionExit2D(const eng::Collision2D& c) override;
};

// The root of a person; it can be picked up and dragged by the head.
class HumanHead : public HumanPart, public IClickableToMoveBlock {
public:
    bool dragInFirstTime = true;

    void IOnSelecting() override {}
    void IOnDraging(eng::Vec2 delta) override;
    void IOnEndSelecting() override {}
};
