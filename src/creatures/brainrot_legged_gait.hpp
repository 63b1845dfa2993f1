#pragma once
// The walking shared by the legged creatures: the leg and foot joints found by child name,
// hinge limits mirrored when the creature turns about, the turn near the view's edges, and the
// cycles that drive the legs with alternating torques while a constant force pushes the body.
// Each walker gives its own numbers.
#include <vector>

#include "creatures/brainrot_creature_controller_base.hpp"
#include "engine/physics/constant_force2d.hpp"
#include "engine/physics/hinge_joint2d.hpp"

class BrainrotLeggedGait : public BrainrotCreatureControllerBase {
public:
    static constexpr float kTurnMargin = 25.0f;

    struct GaitNumbers {
        float startWait = 2.55f;
        float step = 1.0f;
        float pushUp = 0;
        float legTorque = 0;
        float footTorque = 0;
        float forwardForce = 0;
    };

    eng::ConstantForce2D* mainCf2 = nullptr;
    std::vector<eng::ConstantForce2D*> legCf2;
    std::vector<eng::HingeJoint2D*> legHj2;
    std::vector<eng::ConstantForce2D*> footCf2;
    std::vector<eng::HingeJoint2D*> footHj2;

    // A hinge's range seen from the other side: (-upper, -lower), so lower stays below upper.
    static eng::JointAngleLimits2D MirroredLimits(eng::JointAngleLimits2D l) { return {-l.max, -l.min}; }

    void SetStart() override;
    void FlipHingeJoint();
    void Flip();
    void CheckMoveToLimit();

protected:
    virtual GaitNumbers Numbers() const = 0;
    // The health of one life.
    virtual float LifeHealth() const = 0;
    void InitCreature() override;
    // A lost leg's entries become empty: the cycles address the legs by index.
    void ForgetLostParts() override;
    // Called once per object after the gait fields are found.
    virtual void InitWalker() {}
    // Called at the end of SetStart, after the health and the forward force are set.
    virtual void StartWalker() {}
    eng::Routine FourLegCycle();
    eng::Routine ThreeLegCycle();
    eng::Routine PushOnlyCycle();

private:
    void PushUp();
    void SetForward();
    static void SetTorque(const std::vector<eng::ConstantForce2D*>& list, size_t i, float torque);
    void FourLegStride(bool first);
    void ThreeLegBody();
};
