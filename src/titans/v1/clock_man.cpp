/*
 * Drives the clock titan's cannon and the shells it fires. The stick starts and stops FireAuto,
 * which spawns pooled shells at the muzzle and reports them to TitanShots. A shell turns its
 * collider on after a first wait, flies at a set speed, and explodes on contact or when its
 * lifetime ends. When disabled, it hides at once but holds back the base handling until the smoke
 * trail has died, with wailForTrailClear blocking flight and further hits meanwhile.
 */
#include "titans/v1/clock_man.hpp"

#include <cmath>

#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/collision2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "frame/audio.hpp"
#include "frame/pool_mgr.hpp"
#include "frame/tolve_function.hpp"

using namespace eng;

namespace {
constexpr float kRadToDeg = 57.2957795f;
Transform* Find(Transform* root, const char* name) { return TolveFunction::FindFirstChildWithName(root, name); }
ParticleSystem* EffectOf(Transform* root, const char* name) {
    Transform* t = Find(root, name);
    return t ? t->gameObject()->GetComponent<ParticleSystem>() : nullptr;
}
void Play(ParticleSystem* ps) {
    if (!ps) return;
    // AddSparkle leaves its effects inactive, so the object is switched on before playing.
    ps->gameObject()->SetActive(true);
    ps->Play();
}
}  // namespace

void ClockMan::InitComponents() {
    TitanBase::InitComponents();
    handMove = Find(transform(), "handMove");
    Up_Arm2 = Find(transform(), "Up_Arm2");
    bulletSpawn = Find(transform(), "bulletSpawn");
    spawnBulletEffect = EffectOf(transform(), "spawnBulletEffect");
    GatheringForceEf = EffectOf(transform(), "GatheringForceEf");
}

void ClockMan::StartMove() {
    TitanBase::StartMove();
    if (Audio* audio = Audio::instance()) audio->PlaySound(audioEnum::TvmanAction);
}

void ClockMan::TitanVoice() {
    if (Audio* audio = Audio::instance()) audio->PlaySound(audioEnum::ClockManVoice);
}

void ClockMan::AttackWithJoystick() {
    const Vec2 d = AttackDirection();
    if (AtRest(d)) {
        if (attackStateInLastFrame) {
            attackStateInLastFrame = false;
            StopAttack();
        }
        return;
    }
    // Inside the dead square nothing changes: firing already under way goes on and the arm keeps
    // its last aim.
    if (InDeadSquare(d)) return;
    MoveHandToward(handMove.get(), Up_Arm2.get(), d);
    AimMuzzle(d);
    if (!attackStateInLastFrame) {
        attackStateInLastFrame = true;
        // Clears any weapon routine still running, so two firing loops cannot overlap.
        StopAttack();
        if (Audio* audio = Audio::instance()) audio->PlaySound(audioEnum::TvmanAction);
        StartAttack();
    }
}

void ClockMan::AimMuzzle(Vec2 stick) {
    Transform* muzzle = bulletSpawn.get();
    if (!muzzle) return;
    // Shells fly along the muzzle's down axis.
    const float a = std::atan2(stick.y, stick.x) * kRadToDeg;
    // At rotation 0 the down axis points to -90 degrees, hence the +90: a stick to the right gives
    // a = 0, the muzzle turns to 90 and its down axis points right.
    muzzle->setRotation(Quat::Euler({0, 0, a + 90}));
}

void ClockMan::StartAttack() { StartWeaponRoutine(FireAuto()); }

void ClockMan::StopAttack() {
    if (ParticleSystem* g = GatheringForceEf.get()) g->Stop();
    // The weapon's own routines only: walking and the voice go on.
    StopWeaponRoutines();
}

// Shells leave 0.5, 0.7, 2.9, 3.1, 5.3 and 5.5 s after the start, and so on. The loop begins with
// the second shell of a pair and runs until StopWeaponRoutines ends it.
Routine ClockMan::FireAuto() {
    Play(GatheringForceEf.get());
    co_await Wait(kGatherSeconds);
    if (ParticleSystem* g = GatheringForceEf.get()) g->Stop();
    CreateBulletInSpawnPos();
    co_await Wait(kPairGapSeconds);
    while (true) {
        CreateBulletInSpawnPos();
        co_await Wait(kPairPauseSeconds);
        CreateBulletInSpawnPos();
        co_await Wait(kPairGapSeconds);
    }
}

void ClockMan::CreateBulletInSpawnPos() {
    PoolMgr* pools = PoolMgr::instance();
    Transform* at = bulletSpawn.get();
    if (!pools || !at) return;
    const Vec3 p = at->position();
    GameObject* go = pools->SpawnObject(PrefabsSkillName::clockManBullet, Vec2{p.x, p.y}, at->rotation());
    TitanShots::Fired(go);
    Play(spawnBulletEffect.get());
}

// ---------------- the shell ----------------

void ClockManBullet::InitComponents() {
    BombBase::InitComponents();
    explodeInfo = ExplodeInfo(transform(), 7, 160, 8, {30, 80}, PrefabsEffectName::ClockManBulletExplode, {1, 1, 1});
    vfx = EffectOf(transform(), "vfx");
    trail = EffectOf(transform(), "trail");
}

void ClockManBullet::OnActive() {
    BombBase::OnActive();
    // The flag and the sprite are put back because disableThis changed both in the shell's
    // previous use.
    wailForTrailClear = false;
    if (SpriteRenderer* sr = bombInfo.mainSprite.get()) sr->setEnabled(true);
    StartRoutine(ActiveBulletAuto());
}

Routine ClockManBullet::ActiveBulletAuto() {
    wailForTrailClear = false;
    // The collider stays off through the first wait, so a shell cannot hit anything the moment it
    // is spawned.
    if (Collider2D* c = bombInfo.cl2.get()) c->setEnabled(false);
    co_await Wait(0);
    if (Collider2D* c = bombInfo.cl2.get()) c->setEnabled(true);
    // Lit once the shell and its children are all awake.
    Play(vfx.get());
    Play(trail.get());
    co_await Wait(lifeTime);
    if (!bombInfo.isExplode && !wailForTrailClear) {
        Explode();
        CreateRemainSmoke();
    }
}

void ClockManBullet::FixedUpdate() {
    if (wailForTrailClear) return;
    if (Rigidbody2D* rb = bombInfo.rb2.get()) {
        const Vec3 up = transform()->up();
        // The velocity is set anew, not added to: with a 0.02 s step it is 500 units/s along the
        // down axis, whatever pushed the shell before.
        rb->setVelocity(Vec2{up.x, up.y} * (-acceleration * Time::fixedDeltaTime()));
    }
}

void ClockManBullet::OnCollisionEnter2D(const Collision2D& c) {
    (void)c;
    // Keeps a further contact from exploding a shell that has already gone off.
    if (wailForTrailClear || bombInfo.isExplode) return;
    Explode();
    CreateRemainSmoke();
}

void ClockManBullet::PlayExplodeSound() {
    if (Audio* audio = Audio::instance()) audio->PlaySound(audioEnum::spearkerManExplode);
}

void ClockManBullet::disableThis() {
    if (Collider2D* c = bombInfo.cl2.get()) c->setEnabled(false);
    // From here FixedUpdate returns early, so the velocity cleared below stays at zero.
    wailForTrailClear = true;
    if (Rigidbody2D* rb = bombInfo.rb2.get()) rb->setVelocity({});
    if (SpriteRenderer* sr = bombInfo.mainSprite.get()) sr->setEnabled(false);
    if (ParticleSystem* p = vfx.get()) p->Stop();
    if (ParticleSystem* p = trail.get()) p->Stop();
    // A routine needs an active object, so a shell already inactive is finished off at once.
    if (gameObject()->activeInHierarchy()) StartRoutine(WailForSmokeClear());
    else BombBase::disableThis();
}

Routine ClockManBullet::WailForSmokeClear() {
    while (trail && trail->IsAlive()) co_await Frames(kTrailCheckFrames);
    BombBase::disableThis();
}

void ClockManBullet::CreateRemainSmoke() {
    if (PoolMgr* pools = PoolMgr::instance()) {
        const Vec3 p = transform()->position();
        pools->SpawnObject(PrefabsEffectName::BlackSmokeRemain, Vec2{p.x, p.y});
    }
}

void ClockManBullet::onDisableEvent() {
    BombBase::onDisableEvent();
    // Otherwise the lifetime wait of this use could explode the shell in its next one.
    StopAllRoutines();
}

void ClockManBullet::ITeleport(Vec2 exitPoint) {
    const Vec3 r = transform()->right();
    transform()->setPosition({exitPoint.x + r.x * kTeleportAhead, exitPoint.y + r.y * kTeleportAhead, 0});
}
