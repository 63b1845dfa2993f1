/*
 * Drives a truck in from the screen edge, solves one ballistic aim, turns the launcher to it and
 * fires a short salvo before leaving by the way it came. SpawnTruck starts the chain, and each
 * later stage starts when the one before it ends: the drive's callback starts LaunchRocket, which
 * ends in ComeBackSpawnPos. Rockets are pooled objects that run on their own after LaunchThis, so
 * the truck keeps no link to them. Trucks and rockets are both reused, which is why so much state
 * is reset at the start of each run.
 */
#include "weapons/vehicles/rocket_artillery.hpp"

#include "engine/core/random.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/physics2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tweens.hpp"
#include "frame/audio.hpp"
#include "frame/camera_shake.hpp"
#include "frame/pool_mgr.hpp"
#include "frame/tolve_function.hpp"

using namespace eng;

namespace {
Vec2 Pos2(const Transform* t) {
    const Vec3 p = t->position();
    return {p.x, p.y};
}
float Scatter(float lo, float hi) { return RocketArtilleryTruck::scatter ? Random::Range(lo, hi) : 0.0f; }
}  // namespace

void RocketArtilleryTruck::InitInAwake() {
    GroundVehicle::InitInAwake();
    rocketSpawn = TolveFunction::FindFirstChildWithName(transform(), "rocketSpawn");
    towerAxis = TolveFunction::FindFirstChildWithName(transform(), "towerAxis");
    if (Transform* fx = TolveFunction::FindFirstChildWithName(transform(), "spawnEffect"))
        spawnEffect = fx->gameObject()->GetComponent<ParticleSystem>();
}

void RocketArtilleryTruck::InitIndex() {
    GroundVehicle::InitIndex();
    if (mainSprite) mainSprite->setSortingOrder(objectIndex);
}

void RocketArtilleryTruck::OnEnable() {
    GroundVehicle::OnEnable();
    rocketsFired = 0;
}

void RocketArtilleryTruck::KillOwnTweens() {
    if (towerAxis) Tweens::Kill(towerAxis, false);
}

// Activation comes first, so OnEnable has cleared rocketsFired before the drive begins. The
// launcher is levelled because a pooled truck can still hold the angle of its last salvo.
void RocketArtilleryTruck::SpawnTruck(Vec2 attackPos) {
    gameObject()->SetActive(true);
    if (towerAxis) towerAxis->setLocalRotation(Quat::identity());
    const ViewEdges e = ViewEdges::Current();
    Camera* cam = CameraShake::mainCam();
    const float camX = cam ? cam->transform()->position().x : (e.left.x + e.right.x) / 2;
    // The truck fires from the far side of the view: a touch on the right brings it from the left.
    const bool left = attackPos.x > camX;
    const float x = EdgeX(e, left, kSpawnBeyondEdge);
    // The negated inset turns the outward offset into an inward one. With a left edge at -20 the
    // truck starts at -30 and aims for -17, and the scatter below moves the stop to between -20
    // and -14.
    const float stopX = EdgeX(e, left, -kStopInsideEdge);
    VehicleMotion::Face(transform(), left);
    Show(1, Ease::InOutSine);
    StartMoveAnimation(true);
    if (Audio* a = Audio::instance()) a->PlaySound(audioEnum::TankMove);
    // Kept for the whole visit: ComeBackSpawnPos drives back to this x.
    spawnPos = {x, GroundAt(x)};
    transform()->setPosition({spawnPos.x, spawnPos.y, 0});
    follower.Reset(spawnPos.y);
    // The callback runs after the drive, when the truck may be gone, so it holds a handle and
    // tests it instead of trusting a raw pointer.
    Handle<RocketArtilleryTruck> self(this);
    DriveToX(stopX + Random::Range(-kStopScatter, kStopScatter), moveSpeed, 0, [self, attackPos] {
        if (!self) return;
        self->StopMoveAnimation();
        self->StartRoutine(self->LaunchRocket(attackPos));
    });
}

std::optional<Vec2> RocketArtilleryTruck::ThrowProjectile(Vec2 target) const {
    const Vec2 p = rocketSpawn ? Pos2(rocketSpawn) : Pos2(transform());
    return Ballistic::LaunchVelocity(p, target, throwSpeed, Physics2D::gravity());
}

Routine RocketArtilleryTruck::LaunchRocket(Vec2 target) {
    const std::optional<Vec2> aim = ThrowProjectile(target);
    // A touch on the launcher itself has no flight time and so no aim: the truck just leaves.
    if (aim) {
        const Vec2 v = *aim;
        // Scatter for the whole salvo, in proportion to the aim: up to 4% on x and 8% on y. An aim
        // of (15, 10) gives x from 14.4 to 15.6 and y from 9.2 to 10.8.
        const Vec2 b{v.x + Scatter(-0.4f, 0.4f) * v.x / 10, v.y + Scatter(-0.8f, 0.8f) * v.y / 10};
        const float angle = AngleOf(v);
        if (towerAxis) {
            // The tween's callback writes to this local by reference, so the routine must still be
            // alive when the tween completes.
            bool done = false;
            const float local = VehicleMotion::LocalAngleFor(angle, !VehicleMotion::FacesRight(transform()));
            DOLocalRotate(towerAxis, {0, 0, local}, 1.0f).OnComplete([&done] { done = true; });
            co_await WaitUntil([&done] { return done; });
        }
        for (int i = 0; i < rocketSll; ++i) {
            if (spawnEffect) spawnEffect->Play();
            const Transform* at = rocketSpawn ? rocketSpawn : transform();
            // The rocket's nose is its local up axis, hence the 90 degree offset: an aim of 60
            // degrees gives a rotation of -30. It uses the exact aim, not the scattered velocity.
            PoolMgr* pools = PoolMgr::instance();
            // Nose along the launcher as drawn.
            const Quat nose = Quat::Euler(0, 0, angle - 90);
            GameObject* go = pools ? pools->SpawnObject(PrefabsSkillName::ArtilleryRocket, Pos2(at), nose, true) : nullptr;
            // If the pool gives no rocket, the shot is skipped and not counted, but its time slot
            // still passes. Six slots of 0.25 seconds make the salvo last about 1.5 seconds.
            if (auto* r = go ? go->GetComponent<ArtilleryRocket>() : nullptr) {
                r->LaunchThis({b.x + b.x / 7 * Scatter(-0.4f, 0.4f), b.y + b.y / 7 * Scatter(-0.8f, 0.8f)});
                ++rocketsFired;
            }
            co_await Wait(kRocketEvery);
        }
    }
    ComeBackSpawnPos();
}

void RocketArtilleryTruck::ComeBackSpawnPos() {
    StartMoveAnimation(false);
    Handle<RocketArtilleryTruck> self(this);
    DriveToX(spawnPos.x, moveSpeed, kWaitBeforeLeaving, [self] {
        if (!self) return;
        self->StopMoveAnimation();
        self->Hide(1, Ease::InOutSine);
    });
}

// The effects are placed at the truck's current position, so they must be made before ReturnToPool
// gives the truck up.
void RocketArtilleryTruck::Dead() {
    GroundVehicle::Dead();
    CreateArtileryDeadEffect();
    ReturnToPool();
}

void RocketArtilleryTruck::CreateArtileryDeadEffect() {
    PoolMgr* pools = PoolMgr::instance();
    if (!pools) return;
    const Vec2 at = Pos2(transform());
    pools->SpawnObject(PrefabsEffectName::ArtilleryTruckDetruction, at, Quat(0, 0, 0, 0), true);
    if (GameObject* fx = pools->SpawnObject(BombBase::GetRandomExplodeEffect(), at, Quat(0, 0, 0, 0), true))
        fx->transform().setLocalScale({1, 1, 1});
}

// ---- rocket ----

void ArtilleryRocket::InitComponents() {
    BombBase::InitComponents();
    if (Transform* t = TolveFunction::FindFirstChildWithName(transform(), "tailSmoke")) {
        tailSmoke = t->gameObject()->GetComponent<ParticleSystem>();
        // The value is static, so the first rocket with smoke sets it for every rocket, and zero
        // means not yet set. The longest particle lifetime is taken so that the last puff can
        // fade.
        if (tailSmoke && trailLifeTime == 0) trailLifeTime = tailSmoke->main.startLifetime.constantMax;
    }
    explodeInfo = ExplodeInfo(transform(), 1.4f, 45, 3, {40, 80}, PrefabsEffectName::randomExplode, {1, 1, 1});
}

void ArtilleryRocket::OnActive() {
    BombBase::OnActive();
    if (tailSmoke) {
        tailSmoke->Clear();
        tailSmoke->Play();
    }
}

void ArtilleryRocket::LaunchThis(Vec2 velocity) {
    if (Audio* a = Audio::instance()) a->PlaySound(audioEnum::RocketArtillery);
    gameObject()->SetActive(true);
    // disableThis leaves the body Static, so a reused rocket has to become Dynamic again before it
    // is given its velocity.
    if (Rigidbody2D* rb = bombInfo.rb2.get()) {
        rb->setBodyType(RigidbodyType2D::Dynamic);
        rb->setVelocity(velocity);
    }
    activeMissileCoroutine = StartRoutine(ActiveMissileAuto());
}

// Arms the rocket and limits its flight. The collider stays off until the first wait ends, which
// also undoes the switch-off left by disableThis. A rocket that touches nothing explodes after
// about 10 seconds.
Routine ArtilleryRocket::ActiveMissileAuto() {
    if (Collider2D* c = bombInfo.cl2.get()) c->setEnabled(false);
    if (Rigidbody2D* rb = bombInfo.rb2.get()) rb->setBodyType(RigidbodyType2D::Dynamic);
    co_await Wait(timeActiveFromLaunch * Random::Range(0.9f, 1.4f));
    if (Collider2D* c = bombInfo.cl2.get()) c->setEnabled(true);
    co_await Wait(lifeTime - timeActiveFromLaunch);
    // Cleared before Explode so that onDisableEvent finds no handle and does not try to stop the
    // routine that is running.
    activeMissileCoroutine.Clear();
    if (!bombInfo.isExplode) Explode();
}

void ArtilleryRocket::OnCollisionEnter2D(const Collision2D&) {
    // Several contacts can arrive for one impact; only the first explodes and shakes the camera. A
    // rocket that times out explodes without this shake.
    if (bombInfo.isExplode) return;
    Explode();
    if (CameraShake* cam = CameraShake::instance()) cam->ShakeByArtilleryMissile();
}

// Freezes the rocket but keeps it active while its smoke fades, then despawns it. An inactive
// object cannot wait in a routine, so it is despawned at once.
void ArtilleryRocket::disableThis() {
    if (Collider2D* c = bombInfo.cl2.get()) c->setEnabled(false);
    if (Rigidbody2D* rb = bombInfo.rb2.get()) {
        rb->setVelocity({});
        rb->setBodyType(RigidbodyType2D::Static);
    }
    if (tailSmoke) tailSmoke->Stop();
    if (gameObject()->activeInHierarchy())
        StartRoutine(WailForTrailClear());
    else
        Despawn();
}

Routine ArtilleryRocket::WailForTrailClear() {
    co_await Wait(trailLifeTime);
    Despawn();
}

void ArtilleryRocket::onDisableEvent() {
    if (activeMissileCoroutine) StopRoutine(activeMissileCoroutine);
    activeMissileCoroutine.Clear();
}

void ArtilleryRocket::OnDisable() {
    onDisableEvent();
    StopAllRoutines();
}

// Puts the rocket 3 units past the given point along its flight and leaves its velocity alone.
// Sent to (10, 2) while moving straight down, it lands at (10, -1). A rocket at rest has no
// direction and lands on the point itself.
void ArtilleryRocket::ITeleport(Vec2 position) {
    Rigidbody2D* rb = bombInfo.rb2.get();
    Vec2 v = rb ? rb->velocity() : Vec2{};
    const float len = v.magnitude();
    const Vec2 dir = len > 0.00001f ? v * (1.0f / len) : Vec2{};
    transform()->setPosition({position.x + dir.x * kTeleportAhead, position.y + dir.y * kTeleportAhead, 0});
}
