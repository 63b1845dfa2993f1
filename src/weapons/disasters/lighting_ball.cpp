/*
 * Runs a drifting ball whose movement and attacks go on side by side. OnEnable resets the state,
 * blasts once, starts the path tween and starts the AttackAuto routine, while Update only turns
 * the axis node. The path decides how long the ball lives: when it completes, PathEnded stops the
 * routine, even between two shots, and returns the ball to its pool. Targets and blast effects
 * come from LightningStrike, so the layer masks are prepared in Awake.
 */
#include "weapons/disasters/lighting_ball.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tweens.hpp"
#include "frame/audio.hpp"
#include "frame/camera_shake.hpp"
#include "frame/pool_mgr.hpp"
#include "frame/tolve_function.hpp"
#include "weapons/disasters/lightning_strike.hpp"
#include "world/main_map.hpp"

using namespace eng;

namespace {
void Sound(audioEnum id) {
    if (Audio* audio = Audio::instance()) audio->PlaySound(id);
}
void ShakeByThunder() {
    if (CameraShake* rig = CameraShake::instance()) rig->ShakeByThunder();
}
ParticleSystem* SystemOn(Transform* root, std::string_view name) {
    Transform* t = TolveFunction::FindFirstChildWithName(root, name);
    return t ? t->gameObject()->GetComponent<ParticleSystem>() : nullptr;
}
}  // namespace

void LightingBall::Awake() {
    LightningStrike::SetHitLayer();
    axis = TolveFunction::FindFirstChildWithName(transform(), "axis");
    lightingTrailAxis = TolveFunction::FindFirstChildWithName(transform(), "lightingTrailAxis");
    lightingTrail = SystemOn(transform(), "lightingTrail");
    lightingTrailAdd = SystemOn(transform(), "lightingTrailAdd");
    if (Transform* t = TolveFunction::FindFirstChildWithName(transform(), "megaLightingExplode"))
        megaLightingExplode = t->gameObject();
}

Vec2 LightingBall::Pos() const {
    const Vec3 p = transform()->position();
    return {p.x, p.y};
}

void LightingBall::OnEnable() {
    const Vec3 p = transform()->position();
    transform()->setPosition({p.x, p.y, 0});
    // The same object is taken from the pool again and again, so what the last flight left behind
    // is cleared here.
    bolts_ = 0;
    timer_ = 0;
    if (megaLightingExplode) megaLightingExplode->SetActive(false);
    ExplodeInStart();
    MoveFloating();
    StartRoutine(AttackAuto());
    if (axis) axis->setRotation(Random::rotation());
    isInitialSpinning_ = true;
    initialSpinTimer_ = 0;
}

void LightingBall::OnDisable() {
    // Returned early (a map reset): it stops drifting and shooting at once.
    Tweens::Kill(transform());
}

void LightingBall::ExplodeInStart() {
    Sound(audioEnum::LightingBallEnd);
    PhysicExplode(Pos());
}

int LightingBall::PhysicExplode(Vec2 at) {
    // The throw varies by a fifth either way: a force of 120 gives 96 to 144.
    return LightningStrike::PhysicExplode(at, damageRadius, dameToBlock,
                                          {lightningForce * 0.8f, lightningForce * 1.2f});
}

std::vector<Vec3> LightingBall::GetCurvedPath() const {
    const float left = MainMap::leftBorderPos.x + maginToBorderWhenMoving;
    // On a map narrower than both margins the right limit would fall below the left one, which
    // std::clamp does not allow. With borders at -8 and 8, left is 2 and right would be -2, so
    // both become 2. The top limit is treated the same way.
    const float right = std::max(left, MainMap::rightBorderPos.x - maginToBorderWhenMoving);
    const float bottom = kGroundSurfaceY + maginToBorderWhenMoving;
    const float top = std::max(bottom, MainMap::topBorderPos.y - maginToBorderWhenMoving);
    std::vector<Vec3> path;
    Vec2 at = Pos();
    for (int i = 0; i < kPathPoints; ++i) {
        Vec2 dir = Random::insideUnitCircle();
        // A vector of almost no length has no usable direction, so that leg goes right instead.
        dir = dir.magnitude() < 1e-5f ? Vec2{1, 0} : dir.normalized();
        at = at + dir * Random::Range(kLegMin, kLegMax);
        // Each point is clamped before the next leg starts from it, so a leg cut short at a border
        // does not push the later ones outside.
        at = {std::clamp(at.x, left, right), std::clamp(at.y, bottom, top)};
        path.push_back({at.x, at.y, 0});
    }
    return path;
}

void LightingBall::MoveFloating() {
    Tweens::Kill(transform());
    // kMoveSpeed is a speed here and not a duration, because the tween is set speed based; a
    // longer path therefore takes longer.
    DOPath(transform(), GetCurvedPath(), kMoveSpeed, PathType::CatmullRom, 10)
        .SetSpeedBased()
        .SetEase(Ease::Linear)
        .SetDelay(startDelay)
        .OnComplete([this] { PathEnded(); });
}

void LightingBall::PathEnded() {
    Sound(audioEnum::LightingBallEnd);
    ShakeByThunder();
    if (PoolMgr* pools = PoolMgr::instance()) pools->SpawnObject(PrefabsEffectName::LightingBallEnd, Pos());
    // The routine is stopped before the ball goes back, so a pending shot cannot land after the
    // end effect.
    StopAllRoutines();
    PoolMgr::Despawn(gameObject());
}

Routine LightingBall::AttackAuto() {
    Sound(audioEnum::Thunder);
    co_await Wait(startDelay);
    const float start = Time::time();
    // The time is tested only between rounds, so a round begun before 17 seconds is played out
    // unless the path ends first. A round with a target takes about 3.3 seconds, one without takes
    // about 6.
    while (Time::time() - start < kAttackSeconds) {
        co_await Wait(attackCountDown);
        const std::optional<Vec2> target = LightningStrike::FindTarget(Pos(), lightingDistance);
        if (!target) {
            // With nothing in reach the ball waits a second countdown, and may then flash without
            // having shot.
            co_await Wait(attackCountDown);
            if (TolveFunction::GetRandom(kDischargePercent)) DischargeElectricityToSurroundings();
            continue;
        }
        LightingAttack(*target);
        // The trail shows first and the damage follows. The target is a fixed point, so something
        // that moves away in the meantime can escape the blast.
        co_await Wait(delayBeforeDamager);
        Sound(audioEnum::BallLightningAttack);
        PhysicExplode(*target);
        ++bolts_;
        if (PoolMgr* pools = PoolMgr::instance()) pools->SpawnObject(PrefabsEffectName::RemainLighting, *target);
        ShakeByThunder();
        if (TolveFunction::GetRandom(kDischargePercent)) DischargeElectricityToSurroundings();
    }
}

Vec2 LightingBall::LightingAttack(Vec2 target) {
    const Vec2 d = target - Pos();
    if (lightingTrailAxis) {
        // The trail extends along the axis node's local y, while atan2 measures from x, hence the
        // 90 degrees taken off: a target straight above gives 0, one to the right gives -90.
        const float deg = std::atan2(d.y, d.x) * kRad2Deg - 90;
        lightingTrailAxis->setRotation(Quat::Euler(0, 0, deg));
    }
    // The bolt is drawn as particles strewn along the trail axis up to the target.
    const float len = d.magnitude();
    for (ParticleSystem* ps : {lightingTrail.get(), lightingTrailAdd.get()}) {
        if (!ps) continue;
        ps->shape.rectSize = {0.4f, len};
        // The box is centred on its position, so half the length puts one end at the ball and the
        // other at the target.
        ps->shape.position = {0, len * 0.5f, 0};
    }
    if (lightingTrail) lightingTrail->Emit(4);
    if (lightingTrailAdd) lightingTrailAdd->Emit(Random::Range(7, 13));
    return target;
}

void LightingBall::DischargeElectricityToSurroundings() {
    Sound(audioEnum::BallLightningAttack);
    Sound(audioEnum::BallLightningAttack);
    if (megaLightingExplode) {
        megaLightingExplode->SetActive(true);
        if (auto* ps = megaLightingExplode->GetComponent<ParticleSystem>()) ps->Play();
    }
}

void LightingBall::PickNewRandomRotation() {
    targetRotation_ = Random::Range(-180.0f, 180.0f);
    lerpSpeed_ = Random::Range(0.5f, 3.0f);
    rotationChangeInterval_ = Random::Range(1.5f, 4.0f);
}

void LightingBall::Update() {
    Transform* a = axis.get();
    if (!a) return;
    const float dt = Time::deltaTime();
    if (isInitialSpinning_) {
        initialSpinTimer_ += dt;
        // This adds up to about 240 degrees over the two opening seconds, whatever the frame rate.
        a->setRotation(a->rotation() * Quat::Euler(0, 0, initialSpinSpeed * dt));
        if (initialSpinTimer_ >= initialSpinTime) {
            isInitialSpinning_ = false;
            initialSpinTimer_ = 0;
            PickNewRandomRotation();
        }
        // The random turning waits until the opening spin is over, and its timer stands still
        // meanwhile.
        return;
    }
    timer_ += dt;
    if (timer_ >= rotationChangeInterval_) {
        PickNewRandomRotation();
        timer_ = 0;
    }
    // Each frame covers a share of the angle still left, so the turn slows as it nears its target:
    // at 0.02 seconds and a lerp speed of 1.5 the share is 3 percent.
    a->setRotation(Quat::Slerp(a->rotation(), Quat::Euler(0, 0, targetRotation_), dt * lerpSpeed_));
}
