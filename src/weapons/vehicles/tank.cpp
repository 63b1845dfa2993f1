/*
 * Runs a tank's visit from arrival to retreat, along with its shells, machine gun bullets and the
 * wreck it may leave. SpawnTank drives it in from the same side as the touch, RotateCannon turns
 * the turret, and then two firing routines run side by side. Only the cannon routine sends the
 * tank home, so its duration decides when the tank leaves. Tanks in play share the numberOfTank
 * counter, and the counted flag makes each one leave it once. Everything is pooled, so start
 * methods must reset what the last use left behind.
 */
#include "weapons/vehicles/tank.hpp"

#include <cmath>

#include "engine/core/layers.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/physics2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tweens.hpp"
#include "frame/audio.hpp"
#include "frame/camera_shake.hpp"
#include "frame/pool_mgr.hpp"
#include "frame/tag_and_layer.hpp"
#include "frame/tolve_function.hpp"
#include "weapons/bomb_base.hpp"
#include "world/data_bullet.hpp"

using namespace eng;

namespace {
void Play(audioEnum id) {
    if (Audio* a = Audio::instance()) a->PlaySound(id);
}
// Returns null when the child is missing, and PlayFx accepts null, so a prefab without one of
// these effects still works.
ParticleSystem* ParticlesOf(Transform* root, const char* name) {
    Transform* t = TolveFunction::FindFirstChildWithName(root, name);
    return t ? t->gameObject()->GetComponent<ParticleSystem>() : nullptr;
}
void PlayFx(ParticleSystem* fx) {
    if (fx) fx->Play();
}
Vec2 Pos2(const Transform* t) {
    const Vec3 p = t->position();
    return {p.x, p.y};
}
Vec2 Right2(const Transform* t) {
    const Vec3 r = t->right();
    return {r.x, r.y};
}
}  // namespace

void Tank::InitInAwake() {
    GroundVehicle::InitInAwake();
    // Raycasts take a bit mask, not a layer number: layer 3 becomes the mask 8.
    groundLayer = Layers::Bit(Layers::NameToLayer(TagAndLayer::groundLayerMask));
    Transform* root = transform();
    cannonSpawnPos = TolveFunction::FindFirstChildWithName(root, "cannonSpawnPos");
    towerAxis = TolveFunction::FindFirstChildWithName(root, "towerAxis");
    CannonFireEffect = ParticlesOf(root, "CannonFireEffect");
    cannon = TolveFunction::FindFirstChildWithName(root, "cannon");
    // The rest position is recorded before any shot, because recoil and respawn both measure from
    // it.
    if (cannon) canonOriginalPos = {cannon->localPosition().x, cannon->localPosition().y};
    machineGunSpawnPos = TolveFunction::FindFirstChildWithName(root, "machineGunSpawnPos");
    machineGunAxis = TolveFunction::FindFirstChildWithName(root, "machineGunAxis");
    machineGunFireEffect = ParticlesOf(root, "machineGunFireEffect");
}

void Tank::InitIndex() {
    GroundVehicle::InitIndex();
    if (mainSprite) mainSprite->setSortingOrder(objectIndex);
}

void Tank::OnEnable() {
    GroundVehicle::OnEnable();
    shellsFired = 0;
    volleysFired = 0;
}

// Can be called twice in one visit, by HideTank and then by OnDisable. The flag is cleared on the
// first call, so with two tanks counted the total goes from 2 to 1 and stays there.
void Tank::LeaveCount() {
    if (!counted) return;
    counted = false;
    if (numberOfTank > 0) --numberOfTank;
}

void Tank::OnDisable() {
    // Every way out of play (driven off, destroyed, cleared by a reset) ends its count.
    LeaveCount();
    GroundVehicle::OnDisable();
}

void Tank::KillOwnTweens() {
    if (cannon) Tweens::Kill(cannon, false);
    if (towerAxis) Tweens::Kill(towerAxis, false);
}

// Turret, gun and cannon are put back to rest first: a pooled tank can return with its turret
// turned or its cannon stopped partway through a recoil.
void Tank::SpawnTank(Vec2 attackPos) {
    Play(audioEnum::TankMove);
    if (towerAxis) towerAxis->setLocalRotation(Quat::identity());
    if (machineGunAxis) machineGunAxis->setLocalRotation(Quat::identity());
    if (cannon) cannon->setLocalPosition({canonOriginalPos.x, canonOriginalPos.y, 0});
    transform()->setRotation(Quat::identity());
    const ViewEdges e = ViewEdges::Current();
    Camera* cam = CameraShake::mainCam();
    const float camX = cam ? cam->transform()->position().x : (e.left.x + e.right.x) / 2;
    // A touch left of the camera's centre brings the tank in from the left, facing right. This is
    // the reverse of the artillery truck, which comes from the far side.
    const bool left = attackPos.x < camX;
    VehicleMotion::Face(transform(), left);
    const float x = EdgeX(e, left, kSpawnBeyondEdge);
    spawnPos = {x, GroundAt(x)};
    const float stopX = EdgeX(e, left, -kStopInsideEdge);
    transform()->setPosition({spawnPos.x, spawnPos.y, 0});
    // Restarts the height follower at the new ground height, so it does not carry on from where
    // the tank stood last time.
    follower.Reset(spawnPos.y);
    Show(kFadeSeconds, Ease::InSine);
    StartRoutine(FakeGravityAuto());
    StartMoveAnimation(true);
    Handle<Tank> self(this);
    DriveToX(stopX + Random::Range(-kStopScatter, kStopScatter), kDriveSpeed, 0, [self, attackPos] {
        if (!self) return;
        self->StartRoutine(self->RotateCannon(attackPos));
        self->StopMoveAnimation();
    });
}

// Has no end of its own and runs until the tank's routines are stopped. Every second frame it
// casts a ray along the tank's own down direction and moves the tank to the ground point it hits.
// With no ground in reach the tank stays where it is.
Routine Tank::FakeGravityAuto() {
    for (;;) {
        co_await NextFrame();
        co_await NextFrame();
        const Vec3 up = transform()->up();
        RaycastHit2D hit = Physics2D::Raycast(Pos2(transform()), {-up.x, -up.y}, kFakeGravityRay, groundLayer);
        if (hit) {
            transform()->setPosition({hit.point.x, hit.point.y, 0});
            transform()->setRotation(Quat::Euler(hit.normal.x, hit.normal.y, 0));
        }
    }
}

Routine Tank::RotateCannon(Vec2 target) {
    if (!towerAxis) co_return;
    const bool right = VehicleMotion::FacesRight(transform());
    // Facing left the mount's angle is measured from the back; the barrel points the other way.
    const float mount = TurretAim::TankAngle(target - Pos2(towerAxis), right);
    // For example, a mount angle of -30 on a tank facing left becomes 150, which points up and to
    // the left. LocalAngleFor then turns that into the angle the mirrored turret needs.
    const float local = VehicleMotion::LocalAngleFor(right ? mount : mount + 180, !right);
    bool done = false;
    Transform* tower = towerAxis;
    Transform* gun = machineGunAxis;
    // The machine gun copies the turret's rotation at each tween update, so both point the same
    // way when firing starts. The completion callback writes to a local of this routine, which
    // must therefore outlive the tween.
    DOLocalRotate(tower, {0, 0, local}, 1.0f)
        .OnUpdate([tower, gun] {
            if (gun) gun->setLocalRotation(tower->localRotation());
        })
        .OnComplete([&done] { done = true; });
    co_await WaitUntil([&done] { return done; });
    StartRoutine(FireCannonAuto(kCannonSeconds));
    StartRoutine(FireMachineGunAuto(kMachineGunSeconds));
}

// Time is taken off after each shot, so a part interval still gets a full shot. With a duration of
// 5 and an interval of 2, shots go off with 5, 3 and 1 seconds left, and the tank turns back after
// 6.
Routine Tank::FireCannonAuto(float duration) {
    while (duration > 0) {
        PlayFx(CannonFireEffect);
        DOShakePosition(transform(), 0.08f, Vec3{0.25f, 0, 0}, 17, 90, false, true).SetEase(Ease::InOutSine);
        // The recoil target is measured from the rest position, not the current one, so repeated
        // shots cannot walk the cannon backwards. Two yoyo loops take it out and back in 0.36
        // seconds.
        if (cannon)
            DOLocalMoveX(cannon, canonOriginalPos.x - 0.5f, 0.18f).SetLoops(2, LoopType::Yoyo).SetEase(Ease::InOutQuad);
        fireMainCannon();
        co_await Wait(kCannonEvery);
        duration -= kCannonEvery;
    }
    ComeBackSpawnPos();
}

// The sound and the shell count come before the checks, so shellsFired counts shots attempted,
// even if no shell leaves the pool.
void Tank::fireMainCannon() {
    Play(audioEnum::TankShoot);
    ++shellsFired;
    if (!towerAxis || !cannonSpawnPos) return;
    // Along the barrel as drawn (a mirrored tank's barrel points back along its own axis).
    const Vec2 dir = VehicleMotion::VisualRight(towerAxis) * Random::Range(0.9f, 1.1f);
    PoolMgr* pools = PoolMgr::instance();
    GameObject* go = pools ? pools->SpawnObject(PrefabsSkillName::TankBullet, Vec2{}, Quat(0, 0, 0, 0), true) : nullptr;
    // The shell is taken from the pool at the origin; SetStart is what gives it the muzzle
    // position.
    if (auto* b = go ? go->GetComponent<TankBullet>() : nullptr) b->SetStart(Pos2(cannonSpawnPos), dir, 1);
}

// Fires volleys until its time budget is spent. The opening pause is random, but a flat second is
// charged for it.
Routine Tank::FireMachineGunAuto(float duration) {
    co_await Wait(Random::Range(0.5f, 0.8f));
    duration -= 1;
    if (!machineGunSpawnPos) co_return;
    // The direction is read once and kept for all volleys, while the muzzle position is read again
    // for each bullet.
    const Vec2 dir = VehicleMotion::VisualRight(machineGunSpawnPos);
    while (duration > 0) {
        Play(audioEnum::MachineGunFire);
        ++volleysFired;
        const float mark = Time::time();
        for (int i = 0; i < kShotsPerVolley; ++i) {
            PlayFx(machineGunFireEffect);
            PoolMgr* pools = PoolMgr::instance();
            GameObject* go =
                pools ? pools->SpawnObject(PrefabsSkillName::tankMachineGunBullet, Vec2{}, Quat(0, 0, 0, 0), true) : nullptr;
            if (auto* b = go ? go->GetComponent<tankMachineGunBullet>() : nullptr)
                b->SetStart(Pos2(machineGunSpawnPos), dir, 1);
            co_await Wait(0.1f);
        }
        co_await Wait(2 * Random::Range(0.9f, 1.1f));
        // Charges the time the volley really took, pauses included. With 5 bullets a volley lasts
        // about 2.5 seconds, so a budget of 4 falls to 1.5 and then below zero: two volleys. The
        // budget is tested only between volleys, so one that has begun is finished.
        duration -= Time::time() - mark;
    }
}

void Tank::ComeBackSpawnPos() {
    Handle<Tank> self(this);
    DriveToX(spawnPos.x, kDriveSpeed, 0, [self] {
        if (self) self->HideTank();
    });
}

void Tank::HideTank() {
    // The tank leaves the count as its fade begins, not when the fade ends and it is disabled.
    LeaveCount();
    Hide(kFadeSeconds, Ease::InSine);
}

// The death effect reads the tank's position and scale, so it has to come before ReturnToPool.
void Tank::Dead() {
    GroundVehicle::Dead();
    CreateTankDeadEffect();
    ReturnToPool();
}

void Tank::CreateTankDeadEffect() {
    PoolMgr* pools = PoolMgr::instance();
    if (!pools) return;
    const Vec2 at = Pos2(transform());
    // One of two endings: a destruction effect with an explosion, or a physical wreck that is
    // thrown clear.
    if (TolveFunction::GetRandom(50)) {
        pools->SpawnObject(PrefabsEffectName::TankDetruction, at, Quat(0, 0, 0, 0), true);
        if (GameObject* fx = pools->SpawnObject(BombBase::GetRandomExplodeEffect(), at, Quat(0, 0, 0, 0), true))
            fx->transform().setLocalScale({1, 1, 1});
    } else {
        // Placed and turned before it wakes: its enable step throws it from here.
        GameObject* wreck = pools->SpawnObject(PrefabsSkillName::TankDeadBody, at, Quat(0, 0, 0, 0), false);
        if (wreck) {
            // Taking over the tank's scale keeps the wreck the same size and mirrored the same
            // way.
            wreck->transform().setLocalScale(transform()->localScale());
            wreck->SetActive(true);
        }
    }
}

// ---- shell ----

void TankBullet::InitData() {
    lifeTime = kLifeTime;
    dame = DataBullet::tankBulletDame;
    speed = DataBullet::tankBulletSpeed;
    hitLayer = TagAndLayer::GetBombCanApplyLayers();
}

// Stopping old routines removes a disable timer left from an earlier flight, which could otherwise
// end this one early. posLastFrame is set to the muzzle here and serves as the start of the ray in
// HitByRaycast.
void TankBullet::SetStart(Vec2 spawnPos, Vec2 direction, float) {
    BulletBase::SetStart(spawnPos, direction, 1);
    moveDirection = direction;
    posLastFrame = spawnPos;
    hitFirstTime = false;
    StopAllRoutines();
    StartRoutine(DisableDelay());
}

Routine TankBullet::DisableDelay() {
    co_await Wait(kDisableDelay);
    DisableBullet();
}

void TankBullet::Update() {
    BulletBase::Update();
    // The base update may already have retired the shell, and an inactive shell must not push
    // anything.
    if (gameObject()->activeInHierarchy()) HitByRaycast();
}

void TankBullet::HitByRaycast() {
    if (hitFirstTime) return;
    // The whole path from the muzzle is tested every frame, so no block is ever skipped.
    const Vec2 now = Pos2(transform());
    const Vec2 d = now - posLastFrame;
    const float len = d.magnitude();
    // A shell that has not moved has no direction, and the division below would fail on a zero
    // length.
    if (len <= 1e-5f) return;
    RaycastHit2D hit = Physics2D::Raycast(posLastFrame, d * (1.0f / len), len, hitLayer);
    if (!hit) return;
    // Set on the first hit of any kind, even on something without an ObjBase, so one shell pushes
    // at most one object per flight.
    hitFirstTime = true;
    if (ObjBase* o = hit.collider->gameObject()->GetComponent<ObjBase>())
        o->ISetVelocity(Right2(transform()) * (kPush * Random::Range(0.8f, 1.2f)));
}

// ---- piercing bullets ----

void PiercingBullet::InitComponents() {
    BulletBase::InitComponents();
    damePosition = TolveFunction::FindFirstChildWithName(transform(), "damePosition");
    sweepLayer = TagAndLayer::GetBulletHitLayer() | Layers::Bit(Layers::NameToLayer(TagAndLayer::groundLayerMask));
}

// Lets a bullet pass through targets until its hits run out. With remainHit at 2, the first hit
// leaves 1 and the bullet flies on; the second reaches 0 and hands over to the base class. Damage,
// push and effect are applied on both.
void PiercingBullet::OnHit(Collider2D* col) {
    --remainHit;
    // Read from the bullet's rotation before the base class handles the last hit and may change
    // the bullet.
    const Vec2 side = Right2(transform()) * SideForce();
    if (remainHit <= 0) BulletBase::OnHit(col);
    if (ObjBase* o = col ? col->gameObject()->GetComponent<ObjBase>() : nullptr) {
        // IDamage can destroy the object, so the push goes through a handle that is tested
        // afterwards.
        Handle<ObjBase> h(o);
        o->IDamage(dame, Vec2{});
        if (h) h->IAddVelocityForce(side);
    }
    CreateHitEffect();
}

void PiercingBullet::CreateHitEffect() {
    PoolMgr* pools = PoolMgr::instance();
    if (!pools) return;
    const Transform* at = damePosition ? damePosition : transform();
    pools->SpawnObject(PrefabsEffectName::DirtByBulletHitBuilding, Pos2(at), transform()->rotation(), true);
}

void tankMachineGunBullet::InitData() {
    dame = DataBullet::tankMachineGunBulletDame;
    speed = DataBullet::tankMachineGunBulletSpeed;
}

void tankMachineGunBullet::SetStart(Vec2 spawnPos, Vec2 direction, float) {
    BulletBase::SetStart(spawnPos, direction, 1);
    // Refilled on each start, because a bullet that used up its hits returns to the pool with none
    // left and would stop at its first target.
    remainHit = Random::Range(1, 3);
}

// ---- wreck ----

void TankDeadBody::InitInAwake() {
    VehicleBase::InitInAwake();
    tower = TolveFunction::FindFirstChildWithName(transform(), "tower");
}

void TankDeadBody::Start() {
    VehicleBase::Start();
    // objectIndex is added to each sprite's order, so a second run would add it again: 3 with
    // index 10 becomes 13, then 23. Inactive children are included because OnEnable may already
    // have hidden the tower.
    if (sorted) return;
    sorted = true;
    for (SpriteRenderer* s : gameObject()->GetComponentsInChildren<SpriteRenderer>(true))
        s->setSortingOrder(s->sortingOrder() + objectIndex);
}

// Throws the wreck from wherever it stands, so it must be placed before it is activated. Speed is
// up to 15 sideways and 30 up or down, with a spin of 80 to 200 in either direction. The tower is
// shown or hidden afresh on each use.
void TankDeadBody::OnEnable() {
    VehicleBase::OnEnable();
    if (tower) tower->gameObject()->SetActive(TolveFunction::GetRandom(40));
    if (rb2) {
        rb2->setVelocity({Random::Range(-0.5f, 0.5f) * 30, Random::Range(-1.0f, 1.0f) * 30});
        rb2->setAngularVelocity(Random::Range(0.4f, 1.0f) * TolveFunction::RandomNegativeOrPositiveNumber() * 200);
    }
}

void TankDeadBody::Dead() {
    VehicleBase::Dead();
    PoolMgr::Despawn(gameObject(), true);
}
