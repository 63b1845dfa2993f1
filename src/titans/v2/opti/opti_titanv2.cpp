/*
 * Runs the hammer titan's fight. The titan finds its two weapons by node name and passes the start
 * and stop calls of each arm on to them. The hammer damages what its trigger touches while it is
 * active; the gun repeats a cycle of charge, shot, fade and pause until it is stopped. The ball
 * flies under its own control, strikes objects on the way and bursts on the ground, then stays
 * until its wake has died out. Balls are pooled, so SetStart must undo what the last flight
 * switched off.
 */
#include "titans/v2/opti/opti_titanv2.hpp"

#include <string>
#include <utility>

#include "engine/core/layers.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/collision2d.hpp"
#include "engine/physics/physics2d.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tweens.hpp"
#include "frame/audio.hpp"
#include "frame/pool_mgr.hpp"
#include "frame/tag_and_layer.hpp"
#include "frame/tolve_function.hpp"
#include "titans/titan_shots.hpp"
#include "world/data_bullet.hpp"
#include "world/obj_base.hpp"

using namespace eng;

namespace {
Vec2 Flat(Vec3 v) { return {v.x, v.y}; }
void Play(audioEnum id, float delay = 0) {
    if (Audio* a = Audio::instance()) a->PlaySound(id, delay);
}
// The unit vector from `from` to `to` times `length`; nothing when the two all but coincide.
Vec2 Away(Vec2 from, Vec2 to, float length) {
    const Vec2 d = to - from;
    // A near-zero difference has no usable direction, hence the zero vector. Otherwise, from (0,
    // 0) to (3, 4) with length 10 gives (6, 8).
    return d.magnitude() < 0.00001f ? Vec2{} : d.normalized() * length;
}
template <class W>
W* WeaponOn(Transform* root, const char* name, Handle<Component>& owner) {
    Transform* t = TolveFunction::FindFirstChildWithName(root, name);
    W* w = t ? t->gameObject()->GetComponent<W>() : nullptr;
    // The interface is not itself a Component, so a dynamic cast finds the component behind it.
    // With no weapon the cast yields null and the owner handle is empty.
    owner = dynamic_cast<Component*>(w);
    if (!w) Log::Warning(std::string("OptiTitanv2: no weapon on \"") + name + "\"; that arm stays idle");
    return w;
}
}  // namespace

// ---------------------------------------------------------------- titan

void OptiTitanv2::Awake() {
    // Set before the base Awake, so the kind is already there while the base runs.
    kind = kKind;
    Titanv2Base::Awake();
    hammer = WeaponOn<ITitanv2Weapon>(transform(), "hammer", hammerOwner_);
    cyberGun = WeaponOn<ITitanv2Weapon>(transform(), "cyberGun", cyberGunOwner_);
}

void OptiTitanv2::FootTouchGroundFirstTime() {
    Play(audioEnum::Thunder);
    Play(audioEnum::OptiTitanv2HammerHit, kSecondHitSoundDelay);
}

void OptiTitanv2::StartGun1() {
    // Tests the handle and not the pointer, which would stay non-null after the component was
    // destroyed.
    if (hammerOwner_) hammer->StartAttack();
}
void OptiTitanv2::EndGun1() {
    if (hammerOwner_) hammer->StopAttack();
}
void OptiTitanv2::StartGun2() {
    if (cyberGunOwner_) cyberGun->StartAttack();
}
void OptiTitanv2::EndGun2() {
    if (cyberGunOwner_) cyberGun->StopAttack();
}

// ---------------------------------------------------------------- hammer

void OptiTitanv2Hammer::StartAttack() {
    isActive = true;
    Play(audioEnum::OptiTitanv2HammerHit);
}

void OptiTitanv2Hammer::StopAttack() { isActive = false; }

void OptiTitanv2Hammer::OnTriggerEnter2D(Collider2D* other) {
    if (!isActive || !other) return;
    const float now = Time::time();
    // One clock serves all targets: of two touched less than kHitGap apart, the second is ignored.
    if (now - lastTimeHit < kHitGap) return;
    lastTimeHit = now;
    // Every other melee weapon of these titans passes over the titans' own parts; a hammer
    // that struck them would fling its own arm and legs about.
    if (TitanShots::IsTitanPart(other->gameObject())) return;
    ObjBase* obj = other->gameObject()->GetComponent<ObjBase>();
    if (!obj) return;
    const Vec2 objPos = Flat(other->transform()->position());
    obj->IDamage(Random::Range(kDamageMin, kDamageMax), objPos);
    obj->ISetVelocity(Away(Flat(transform()->position()), objPos, kPush));
    RemainLightingEf(objPos);
    if (TolveFunction::GetRandom(kBurnPercent)) obj->IStartBurn();
    PlayHitSound();
    ++strikes_;
}

void OptiTitanv2Hammer::RemainLightingEf(Vec2 at) {
    if (PoolMgr* pools = PoolMgr::instance()) pools->SpawnObject(PrefabsEffectName::OptiTitanv2RemainLighting, at);
}

void OptiTitanv2Hammer::PlayHitSound() {
    const float now = Time::time();
    // The sound has its own clock, so a hit can do damage and still be silent.
    if (now - lastTimePlayHitSound < kSoundGap) return;
    lastTimePlayHitSound = now;
    Play(audioEnum::OptiTitanv2HammerHit);
}

// ---------------------------------------------------------------- cyber gun

void OptiTitanv2Cybergun::Awake() {
    Titanv2GunBase::Awake();
    // Comes after the base Awake so that the base cannot overwrite it.
    delayFire = kPause;
    glowMask = TolveFunction::FindFirstChildWithName(transform(), "glowMask");
    if (Transform* g = glowMask.get()) g->setLocalScale({1, 0, 1});
}

float OptiTitanv2Cybergun::glow() const {
    const Transform* g = glowMask.get();
    return g ? g->localScale().y : 0;
}

// Starts one charge. Release then fires, lets the glow sink and waits before calling this again,
// so a full cycle lasts powerIncreaseTime + kGlowFade + delayFire. Without a glow node the
// kGlowFade part drops out.
void OptiTitanv2Cybergun::StartAttack() {
    Play(audioEnum::OptiTitanv2CyberGunPower);
    Transform* g = glowMask.get();
    if (!g) {
        // Without its glow the gun still keeps its rhythm.
        StartRoutine(ChargeWithoutGlow());
        return;
    }
    // A fade from an earlier stop may still be running and would pull the height down against the
    // new charge.
    Tweens::Kill(g);
    g->setLocalScale({1, 0, 1});
    DOScaleY(g, 1, powerIncreaseTime).SetEase(Ease::Linear).OnComplete([this] { Release(); });
}

// Passes no callback, so nothing starts the next charge and the cycle ends here.
void OptiTitanv2Cybergun::StopAttack() { ReleasePowerInGun(); }

void OptiTitanv2Cybergun::ReleaseBullet() {
    Play(audioEnum::OptiTitanv2GunFire);
    Transform* sp = spawnBullet.get();
    PoolMgr* pools = PoolMgr::instance();
    // With no muzzle or pool there is no ball, and the shot is not counted.
    if (!sp || !pools) return;
    const Vec2 at = Flat(sp->position());
    GameObject* go = pools->SpawnObject(PrefabsSkillName::OptiTitanv2Bullet, at, Quat(0, 0, 0, 0), false);
    auto* b = go ? go->GetComponent<OptiTitanv2Bullet>() : nullptr;
    if (!b) return;
    TitanShots::Fired(go);
    // The muzzle's up points back along the gun, so the ball leaves the opposite way.
    b->SetStart(at, -Flat(sp->up()), 1);
    if (fireVfx) fireVfx->Play();
    ++shots_;
}

void OptiTitanv2Cybergun::ReleasePowerInGun(std::function<void()> done) {
    // Cancels a pending pause or charge first. The callback runs after this, so the new wait it
    // starts is not cancelled too.
    StopAllRoutines();
    Transform* g = glowMask.get();
    if (!g) {
        if (done) done();
        return;
    }
    // Stopping in mid-charge must end the charging tween, because its completion would fire a
    // ball. The fade then begins at whatever height the glow had reached.
    Tweens::Kill(g);
    DOScaleY(g, 0, kGlowFade).SetEase(Ease::OutSine).OnComplete([done = std::move(done)] {
        if (done) done();
    });
}

void OptiTitanv2Cybergun::Release() {
    Play(audioEnum::TitanRadioShoot);
    ReleaseBullet();
    ReleasePowerInGun([this] { StartRoutine(WailForNewStartAttack()); });
}

Routine OptiTitanv2Cybergun::ChargeWithoutGlow() {
    co_await Wait(powerIncreaseTime);
    Release();
}

Routine OptiTitanv2Cybergun::WailForNewStartAttack() {
    co_await Wait(delayFire);
    StartAttack();
}

// ---------------------------------------------------------------- energy ball

void OptiTitanv2Bullet::InitData() {
    BulletBase::InitData();
    lifeTime = kLife;
    // Zero because FixedUpdate sets the velocity itself.
    speed = 0;
    dame = DataBullet::OptiTitanv2BulletDame;
}

void OptiTitanv2Bullet::InitComponents() {
    BulletBase::InitComponents();
    Transform* d = TolveFunction::FindFirstChildWithName(transform(), "Distortion");
    Distortion = d ? d->gameObject()->GetComponent<ParticleSystem>() : nullptr;
    cl2 = GetComponent<Collider2D>();
    Transform* m = TolveFunction::FindFirstChildWithName(transform(), "optititanBulletMain");
    optititanBulletMain = m ? m->gameObject() : nullptr;
    groundMask_ = Layers::Bit(Layers::NameToLayer(TagAndLayer::groundLayerMask));
}

bool OptiTitanv2Bullet::bodyShown() const { return optititanBulletMain && optititanBulletMain->activeSelf(); }

void OptiTitanv2Bullet::SetStart(Vec2 spawnPos, Vec2 direction, float multiplySpeed) {
    // Clears the marks of the previous flight: the ended flag, the disabled collider and the
    // hidden body. The hit time goes to the lowest float, so the first contact passes the gap
    // test.
    wailForDistortionEnd = false;
    lastTimeHit = std::numeric_limits<float>::lowest();
    if (cl2) cl2->setEnabled(true);
    if (optititanBulletMain) optititanBulletMain->SetActive(true);
    BulletBase::SetStart(spawnPos, direction, multiplySpeed);
    if (Distortion) {
        // Removes particles left from the last flight before the wake starts again.
        Distortion->Clear();
        Distortion->Play();
    }
}

void OptiTitanv2Bullet::FixedUpdate() {
    if (wailForDistortionEnd || !rb2) return;
    // Overwrites the velocity and does not add to it, so the speed stays constant. It depends on
    // the physics step: halving the step halves the speed.
    rb2->setVelocity(Flat(transform()->up()) * (kStepForce * Time::fixedDeltaTime()));
    // The ball is a kinematic trigger, which the physics never reports touching the static
    // ground: it looks for the ground under itself each step instead.
    const Vec2 p = Flat(transform()->position());
    // The radius of 0.6 is smaller than the 1.6 of the ball's trigger, so the ball sinks partly
    // into the ground before it bursts.
    for (Collider2D* c : Physics2D::OverlapCircleAll(p, 0.6f, groundMask_))
        if (c && c->gameObject()->CompareTag(TagAndLayer::groundTag)) {
            HitGround(p);
            return;
        }
}

void OptiTitanv2Bullet::OnTriggerEnter2D(Collider2D* other) {
    if (wailForDistortionEnd || !other) return;
    const float now = Time::time();
    // Contacts in the same physics step have the same time, a difference of 0, so just the first
    // is handled.
    if (now - lastTimeHit < 0.001f) return;
    lastTimeHit = now;
    if (TitanShots::IsTitanPart(other->gameObject())) return;
    ObjBase* obj = other->gameObject()->GetComponent<ObjBase>();
    if (!obj) return;
    const Vec2 me = Flat(transform()->position()), it = Flat(other->transform()->position());
    obj->IDamage(dame, me);
    // The ball is not ended by a hit; it flies on until it meets the ground or its life runs out.
    obj->ISetVelocity(Away(me, it, kPush));
}

void OptiTitanv2Bullet::OnCollisionEnter2D(const Collision2D& c) {
    if (wailForDistortionEnd || !c.gameObject || !c.gameObject->CompareTag(TagAndLayer::groundTag)) return;
    // Uses the real contact point when there is one, otherwise the ball's centre.
    HitGround(c.contactCount > 0 ? c.GetContact(0).point : Flat(transform()->position()));
}

void OptiTitanv2Bullet::HitGround(Vec2 at) {
    Play(audioEnum::AtomBombExplode);
    if (PoolMgr* pools = PoolMgr::instance()) pools->SpawnObject(PrefabsEffectName::OptiTitanv2BulletHit, at);
    DisableBullet();
}

// First half of a two-part ending. The flag stops movement and further hits at once, the body
// vanishes, and the wake gets time to fade. The routine is started just on an active object.
void OptiTitanv2Bullet::DisableBullet() {
    wailForDistortionEnd = true;
    if (rb2) rb2->setVelocity({});
    if (cl2) cl2->setEnabled(false);
    if (Distortion) Distortion->Stop();
    if (optititanBulletMain) optititanBulletMain->SetActive(false);
    if (gameObject()->activeInHierarchy()) StartRoutine(WailForDistortionEnd());
}

void OptiTitanv2Bullet::OnDisable() {
    BulletBase::OnDisable();
    // Stops a wait left from this flight from ending the ball during a later one.
    StopAllRoutines();
}

// Checks every third frame whether particles remain; with no wake it goes straight on.
Routine OptiTitanv2Bullet::WailForDistortionEnd() {
    while (Distortion && Distortion->IsAlive()) co_await Frames(3);
    // The class name is needed: a plain call would reach this class's own version and begin the
    // wait again.
    BulletBase::DisableBullet();
}
