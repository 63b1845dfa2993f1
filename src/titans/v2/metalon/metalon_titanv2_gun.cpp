/*
 * Runs the arm beam as one endless routine, which StartAttack starts and StopAttack ends. Awake
 * finds the sounds, effects and beam nodes by child name; a missing one costs only its own part,
 * except the line, without which the routine ends at once. Each frame the routine casts a ray,
 * picks a target, may damage it and then moves the line's two points. lastHit_ and hitCounter_
 * carry the target and the hit count between frames.
 */
#include "titans/v2/metalon/metalon_titanv2_gun.hpp"

#include "engine/core/time.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/physics2d.hpp"
#include "frame/tag_and_layer.hpp"
#include "frame/tolve_function.hpp"
#include "titans/titan_shots.hpp"
#include "world/obj_base.hpp"

using eng::Vec2;
using eng::Vec3;

namespace {
template <class C>
C* ChildComponent(eng::Transform* root, const char* name) {
    eng::Transform* t = TolveFunction::FindFirstChildWithName(root, name);
    return t ? t->gameObject()->GetComponent<C>() : nullptr;
}
Vec2 Flat(Vec3 v) { return {v.x, v.y}; }
}  // namespace

void MetalonTitanv2Gun::Awake() {
    Titanv2GunBase::Awake();
    fireAudio_ = GetComponent<eng::AudioSource>();
    laserHitAudio_ = ChildComponent<eng::AudioSource>(transform(), "laserHitAudio");
    fireInBulletSpawnVfx_ = ChildComponent<eng::ParticleSystem>(transform(), "fireInBulletSpawnVfx");
    laserLine_ = ChildComponent<eng::LineRenderer>(transform(), "laserLine");
    startLaser_ = TolveFunction::FindFirstChildWithName(transform(), "startLaser");
    endLaser_ = TolveFunction::FindFirstChildWithName(transform(), "endLaser");
    ShowBeam(false);
    delayOnStartFire = 1;
    delayFire = 1;
}

void MetalonTitanv2Gun::ShowBeam(bool on) {
    if (eng::LineRenderer* l = laserLine_.get()) l->gameObject()->SetActive(on);
    if (eng::Transform* t = startLaser_.get()) t->gameObject()->SetActive(on);
    if (eng::Transform* t = endLaser_.get()) t->gameObject()->SetActive(on);
}

void MetalonTitanv2Gun::StartAttack() {
    if (eng::AudioSource* a = fireAudio_.get()) a->Play();
    if (eng::AudioSource* a = laserHitAudio_.get()) a->Play();
    if (eng::ParticleSystem* fx = fireInBulletSpawnVfx_.get()) fx->Play();
    StartRoutine(UpdateLaserPos());
}

void MetalonTitanv2Gun::StopAttack() {
    // The beam loop has no exit of its own, so it must be stopped here or it would go on dealing
    // damage behind a hidden beam.
    StopAllRoutines();
    if (eng::AudioSource* a = laserHitAudio_.get()) a->Stop();
    ShowBeam(false);
    if (eng::ParticleSystem* fx = fireInBulletSpawnVfx_.get())
        fx->Stop(true, eng::ParticleSystemStopBehavior::StopEmittingAndClear);
}

eng::Routine MetalonTitanv2Gun::UpdateLaserPos() {
    eng::LineRenderer* line = laserLine_.get();
    if (!line) co_return;
    ShowBeam(true);
    // Forgetting the last target lets a new attack set the same object burning again, and the zero
    // count makes its first hit do damage.
    lastHit_.Reset();
    hitCounter_ = 0;
    bool snap = true;
    line->setPositionCount(2);
    for (;;) {
        eng::Transform* lt = line->transform();
        const Vec2 up = Flat(lt->up());
        const Vec2 d = -up;
        const Vec2 u = d.magnitude() > 0.00001f ? d.normalized() : Vec2{};
        const Vec2 origin = Flat(lt->position());
        // The first thing along the beam that is not a titan (its own arms and legs included).
        eng::RaycastHit2D hit;
        // The ray starts 10 along the beam and runs 150, so it reaches 160 from the line's origin.
        for (const eng::RaycastHit2D& h :
             eng::Physics2D::RaycastAll(origin + u * kStartOffset, d, kLength, TagAndLayer::GetLaserHitLayer()))
            if (h.collider && !TitanShots::IsTitanPart(h.collider->gameObject())) {
                hit = h;
                break;
            }
        Vec2 end;
        if (hit.collider) {
            if (snap) {
                end = hit.point;
                snap = false;
            } else {
                const Vec2 current = Flat(line->GetPosition(1));
                // A frame of 0.01 s covers 0.01 x 50 = half the remaining distance; from 0.02 s up
                // the clamp lands the end on the hit instead of past it.
                end = current + (hit.point - current) * eng::Mathf::Clamp01(eng::Time::deltaTime() * kEndEaseRate);
            }
            // Counts 0, 3, 6 and so on do damage; a miss pauses the count without resetting it.
            if (hitCounter_ % kDamageEvery == 0) {
                ObjBase* previous = lastHit_.get();
                ObjBase* obj = hit.collider->gameObject()->GetComponent<ObjBase>();
                lastHit_ = obj;
                if (obj) {
                    obj->IDamage(kDamage, {});
                    obj->ISetVelocity(up * kPush);
                    // Burning starts only when the target changes. A damage frame on something
                    // without an ObjBase empties lastHit_, so the next object burns anew.
                    if (obj != previous) obj->IStartBurn();
                }
            }
            ++hitCounter_;
        } else {
            end = origin - up * kLength;
        }
        line->SetPosition(0, {origin.x, origin.y, 0});
        line->SetPosition(1, {end.x, end.y, 0});
        if (eng::Transform* e = endLaser_.get()) e->setPosition({end.x, end.y, 0});
        co_await eng::NextFrame();
    }
}
