#pragma once
// A body part of a second-generation titan. Weapons hit it like anything else in the world,
// but a titan part only bleeds: health stops at 0 without dying, fire counts double and never
// ignites, pushes act at three tenths of their strength, and a teleport gate moves the whole
// titan.
#include "engine/physics/hinge_joint2d.hpp"
#include "world/interfaces/i_teleportable.hpp"
#include "world/obj_base.hpp"

class Titanv2Base;

class Titanv2PartBase : public ObjBase, public ITeleportable {
public:
    enum class BodyType { head = 0, upBody, midBody, lowBody, upLeg, midLeg, foot, upArm, lowArm };
    // The share of a weapon's push a titan part takes.
    static constexpr float kPushScale = 0.3f;
    static constexpr float kFireDamageScale = 2;
    // Percent chance that a part other than the head falls off when its joint breaks.
    static constexpr int kVanishOnBreakPercent = 10;

    // Set by the titan at its creation.
    eng::Handle<Titanv2Base> titanv2BaseControl;
    BodyType bodyType = BodyType::upBody;

    void Awake() override;

    void IAddVelocityForce(eng::Vec2 force) override;
    void ISetVelocity(eng::Vec2 force) override;
    void ISetAngularForce(float force) override;
    void IDamageByFire(float dame) override;
    void IStartBurn() override {}
    void IStartMelt(float duration, float delay) override { (void)duration, (void)delay; }
    void IDamage(float dame, eng::Vec2 pos) override;
    void Dead() override {}
    void ITeleport(eng::Vec2 pos) override;
    void OnJointBreak2D(eng::Joint2D* joint) override;

    eng::SpriteRenderer* GetMainSprite() const { return mainSprite; }
    // Mirrors the part's hinge range for a turned titan: (lower, upper) becomes
    // (-upper, -lower), so the lower limit stays below the upper one.
    void FlipHingeJoint();
    static eng::JointAngleLimits2D MirroredLimits(eng::JointAngleLimits2D l) { return {-l.max, -l.min}; }

private:
    eng::Handle<eng::HingeJoint2D> hj2_;
};
