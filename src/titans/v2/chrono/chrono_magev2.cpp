/*
 * Drives a titan with two arms, one firing fans of energy bolts and the other throwing shurikens,
 * along with both kinds of shot. The energy gun times itself by a bar: a tween fills it, its
 * completion fires a volley and the next fill begins after a pause. The launcher instead keeps the
 * shared gun base's timing and supplies only delays and the throw. Bolts end on their first valid
 * hit, while a shuriken can slow in water, damage several things and finally lodge in one. Both
 * shots are pooled, so SetStart has to undo whatever the previous flight left behind.
 */
#include "titans/v2/chrono/chrono_magev2.hpp"

#include <cmath>
#include <string>

#include "engine/core/layers.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/physics/collision2d.hpp"
#include "engine/tween/sprite_tweens.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tweens.hpp"
#include "frame/audio.hpp"
#include "frame/pool_mgr.hpp"
#include "frame/tag_and_layer.hpp"
#include "frame/tolve_function.hpp"
#include "titans/titan_shots.hpp"
#include "titans/v2/titanv2_stuck_shot.hpp"
#include "world/data_bullet.hpp"
#include "world/dig_in_ground.hpp"
#include "world/obj_base.hpp"

using namespace eng;

namespace {
Vec2 Flat(Vec3 v) { return {v.x, v.y}; }
// Rotates counter-clockwise for positive degrees: (0, -1) turned by 90 becomes (1, 0). Length is
// unchanged.
Vec2 Turn(Vec2 v, float degrees) {
    const float r = degrees * kDeg2Rad, c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
// Returns the interface used for calls and puts its component in owner, which shows later whether
// the weapon still exists. Both are null when the child or weapon is not found.
ITitanv2Weapon* WeaponOn(Transform* root, const char* name, Handle<Component>& owner) {
    Transform* g = TolveFunction::FindFirstChildWithName(root, name);
    ITitanv2Weapon* w = g ? g->gameObject()->GetComponent<ITitanv2Weapon>() : nullptr;
    owner = dynamic_cast<Component*>(w);
    if (!w) Log::Warning(std::string("ChronoMagev2: no weapon on \"") + name + "\"; that arm stays idle");
    return w;
}
// Compares the squared distance from (1, 1, 1), so the tolerance is about 0.00001: a scale of (1,
// 1, 1.001) gives 0.000001 and fails. Only the object's local scale counts, not that of its
// parents.
bool Unscaled(const GameObject* g) {
    const Vec3 s = g->transform().localScale();
    return (s.x - 1) * (s.x - 1) + (s.y - 1) * (s.y - 1) + (s.z - 1) * (s.z - 1) < 1e-10f;
}
}  // namespace

// ---------------------------------------------------------------- titan

void ChronoMagev2::Awake() {
    kind = kKind;
    Titanv2Base::Awake();
    gun = WeaponOn(transform(), "gun", gunOwner_);
    surikenLaunch = WeaponOn(transform(), "surikenLaunch", launchOwner_);
}

void ChronoMagev2::StartGun1() {
    // Tests the owner handle since the raw pointer does not clear itself when the weapon is
    // destroyed.
    if (gunOwner_) gun->StartAttack();
}
void ChronoMagev2::EndGun1() {
    if (gunOwner_) gun->StopAttack();
}
void ChronoMagev2::StartGun2() {
    if (launchOwner_) surikenLaunch->StartAttack();
}
void ChronoMagev2::EndGun2() {
    if (launchOwner_) surikenLaunch->StopAttack();
}

// ---------------------------------------------------------------- energy gun

void ChronoMagev2Gun::Awake() {
    Titanv2GunBase::Awake();
    energy = TolveFunction::FindFirstChildWithName(transform(), "energy");
    // Height is the charge, so zero y draws an empty bar.
    if (Transform* e = energy.get()) e->setLocalScale({1, 0, 0});
    else Log::Warning("ChronoMagev2Gun: no \"energy\" bar; it charges unseen");
    rechargeAudio = GetComponent<AudioSource>();
}

// The bar's y scale is the only record of the charge: 0 is empty and 1 is the moment of firing.
float ChronoMagev2Gun::charge() const {
    const Transform* e = energy.get();
    return e ? e->localScale().y : 0;
}

// Replaces the base start entirely; the recharge loop decides when shots happen, not the base's
// delays.
void ChronoMagev2Gun::StartAttack() { Recharge(0); }

// Killing the tween breaks the loop, because the next volley exists only as its completion
// callback. The bar is emptied so that a half-filled charge is not left showing.
void ChronoMagev2Gun::StopAttack() {
    Titanv2GunBase::StopAttack();
    if (AudioSource* a = rechargeAudio.get()) a->Stop();
    if (Transform* e = energy.get()) {
        Tweens::Kill(e);
        e->setLocalScale({1, 0, 0});
    }
}

// One turn of the firing loop: empty the bar, wait for delay, fill it over kCharge, fire, then
// call itself with kPause. The sound restarts at once, before the delay has passed.
void ChronoMagev2Gun::Recharge(float delay) {
    if (AudioSource* a = rechargeAudio.get()) {
        a->Stop();
        a->Play();
    }
    Transform* e = energy.get();
    if (!e) return;
    // Leaves a single charge running if an attack is started twice; two would each fire and
    // restart.
    Tweens::Kill(e);
    e->setLocalScale({1, 0, 0});
    // The tween belongs to the bar, not to this gun, so the callback holds a handle and does
    // nothing if the gun is gone.
    Handle<ChronoMagev2Gun> self(this);
    DOScaleY(e, 1, kCharge).SetEase(Ease::OutSine).SetDelay(delay).OnComplete([self] {
        if (ChronoMagev2Gun* g = self.get()) {
            g->OnFiring();
            g->Recharge(kPause);
        }
    });
}

// Fires one fan. Each bolt draws its own angle within kFanDegrees to either side, so the spacing
// is uneven and bolts may overlap. The fan is counted before the bolts are made.
void ChronoMagev2Gun::SpawnBullet() {
    Transform* sp = spawnBullet.get();
    PoolMgr* pools = PoolMgr::instance();
    if (!sp || !pools) return;
    ++fans_;
    const int n = Random::Range(kMinBolts, kMaxBolts + 1);
    const Vec2 at = Flat(sp->position());
    for (int i = 0; i < n; ++i) {
        GameObject* go = pools->SpawnObject(PrefabsSkillName::ChronoMageTitanv2Bullet, at, Quat(0, 0, 0, 0), false);
        auto* b = go ? go->GetComponent<ChronoMageTitanv2Bullet>() : nullptr;
        // A failed spawn ends the fan early; bolts already launched fly on.
        if (!b) return;
        TitanShots::Fired(go);
        b->SetStart(at, Turn(-Flat(sp->up()), Random::Range(-kFanDegrees, kFanDegrees)), 1);
    }
}

void ChronoMagev2Gun::FireSound() {
    if (Audio* a = Audio::instance()) a->PlaySound(audioEnum::ChronoMagev2GunFire);
}

void ChronoMagev2Gun::PlaySpawnBulletEffect() {
    if (ParticleSystem* fx = fireVfx.get()) fx->Play();
}

// ---------------------------------------------------------------- energy bolt

void ChronoMageTitanv2Bullet::InitData() {
    BulletBase::InitData();
    lifeTime = 1;
    // Damage and speed are read from the ChronoStrikerv2 entries, so tuning those changes this
    // bolt.
    dame = DataBullet::ChronoStrikerv2BulletDame;
    speed = DataBullet::ChronoStrikerv2BulletSpeed;
}

void ChronoMageTitanv2Bullet::InitComponents() {
    BulletBase::InitComponents();
    Transform* t = TolveFunction::FindFirstChildWithName(transform(), "trail");
    trail = t ? t->gameObject()->GetComponent<TrailRenderer>() : nullptr;
    trailTime = trail ? trail->time : 0;
    cl2 = GetComponent<Collider2D>();
    // The ground layer is added to the usual bullet layers so that the sweep can report terrain
    // too.
    sweepLayer = TagAndLayer::GetBulletHitLayer() | Layers::Bit(Layers::NameToLayer(TagAndLayer::groundLayerMask));
}

// Ignores the multiplier passed in and launches at 1. Clearing the trail follows the base call, so
// no streak runs from the old pooled position, and the collider is restored after OnHit disabled
// it.
void ChronoMageTitanv2Bullet::SetStart(Vec2 spawnPos, Vec2 direction, float) {
    BulletBase::SetStart(spawnPos, direction, 1);
    if (trail) trail->Clear();
    if (cl2) cl2->setEnabled(true);
    if (gameObject()->activeInHierarchy()) StartRoutine(DelayTrail());
}

void ChronoMageTitanv2Bullet::OnHit(Collider2D* col) {
    if (isHit || !col) return;
    if (TitanShots::IsTitanPart(col->gameObject())) return;
    // Set only after titan parts are ruled out, so a bolt crossing one can still hit something
    // later.
    isHit = true;
    if (gameObject()->activeInHierarchy()) {
        if (cl2) cl2->setEnabled(false);
        StartRoutine(WailForTrailEnd());
    }
    const Vec3 p3 = transform()->position();
    const Vec2 p{p3.x, p3.y};
    GameObject* g = col->gameObject();
    if (ObjBase* obj = g->GetComponent<ObjBase>()) {
        obj->IDamage(dame, p);
        obj->ISetVelocity(Flat(transform()->up()) * kPush);
    }
    // Ground hits raise the effect by kEffectUp and dig a hole at the true hit point; other hits
    // show the effect only when the kEffectPercent roll succeeds.
    if (g->CompareTag(TagAndLayer::groundTag)) {
        SpawnHitEffect({p.x, p.y + kEffectUp});
        if (DigInGround* dig = DigInGround::instance()) dig->DigAHole(p, Random::Range(2.0f, 4.0f));
    } else if (TolveFunction::GetRandom(kEffectPercent)) {
        SpawnHitEffect(p);
    }
}

void ChronoMageTitanv2Bullet::OnDisable() {
    BulletBase::OnDisable();
    // Stops a pending trail wait from acting on the bolt once it has been taken from the pool
    // again.
    StopAllRoutines();
}

// Holds the trail back for the first moment of flight. If the bolt is disabled during the wait,
// emission stays off until the next launch runs this again.
Routine ChronoMageTitanv2Bullet::DelayTrail() {
    if (!trail) co_return;
    trail->emitting = false;
    // Gives a wait of 0.0306 to 0.0374 seconds, so bolts of one fan do not light their trails
    // together.
    co_await Wait(Random::Range(0.9f, 1.1f) * 0.034f);
    if (trail) trail->emitting = true;
}

Routine ChronoMageTitanv2Bullet::WailForTrailEnd() {
    // The extra tenth of a second lets the last of the trail fade before the bolt is disabled.
    co_await Wait(trailTime + 0.1f);
    DisableBullet();
}

void ChronoMageTitanv2Bullet::SpawnHitEffect(Vec2 at) {
    if (PoolMgr* pools = PoolMgr::instance()) pools->SpawnObject(PrefabsEffectName::ChronoMagev2HitGround, at, Quat(0, 0, 0, 0));
}

// ---------------------------------------------------------------- shuriken launcher

void ChronoMagev2SurikenLaunch::Awake() {
    Titanv2GunBase::Awake();
    // Only the delays change here; starting and stopping remain with the gun base.
    delayOnStartFire = kStartDelay;
    delayFire = kFireGap;
}

void ChronoMagev2SurikenLaunch::SpawnBullet() {
    Transform* sp = spawnBullet.get();
    PoolMgr* pools = PoolMgr::instance();
    if (!sp || !pools) return;
    GameObject* go = pools->SpawnObject(PrefabsSkillName::ChronoMageTitanv2Suriken, {0, 0}, Quat(0, 0, 0, 0), false);
    auto* s = go ? go->GetComponent<ChronoMagev2Suriken>() : nullptr;
    if (!s) return;
    TitanShots::Fired(go);
    // The launcher's own axis aims, not the spawn point's.
    s->SetStart(Flat(sp->position()), Turn(-Flat(transform()->up()), Random::Range(-kSpreadDegrees, kSpreadDegrees)), 1);
    ++thrown_;
}

// ---------------------------------------------------------------- shuriken

void ChronoMagev2Suriken::InitComponents() {
    BulletBase::InitComponents();
    cl2 = gameObject()->GetComponents<Collider2D>();
    cf2 = GetComponent<ConstantForce2D>();
    // Read once from the component before a throw changes its sign; zero when there is no constant
    // force.
    baseTorque = cf2 ? cf2->torque : 0;
    trail = TolveFunction::FindAllChildrenWithName<TrailRenderer>(transform(), "trail");
    lifeTime = kLife;
    dame = kDame;
    speed = kSpeed;
}

// Resets the body before the base launch: ImplantTarget may have left it kinematic and
// unsimulated, and water may have changed its gravity. Colliders, scale, opacity and torque
// follow, and the trails are cleared last, once the shuriken is in place.
void ChronoMagev2Suriken::SetStart(Vec2 spawnPos, Vec2 direction, float multiplySpeed) {
    stuck_ = false;
    if (rb2) {
        rb2->setSimulated(true);
        rb2->setBodyType(RigidbodyType2D::Dynamic);
        rb2->setAngularVelocity(0);
        rb2->setGravityScale(kGravity);
    }
    BulletBase::SetStart(spawnPos, direction, multiplySpeed);
    ShowCollider();
    transform()->setLocalScale({1, 1, 1});
    if (mainSprite) {
        // A fade still running would pull the sprite back to transparent, so it goes before the
        // alpha is set to 1.
        Tweens::Kill(mainSprite);
        TolveFunction::FadeSprite(mainSprite, 1, 0);
    }
    if (cf2) {
        cf2->setEnabled(true);
        // Each throw keeps or flips the spin at random; from the template's, never compounded.
        cf2->torque = baseTorque * TolveFunction::RandomNegativeOrPositiveNumber();
    }
    ClearTrailEffect();
}

void ChronoMagev2Suriken::OnHit(Collider2D* col) {
    if (isHit || !col) return;
    GameObject* g = col->gameObject();
    // Titan parts and teleport gates are passed through without marking a hit.
    if (TitanShots::IsTitanPart(g) || g->CompareTag(TagAndLayer::teleportGateTag)) return;
    if (g->CompareTag(TagAndLayer::waterTag)) {
        if (rb2) {
            // Water keeps a fifth of the speed and ties spin to sideways motion: (20, -10) becomes
            // (4, -2) with an angular velocity of 30. isHit stays false, so the shuriken can still
            // strike something below.
            const Vec2 v = rb2->velocity() / 5;
            rb2->setVelocity(v);
            rb2->setGravityScale(3);
            rb2->setAngularVelocity(v.x * 7.5f);
        }
        // Further contacts under water are handled again.
        touched.clear();
        return;
    }
    ImplantTarget(col);
}

// Damages the target, then tries to stick in it. Damage comes before the scale and lodge tests, so
// a target that cannot hold the shuriken is still hurt. Ground is left alone here.
void ChronoMagev2Suriken::ImplantTarget(Collider2D* col) {
    if (!col || !gameObject()->activeInHierarchy()) return;
    GameObject* g = col->gameObject();
    if (g->CompareTag(TagAndLayer::groundTag)) return;
    if (ObjBase* obj = g->GetComponent<ObjBase>()) {
        obj->IDamage(dame, Flat(transform()->position()));
        obj->IAddVelocityForce(Flat(transform()->right()) * kStickPush);
    }
    // A scaled thing would stretch a shuriken stuck under it: it flies on, free to hit again.
    if (!Unscaled(g)) {
        touched.clear();
        return;
    }
    // When lodging fails nothing below runs, so the shuriken keeps its colliders and its flight.
    if (!Titanv2StuckShot::Lodge(gameObject(), col)) return;
    if (cf2) cf2->setEnabled(false);
    isHit = true;
    stuck_ = true;
    if (rb2) {
        // A stuck shuriken must not drift or spin away from its host.
        rb2->setVelocity({0, 0});
        rb2->setAngularVelocity(0);
        // Both SetStart and DisableBullet undo this body state.
        rb2->setBodyType(RigidbodyType2D::Kinematic);
        rb2->setSimulated(false);
    }
    HideCollider();
    CreateEffect();
    // The fade needs an active object to run its routine; otherwise the shuriken is released at
    // once.
    if (gameObject()->activeInHierarchy()) StartRoutine(DisappearOnHit());
    else DisableBullet();
}

// Handles solid contacts apart from OnHit: each one damages and pushes, with the push turned by up
// to 15 degrees either way. It does not stick the shuriken or set isHit, so one flight can strike
// repeatedly until stuck_ is set.
void ChronoMagev2Suriken::OnCollisionEnter2D(const Collision2D& c) {
    if (!c.collider || stuck_) return;
    if (TitanShots::IsTitanPart(c.collider->gameObject())) return;
    if (ObjBase* obj = c.collider->gameObject()->GetComponent<ObjBase>()) {
        obj->IDamage(dame, Flat(transform()->position()));
        obj->IAddVelocityForce(Turn(Flat(transform()->right()), Random::Range(-15.0f, 15.0f)) * kContactPush);
    }
}

// Returns the shuriken to the pool, then restores its body and colliders and frees it from the
// stuck-shot bookkeeping. It replaces the base version rather than extending it.
void ChronoMagev2Suriken::DisableBullet() {
    PoolMgr::Despawn(gameObject(), false);
    stuck_ = false;
    if (rb2) {
        rb2->setBodyType(RigidbodyType2D::Dynamic);
        rb2->setSimulated(true);
    }
    ShowCollider();
    Titanv2StuckShot::Free(gameObject());
}

void ChronoMagev2Suriken::OnDisable() {
    BulletBase::OnDisable();
    StopAllRoutines();
    // The fade is a tween, not a routine, so StopAllRoutines does not end it.
    if (mainSprite) Tweens::Kill(mainSprite);
}

void ChronoMagev2Suriken::ShowCollider() {
    for (Collider2D* c : cl2) c->setEnabled(true);
}
void ChronoMagev2Suriken::HideCollider() {
    for (Collider2D* c : cl2) c->setEnabled(false);
}
void ChronoMagev2Suriken::ClearTrailEffect() {
    for (TrailRenderer* t : trail) t->Clear();
}
void ChronoMagev2Suriken::CreateEffect() {
    const Vec3 p = transform()->position();
    if (PoolMgr* pools = PoolMgr::instance()) pools->SpawnObject(PrefabsEffectName::DirtFromBuildingBreak2, {p.x, p.y}, Quat(0, 0, 0, 0));
}

// Stays fully visible for two seconds, then fades over one, leaving its host three seconds after
// lodging. The second wait matches the fade's length; change them together.
Routine ChronoMagev2Suriken::DisappearOnHit() {
    co_await Wait(2);
    if (mainSprite) DOFade(mainSprite, 0, 1).SetEase(Ease::InSine);
    co_await Wait(1);
    DisableBullet();
}
