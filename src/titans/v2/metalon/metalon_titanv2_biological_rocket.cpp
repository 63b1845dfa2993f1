/*
 * Flies the rocket through three chained tweens and resolves its burst. SetStart resets the state
 * of the last flight, then rises, tips over and jumps to the aim point, each stage starting from
 * the completion of the one before. Meanwhile FixedUpdate turns the nose along the measured
 * movement and plays the approach sound. Landing and contact both lead to Explode, guarded by
 * bombInfo.isExplode, and disabling the rocket cuts the flight short.
 */
#include "titans/v2/metalon/metalon_titanv2_biological_rocket.hpp"

#include <cmath>

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/physics2d.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tweens.hpp"
#include "frame/audio.hpp"
#include "frame/pool_mgr.hpp"
#include "frame/tolve_function.hpp"
#include "titans/titan_shots.hpp"
#include "weapons/weapon_stats.hpp"
#include "world/obj_base.hpp"

using eng::Vec2;
using eng::Vec3;

namespace {
eng::ParticleSystem* Particles(eng::Transform* root, const char* name) {
    eng::Transform* t = TolveFunction::FindFirstChildWithName(root, name);
    return t ? t->gameObject()->GetComponent<eng::ParticleSystem>() : nullptr;
}
}  // namespace

void MetalonTitanv2BiologicalRocket::InitComponents() {
    BombBase::InitComponents();
    // IExplodePhysics reads the same constants directly, so change the constants themselves and
    // not the arguments here, or the two will disagree.
    explodeInfo = ExplodeInfo(transform(), kRadius, kForce, kMaxDamaged, {kDamageMin, kDamageMax},
                              PrefabsEffectName::MetalonTitanv2BiologicalExplode, {1, 1, 1});
    warhead_ = TolveFunction::FindFirstChildWithName(transform(), "warhead");
    fireTrail_ = Particles(transform(), "fireTrail");
    finalFireTail_ = Particles(transform(), "finalFireTail");
}

void MetalonTitanv2BiologicalRocket::EnableCollider(bool on) {
    for (eng::Collider2D* c : gameObject()->GetComponentsInChildren<eng::Collider2D>(true)) c->setEnabled(on);
}

bool MetalonTitanv2BiologicalRocket::colliderOn() const {
    // EnableCollider switches the children's colliders too, but the state is read from the root's
    // own; with none on the root this reports false.
    const eng::Collider2D* c = gameObject()->GetComponent<eng::Collider2D>();
    return c && c->enabled();
}

void MetalonTitanv2BiologicalRocket::SetStart(Vec2 startPos, Vec2 attackPos) {
    transform()->setPosition({startPos.x, startPos.y, 0});
    // Without this reset the first FixedUpdate would take its heading from the point where an
    // earlier flight ended.
    posLastFrame_ = startPos;
    hasPlayApproachSound_ = false;
    updateCount_ = 0;
    gameObject()->SetActive(true);
    EnableCollider(false);
    if (eng::ParticleSystem* fx = fireTrail_.get()) fx->Play();
    if (Audio* a = Audio::instance()) a->PlaySound(audioEnum::MissileFly);
    attackPos_ = attackPos;
    colliderDelay_ = kColliderDelay;
    if (eng::ParticleSystem* fx = finalFireTail_.get()) fx->Play();

    eng::Transform* t = transform();
    const Vec3 riseTo = t->position() + t->up() * kRise;
    // A target behind the launch side tips the other way, so the nose leans toward it.
    const float tip = attackPos.x < startPos.x ? -kTipAngle : kTipAngle;
    eng::Handle<MetalonTitanv2BiologicalRocket> self(this);
    // The rise follows the rocket's own up axis, so its rotation on entry sets the direction. It
    // lasts 12 / 20 = 0.6 seconds, the tip 0.75 and the lob 1.6 by default, about 2.95 in all.
    // Every stage looks the rocket up again through the handle, as it may be destroyed in between.
    eng::DOMove(t, riseTo, kRise / kRiseSpeed).SetEase(eng::Ease::InOutSine).OnComplete([self, tip] {
        MetalonTitanv2BiologicalRocket* r = self.get();
        if (!r) return;
        eng::DOLocalRotate(r->transform(), {0, 0, tip}, kTipTime).SetEase(eng::Ease::InSine).OnComplete([self] {
            MetalonTitanv2BiologicalRocket* r = self.get();
            if (!r) return;
            const Vec2 a = r->attackPos_;
            eng::DOJump(r->transform(), {a.x, a.y, 0}, kJumpHeight, 1, r->speed)
                .SetEase(eng::Ease::InQuart)
                .OnUpdate([self] {
                    MetalonTitanv2BiologicalRocket* r = self.get();
                    if (!r || r->colliderOn()) return;
                    r->colliderDelay_ -= eng::Time::deltaTime();
                    if (r->colliderDelay_ < 0) r->EnableCollider(true);
                })
                .OnComplete([self] {
                    MetalonTitanv2BiologicalRocket* r = self.get();
                    // An earlier contact may already have burst the rocket, and it must not burst
                    // twice.
                    if (r && !r->bombInfo.isExplode) r->Explode();
                });
        });
    });
}

void MetalonTitanv2BiologicalRocket::FixedUpdate() {
    const Vec3 p3 = transform()->position();
    const Vec2 p{p3.x, p3.y};
    Vec2 v = p - posLastFrame_;
    // A tiny shift counts as standing still. Once the rise ends and posLastFrame_ catches up, v is
    // zero and the tip tween turns the rocket undisturbed.
    v = v.magnitude() > 0.00001f ? v.normalized() : Vec2{};
    if (v.sqrMagnitude() > 0.01f) {
        // The nose is the up axis, hence the -90: flight to the right gives 0 - 90 = -90 degrees,
        // flight straight up 90 - 90 = 0.
        const eng::Quat to = eng::Quat::Euler(0, 0, std::atan2(v.y, v.x) * eng::kRad2Deg - 90);
        transform()->setRotation(eng::Quat::Slerp(transform()->rotation(), to, eng::Time::fixedDeltaTime() * rotateSpeed));
    }
    // The reference point moves up on counts 0, 4, 8 and so on, so the heading is measured over
    // one to four steps of movement.
    if (updateCount_++ % kSampleEvery == 0) posLastFrame_ = p;
    if (!hasPlayApproachSound_ && Vec2::Distance(p, attackPos_) < kApproachDistance) {
        hasPlayApproachSound_ = true;
        if (Audio* a = Audio::instance()) a->PlaySound(audioEnum::BiologicalRocketApproach);
    }
}

void MetalonTitanv2BiologicalRocket::OnCollisionEnter2D(const eng::Collision2D& c) {
    (void)c;
    if (!bombInfo.isExplode) Explode();
}

void MetalonTitanv2BiologicalRocket::PlayExplodeSound() {
    if (Audio* a = Audio::instance())
        for (audioEnum id : {audioEnum::spray, audioEnum::spray2, audioEnum::metalImpact, audioEnum::ClusterExplode,
                             audioEnum::HardExplosion})
            a->PlaySound(id);
}

void MetalonTitanv2BiologicalRocket::IExplodePhysics() {
    const Vec2 centre = BlastCentre();
    // Handles are collected first because damage can destroy objects, even ones later in the list;
    // the loop tests them again after calls that could do so.
    std::vector<eng::Handle<ObjBase>> hit;
    // Titans (the car that fired it among them) are left out, as from every titan's blast.
    for (eng::Collider2D* c : eng::Physics2D::OverlapCircleAll(centre, kRadius, bombInfo.explodeToLayer)) {
        if (TitanShots::IsTitanPart(c->gameObject())) continue;
        if (ObjBase* o = c->gameObject()->GetComponent<ObjBase>()) hit.emplace_back(o);
    }
    int counted = 0;
    for (auto& h : hit) {
        if (!h) continue;
        // The cap of 20 limits damage alone: of 25 objects that survive, the first 20 are hurt and
        // all 25 are thrown, corroded and recorded. One whose handle empties during its damage is
        // skipped before the count and takes no place under the cap.
        if (counted < kMaxDamaged) h->IDamage(eng::Random::Range(kDamageMin, kDamageMax), Vec2{});
        if (!h) continue;
        const Vec3 p = h->transform()->position();
        h->ISetVelocity(PushVelocity(centre, {p.x, p.y}, kForce));
        ++counted;
        // Every object in the circle corrodes; whether the acid spreads on is a coin toss.
        if (h) h->IStartErosive(TolveFunction::GetRandom(kSpreadPercent));
    }
    WeaponStats::RecordPushed(counted);
}

void MetalonTitanv2BiologicalRocket::IExplodeEffect() {
    PoolMgr* pools = PoolMgr::instance();
    if (!pools) return;
    const Vec3 at = warhead_ ? warhead_->position() : transform()->position();
    pools->SpawnObject(PrefabsEffectName::MetalonTitanv2BiologicalExplode, {at.x, at.y});
}

void MetalonTitanv2BiologicalRocket::onDisableEvent() {
    // Disabling is not destroying, so the handles in the tween chain would still resolve and keep
    // moving the rocket. Clearing the trails below keeps old particles from showing at the next
    // SetStart.
    eng::Tweens::Kill(transform());
    if (eng::ParticleSystem* fx = fireTrail_.get()) fx->Stop(true, eng::ParticleSystemStopBehavior::StopEmittingAndClear);
    if (eng::ParticleSystem* fx = finalFireTail_.get()) fx->Stop(true, eng::ParticleSystemStopBehavior::StopEmittingAndClear);
}
