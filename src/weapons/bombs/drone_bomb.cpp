#include "weapons/bombs/drone_bomb.hpp"

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tweens.hpp"
#include "frame/audio.hpp"
#include "frame/camera_shake.hpp"
#include "frame/tolve_function.hpp"

using namespace eng;

void DroneBomb::InitComponents() {
    BombBase::InitComponents();
    propeller1 = TolveFunction::FindFirstChildWithName(transform(), "propeller1");
    propeller2 = TolveFunction::FindFirstChildWithName(transform(), "propeller2");
    propeller3 = TolveFunction::FindFirstChildWithName(transform(), "propeller3");
    explodeInfo = ExplodeInfo(transform(), kRadius, kForce, kMaxObjectsDamaged, kDameRandom, PrefabsEffectName::randomExplode,
                              {1, 1, 1});
}

void DroneBomb::OnActive() {
    BombBase::OnActive();
    Tweens::Kill(transform());
    StopPropeller();
    targetPos = courseEnd = {};
    lastTimeTeleport = 0;
}

void DroneBomb::StartAttack(Vec2 start, Vec2 target) {
    targetPos = target;
    if (Audio* audio = Audio::instance()) audio->PlaySound(audioEnum::DroneBombFly);
    gameObject()->SetActive(true);
    RotatePropeller();
    transform()->setPosition({start.x, start.y, 0});
    courseEnd = target + Random::insideUnitCircle() * kScatter;
    const float up = Random::Range(0, 2) == 0 ? kArcHeight : -kArcHeight;
    const Vec2 mid = (start + courseEnd) * 0.5f + Vec2{0, up};
    Handle<DroneBomb> self(this);
    DOPath(transform(), {{start.x, start.y, 0}, {mid.x, mid.y, 0}, {courseEnd.x, courseEnd.y, 0}},
           speed * Random::Range(kSpeedMin, kSpeedMax), PathType::CatmullRom, kPathResolution)
        .SetSpeedBased()
        .SetEase(Ease::Linear)
        .OnComplete([self] {
            if (self) self->End();
        });
}

void DroneBomb::RotatePropeller() {
    for (Transform* p : {propeller1.get(), propeller2.get(), propeller3.get()}) {
        if (!p) continue;
        Tweens::Kill(p);
        p->setLocalRotation(Quat::identity());
        DOLocalRotate(p, {0, 360, 0}, kPropellerTurn, RotateMode::FastBeyond360).SetEase(Ease::Linear).SetLoops(-1, LoopType::Restart);
    }
}

void DroneBomb::StopPropeller() {
    for (Transform* p : {propeller1.get(), propeller2.get(), propeller3.get()})
        if (p) Tweens::Kill(p);
}

void DroneBomb::End() {
    if (bombInfo.isExplode) return;
    Explode();
    if (CameraShake* cam = CameraShake::instance()) cam->ShakeByBombingC130();
}

void DroneBomb::OnCollisionEnter2D(const Collision2D&) { End(); }

void DroneBomb::FlyStraightTo(Vec2 to, float flightSpeed) {
    Handle<DroneBomb> self(this);
    DOMove(transform(), {to.x, to.y, 0}, flightSpeed * Random::Range(kSpeedMin, kSpeedMax))
        .SetSpeedBased()
        .SetEase(Ease::Linear)
        .OnComplete([self] {
            if (self) self->End();
        });
}

void DroneBomb::ITeleport(Vec2 exitPoint) {
    // Passed on again at once by a second gate: it blows up there.
    if (Time::time() < lastTimeTeleport + kTeleportGuard) {
        End();
        return;
    }
    lastTimeTeleport = Time::time();
    transform()->setPosition({exitPoint.x, exitPoint.y, 0});
    Tweens::Kill(transform());
    float flight = speed;
    if (Random::Range(0, 3) == 0) {
        targetPos = exitPoint + Vec2{Random::Range(-kWanderRange, kWanderRange), Random::Range(-kWanderRange, kWanderRange)};
        flight = speed / Random::Range(1.5f, 2.5f);
    }
    FlyStraightTo(targetPos, flight);
}

void DroneBomb::IOnEndSelecting() {
    BombBase::IOnEndSelecting();
    Tweens::Kill(transform());
    FlyStraightTo(targetPos, speed);
}

void DroneBomb::onDisableEvent() {
    BombBase::onDisableEvent();
    Tweens::Kill(transform());
    StopPropeller();
}

void DroneBomb::OnDestroy() {
    Tweens::Kill(transform());
    StopPropeller();
}
