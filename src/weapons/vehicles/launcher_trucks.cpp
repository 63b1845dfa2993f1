/*
 * Runs a missile truck's whole visit and the flight of what it launches. SpawnTruck places the
 * truck beyond one view edge and drives it in; the end of that drive starts the launch routine,
 * which raises the tower, fires the turn's missiles and sends the truck back to fade out. The two
 * trucks differ in their LauncherSpec and in the missile type they start. A missile is flown by a
 * timed coroutine that boosts, turns and then thrusts at the target, with helper routines running
 * beside it. Its collider stays off until the final thrust, and a timeout explodes it if nothing
 * was hit.
 */
#include "weapons/vehicles/launcher_trucks.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tweens.hpp"
#include "frame/audio.hpp"
#include "frame/camera_shake.hpp"
#include "frame/pool_mgr.hpp"
#include "frame/tolve_function.hpp"
#include "weapons/bombs/crater.hpp"

using namespace eng;

namespace {
void Play(audioEnum id) {
    if (Audio* a = Audio::instance()) a->PlaySound(id);
}
Vec2 Pos2(const Transform* t) {
    const Vec3 p = t->position();
    return {p.x, p.y};
}
Vec2 Up2(const Transform* t) {
    const Vec3 u = t->up();
    return {u.x, u.y};
}
Vec2 Right2(const Transform* t) {
    const Vec3 r = t->right();
    return {r.x, r.y};
}
// Null when either the child or its particle system is missing, so effects are optional and
// callers test the pointer.
ParticleSystem* ParticlesOf(Transform* root, const char* name) {
    Transform* t = TolveFunction::FindFirstChildWithName(root, name);
    return t ? t->gameObject()->GetComponent<ParticleSystem>() : nullptr;
}
}  // namespace

// ---- trucks ----

void LauncherTruck::InitInAwake() {
    GroundVehicle::InitInAwake();
    Transform* root = transform();
    towerAxis = TolveFunction::FindFirstChildWithName(root, "towerAxis");
    towerPiston = TolveFunction::FindFirstChildWithName(root, "towerPiston");
    LaunchEffect = ParticlesOf(root, "LaunchEffect");
    missilePos = TolveFunction::FindFirstChildWithName(root, "MissilePos");
    missileFake = TolveFunction::FindFirstChildWithName(root, "missileFake");
    follower.easePerSecond = Spec().followEase;
}

void LauncherTruck::OnEnable() {
    GroundVehicle::OnEnable();
    missilesFired = 0;
}

// The tower and the piston are tweened on their own transforms, which killing the truck's root
// tweens does not reach.
void LauncherTruck::KillOwnTweens() {
    if (towerAxis) Tweens::Kill(towerAxis, false);
    if (towerPiston) Tweens::Kill(towerPiston, false);
}

// Undoes what an earlier visit left behind: the raised tower, the extended piston, the hidden
// dummy missile and sprites faded to alpha 0. The truck must be active before its drive and
// routine start.
void LauncherTruck::SpawnTruck(Vec2 attackPos) {
    const LauncherSpec& spec = Spec();
    gameObject()->SetActive(true);
    if (towerAxis) towerAxis->setLocalRotation(Quat::identity());
    if (towerPiston) towerPiston->setLocalPosition({0, 0, 0});
    if (missileFake) missileFake->gameObject()->SetActive(true);
    const ViewEdges e = ViewEdges::Current();
    Camera* cam = CameraShake::mainCam();
    const float camX = cam ? cam->transform()->position().x : (e.left.x + e.right.x) / 2;
    // The truck enters on the side away from the target: a target right of the camera centre
    // brings it in from the left.
    const bool left = attackPos.x > camX;
    const float x = EdgeX(e, left, kSpawnBeyondEdge);
    const float y = GroundAt(spec.entryHeightAtEntryX ? x : transform()->position().x);
    VehicleMotion::Face(transform(), left);
    if (LaunchEffect) LaunchEffect->transform()->setLocalRotation(Quat::Euler(0, 0, left ? 180.0f : 0.0f));
    // The negative offset puts the stop inside the view. The two random parts keep trucks from the
    // same side from stopping at one spot.
    const float stopX =
        EdgeX(e, left, -kStopInsideEdge * Random::Range(0.95f, 1.1f)) + Random::Range(-kStopScatter, kStopScatter);
    spawnPos = {x, y};
    transform()->setPosition({x, y, 0});
    // Takes the same y as the position above, so the follower and the truck begin at one height.
    follower.Reset(y);
    for (SpriteRenderer* s : vehicleSprites) {
        // A fade still running would overwrite the alpha set below.
        Tweens::Kill(s, false);
        Color c = s->color();
        c.a = 1;
        s->setColor(c);
    }
    StartMoveAnimation(true);
    Play(audioEnum::TankMove);
    Handle<LauncherTruck> self(this);
    DriveToX(stopX, spec.moveSpeed, 0, [self, attackPos] {
        if (!self) return;
        self->StartRoutine(self->LaunchRocketProcess(attackPos));
        self->StopMoveAnimation();
    });
}

Routine LauncherTruck::LaunchRocketProcess(Vec2 attackPos) {
    // This reference is used across the waits below. It stays valid because both Spec overrides
    // return a function-local static.
    const LauncherSpec& spec = Spec();
    if (towerAxis) DOLocalRotate(towerAxis, {0, 0, 90}, kTowerSeconds).SetEase(Ease::InSine);
    Play(audioEnum::TankMove);
    co_await Wait(kTowerSeconds);
    co_await Wait(0.5f);
    if (towerPiston) DOLocalMoveX(towerPiston, spec.pistonX, 1).SetEase(Ease::Linear);
    Play(audioEnum::TankMove);
    // The piston needs 1 s, so 0.2 s of stillness remains before the first launch.
    co_await Wait(1.2f);
    for (int i = 0; i < spec.missileInATurnCount; ++i) {
        if (LaunchEffect) LaunchEffect->Play();
        const Transform* at = missilePos ? missilePos : transform();
        PoolMgr* pools = PoolMgr::instance();
        // Without a pool or a spawned object nothing is counted, yet the effect, the sound and the
        // wait still happen, so the truck keeps its timing and goes home.
        if (GameObject* m = pools ? pools->SpawnObject(spec.missile, Pos2(at), Quat(0, 0, 0, 0), true) : nullptr) {
            LaunchMissile(m, attackPos);
            ++missilesFired;
        }
        Play(audioEnum::RPGShoot);
        if (missileFake) missileFake->gameObject()->SetActive(false);
        co_await Wait(spec.missileCountdown);
    }
    co_await Wait(spec.waitAfterLast);
    ComeBackSpawnPos();
}

// Returns to the x where the truck entered, then fades for 1 s; the end of that fade puts it back
// in the pool.
void LauncherTruck::ComeBackSpawnPos() {
    StartMoveAnimation(false);
    Handle<LauncherTruck> self(this);
    DriveToX(spawnPos.x, Spec().moveSpeed, Spec().driveBackDelay, [self] {
        if (!self) return;
        self->StopMoveAnimation();
        self->Hide(1, Ease::InOutSine);
    });
}

const LauncherSpec& Hwasong12::Spec() const {
    static const LauncherSpec spec{};
    return spec;
}

void Hwasong12::InitInAwake() {
    LauncherTruck::InitInAwake();
    ++index;
    // With index at 4 after the increment, the dummy missile gets order 4, the body sprites 5 and
    // the wheels 6, so the missile is drawn behind the body and the wheels in front. Missing parts
    // are skipped.
    auto order = [this](const char* name, int o) {
        if (Transform* t = TolveFunction::FindFirstChildWithName(transform(), name))
            if (auto* s = t->gameObject()->GetComponent<SpriteRenderer>()) s->setSortingOrder(o);
    };
    order("missileFake", index);
    order("mainSprite", index + 1);
    order("mainSprite2", index + 1);
    for (Transform* w : wheels)
        if (auto* s = w->gameObject()->GetComponent<SpriteRenderer>()) s->setSortingOrder(index + 2);
}

void Hwasong12::LaunchMissile(GameObject* missile, Vec2 attackPos) {
    if (auto* m = missile->GetComponent<Hwasong12Missile>()) m->Launch(attackPos);
}

const LauncherSpec& K300PBastion::Spec() const {
    static const LauncherSpec spec{6, 2, 4, 30, -3.72f, 2, 4, true, PrefabsSkillName::K300PBastionMissile};
    return spec;
}

void K300PBastion::LaunchMissile(GameObject* missile, Vec2 attackPos) {
    if (auto* m = missile->GetComponent<K300PBastionMissile>()) m->Launch(attackPos);
}

// ---- missiles ----

void LauncherMissile::InitComponents() {
    BombBase::InitComponents();
    if (Transform* t = TolveFunction::FindFirstChildWithName(transform(), "launchEffect"))
        launchEffect = t->gameObject()->GetComponent<ParticleSystem>();
}

// Needed for reuse: PushForever has no end of its own and would otherwise go on pushing.
void LauncherMissile::OnDisable() {
    BombBase::OnDisable();
    StopAllRoutines();
    Tweens::Kill(transform(), false);
    if (launchEffect) launchEffect->Stop();
}

void LauncherMissile::SetCollider(bool on) {
    if (Collider2D* c = bombInfo.cl2.get()) c->setEnabled(on);
}

// Every flight starts here. The collider goes off so the missile can rise from the truck without
// hitting it, and the upright rotation matches the straight-up velocity. Drag, gravity and spin
// are set again because later stages change them.
void LauncherMissile::StartBoost(float speed) {
    SetCollider(false);
    transform()->setRotation(Quat::identity());
    if (Rigidbody2D* rb = Body()) {
        rb->setBodyType(RigidbodyType2D::Dynamic);
        rb->setVelocity({});
        rb->setAngularVelocity(0);
        rb->setDrag(0.5f);
        rb->setGravityScale(2);
        rb->setVelocity({0, speed});
    }
}

// Time is taken off before the push, so the last partial frame adds nothing: 0.15 s at 0.06 s a
// frame gives two pushes. The direction is read anew each frame and follows the missile as it
// turns.
Routine LauncherMissile::PushFor(float remainTime, float force) {
    for (;;) {
        remainTime -= Time::deltaTime();
        if (remainTime <= 0) co_return;
        if (Rigidbody2D* rb = Body()) rb->AddForce(Up2(transform()) * force);
        co_await NextFrame();
    }
}

Routine LauncherMissile::PushForever(float force) {
    for (;;) {
        if (Rigidbody2D* rb = Body()) rb->AddForce(Up2(transform()) * force);
        co_await NextFrame();
    }
}

Routine LauncherMissile::LookAtTarget(Vec2 target, float duration, float degreesPerSecond) {
    for (float t = 0; t < duration; t += Time::deltaTime()) {
        const Vec2 to = target - Pos2(transform());
        // The nose points along local up, hence the 90 degrees: a target straight to the right has
        // angle 0 and needs a rotation of -90. The aim is recomputed each frame because the
        // missile is still drifting.
        const float want = AngleOf(to) - 90;
        const float now = transform()->eulerAngles().z;
        const float next = MoveTowardsAngle(now, want, degreesPerSecond * Time::deltaTime());
        transform()->setRotation(Quat::Euler(0, 0, next));
        // The body gets the same angle as the transform, so physics does not carry on from an
        // older one.
        if (Rigidbody2D* rb = Body()) rb->setRotation(next);
        co_await NextFrame();
    }
}

// Limits spin in both directions without adding any: with a limit of 20, 35 becomes 20 and -8
// stays.
void LauncherMissile::ClampSpin(float degreesPerSecond) {
    if (Rigidbody2D* rb = Body())
        rb->setAngularVelocity(std::clamp(rb->angularVelocity(), -degreesPerSecond, degreesPerSecond));
}

void LauncherMissile::OnCollisionEnter2D(const Collision2D&) {
    if (bombInfo.isExplode) return;
    Explode();
    if (CameraShake* cam = CameraShake::instance()) cam->ShakeByAtomBomb();
}

// Ends the scripted flight, including its timed explosion, and leaves the missile to fall under
// strong gravity with little drag. The body takes over the transform's position so it falls from
// where the missile now stands.
void LauncherMissile::IOnEndSelecting() {
    BombBase::IOnEndSelecting();
    StopAllRoutines();
    Tweens::Kill(transform(), false);
    if (Rigidbody2D* rb = Body()) {
        rb->setVelocity({});
        rb->setAngularVelocity(0);
        rb->setBodyType(RigidbodyType2D::Dynamic);
        rb->setDrag(0.1f);
        rb->setGravityScale(7);
        const Vec3 p = transform()->position();
        rb->setPosition({p.x, p.y});
    }
}

void Hwasong12Missile::InitComponents() {
    LauncherMissile::InitComponents();
    explodeInfo = ExplodeInfo(transform(), 35, 100, 30, {80, 100}, PrefabsEffectName::Hwasong12MissileExplosion, {1, 1, 1});
}

void Hwasong12Missile::Launch(Vec2 attackPos) { StartRoutine(LaunchAuto(attackPos)); }

Routine Hwasong12Missile::LaunchAuto(Vec2 attackPos) {
    StartBoost(35);
    co_await Wait(0.3f);
    if (launchEffect) launchEffect->Play();
    StartRoutine(PushFor(1.8f, 4500));
    co_await Wait(1.8f);
    StartRoutine(LookAtTarget(attackPos, 1, 150));
    if (Rigidbody2D* rb = Body()) {
        rb->setGravityScale(0);
        rb->setDrag(5);
    }
    co_await Wait(1);
    ClampSpin(20);
    StartRoutine(PushForever(50000));
    SetCollider(true);
    co_await Wait(4);
    // The missile may already have gone off on contact during the wait.
    if (!bombInfo.isExplode) Explode();
}

void Hwasong12Missile::Explode() {
    // Read before the explosion, so the crater does not depend on what that does to the object. A
    // blast radius of 35 digs a crater of 48 to 50.
    const Vec3 p = transform()->position();
    LauncherMissile::Explode();
    Crater::Dig({p.x, p.y + 15}, Random::Range(explodeInfo.radius + 13, explodeInfo.radius + 15));
}

void K300PBastionMissile::InitComponents() {
    LauncherMissile::InitComponents();
    Transform* root = transform();
    wings = TolveFunction::FindFirstChildWithName(root, "wings");
    lidPos = TolveFunction::FindFirstChildWithName(root, "lid");
    lidSprite = lidPos ? lidPos->gameObject()->GetComponent<SpriteRenderer>() : nullptr;
    launchEffect2 = ParticlesOf(root, "launchEffect2");
    balanceEffect1 = ParticlesOf(root, "balanceEffect1");
    balanceEffect2 = ParticlesOf(root, "balanceEffect2");
    explodeInfo = ExplodeInfo(transform(), 15, 70, 20, {80, 100}, PrefabsEffectName::K300PHitEffect, {1, 1, 1});
}

void K300PBastionMissile::Launch(Vec2 attackPos) {
    // Both the side and the effect order must be settled first, because the flight routine reads
    // them.
    moveToLeft = attackPos.x < transform()->position().x;
    ConvertBalanceEffectBaseMoveDirection();
    StartRoutine(LaunchAuto(attackPos));
}

void K300PBastionMissile::ConvertBalanceEffectBaseMoveDirection() {
    if (!balanceEffect1 || !balanceEffect2) return;
    const bool holdsOwnName = balanceEffect1->gameObject()->name() == "balanceEffect1";
    // Swaps only when the current order does not fit the side, so a reused missile can launch left
    // twice in a row without being swapped back. Left-bound flights use the child named
    // balanceEffect2 as the first effect, right-bound ones balanceEffect1.
    if (moveToLeft == holdsOwnName) std::swap(balanceEffect1, balanceEffect2);
}

// The flying lid is a separate pooled object thrown along the lid's up direction at speed 100. The
// missile's own lid sprite is just hidden, and LaunchAuto shows it again for the next flight.
void K300PBastionMissile::UnscrewTheLid() {
    if (lidPos) {
        PoolMgr* pools = PoolMgr::instance();
        GameObject* lid = pools ? pools->SpawnObject(PrefabsSkillName::K300PBastionLid, Pos2(lidPos), lidPos->rotation(), true)
                                : nullptr;
        if (auto* rb = lid ? lid->GetComponent<Rigidbody2D>() : nullptr) rb->setVelocity(Up2(lidPos) * 100);
    }
    Play(audioEnum::RocketArtillery);
    if (lidSprite) lidSprite->setEnabled(false);
}

// Timeline from launch: wings and engine at 0.3 s, long push at 0.5 s, turning from 1.48 s, hover
// from 2.28 s, lid off at 3.58 s, final thrust with the collider on at 4.18 s, timeout at 8.18 s.
// Changing one wait shifts all later stages, but not the helper routines already running.
Routine K300PBastionMissile::LaunchAuto(Vec2 attackPos) {
    StartBoost(35);
    if (wings) wings->gameObject()->SetActive(false);
    if (lidSprite) lidSprite->setEnabled(true);
    co_await Wait(0.3f);
    if (wings) wings->gameObject()->SetActive(true);
    if (launchEffect) launchEffect->Play();
    StartRoutine(PushFor(0.15f, 3500));
    auto puffs = [this] {
        if (balanceEffect1) balanceEffect1->Play();
        if (balanceEffect2) balanceEffect2->Play();
    };
    puffs();
    co_await Wait(0.2f);
    StartRoutine(PushFor(2.5f, 900));
    co_await Wait(0.18f);
    puffs();
    co_await Wait(0.8f);
    const float side = moveToLeft ? -1.0f : 1.0f;
    const float yaw = moveToLeft ? 90.0f : -90.0f;
    // Pushing at the effect's position rather than at the centre also turns the missile, towards
    // or away from the target depending on where that effect sits.
    if (Rigidbody2D* rb = Body(); rb && balanceEffect1)
        rb->AddForceAtPosition(Right2(transform()) * (10 * side), Pos2(balanceEffect1->transform()));
    if (balanceEffect1) {
        balanceEffect1->transform()->setLocalRotation(Quat::Euler(50, yaw, 0));
        balanceEffect1->Play();
    }
    // Runs beside the steps below and lasts 2.7 s, the sum of their waits (0.8 + 1 + 0.3 + 0.6),
    // so turning ends as the final thrust starts. At 40 degrees per second it can turn about 108
    // degrees.
    StartRoutine(LookAtTarget(attackPos, 2.7f, 40));
    co_await Wait(0.8f);
    if (balanceEffect1) balanceEffect1->transform()->setLocalRotation(Quat::Euler(0, yaw, 0));
    puffs();
    if (Rigidbody2D* rb = Body()) {
        // With both effects present the two pushes are equal and opposite, so they cancel as a
        // shift and leave a turn.
        if (balanceEffect1) rb->AddForceAtPosition(Right2(transform()) * 10, Pos2(balanceEffect1->transform()));
        if (balanceEffect2) rb->AddForceAtPosition(Right2(transform()) * -10, Pos2(balanceEffect2->transform()));
        rb->setGravityScale(0);
        rb->setVelocity({});
        rb->setDrag(5);
    }
    co_await Wait(1);
    if (balanceEffect2) balanceEffect2->Play();
    ClampSpin(2);
    co_await Wait(0.3f);
    UnscrewTheLid();
    co_await Wait(0.6f);
    StartRoutine(PushForever(32000));
    if (launchEffect2) launchEffect2->Play();
    SetCollider(true);
    co_await Wait(4);
    if (!bombInfo.isExplode) Explode();
}

void K300PBastionLid::OnEnable() { StartRoutine(EndAuto()); }

// Ends after kLifeSeconds, or sooner once the lid is more than 50 below the view: with the bottom
// edge at -20, under -70. The edges are read again on each check because the view can move, and
// checking every 0.25 s means the lid may stay that much longer.
Routine K300PBastionLid::EndAuto() {
    const float until = Time::time() + kLifeSeconds;
    while (Time::time() < until) {
        const ViewEdges e = ViewEdges::Current();
        if (transform()->position().y < e.bottomY() - 50) break;
        co_await Wait(0.25f);
    }
    PoolMgr::Despawn(gameObject(), true);
}
