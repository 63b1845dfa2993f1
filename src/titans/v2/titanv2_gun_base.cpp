/*
 * Runs the fire loop as a routine: StartAttack starts it, each pass calls the subclass hooks
 * through OnFiring, and StopAttack ends it.
 */
#include "titans/v2/titanv2_gun_base.hpp"

#include "frame/tolve_function.hpp"

void Titanv2GunBase::Awake() {
    spawnBullet = TolveFunction::FindFirstChildWithName(transform(), "spawnBullet");
    eng::Transform* fx = TolveFunction::FindFirstChildWithName(transform(), "fireVfx");
    // Without a fireVfx child this handle stays empty, so a subclass has to check it before use.
    fireVfx = fx ? fx->gameObject()->GetComponent<eng::ParticleSystem>() : nullptr;
}

void Titanv2GunBase::StartAttack() { StartRoutine(AttackAuto()); }

void Titanv2GunBase::StopAttack() { StopAllRoutines(); }

void Titanv2GunBase::OnFiring() {
    SpawnBullet();
    PlaySpawnBulletEffect();
    FireSound();
}

eng::Routine Titanv2GunBase::AttackAuto() {
    co_await eng::Wait(delayOnStartFire);
    for (;;) {
        OnFiring();
        co_await eng::Wait(delayFire);
    }
}
