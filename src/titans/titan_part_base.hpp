#pragma once
// A first-generation titan is a ragdoll of hinge-jointed parts, each an ObjBase so that every
// weapon hits it. A part has no life of its own: damage only makes its titan bleed, fire counts
// double but never sets it alight, and a teleport moves the whole titan. Feet count what they
// touch for the titan's landing and walking.
#include <utility>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/physics/hinge_joint2d.hpp"
#include "world/interfaces/i_teleportable.hpp"
#include "world/obj_base.hpp"

class TitanBase;

class TitanPartBase : public ObjBase, public ITeleportable {
public:
    enum class BodyType { head = 0, upBody, midBody, lowBody, upLeg, midLeg, foot, upArm, lowArm };
    static constexpr float kFireDamageFactor = 2.0f;
    // Out of 100: the chance a part other than the head vanishes when its joint breaks.
    static constexpr int kVanishPercent = 10;

    eng::Handle<TitanBase> titanBaseControl;  // set by the titan at its creation
    BodyType bodyType = BodyType::head;       // template data
    // Template data: a part at no health comes off its joint (the hammer and speaker titans).
    bool deadUnjoints = false;

    eng::HingeJoint2D* hinge() const { return hj2_.get(); }
    // Gone for good: vanished after a joint break, or destroyed.
    bool vanished() const { return vanished_; }

    void InitInAwake() override;
    void IDamage(float damage, eng::Vec2 hitPoint) override;
    void IDamageByFire(float damage) override;
    void IStartBurn() override {}
    void IStartMelt(float duration, float delay) override {
        (void)duration;
        (void)delay;
    }
    // Called when health reaches 0: a part is never marked dead.
    void Dead() override;
    void ITeleport(eng::Vec2 exitPoint) override;
    void OnJointBreak2D(eng::Joint2D* joint) override;

protected:
    eng::Handle<eng::HingeJoint2D> hj2_;
    bool vanished_ = false;
};

// Counts its contacts per pair of colliders, so an end always takes back what its begin added,
// even once the foot is dead or the other side has gone.
class TitanFootPartBase : public TitanPartBase {
public:
    void OnCollisionEnter2D(const eng::Collision2D& c) override;
    void OnCollisionExit2D(const eng::Collision2D& c) override;
    void OnDisable() override;
    // Contacts counted now whose other side still exists.
    int contactCount();

private:
    std::vector<std::pair<eng::Handle<eng::Collider2D>, eng::Handle<eng::Collider2D>>> pairs_;
    void Changed();
};
