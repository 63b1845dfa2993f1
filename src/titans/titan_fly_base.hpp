#pragma once
// A first-generation titan that also flies: the move stick pushed up past 0.35 lifts it toward
// a fixed ceiling and a spring holds it there; let down below 0.35 it drops back to walking.
// Sent away, it flies up for 3 s before it goes (at once when short-circuited).
#include "titans/titan_base.hpp"

#include "engine/physics/rigidbody2d.hpp"

class TitanFlyBase : public TitanBase {
public:
    static constexpr float serviceCeiling = 47.85f;
    static constexpr float kTakeOffStick = 0.35f;
    static constexpr float flyForce = 400000;
    static constexpr float hoverThreshold = 0.1f;
    static constexpr float hoverSpringStrength = 880000;
    static constexpr float hoverDamping = 8000;
    static constexpr float kMaxFallSpeed = 10;
    static constexpr float kGoingAwaySeconds = 3;

    bool flyStatus() const { return flyStatus_; }
    bool isGoingAway() const { return isGoingAway_; }
    bool isHovering() const { return flyCorou_.running(); }
    // The upward force the hover adds at height y with vertical speed vy (before the step length).
    static float HoverForce(float y, float vy);

    void GoAway() override;

protected:
    void InitComponents() override;
    void MoveByJoystick() override;
    void ShowUIInFirstHitWater() override;
    // Called to begin and end powered flight (the steering and the departure).
    virtual void StartFly();
    virtual void StopFly();

    eng::Handle<eng::ParticleSystem> engineEffect;
    eng::Handle<eng::Rigidbody2D> headRb2;

private:
    eng::Routine StartFlyAuto();
    eng::Routine FlyAwayAuto();
    bool flyStatus_ = false;
    bool isGoingAway_ = false;
    eng::RoutineHandle flyCorou_;
};
