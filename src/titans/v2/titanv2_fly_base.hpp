#pragma once
// A second-generation titan that flies: the move stick pushed up past 0.35 starts a hover
// routine that lifts the head toward the ceiling height and then holds it there with a
// trembling lift while the head's gravity is off; the stick let down ends the flight and gives
// the head its gravity back.
#include "engine/render/particle_system.hpp"
#include "titans/v2/titanv2_base.hpp"

class Titanv2FlyBase : public Titanv2Base {
public:
    static constexpr float kServiceCeiling = 77.85f;
    static constexpr float kTakeOffY = 0.35f;
    static constexpr float flyForce = 600000;
    static constexpr float kHoverWobble = 200000;
    static constexpr float kHoverWobbleRate = 80;  // radians per second of routine time
    static constexpr float kHoverGravityFactor = 800;
    static constexpr float hoverThreshold = 0.1f;
    static constexpr float kHoverDamping = 0.9f;
    static constexpr float kMaxFallSpeed = -10;

    void Awake() override;
    void SetUI() override { Titanv2Base::SetUI(); }

    bool flyStatus() const { return flyStatus_; }
    bool hovering() const { return hovering_; }
    float serviceCeiling() const { return serviceCeiling_; }

protected:
    void MoveByJoystick(eng::Vec2 dir) override;
    virtual void StartFly();
    virtual void StopFly();

    float serviceCeiling_ = kServiceCeiling;

private:
    eng::Routine StartFlyAuto();

    eng::Handle<eng::ParticleSystem> flyEffect_;
    eng::RoutineHandle flyCorou_;
    bool flyStatus_ = false;
    bool hovering_ = false;
    // The head's gravity as the template made it, given back when a flight ends.
    float headGravityScale_ = 1;
};
