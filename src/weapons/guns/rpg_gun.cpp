/*
 * Fires rockets, some of them in volleys, and runs a rocket from launch to the end of its smoke.
 * SpawnBullet and disableThis mirror each other: one turns on the collider, sprite and trail, the
 * other shuts them down and sets wailForSmokeClears, which keeps Update and OnCollisionEnter2D
 * from acting on a spent rocket. The base class's disableThis runs once the smoke is gone.
 */
#include "weapons/guns/rpg_gun.hpp"

#include "engine/core/random.hpp"
#include "engine/physics/collision2d.hpp"
#include "engine/core/time.hpp"
#include "frame/audio.hpp"
#include "frame/camera_shake.hpp"
#include "frame/pool_mgr.hpp"
#include "frame/tolve_function.hpp"

using namespace eng;

namespace {
ParticleSystem* ParticlesOf(Transform* root, const char* child) {
    Transform* t = TolveFunction::FindFirstChildWithName(root, child);
    return t ? t->gameObject()->GetComponent<ParticleSystem>() : nullptr;
}
void Play(audioEnum id, float delay = 0) {
    if (Audio* audio = Audio::instance()) audio->PlaySound(id, delay);
}
}  // namespace

void RpgGun::Awake() {
    spawnBullet = TolveFunction::FindFirstChildWithName(transform(), "spawnBullet");
    muzzle = ParticlesOf(transform(), "muzzle");
}

void RpgGun::OnGunEnable() {
    timeToNextAttack = 0;
    increaseAttackSpeedRemain = 0;
}

void RpgGun::ShootBullet() {
    if (!activeShooting()) return;
    if (timeToNextAttack > 0) {
        // While volley shots remain, the countdown is scaled by kVolleyPace, so the wait takes
        // about attackCountDown / kVolleyPace seconds.
        timeToNextAttack -= Time::deltaTime() * (increaseAttackSpeedRemain > 0 ? kVolleyPace : 1.0f);
        return;
    }
    timeToNextAttack = attackCountDown;
    const Vec3 at = spawnBullet ? spawnBullet->position() : transform()->position();
    const Vec2 jitter{Random::Range(-kMuzzleJitter, kMuzzleJitter), Random::Range(-kMuzzleJitter, kMuzzleJitter)};
    PoolMgr* pools = PoolMgr::instance();
    GameObject* go = pools ? pools->SpawnObject(PrefabsSkillName::RpgBullet, Vec2{at.x, at.y} + jitter,
                                                transform()->rotation(), true)
                           : nullptr;
    if (go) {
        // The turn comes before SpawnBullet, which launches along the right axis.
        go->transform().Rotate({0, 0, Random::Range(-kAimJitterDegrees, kAimJitterDegrees)});
        if (auto* rocket = go->GetComponent<RpgBullet>()) rocket->SpawnBullet();
    }
    if (muzzle) muzzle->Play();
    // A volley shot uses up one of the count and does not roll for more, so a volley cannot extend
    // itself; an ordinary shot may grant kVolleyShots.
    if (increaseAttackSpeedRemain > 0) {
        --increaseAttackSpeedRemain;
        Play(audioEnum::RPGAutoShoot);
    } else {
        Play(audioEnum::RPGShoot);
        if (TolveFunction::GetRandom(kVolleyChancePercent)) increaseAttackSpeedRemain = kVolleyShots;
    }
}

void RpgBullet::InitComponents() {
    BombBase::InitComponents();
    mainSpriteNode = TolveFunction::FindFirstChildWithName(transform(), "mainSprite");
    smokeTrail = ParticlesOf(transform(), "smokeTrail");
    explodeInfo = ExplodeInfo(transform(), kRadius, kForce, kMaxObjectsDamaged, kDameRandom,
                              PrefabsEffectName::randomExplode, {kEffectScale, kEffectScale, kEffectScale});
}

void RpgBullet::SpawnBullet() {
    if (bombInfo.cl2) bombInfo.cl2->setEnabled(true);
    wailForSmokeClears = false;
    if (mainSpriteNode) mainSpriteNode->gameObject()->SetActive(true);
    if (smokeTrail) smokeTrail->Play();
    if (Rigidbody2D* rb = bombInfo.rb2.get()) {
        // The push is the whole flight: a reused rocket must not add it to its last one's.
        rb->setVelocity({});
        rb->setAngularVelocity(0);
        const Vec3 r = transform()->right();
        rb->AddForce(Vec2{r.x, r.y} * kLaunchImpulse, ForceMode2D::Impulse);
    }
    activeTime = Time::time();
    Play(audioEnum::MissileFly, kFlySoundDelay);
}

void RpgBullet::Update() {
    // Without the flag test, disableThis would run again on each frame while the smoke clears.
    if (!wailForSmokeClears && Time::time() > activeTime + kLifeSeconds) disableThis();
}

void RpgBullet::OnCollisionEnter2D(const Collision2D&) {
    if (wailForSmokeClears || bombInfo.isExplode) return;
    Explode();
    if (CameraShake* cam = CameraShake::instance()) cam->ShakeByTimeBomb();
}

void RpgBullet::disableThis() {
    if (bombInfo.cl2) bombInfo.cl2->setEnabled(false);
    wailForSmokeClears = true;
    if (mainSpriteNode) mainSpriteNode->gameObject()->SetActive(false);
    // Emission ends here, but smoke already in the air lives on, and the routine below waits for
    // it.
    if (smokeTrail) smokeTrail->Stop(true, ParticleSystemStopBehavior::StopEmitting);
    if (gameObject()->activeInHierarchy()) StartRoutine(WailForSmokeClear());
}

Routine RpgBullet::WailForSmokeClear() {
    while (true) {
        co_await Frames(3);
        // The trail is checked every third frame; a rocket without one ends the wait at the first
        // check.
        if (!smokeTrail || !smokeTrail->IsAlive()) break;
    }
    // The base is named because a plain call would enter the override above and start another
    // wait.
    BombBase::disableThis();
}

void RpgBullet::onDisableEvent() {
    BombBase::onDisableEvent();
    // A smoke wait left running could put away a rocket that has since been fired again.
    StopAllRoutines();
}

void RpgBullet::ITeleport(Vec2 position) {
    const Vec3 r = transform()->right();
    // The rocket comes out kTeleportAhead units past the given point along its own facing, with
    // its rotation and velocity not touched here.
    transform()->setPosition({position.x + r.x * kTeleportAhead, position.y + r.y * kTeleportAhead, 0});
}
