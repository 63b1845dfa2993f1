/*
 * Flies a dragon across the map on a single tween and derives its fire from its x position.
 * DragonStart, run at each enabling, turns the pointer's position into x marks for fire on, fire
 * off and ground burning off; LateUpdate compares the dragon with them every frame. Crossing the
 * first mark starts two coroutines, one growing the breath and one that, when the growth time is
 * over, sets isBurningGround and so lets BurningGround work. The tween's end despawns the dragon,
 * and OnDisable clears up.
 */
#include "creatures/fire_dragon.hpp"

#include <cmath>

#include "creatures/creature_stats.hpp"
#include "creatures/summoned_kit.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tweens.hpp"
#include "frame/camera_shake.hpp"
#include "frame/pool_mgr.hpp"
#include "frame/tag_and_layer.hpp"
#include "frame/tolve_function.hpp"
#include "world/main_map.hpp"

using namespace eng;
using K = SummonedKit;

void FireDragon::InitInAwake() {
    VehicleBase::InitInAwake();
    Transform* r = transform();
    fireSpawn = TolveFunction::FindFirstChildWithName(r, "fireSpawn");
    breathFireDirection = TolveFunction::FindFirstChildWithName(r, "breathFireDirection");
    if (Transform* s = TolveFunction::FindFirstChildWithName(r, "skeleton")) skeletonAnimation = s->gameObject()->GetComponent<BoneAnimator>();
    fireBreath = K::ParticlesOf(r, "fireBreath");
    BurnGroundEffect = K::ParticlesOf(r, "BurnGroundEffect");
    if (fireBreath) {
        // Taken once, before a flight alters them: the start speed is rewritten during each
        // breath, so a later reading would not be the rest value.
        fireBreathRestRotation = fireBreath->transform()->localRotation();
        fireBreathRestSpeed = fireBreath->main.startSpeed.maxValue();
    }
    // -1 means not set; a mask given beforehand is kept.
    if (groundLayerMask == -1) groundLayerMask = K::LayerMaskOf(TagAndLayer::groundLayerMask);
    if (bulletHitLayerMask == -1) bulletHitLayerMask = TagAndLayer::GetBulletHitLayer();
}

void FireDragon::InitIndex() {
    VehicleBase::InitIndex();
    // Later dragons draw in front of earlier ones; each keeps its rig's own order inside.
    if (Transform* s = TolveFunction::FindFirstChildWithName(transform(), "skeleton"))
        for (SpriteRenderer* sr : s->gameObject()->GetComponentsInChildren<SpriteRenderer>(true))
            sr->setSortingOrder(objectIndex * 20 + sr->sortingOrder() % 20);
}

void FireDragon::OnEnable() {
    VehicleBase::OnEnable();
    DragonStart();
}

void FireDragon::OnDisable() {
    VehicleBase::OnDisable();
    Tweens::Kill(transform());
    StopAllRoutines();
    K::StopFx(fireBreath, true);
    K::StopFx(BurnGroundEffect, true);
    // Held at zero, so an extra disable cannot push the shared count below it.
    if (dragonActive > 0) --dragonActive;
    if (out_) CreatureStats::RecordGone(kKind);
    out_ = false;
}

// Normalised again after z is dropped, so the ray lengths stay true in the plane. Without the
// aiming child it points right and down at 45 degrees.
Vec2 FireDragon::BreathDirection() const {
    const Vec3 r = breathFireDirection ? breathFireDirection->right() : Vec3{1, -1, 0}.normalized();
    return Vec2{r.x, r.y}.normalized();
}

void FireDragon::DragonStart() {
    ++dragonActive;
    if (!out_) CreatureStats::RecordSpawned(kKind);
    out_ = true;
    burnPasses = breathHits = 0;
    lastTimeBurningPhysic = -3.4e38f;
    K::StopFx(fireBreath, true);
    K::StopFx(BurnGroundEffect, true);
    if (fireBreath && fireSpawn) {
        fireBreath->transform()->SetParent(fireSpawn, false);
        fireBreath->transform()->setLocalPosition({0, 0, 0});
        fireBreath->transform()->setLocalRotation(fireBreathRestRotation);
        fireBreath->main.startSpeed = MinMaxCurve(fireBreathRestSpeed * 0.2f, fireBreathRestSpeed * 0.3f);
    }
    isFiring = false;
    isBurningGround = false;
    if (skeletonAnimation) {
        skeletonAnimation->timeScale = 1;
        skeletonAnimation->SetAnimation("fly", true);
    }
    // The target is read at the moment of enabling, so the pointer must already be on it. For a
    // touch at x = 100, fire runs from -10 to 110 and the ground burns until 140; at 25 units per
    // second the breath lasts 4.8 s.
    fireAttackPos = TolveFunction::GetMousePosInWorld();
    startFiring = fireAttackPos.x - kBreathLead;
    endFiring = startFiring + kBreathSpan;
    endBurnGround = endFiring + kGroundBurnAfter;
    // Starts outside the left of the view and at least 70 units before the fire mark, which leaves
    // 2.8 s or more of plain flight.
    const float x = std::min(K::ViewLeft().x - 45, startFiring - 70);
    const float y = K::ViewTop().y + Random::Range(-30.0f, -25.0f);
    transform()->setPosition({x, y, 0});
    const bool haveBorders = MainMap::rightBorderPos.x > MainMap::leftBorderPos.x;
    // Without usable borders the flight ends 55 units past the view's right edge or the end of the
    // ground fire, whichever is further: with 80 and 140 that is 195.
    const float endX = (haveBorders ? MainMap::rightBorderPos.x : std::max(K::ViewRight().x, endBurnGround) + 40) + 15;
    Handle<FireDragon> self(this);
    DOMoveX(transform(), endX, moveSpeed).SetSpeedBased().SetEase(Ease::Linear).OnComplete([self] {
        if (self) PoolMgr::Despawn(self->gameObject());
    });
    K::Play(audioEnum::DragonRoar, 0.4f);
}

void FireDragon::LateUpdate() {
    BreathFireEffect();
    BurningGround();
}

void FireDragon::BreathFireEffect() {
    const float x = transform()->position().x;
    // isFiring makes the start happen once; after the end mark x is out of this range, so the
    // breath cannot begin again in the same flight.
    if (!isFiring && startFiring <= x && x < endFiring) {
        isFiring = true;
        if (skeletonAnimation) skeletonAnimation->SetAnimation("fly_fire", true);
        StartRoutine(BurnGroundWhenBreathReachToGround());
        K::PlayFx(fireBreath);
        K::Play(audioEnum::DragonBreath);
    } else if (isFiring && x >= endFiring) {
        K::StopFx(fireBreath, true);
        isFiring = false;
        if (skeletonAnimation) skeletonAnimation->SetAnimation("fly", true);
    }
}

Routine FireDragon::BurnGroundWhenBreathReachToGround() {
    // Runs alongside this routine: the breath grows while this one waits out the same 2.3 s.
    StartRoutine(RaycastToGround(kReachSeconds));
    co_await Wait(kReachSeconds);
    if (CameraShake* cam = CameraShake::instance()) cam->ShakeHard();
    if (fireSpawn) {
        const Vec3 r = fireSpawn->right();
        hitGround = K::RaycastExcluding(K::Pos2(fireSpawn), {r.x, r.y}, kGroundRay, groundLayerMask, transform());
        // Tries the aiming direction when the mouth's own right side meets no ground.
        if (!hitGround) hitGround = K::RaycastExcluding(K::Pos2(fireSpawn), BreathDirection(), kGroundRay, groundLayerMask, transform());
        if (hitGround && BurnGroundEffect) {
            BurnGroundEffect->transform()->setPosition({hitGround.point.x, hitGround.point.y, 0});
            // Cleared after the move and before playing, so no particles from an earlier place are
            // left showing.
            BurnGroundEffect->Clear();
            K::PlayFx(BurnGroundEffect);
        }
    }
    // Set last, as it opens BurningGround, which from the next frame on moves the patch and does
    // the burning.
    isBurningGround = true;
}

Routine FireDragon::RaycastToGround(float duration) {
    if (!fireSpawn) co_return;
    float remaining = duration;
    const RaycastHit2D g = K::RaycastExcluding(K::Pos2(fireSpawn), BreathDirection(), kGroundRay, groundLayerMask, transform());
    // Measured once, at the start; with no ground within 100 units the breath grows to 30.
    const float reach = g ? Vec2::Distance(K::Pos2(fireSpawn), g.point) : 30;
    // The floor of 0.1 keeps the divisions by life below from blowing up.
    const float life = fireBreath ? std::max(0.1f, fireBreath->main.startLifetime.maxValue()) : 1;
    for (;;) {
        // The loop wakes every third frame, so it charges three times the current frame's
        // duration. Subtracting before the first ray also keeps its length above zero.
        remaining -= 3 * Time::deltaTime();
        if (!(remaining > 0)) break;
        // Grows evenly with time: with a reach of 50 and 1.15 s of 2.3 s left, the length is 25. A
        // particle life of 0.5 s then gives a top speed of 50.
        const float length = reach * (duration - remaining) / duration;
        // The flame is drawn as long as the ray that burns: its particles fly that far.
        if (fireBreath) fireBreath->main.startSpeed = MinMaxCurve(length / life * 0.85f, length / life);
        // The breath's own dragon is never its target.
        const RaycastHit2D h = K::RaycastExcluding(K::Pos2(fireSpawn), BreathDirection(), length, bulletHitLayerMask, transform());
        if (h)
            if (ObjBase* o = h.collider->gameObject()->GetComponent<ObjBase>()) {
                // Held through a handle because catching fire may destroy the object before the
                // push.
                Handle<ObjBase> ho(o);
                ++breathHits;
                o->IStartBurn();
                if (ho) ho->IAddVelocityForce(BreathDirection() * kBreathPush);
            }
        co_await NextFrame();
        co_await NextFrame();
        co_await NextFrame();
    }
    // The loop breaks before drawing the full length, so the final speed is set here.
    if (fireBreath) fireBreath->main.startSpeed = MinMaxCurve(reach / life * 0.85f, reach / life);
}

void FireDragon::BurningGround() {
    const float x = transform()->position().x;
    // The upper limit lies 30 units past the end of the breath, so the patch burns on for 1.2 s
    // after the flame stops.
    if (startFiring <= x && x < endBurnGround && isBurningGround && fireSpawn) {
        hitGround = K::RaycastExcluding(K::Pos2(fireSpawn), BreathDirection(), kGroundRay, groundLayerMask, transform());
        if (hitGround) {
            if (BurnGroundEffect) BurnGroundEffect->transform()->setPosition({hitGround.point.x, hitGround.point.y, 0});
            BurningPhysic(hitGround.point);
        }
    }
    if (x > endBurnGround && BurnGroundEffect && BurnGroundEffect->isPlaying()) BurnGroundEffect->Stop();
}

void FireDragon::BurningPhysic(Vec2 point) {
    // Called every frame but acts every 0.25 s. The dragon covers about 6 units between passes,
    // less than the 14-unit width of the circle, so the burnt areas overlap.
    if (Time::time() < lastTimeBurningPhysic + kBurnEvery) return;
    lastTimeBurningPhysic = Time::time();
    ++burnPasses;
    // Everything is gathered as handles before anything is touched: burning one object may destroy
    // another in the list. For the same reason the handle is tested again after each call.
    std::vector<Handle<ObjBase>> found;
    for (Collider2D* c : Physics2D::OverlapCircleAll(point, kBurnRadius, TagAndLayer::GetFireCanHitLayers())) {
        if (K::IsUnder(c->transform(), transform())) continue;
        if (ObjBase* o = c->gameObject()->GetComponent<ObjBase>()) found.emplace_back(o);
    }
    for (size_t i = 0; i < found.size(); ++i) {
        Handle<ObjBase>& h = found[i];
        if (!h) continue;
        h->IStartBurn();
        if (!h) continue;
        h->IAddVelocityForce({Random::Range(-100.0f, 700.0f), static_cast<float>(Random::Range(200, 1000))});
        // Only even entries can be damaged, so of five found, numbers 0, 2 and 4 qualify, and then
        // only within 3 units of the centre. All five are lit and thrown.
        if (!h || i % 2 != 0) continue;
        if (Vec2::Distance(K::Pos2(h->transform()), point) < kBurnDamageRadius) h->IDamage(static_cast<float>(Random::Range(30, 70)), Vec2{});
    }
}
