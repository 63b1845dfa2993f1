/*
 * Adds flight to the base titan: pushing the move stick up past a threshold starts a routine that
 * works on the head's body at each physics step, and dropping below it stops the routine. The
 * routine climbs with a force that fades with height, then hovers near the ceiling with gravity
 * off.
 */
#include "titans/v2/titanv2_fly_base.hpp"

#include <cmath>

#include "engine/core/time.hpp"
#include "engine/physics/physics2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "frame/audio.hpp"
#include "frame/tolve_function.hpp"
#include "weapons/titan_stats.hpp"

using eng::Vec2;

void Titanv2FlyBase::Awake() {
    Titanv2Base::Awake();
    if (eng::Transform* t = TolveFunction::FindFirstChildWithName(transform(), "flyEffect"))
        flyEffect_ = t->gameObject()->GetComponent<eng::ParticleSystem>();
    serviceCeiling_ = kServiceCeiling;
    // Read after the base Awake, which finds the head, and before any hover can zero it; StopFly
    // and the climb restore this value.
    if (headRb2_) headGravityScale_ = headRb2_->gravityScale();
}

void Titanv2FlyBase::MoveByJoystick(Vec2 dir) {
    Titanv2Base::MoveByJoystick(dir);
    // The flag makes each crossing act once. A stick exactly at kTakeOffY changes nothing.
    if (flyStatus_ && dir.y < kTakeOffY) {
        StopFly();
        flyStatus_ = false;
    } else if (!flyStatus_ && dir.y > kTakeOffY) {
        StartFly();
        flyStatus_ = true;
    }
}

void Titanv2FlyBase::StartFly() {
    if (Audio* a = Audio::instance()) a->PlaySound(audioEnum::TvmanAction);
    // Ends any earlier flight loop first, so that two of them do not push the head together.
    StopRoutine(flyCorou_);
    flyCorou_ = StartRoutine(StartFlyAuto());
    TitanStats::RecordFlyStart();
}

void Titanv2FlyBase::StopFly() {
    if (eng::ParticleSystem* fx = flyEffect_.get()) {
        fx->Stop(true, eng::ParticleSystemStopBehavior::StopEmittingAndClear);
    }
    StopRoutine(flyCorou_);
    hovering_ = false;
    // The hover switched the head's gravity off; left so, the titan would float down for the
    // rest of its life on its other parts' weight alone.
    if (headRb2_) headRb2_->setGravityScale(headGravityScale_);
}

eng::Routine Titanv2FlyBase::StartFlyAuto() {
    eng::Rigidbody2D* rb = headRb2_;
    if (!rb) co_return;
    const float hoverForce = rb->mass() * eng::Physics2D::gravity().magnitude() * kHoverGravityFactor;
    float time = 0;
    if (eng::ParticleSystem* fx = flyEffect_.get()) fx->Play();
    for (;;) {
        co_await eng::NextFixedStep();
        const float dt = eng::Time::fixedDeltaTime();
        const float H = serviceCeiling_;
        time += dt;
        // The share of the height still to climb: with H = 100, y = 75 gives 0.25. Below y = 0 it
        // stays 1 and above the ceiling 0. H is read at each step, so a changed ceiling takes
        // effect in flight.
        const float n = eng::Mathf::Clamp01((H - rb->position().y) / H);
        if (n > hoverThreshold) {
            hovering_ = false;
            // Needed when the head sinks out of the hover, which had switched gravity off.
            rb->setGravityScale(headGravityScale_);
            rb->AddForce({0, n * flyForce * dt});
        } else {
            hovering_ = true;
            rb->setGravityScale(0);
            rb->setVelocity(rb->velocity() * kHoverDamping);
            rb->AddForce({0, (std::sin(time * kHoverWobbleRate) * kHoverWobble + hoverForce) * dt});
        }
        const Vec2 v = rb->velocity();
        if (v.y < kMaxFallSpeed) rb->setVelocity({v.x, kMaxFallSpeed});
    }
}
