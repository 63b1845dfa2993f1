/*
 * Runs a flying titan with two arms, the shots they let go and what those shots do on a hit. The
 * titan passes start and stop to its arms; each gun's SpawnBullet leads to an object taken from
 * PoolMgr, registered with TitanShots and then sent off by SetStart. A hit reads its position
 * before the projectile is given up, because blast and effects are placed there. The turkey's
 * tween loops call back through a bare this, so they are killed when their owner is destroyed or
 * disabled.
 */
#include "titans/v2/krampusel/krampuselv2.hpp"

#include <cmath>

#include "engine/core/layers.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/physics/physics2d.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tweens.hpp"
#include "frame/audio.hpp"
#include "frame/pool_mgr.hpp"
#include "frame/tag_and_layer.hpp"
#include "frame/tolve_function.hpp"
#include "titans/titan_shots.hpp"
#include "titans/v2/titanv2_controls.hpp"
#include "weapons/bomb_base.hpp"
#include "weapons/titan_stats.hpp"
#include "world/block_base.hpp"
#include "world/data_bullet.hpp"
#include "world/interfaces/i_frozen.hpp"
#include "world/interfaces/i_have_mass.hpp"

using namespace eng;

namespace {
Vec2 Flat(Vec3 v) { return {v.x, v.y}; }
// Counter-clockwise for positive degrees, length kept: straight down (0, -1) turned by 90 gives
// (1, 0).
Vec2 Turn(Vec2 v, float degrees) {
    const float r = degrees * kDeg2Rad, c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
void Play(audioEnum id, float delay = 0) {
    if (Audio* a = Audio::instance()) a->PlaySound(id, delay);
}
// The interface pointer can't tell whether its object still lives, so the component behind it is
// also handed out as a handle. The dynamic_cast gives null for a null weapon, which leaves owner
// empty and the arm idle.
ITitanv2Weapon* WeaponOn(Transform* root, const char* name, Handle<Component>& owner) {
    Transform* g = TolveFunction::FindFirstChildWithName(root, name);
    ITitanv2Weapon* w = g ? g->gameObject()->GetComponent<ITitanv2Weapon>() : nullptr;
    owner = dynamic_cast<Component*>(w);
    if (!w) Log::Warning(std::string("Krampuselv2: no weapon on \"") + name + "\"; that arm stays idle");
    return w;
}
Handle<Transform> Child(Transform* root, const char* name) { return TolveFunction::FindFirstChildWithName(root, name); }
}  // namespace

// ---------------------------------------------------------------- titan

void Krampuselv2::Awake() {
    kind = kKind;
    Titanv2FlyBase::Awake();
    gun = WeaponOn(transform(), "gun", gunOwner_);
    turkey = WeaponOn(transform(), "turkey", turkeyOwner_);
    wings_.Find(transform());
    for (auto* ps : TolveFunction::FindAllChildrenWithName<ParticleSystem>(transform(), "appearVfx"))
        appearVfx.emplace_back(ps);
    for (auto* ps : TolveFunction::FindAllChildrenWithName<ParticleSystem>(transform(), "flyEffect"))
        flyEffect.emplace_back(ps);
}

void Krampuselv2::FootTouchGroundFirstTime() {
    StartAppearVfx();
    Play(audioEnum::Krampuselv2Voice);
}

// The handle is tested, not the pointer: gun keeps its old address after the weapon is destroyed,
// while gunOwner_ turns empty. The other three triggers follow the same rule.
void Krampuselv2::StartGun1() {
    if (gunOwner_) gun->StartAttack();
}
void Krampuselv2::EndGun1() {
    if (gunOwner_) gun->StopAttack();
}
void Krampuselv2::StartGun2() {
    if (turkeyOwner_) turkey->StartAttack();
}
void Krampuselv2::EndGun2() {
    if (turkeyOwner_) turkey->StopAttack();
}

void Krampuselv2::StartFly() {
    Titanv2FlyBase::StartFly();
    StartWing();
}
void Krampuselv2::StopFly() {
    Titanv2FlyBase::StopFly();
    StopWing();
}

void Krampuselv2::StartFlyVfx() {
    for (auto& h : flyEffect)
        if (ParticleSystem* ps = h.get()) ps->Play();
}
void Krampuselv2::StartAppearVfx() {
    for (auto& h : appearVfx)
        if (ParticleSystem* ps = h.get()) ps->Play();
}

void Krampuselv2::GoAwayEffect() {
    PoolMgr* pools = PoolMgr::instance();
    if (!pools) return;
    const Vec3 p = transform()->position();
    pools->SpawnObject(PrefabsEffectName::novaStrikerMkXv2Disappear, {p.x, p.y - kGoAwayEffectDrop});
}

// A second call while destruction is pending returns at once, so effect and burp are not doubled.
// The effect goes first because it reads the position of a titan that the base call destroys.
void Krampuselv2::GoAway() {
    if (gameObject()->isDestroyPending()) return;
    GoAwayEffect();
    // The base hides the panel, gives back the display, the skill switch and the camera drag,
    // and destroys the titan; the burp is the sound table's, so it still plays after.
    Titanv2FlyBase::GoAway();
    Play(audioEnum::Krampuselv2BurpingSound, kBurpDelay);
}

// ---------------------------------------------------------------- ice gun

void Krampuselv2FrozenGun::Awake() {
    Titanv2GunBase::Awake();
    Transform* b = TolveFunction::FindFirstChildWithName(transform(), "breathIce");
    breathIce = b ? b->gameObject()->GetComponent<ParticleSystem>() : nullptr;
    Transform* c = TolveFunction::FindFirstChildWithName(transform(), "cartoucheVfx");
    cartoucheVfx = c ? c->gameObject()->GetComponent<ParticleSystem>() : nullptr;
    delayOnStartFire = kStartDelay;
    delayFire = kFireGap;
}

void Krampuselv2FrozenGun::StartAttack() {
    Titanv2GunBase::StartAttack();
    if (ParticleSystem* fx = breathIce.get()) fx->Play();
    // Three sounds for the whole attack, 0.35 and 0.4 s apart; single shots add none, because
    // FireSound is overridden to do nothing.
    for (float d : {0.0f, 0.35f, 0.75f}) Play(audioEnum::Krampuselv2GunFire, d);
}

void Krampuselv2FrozenGun::OnFiring() {
    Titanv2GunBase::OnFiring();
    ++firingHaveInThisFireTurn;
}

void Krampuselv2FrozenGun::SpawnBullet() {
    Transform* sp = spawnBullet.get();
    PoolMgr* pools = PoolMgr::instance();
    if (!sp || !pools) return;
    const Vec2 at = Flat(sp->position());
    GameObject* go = pools->SpawnObject(PrefabsSkillName::Krampuselv2FrozenBullet, at);
    auto* b = go ? go->GetComponent<Krampuselv2FrozenBullet>() : nullptr;
    if (!b) return;
    TitanShots::Fired(go);
    // Bolts leave along the muzzle's down axis, up to 2 degrees to either side: a muzzle hanging
    // straight down shoots between about (-0.035, -0.999) and (0.035, -0.999).
    b->SetStart(at, Turn(-Flat(sp->up()), Random::Range(-kSpreadDegrees, kSpreadDegrees)), 1);
    ++shots_;
}

void Krampuselv2FrozenGun::PlaySpawnBulletEffect() {
    if (ParticleSystem* fx = cartoucheVfx.get()) fx->Play();
}

void Krampuselv2FrozenGun::StopAttack() {
    Titanv2GunBase::StopAttack();
    // The increment adds one to the firings before the test: three firings make 4, which is above
    // kBurpAbove and burps, while two make 3 and stay quiet.
    if (++firingHaveInThisFireTurn > kBurpAbove) Play(audioEnum::Krampuselv2BurpingSound, kBurpDelay);
    firingHaveInThisFireTurn = 0;
    if (ParticleSystem* fx = breathIce.get()) fx->Stop();
}

// ---------------------------------------------------------------- frozen bolt

void Krampuselv2FrozenBullet::InitData() {
    BulletBase::InitData();
    speed = DataBullet::Krampuselv2FrozenBulletSpeed;
}

// A titan part returns before the base is called and before anything is frozen, so that contact
// does not use up the bolt.
void Krampuselv2FrozenBullet::OnHit(Collider2D* col) {
    if (isHit || !col) return;
    // Bolts pass through the titans' own parts.
    if (TitanShots::IsTitanPart(col->gameObject())) return;
    // Where it struck and which way it flew, read before it goes back to its pool.
    const Vec2 at = Flat(transform()->position());
    const Vec2 up = Flat(transform()->up());
    BulletBase::OnHit(col);
    // The push goes only to the object struck, along the flight: a bolt flying right passes (10,
    // 0). The freeze below takes in the whole circle.
    if (auto* m = col->gameObject()->GetComponent<IHaveMass>()) m->ISetVelocity(up * kPush);
    const int layers = ~Layers::Bit(Layers::NameToLayer("Ignore Raycast"));
    for (Collider2D* c : Physics2D::OverlapCircleAll(at, kFreezeRadius, layers)) {
        if (!c) continue;
        GameObject* go = c->gameObject();
        if (auto* f = go->GetComponent<IFrozen>()) f->IStartFrozen();
        // Both calls are needed: a joint belongs to one of the two blocks it ties, so breaking
        // only this block's own would leave it hanging on neighbours that hold theirs to it.
        if (auto* b = go->GetComponent<BlockBase>()) {
            b->BreakThisFixedJoint();
            b->BreakFixedJointAttachToThis();
        }
    }
    HitEffect(at);
}

void Krampuselv2FrozenBullet::HitEffect(Vec2 at) {
    if (PoolMgr* pools = PoolMgr::instance()) pools->SpawnObject(PrefabsEffectName::Krampuselv2FrozenBulletHit, at);
    Play(audioEnum::FrozenStart);
}

// ---------------------------------------------------------------- turkey launcher

void Krampuselv2TurkeyGun::Awake() {
    Titanv2GunBase::Awake();
    // The wait before a throw sits in DelaySpawnBullet, with the turkey on show, so the base gets
    // no start delay of its own.
    delayOnStartFire = 0;
    delayFire = kFireGap;
    actualyDelayOnStartFire = kShowBeforeThrow;
    spriteHolder = Child(transform(), "spriteHolder");
    eye = Child(transform(), "eye");
    headAxis = Child(transform(), "headAxis");
    legAxis = Child(transform(), "legAxis");
    EyeAnimation();
    HeadAnimation();
    LegAnimation();
}

// Killing the tweens by their transforms breaks the three loops, so no callback reaches the
// launcher once it is gone.
void Krampuselv2TurkeyGun::OnDestroy() {
    for (auto* h : {&legAxis, &headAxis, &eye})
        if (Transform* t = h->get()) Tweens::Kill(t);
}

bool Krampuselv2TurkeyGun::turkeyShown() const {
    Transform* t = spriteHolder.get();
    return t && t->gameObject()->activeSelf();
}

// One blink: a wait of 2 to 4 s, 0.1 s to shut and 0.1 s to open, then a new call draws a fresh
// wait. If the eye is destroyed while shutting, the empty handle ends the loop.
void Krampuselv2TurkeyGun::EyeAnimation() {
    Transform* t = eye.get();
    if (!t) return;
    Handle<Transform> h(t);
    DOScaleY(t, 0, 0.1f).SetDelay(Random::Range(2.0f, 4.0f)).SetEase(Ease::InSine).OnComplete([this, h] {
        if (Transform* e = h.get())
            DOScaleY(e, 1, 0.1f).SetEase(Ease::OutSine).OnComplete([this] { EyeAnimation(); });
    });
}

// After 1 to 2 s of rest come eight turns lasting 0.5 s together. The last returns to 0, so the
// round started by the callback begins from the same pose.
void Krampuselv2TurkeyGun::HeadAnimation() {
    Transform* t = headAxis.get();
    if (!t) return;
    TweenSequence s = Tweens::Sequence(t);
    s.AppendInterval(Random::Range(1.0f, 2.0f));
    const float steps[][2] = {{-91, 0.1f}, {-55, 0.075f}, {-90, 0.05f}, {-55, 0.05f}, {-90, 0.05f},
                              {-55, 0.05f}, {-90, 0.05f}, {0, 0.075f}};
    for (const auto& st : steps) s.Append(DOLocalRotate(t, {0, 0, st[0]}, st[1]).SetEase(Ease::InSine));
    s.AppendCallback([this] { HeadAnimation(); });
}

void Krampuselv2TurkeyGun::LegAnimation() {
    Transform* t = legAxis.get();
    if (!t) return;
    Handle<Transform> h(t);
    DOLocalRotate(t, {0, 0, -100}, 0.06f).SetEase(Ease::InSine).OnComplete([this, h] {
        if (Transform* l = h.get())
            DOLocalRotate(l, {0, 0, 61}, 0.06f).SetEase(Ease::OutSine).OnComplete([this] { LegAnimation(); });
    });
}

void Krampuselv2TurkeyGun::SpawnBullet() { StartRoutine(DelaySpawnBullet()); }

Routine Krampuselv2TurkeyGun::DelaySpawnBullet() {
    if (Transform* t = spriteHolder.get()) t->gameObject()->SetActive(true);
    co_await Wait(actualyDelayOnStartFire);
    // Handles are read anew after the wait, since the holder or the muzzle may have been destroyed
    // meanwhile.
    if (Transform* t = spriteHolder.get()) t->gameObject()->SetActive(false);
    Transform* sp = spawnBullet.get();
    PoolMgr* pools = PoolMgr::instance();
    if (!sp || !pools) co_return;
    const Vec2 at = Flat(sp->position());
    GameObject* go = pools->SpawnObject(PrefabsSkillName::Krampuselv2TurkeyBullet, at, Quat(0, 0, 0, 0), false);
    auto* b = go ? go->GetComponent<Krampuselv2TurkeyBullet>() : nullptr;
    if (!b) co_return;
    TitanShots::Fired(go);
    b->SetStart(at, -Flat(sp->up()), 1);
    Transform* bt = go->transformPtr();
    // Turns on from the rotation SetStart left, so it must follow that call, which sets the
    // rotation outright.
    bt->setRotation(Quat::Euler(0, 0, Random::Range(0.0f, 360.0f)) * bt->rotation());
    Play(audioEnum::Krampuselv2TurkeyFire);
    ++thrown_;
}

void Krampuselv2TurkeyGun::StopAttack() {
    // A throw leaves the holder hidden; without this the arm would look empty between attacks.
    if (Transform* t = spriteHolder.get()) t->gameObject()->SetActive(true);
    Titanv2GunBase::StopAttack();
}

// ---------------------------------------------------------------- thrown turkey

void Krampuselv2TurkeyBullet::InitComponents() {
    BulletBase::InitComponents();
    legAxis1 = Child(transform(), "legAxis1");
    legAxis2 = Child(transform(), "legAxis2");
}

// The base runs first so that the velocity set here stands. Only the sign of direction.x counts:
// (-0.6, -0.8) gives an x velocity from -70 to -50 and a y velocity from 80 to 110, and straight
// down counts as right. multiplySpeed does not scale this throw.
void Krampuselv2TurkeyBullet::SetStart(Vec2 spawnPos, Vec2 direction, float multiplySpeed) {
    BulletBase::SetStart(spawnPos, direction, multiplySpeed);
    transform()->setLocalRotation(Quat::identity());
    // Thrown up and forward on the side the arm aims: mirrored when it aims left.
    const float side = direction.x < 0 ? -1.0f : 1.0f;
    if (rb2) {
        rb2->setVelocity({side * Random::Range(50.0f, 70.0f), Random::Range(80.0f, 110.0f)});
        rb2->setAngularVelocity(side * Random::Range(100.0f, 320.0f));
    }
    transform()->setRotation(Quat::Euler(0, 0, Random::Range(0.0f, 360.0f)));
    RuningAnimation();
}

// The second leg runs 0.025 s behind the first, so they alternate. Its end alone restarts the
// cycle: the first leg is done at 0.05 s and the second at 0.075 s, so neither is still turning
// when the next round begins.
void Krampuselv2TurkeyBullet::RuningAnimation() {
    Transform* l1 = legAxis1.get();
    Transform* l2 = legAxis2.get();
    if (!l1 || !l2) return;
    Handle<Transform> h1(l1), h2(l2);
    DOLocalRotate(l1, {0, 0, -110}, 0.025f).SetEase(Ease::InSine).OnComplete([h1] {
        if (Transform* t = h1.get()) DOLocalRotate(t, {0, 0, 70}, 0.025f).SetEase(Ease::OutSine);
    });
    DOLocalRotate(l2, {0, 0, -110}, 0.025f).SetDelay(0.025f).SetEase(Ease::InSine).OnComplete([this, h2] {
        if (Transform* t = h2.get())
            DOLocalRotate(t, {0, 0, 70}, 0.025f).SetEase(Ease::OutSine).OnComplete([this] { RuningAnimation(); });
    });
}

// Straightens the legs too, so a reused turkey does not start at the angle where its tween was
// cut.
void Krampuselv2TurkeyBullet::StopRuningAnimation() {
    for (auto* h : {&legAxis1, &legAxis2})
        if (Transform* t = h->get()) {
            Tweens::Kill(t);
            t->setLocalRotation(Quat::identity());
        }
}

// Left running, the old loop would go on beside the one that the next SetStart begins.
void Krampuselv2TurkeyBullet::OnDisable() {
    BulletBase::OnDisable();
    StopRuningAnimation();
}

void Krampuselv2TurkeyBullet::OnTriggerEnter2D(Collider2D* other) {
    // One blast a throw, however many colliders it enters in the same step.
    if (isHit || !other || !gameObject()->activeInHierarchy()) return;
    if (other->gameObject()->CompareTag(TagAndLayer::titanTag)) return;
    // Set before the blast, so a trigger raised while it runs stops at the guard above.
    isHit = true;
    const Vec2 at = Flat(transform()->position());
    Play(audioEnum::Krampuselv2TurkeyHit);
    Explode(at);
    ExplodeEffect(at);
    DisableBullet();
}

void Krampuselv2TurkeyBullet::Explode(Vec2 at) {
    ++explosions_;
    BombBase::ExplodeHandler::CreateExplodePhysic(
        BombBase::ExplodeStaticInfor(at, kRadius, {kDamageLo, kDamageHi}, kForce, kMaxDamaged, false, 0));
}

void Krampuselv2TurkeyBullet::ExplodeEffect(Vec2 at) {
    if (PoolMgr* pools = PoolMgr::instance()) pools->SpawnObject(PrefabsEffectName::Krampuselv2TurkeyBulletExplode, at);
}
