/*
 * Adds powered flight to the walking titan. MoveByJoystick turns the stick's height into StartFly
 * and StopFly, which start and stop a routine that pushes the head's body once per physics step.
 * GoAway uses the same flight to carry the titan off before it is destroyed.
 */
#include "titans/titan_fly_base.hpp"

#include <algorithm>

#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "frame/audio.hpp"
#include "frame/tolve_function.hpp"
#include "weapons/titan_stats.hpp"

using namespace eng;

void TitanFlyBase::InitComponents() {
    TitanBase::InitComponents();
    Transform* e = TolveFunction::FindFirstChildWithName(transform(), "engineEffect");
    engineEffect = e ? e->gameObject()->GetComponent<ParticleSystem>() : nullptr;
    headRb2 = GetComponent<Rigidbody2D>();
}

void TitanFlyBase::MoveByJoystick() {
    // Leaving, it steers no more: the sticks belong to whoever is dropped next.
    if (isGoingAway_) return;
    TitanBase::MoveByJoystick();
    // A titan no longer steered reads 0 here, so it stops flying. At exactly 0.35 the current
    // state is kept.
    const float y = MoveDirection().y;
    if (flyStatus_ && y < kTakeOffStick) {
        StopFly();
        flyStatus_ = false;
    } else if (!flyStatus_ && y > kTakeOffStick) {
        StartFly();
        flyStatus_ = true;
    }
}

void TitanFlyBase::StartFly() {
    if (isHitByWater_) return;
    if (Audio* audio = Audio::instance()) audio->PlaySound(audioEnum::TvmanAction);
    TitanStats::RecordFlyStart();
    // Two hover routines at once would apply the force twice.
    if (flyCorou_.running()) StopRoutine(flyCorou_);
    flyCorou_ = StartRoutine(StartFlyAuto());
    if (ParticleSystem* ps = engineEffect.get()) {
        ps->gameObject()->SetActive(true);
        ps->Play();
    }
}

void TitanFlyBase::StopFly() {
    if (ParticleSystem* ps = engineEffect.get()) {
        ps->Stop();
        ps->Clear();
    }
    if (flyCorou_.running()) StopRoutine(flyCorou_);
    flyCorou_.Clear();
}

float TitanFlyBase::HoverForce(float y, float vy) {
    const float H = serviceCeiling;
    const float n = std::clamp((H - y) / H, 0.0f, 1.0f);
    // Far below the ceiling the push shrinks with height: 400000 at y 0. From about y 43.07 a
    // damped spring takes over: 748000 at y 47 at rest, and a downward pull above 47.85.
    if (n > hoverThreshold) return n * flyForce;
    return (H - y) * hoverSpringStrength - vy * hoverDamping;
}

Routine TitanFlyBase::StartFlyAuto() {
    while (true) {
        co_await NextFixedStep();
        Rigidbody2D* rb = headRb2.get();
        // The wait comes first in the loop, so a missing body cannot make it spin.
        if (!rb) continue;
        const float y = transform()->position().y;
        Vec2 v = rb->velocity();
        rb->AddForce({0, HoverForce(y, v.y) * Time::fixedDeltaTime()});
        if (v.y < -kMaxFallSpeed) rb->setVelocity({v.x, -kMaxFallSpeed});
    }
}

void TitanFlyBase::GoAway() {
    TitanStats::RecordLeft();
    StopAttack();
    StartRoutine(FlyAwayAuto());
}

Routine TitanFlyBase::FlyAwayAuto() {
    StartFly();
    ReleaseControl();
    // A titan dead in the water cannot fly off: it goes at once.
    if (isHitByWater_) {
        Destroy(gameObject());
        co_return;
    }
    // Keeps MoveByJoystick from reading the released stick as let down and ending the flight.
    isGoingAway_ = true;
    co_await Wait(kGoingAwaySeconds);
    isGoingAway_ = false;
    Destroy(gameObject());
}

void TitanFlyBase::ShowUIInFirstHitWater() {
    // The screen was already handed back when the departure began.
    if (isGoingAway_) return;
    TitanBase::ShowUIInFirstHitWater();
}
