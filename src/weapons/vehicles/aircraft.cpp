/*
 * Flies a jet, a helicopter and a cargo plane across the map and drives the bullets, rockets and
 * bombs they release. Each aircraft moves by a constant-speed tween and goes back to the pool at
 * the end; the jet first leaves its tween for a routine that climbs out of view. The jet's gun is
 * driven by that tween's update, the other two release their loads from Update. Tween callbacks
 * hold a Handle and test it, as the aircraft may be gone by then, and OnDisable kills the tweens
 * so a pooled aircraft does not fly on.
 */
#include "weapons/vehicles/aircraft.hpp"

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
#include "weapons/vehicles/vehicle_kit.hpp"
#include "world/data_bullet.hpp"
#include "world/ground/ground_layer.hpp"
#include "world/main_map.hpp"

using namespace eng;

namespace {
void Play(audioEnum id, float delay = 0) {
    if (Audio* a = Audio::instance()) a->PlaySound(id, delay);
}
Vec2 Pos2(const Transform* t) {
    const Vec3 p = t->position();
    return {p.x, p.y};
}
// Local +x in world space, which is the nose direction of the jet, the helicopter and the rocket.
Vec2 Right2(const Transform* t) {
    const Vec3 r = t->right();
    return {r.x, r.y};
}
// Null both when no child has the name and when the child has no particles, so callers test the
// result before playing it.
ParticleSystem* ParticlesOf(Transform* root, const char* name) {
    Transform* t = TolveFunction::FindFirstChildWithName(root, name);
    return t ? t->gameObject()->GetComponent<ParticleSystem>() : nullptr;
}
GameObject* SpawnSkill(PrefabsSkillName id, Vec2 at, Quat rot = Quat(0, 0, 0, 0), bool active = true) {
    PoolMgr* pools = PoolMgr::instance();
    return pools ? pools->SpawnObject(id, at, rot, active) : nullptr;
}
// The map's side borders; a span around the view when no map is framed yet.
float MapLeftX() {
    if (MainMap::leftBorderPos.x < MainMap::rightBorderPos.x) return MainMap::leftBorderPos.x;
    return ViewEdges::Current().left.x - 40;
}
float MapRightX() {
    if (MainMap::leftBorderPos.x < MainMap::rightBorderPos.x) return MainMap::rightBorderPos.x;
    return ViewEdges::Current().right.x + 40;
}
}  // namespace

// ---- jet ----

void A10Warthog::InitInAwake() {
    VehicleBase::InitInAwake();
    A10Muzzle = ParticlesOf(transform(), "A10Muzzle");
    bulletSpawn = TolveFunction::FindFirstChildWithName(transform(), "bulletSpawn");
}

void A10Warthog::InitIndex() {
    VehicleBase::InitIndex();
    if (mainSprite) mainSprite->setSortingOrder(objectIndex);
}

void A10Warthog::StartAttack(Vec2 pointA, Vec2 pointB) {
    const ViewEdges e = ViewEdges::Current();
    // The run starts where it enters the view, not at pointA, so the heading below is measured
    // from this spawn point.
    const Vec2 spawn = EdgeEntry::SpawnPosAtEdgeOfScreen(pointA, pointB, e);
    transform()->setPosition({spawn.x, spawn.y, 0});
    const bool headingLeft = pointB.x < pointA.x;
    // A heading near 180 degrees would turn the picture upside down; flipping y sets it upright
    // again. With pointA.x at 10 and pointB.x at -10 the scale in y is -1.
    transform()->setLocalScale({1, headingLeft ? -1.0f : 1.0f, 1});
    transform()->setRotation(Quat::Euler(0, 0, AngleOf(pointB - spawn)));
    // The climb is mirrored for a leftward run: were kClimbAngle 30, the jet would leave at 150
    // degrees, still going left and up.
    runAwayAngle = headingLeft ? 180 - kClimbAngle : kClimbAngle;
    // Set ahead of the present time, so the first burst comes 0.3 to 0.5 s later than the plain
    // M61VulcanDelay.
    lastTimeTriggerM61Vulcan = Time::time() + Random::Range(0.3f, 0.5f);
    // Far enough in the past that the first height check is made on the first update.
    lastCheckFlyTooLowTime = -3.4e38f;
    triggers = 0;
    bulletsFired = 0;
    abortedLow = false;
    // Clears speed left from an earlier use, as the body would otherwise pull against the tween.
    if (rb2) rb2->setVelocity({});
    Handle<A10Warthog> self(this);
    // Being speed based, the number is units per second and not a duration, so long and short runs
    // are flown equally fast.
    DOMove(transform(), {pointB.x, pointB.y, 0}, attackSpeed)
        .SetSpeedBased()
        .SetEase(Ease::Linear)
        .OnUpdate([self] {
            if (!self) return;
            self->TriggerM61Vulcan();
            self->CheckFlyTooLow();
        })
        .OnComplete([self] {
            if (self) self->StartRoutine(self->RunAwayAuto());
        });
}

void A10Warthog::TriggerM61Vulcan() {
    const float now = Time::time();
    if (now < lastTimeTriggerM61Vulcan + M61VulcanDelay) return;
    lastTimeTriggerM61Vulcan = now;
    ++triggers;
    if (A10Muzzle) A10Muzzle->Play();
    Play(audioEnum::A10Fire);
    const bool was = realBullet;
    // Every second trigger fires a real bullet; the one between gives only flash and sound.
    // Starting from false, triggers 1, 3 and 5 shoot, so six triggers make three bullets. The flag
    // is not reset by StartAttack and carries over to the next run.
    realBullet = !realBullet;
    if (was) return;
    if (!bulletSpawn) return;
    // Taken inactive so SetStart can place and aim the bullet before it takes part in the scene.
    GameObject* go = SpawnSkill(PrefabsSkillName::a10WarthogBullet, Vec2{}, Quat(0, 0, 0, 0), false);
    if (auto* b = go ? go->GetComponent<a10WarthogBullet>() : nullptr) {
        b->SetStart(Pos2(bulletSpawn), Right2(bulletSpawn), 1);
        ++bulletsFired;
    }
}

void A10Warthog::CheckFlyTooLow() {
    const float now = Time::time();
    if (now < lastCheckFlyTooLowTime + kLowFlightCheckEvery) return;
    lastCheckFlyTooLowTime = now;
    const Vec3 p = transform()->position();
    GroundLayer* g = GroundLayer::instance();
    const float ground = g ? g->GetGroundYpos(p.x) : GroundLayer::kSurfaceY;
    if (p.y < ground + kLowFlightAbove) {
        abortedLow = true;
        // The run ends here without its completion: the climb-out starts at once.
        Tweens::Kill(transform(), false);
        // Killing the tween also ended its update, so the gun and this check stay silent during
        // the climb, and the routine is not started a second time by the tween's completion.
        StartRoutine(RunAwayAuto());
    }
}

// The lower limit is the upper one mirrored, so the test takes the view as centred on y 0. Slack
// is given only at the sides.
bool A10Warthog::CheckPlaneOutOriginalCamera(Vec2 p, Vec2 left, Vec2 top, Vec2 right) {
    return p.x < left.x - kOutOfViewSlack || p.x > right.x + kOutOfViewSlack || p.y > top.y || p.y < -top.y;
}

Routine A10Warthog::RunAwayAuto() {
    // Both callers run inside a tween callback, so the turn is begun a frame later, outside it.
    co_await NextFrame();
    DORotate(transform(), {0, 0, runAwayAngle}, 2.3f).SetEase(Ease::InOutCubic);
    float speed = runAwaySpeedStart;
    // Read once, so the jet leaves the view as it was when the climb began, even if the camera
    // moves afterwards.
    const ViewEdges e = ViewEdges::Current();
    for (;;) {
        if (CheckPlaneOutOriginalCamera(Pos2(transform()), e.left, e.top, e.right)) {
            DisableThis();
            co_return;
        }
        // Taken from the current rotation each frame, so the path bends smoothly while the 2.3 s
        // turn is under way.
        const Vec2 v = Right2(transform()) * speed;
        // Moved here rather than by the body, so the run and the climb agree on one mover.
        const Vec3 p = transform()->position();
        transform()->setPosition({p.x + v.x * Time::deltaTime(), p.y + v.y * Time::deltaTime(), 0});
        // Tested before adding, so the speed can end above the maximum by at most one frame's
        // gain.
        if (speed < kRunAwaySpeedMax) speed += Time::deltaTime() * kRunAwayGain;
        co_await NextFrame();
    }
}

void A10Warthog::DisableThis() { PoolMgr::Despawn(gameObject(), true); }

void A10Warthog::OnDisable() {
    VehicleBase::OnDisable();
    Tweens::Kill(transform(), false);
    StopAllRoutines();
}

void a10WarthogBullet::InitData() {
    dame = DataBullet::a10WarthogBulletDame;
    speed = DataBullet::a10WarthogBulletSpeed;
}

void a10WarthogBullet::SetStart(Vec2 spawnPos, Vec2 direction, float) {
    BulletBase::SetStart(spawnPos, direction, 1);
    remainHit = Random::Range(2, 4);
    // Thin and five or more units long, so the bullet reads as a streak; the length varies only
    // for looks.
    if (mainSprite) mainSprite->transform()->setLocalScale({0.07f, Random::Range(5.0f, 6.5f), 1});
}

void a10WarthogBullet::ITeleport(Vec2 position) {
    const Vec3 up = transform()->up();
    // Comes out a little ahead along its local +y, the way it flies, so it is clear of the exit.
    transform()->setPosition({position.x + up.x * kTeleportAhead, position.y + up.y * kTeleportAhead, 0});
    // Moved along with the bullet, so that no sweep is measured from the place it has just left.
    lastSweepPos = {transform()->position().x, transform()->position().y};
}

// ---- helicopter ----

void AH64Apache::InitInAwake() {
    VehicleBase::InitInAwake();
    propeller = TolveFunction::FindFirstChildWithName(transform(), "propeller");
    tailPropeller = TolveFunction::FindFirstChildWithName(transform(), "tailPropeller");
    LaunchRocketPos = TolveFunction::FindFirstChildWithName(transform(), "LaunchRocketPos");
    muzzleEffect = ParticlesOf(transform(), "muzzleEffect");
}

void AH64Apache::InitIndex() {
    VehicleBase::InitIndex();
    if (mainSprite) mainSprite->setSortingOrder(objectIndex);
}

void AH64Apache::StartStormAttack() {
    // The first rocket leaves after 0.8 s give or take a tenth, that is 0.72 to 0.88 s.
    nextTimeLaunchRocket = Time::time() + 12.0f / 15.0f * Random::Range(0.9f, 1.1f);
    remainRocket = rocketCount;
    if (mainSprite) mainSprite->transform()->setLocalRotation(Quat::Euler(0, 0, originalRotationz * Random::Range(0.9f, 1.1f)));
    if (propeller) {
        // A pooled helicopter may still have a spin on this transform, and endless tweens would
        // pile up without the kill.
        Tweens::Kill(propeller, false);
        propeller->setLocalRotation(Quat::identity());
        // FastBeyond360 makes it turn the full circle; the shortest way to 360 degrees would be no
        // turn at all. At 0.4 s a round this is 2.5 turns a second.
        DOLocalRotate(propeller, {0, 360, 0}, 0.4f, RotateMode::FastBeyond360).SetEase(Ease::Linear).SetLoops(-1);
    }
    if (tailPropeller) {
        Tweens::Kill(tailPropeller, false);
        tailPropeller->setLocalRotation(Quat::identity());
        DOLocalRotate(tailPropeller, {0, 0, -360}, 0.5f, RotateMode::FastBeyond360).SetEase(Ease::Linear).SetLoops(-1);
    }
    const Vec3 p = transform()->position();
    Handle<AH64Apache> self(this);
    // The height drifts to between 0.8 and 1.05 of the present one: from y 20 it ends at 16 to 21.
    // Both this and the varied speed keep several helicopters from flying in step.
    DOMove(transform(), {MapRightX() + kPastRightBorder, p.y * Random::Range(0.8f, 1.05f), 0},
           moveSpeed * Random::Range(0.8f, 1.2f))
        .SetSpeedBased()
        .SetEase(Ease::Linear)
        .OnComplete([self] {
            if (self) self->DisableThis();
        });
    Play(audioEnum::AH64ApacheFly);
}

void AH64Apache::Update() {
    VehicleBase::Update();
    TryLaunchRocket();
}

void AH64Apache::TryLaunchRocket() {
    const float now = Time::time();
    if (now < nextTimeLaunchRocket || remainRocket <= 0) return;
    --remainRocket;
    // The gap to the next rocket is 0.54 to 1.26 s.
    nextTimeLaunchRocket = now + Random::Range(0.3f, 0.7f) * 1.8f;
    if (muzzleEffect) muzzleEffect->Play();
    const Transform* at = LaunchRocketPos ? LaunchRocketPos : transform();
    // The rotation matters as well as the place, since the rocket takes its launch direction from
    // its own local +x.
    SpawnSkill(PrefabsSkillName::AH64ApacheMissile, Pos2(at), at->rotation(), true);
    if (Random::Range(0, 3) == 0) Play(audioEnum::RocketArtillery);
}

// The propellers are separate transforms with their own endless tweens, so killing the root's
// tween alone would leave them spinning.
void AH64Apache::KillTweens() {
    Tweens::Kill(transform(), false);
    if (propeller) Tweens::Kill(propeller, false);
    if (tailPropeller) Tweens::Kill(tailPropeller, false);
}

void AH64Apache::DisableThis() {
    KillTweens();
    PoolMgr::Despawn(gameObject(), true);
}

void AH64Apache::OnDisable() {
    VehicleBase::OnDisable();
    KillTweens();
    // Rockets left are not fired by a helicopter back in its pool.
    remainRocket = 0;
}

void AH64Apache::OnDestroy() {
    KillTweens();
    VehicleBase::OnDestroy();
}

void AH64ApacheMissile::InitComponents() {
    BombBase::InitComponents();
    explodeInfo = ExplodeInfo(transform(), 2, 70, 4, {30, 70}, PrefabsEffectName::randomExplode, {1, 1, 1});
    // Every rocket uses the large blast.
    explodeInfo.radius *= 3;
    // The base figures of 2, 70 and 4 become 6, 210 and 12; the damage range of 30 to 70 is left
    // as it is.
    explodeInfo.force *= 3;
    explodeInfo.maxBlocksGetDame *= 3;
    explodeInfo.effectName = PrefabsEffectName::AH64ApacheMissileNuke;
}

void AH64ApacheMissile::OnActive() {
    BombBase::OnActive();
    activeTime = Time::time();
    activeMissileCoroutine = StartRoutine(Fly());
}

Routine AH64ApacheMissile::Fly() {
    // Without a collider at first, the rocket cannot hit the helicopter it is leaving.
    if (Collider2D* c = bombInfo.cl2.get()) c->setEnabled(false);
    if (Rigidbody2D* rb = bombInfo.rb2.get()) {
        rb->setAngularVelocity(0);
        rb->setVelocity(Right2(transform()) * initialForce);
    }
    co_await Wait(timeActiveFromLaunch * Random::Range(0.6f, 1.4f));
    if (Collider2D* c = bombInfo.cl2.get()) c->setEnabled(true);
    // The random part of the first wait is not taken off here. With timeActiveFromLaunch at 0.5
    // and lifeTime at 5, the rocket lives 0.3 + 4.5 = 4.8 s to 0.7 + 4.5 = 5.2 s.
    co_await Wait(lifeTime - timeActiveFromLaunch);
    // Cleared before exploding, so that onDisableEvent does not try to stop the routine that is
    // still running this line.
    activeMissileCoroutine.Clear();
    if (!bombInfo.isExplode) Explode();
}

void AH64ApacheMissile::FixedUpdate() {
    if (Time::time() - activeTime <= kAccelerateAfter) return;
    Rigidbody2D* rb = bombInfo.rb2.get();
    if (!rb) return;
    const Vec2 v = rb->velocity();
    const float len = v.magnitude();
    // Lengthens the velocity by acceleration times the step and keeps its direction: (3, 4) with a
    // gain of 1 becomes (3.6, 4.8), from length 5 to 6. A rocket at rest has no direction and is
    // skipped, which also avoids dividing by zero.
    if (len > 1e-5f) rb->setVelocity(v + v * (acceleration * Time::fixedDeltaTime() / len));
}

void AH64ApacheMissile::OnCollisionEnter2D(const Collision2D&) {
    // Several contacts can arrive before the rocket is gone, and only the first may explode it.
    // The shake belongs to a hit; running out of time in Fly gives none.
    if (bombInfo.isExplode) return;
    Explode();
    if (CameraShake* cam = CameraShake::instance()) cam->ShakeByBombingC130();
}

void AH64ApacheMissile::ITeleport(Vec2 position) {
    const Vec2 r = Right2(transform());
    transform()->setPosition({position.x + r.x * kTeleportAhead, position.y + r.y * kTeleportAhead, 0});
}

void AH64ApacheMissile::onDisableEvent() {
    if (activeMissileCoroutine) StopRoutine(activeMissileCoroutine);
    activeMissileCoroutine.Clear();
}

// ---- cargo plane ----

void C130Hercules::InitInAwake() {
    ObjBase::InitInAwake();
    propeller = TolveFunction::FindFirstChildWithName(transform(), "propeller");
    bombingDropPos = TolveFunction::FindFirstChildWithName(transform(), "bombingDropPos");
    if (mainSprite) mainSprite->setSortingOrder(objectIndex);
}

// Both draws are always made and the later one wins, so bombingTarget replaces an atom bomb drawn
// just before, and carpet bombing is what remains when neither succeeds.
C130Hercules::DropBombType C130Hercules::RandomDropBombType() {
    DropBombType t = DropBombType::carpetBombing;
    if (TolveFunction::GetRandom(2)) t = DropBombType::dropAtomBomb;
    if (TolveFunction::GetRandom(5)) t = DropBombType::bombingTarget;
    return t;
}

void C130Hercules::OnEnable() {
    ObjBase::OnEnable();
    // Comes first because the flight speed depends on the bomb type; the position must also be set
    // before the tween, which takes its height from it.
    ResetDataC130();
    const ViewEdges e = ViewEdges::Current();
    transform()->setPosition({e.right.x + 15, e.top.y + Random::Range(-18.0f, -12.0f), 0});
    transform()->setRotation(Quat::identity());
    StartFlyTweenAnimation();
}

void C130Hercules::ResetDataC130() {
    dropBombType = RandomDropBombType();
    nextTimeDropBomb = Time::time() + 0.5f;
    lastTimeDropBomb = 0;
    // The aim is taken once, when the plane appears, so moving the pointer later does not shift
    // the target.
    bombingTargetPos = TolveFunction::GetMousePosInWorld();
    const ViewEdges e = ViewEdges::Current();
    // The plane flies from right to left. For a view from -30 to 30 it drops between x 20 and -10;
    // the wider margin on the left allows for bombs carrying on that way.
    startBombingPosX = e.right.x - 10;
    endBombingPosX = e.left.x + 20;
    hasDropAtomBomb = false;
    bombingDirection = {};
    bombsDropped = 0;
    // The atom bomb is limited by hasDropAtomBomb, so it needs no count here.
    remainBomb = dropBombType == DropBombType::carpetBombing   ? bombCount
                 : dropBombType == DropBombType::bombingTarget ? bombingTargetBombCount
                                                               : 0;
}

void C130Hercules::StartFlyTweenAnimation() {
    if (propeller) {
        Tweens::Kill(propeller, false);
        propeller->setLocalRotation(Quat::identity());
        DOLocalRotate(propeller, {360, 0, 0}, 0.4f, RotateMode::FastBeyond360).SetEase(Ease::Linear).SetLoops(-1);
    }
    const Vec3 p = transform()->position();
    const float speed = dropBombType == DropBombType::bombingTarget ? bombingTargetMoveSpeed : moveSpeed;
    Handle<C130Hercules> self(this);
    DOMove(transform(), {MapLeftX() - 15, p.y * Random::Range(0.84f, 1.02f), 0}, speed)
        .SetSpeedBased()
        .SetEase(Ease::Linear)
        .OnComplete([self] {
            if (self) self->DisableThis();
        });
}

void C130Hercules::StopFlyTweenAnimation() {
    Tweens::Kill(transform(), false);
    if (propeller) Tweens::Kill(propeller, false);
}

Vec2 C130Hercules::DropPoint() const { return Pos2(bombingDropPos ? bombingDropPos : transform()); }

void C130Hercules::Update() {
    switch (dropBombType) {
        case DropBombType::dropAtomBomb: DropAtomBomb(); break;
        case DropBombType::carpetBombing: CarpetBombing(); break;
        case DropBombType::bombingTarget: BombingTarget(); break;
    }
}

void C130Hercules::DropAtomBomb() {
    // Flying left, the plane drops in the first frame in which its drop point has passed the
    // target's x.
    if (hasDropAtomBomb || DropPoint().x >= bombingTargetPos.x) return;
    hasDropAtomBomb = true;
    SpawnSkill(PrefabsSkillName::AtomBomb, DropPoint());
    ++bombsDropped;
    Play(audioEnum::BombFalling, 1.2f);
}

void C130Hercules::CarpetBombing() {
    const float now = Time::time();
    const float x = transform()->position().x;
    if (now < nextTimeDropBomb || remainBomb <= 0 || !(x > endBombingPosX && x < startBombingPosX)) return;
    --remainBomb;
    nextTimeDropBomb = now + 0.28f;
    GameObject* bomb = SpawnSkill(PrefabsSkillName::C130HerculesBomb, DropPoint());
    ++bombsDropped;
    if (auto* rb = bomb ? bomb->GetComponent<Rigidbody2D>() : nullptr) {
        // The plane is not rotated, so minus its right is leftward, the way it flies, and the
        // bombs keep some of its motion.
        rb->setVelocity(Right2(transform()) * -9.0f);
        rb->setAngularVelocity(Random::Range(-1.0f, 1.0f) * 180);
    }
}

void C130Hercules::BombingTarget() {
    const float now = Time::time();
    // Bombing starts 60 units before the target and goes on past it until none remain. At 60
    // frames a second the 0.055 s gap lets a bomb go every fourth frame.
    if (remainBomb <= 0 || now <= lastTimeDropBomb + 0.055f || !(transform()->position().x < bombingTargetPos.x + 60))
        return;
    --remainBomb;
    lastTimeDropBomb = now;
    const Vec2 at = DropPoint();
    // Only the first bomb measures the aim and the rest fall parallel to it, so the hits walk
    // along the plane's path.
    if (remainBomb == bombingTargetBombCount - 1) {
        const Vec2 d = at - bombingTargetPos;
        const float len = d.magnitude();
        // Points from the target up to the plane, hence the minus in the launch speed. From (40,
        // 30) with the target at (0, 0) it is (0.8, 0.6), and the bomb leaves at (-56, -42). At
        // zero distance it stays zero and the bomb gets no launch speed.
        bombingDirection = len > 1e-5f ? d * (1.0f / len) : Vec2{};
    }
    GameObject* bomb = SpawnSkill(PrefabsSkillName::C130HerculesBomb, at, TolveFunction::GetQuaternionFromDirection(bombingDirection));
    ++bombsDropped;
    if (auto* rb = bomb ? bomb->GetComponent<Rigidbody2D>() : nullptr) {
        rb->setRotation(AngleOf(bombingDirection));
        rb->setVelocity(bombingDirection * -70.0f);
    }
    // The count has already been lowered, so this sounds for the last three bombs.
    if (remainBomb <= 2) Play(audioEnum::BombFalling);
}

void C130Hercules::DisableThis() { PoolMgr::Despawn(gameObject(), true); }

void C130Hercules::Dead() {
    ObjBase::Dead();
    DisableThis();
}

void C130Hercules::OnDisable() {
    ObjBase::OnDisable();
    // Also covers a plane disabled in mid flight, when the tween never reaches its completion.
    StopFlyTweenAnimation();
}

void C130HerculesBomb::InitComponents() {
    BombBase::InitComponents();
    explodeInfo = ExplodeInfo(transform(), 3, 70, 7, {40, 70}, PrefabsEffectName::randomExplode, {1, 1, 1});
}

void C130HerculesBomb::OnCollisionEnter2D(const Collision2D&) {
    // A bomb touching two blocks at once gets two calls, and the second must not explode it again.
    if (!bombInfo.isExplode) Explode();
}
