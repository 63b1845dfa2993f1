/*
 * Flies, steers and detonates the pooled shots and runs the drills that hurt what touches them.
 * InitComponents fills explodeInfo, then a contact handler or a timer routine calls Explode; both
 * test bombInfo.isExplode first, so a shot goes off once per flight. The bomber takes its bombs
 * from PoolMgr, passes each to TitanShots::Fired and then starts its dive. Because the objects are
 * reused, activation has to undo what the last flight left behind, and disabling has to stop the
 * routines still waiting. Code that needs the impact point after a blast reads it before calling
 * Explode.
 */
#include "titans/v1/titan_v1a_shots.hpp"

#include <algorithm>

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/collision2d.hpp"
#include "engine/physics/physics2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/resources/resources.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tweens.hpp"
#include "frame/audio.hpp"
#include "frame/camera_shake.hpp"
#include "frame/pool_mgr.hpp"
#include "frame/tag_and_layer.hpp"
#include "frame/tolve_function.hpp"
#include "weapons/bombs/crater.hpp"
#include "world/obj_base.hpp"

using namespace eng;

namespace {
// Without an Audio instance the sound is skipped, so the callers need no check of their own.
void Play(audioEnum id, float delay = 0) {
    if (Audio* audio = Audio::instance()) audio->PlaySound(id, delay);
}
// Yields an empty handle when the named child is not found or lacks the component. Callers
// therefore test the handle before each use and work without that part.
template <class T>
Handle<T> ChildComponent(Transform* root, const char* name) {
    Transform* t = TolveFunction::FindFirstChildWithName(root, name);
    return Handle<T>(t ? t->gameObject()->GetComponent<T>() : nullptr);
}
Vec2 XY(Vec3 v) { return {v.x, v.y}; }
void Dig(Vec2 at, float size) { Crater::Dig(at, size); }
}  // namespace

// ---------------- rocket ----------------

void AstroGToiletRocket::InitComponents() {
    TitanBombBase::InitComponents();
    Transform* s = TolveFunction::FindFirstChildWithName(transform(), "mainSprite");
    mainSprite = Handle<GameObject>(s ? s->gameObject() : nullptr);
    fireTrail = ChildComponent<ParticleSystem>(transform(), "fireTrail");
    // The value is static: the first rocket measures the trail for all of them, and -1 means not
    // measured yet. Without a trail it becomes 0, so the wait before the despawn is empty.
    if (fireTrailLifeTime < 0)
        fireTrailLifeTime = fireTrail ? TolveFunction::GetParticleLongestLifeTime(fireTrail->transform()) : 0;
    explodeInfo = ExplodeInfo(transform(), 2, 80, 6, {45, 70}, PrefabsEffectName::randomExplode, {2, 2, 2});
}

// Undoes disableThis for a rocket that comes back from the pool: the flag would keep Update idle,
// and the body, picture and trail were all switched off.
void AstroGToiletRocket::OnActive() {
    TitanBombBase::OnActive();
    wailForTrailClear = false;
    ShowBody();
    if (mainSprite) mainSprite->SetActive(true);
    if (fireTrail) fireTrail->Play(true);
}

void AstroGToiletRocket::SetStart(bool fromLeft) {
    startFromLeft = fromLeft;
    wailForTrailClear = false;
    // Drawn once per flight: 8000 x 0.75 to 1.2 gives 6000 to 9600, which FlightVelocity turns
    // into 100 to 160 units per second. The timer also starts here, so a rocket that is only
    // activated has no time limit.
    actualySpeed = speed * Random::Range(0.75f, 1.2f);
    StartRoutine(ExplodeAuto());
    Play(audioEnum::RocketArtillery);
}

// Scales the right axis by speed and side. At the plain 8000 an unturned rocket moves at 8000 / 60
// = 133.3 units per second towards +x, or towards -x when it does not start from the left.
Vec2 AstroGToiletRocket::FlightVelocity() const {
    const Vec3 r = transform()->right();
    return Vec2{r.x, r.y} * (actualySpeed * (startFromLeft ? 1.0f : -1.0f) * kReferenceFrame);
}

void AstroGToiletRocket::Update() {
    if (wailForTrailClear || !bombInfo.rb2) return;
    // With noise at 0.02 this is at most 0.375 x 0.02 x 40000 / 60 = 5 either way, redrawn each
    // frame. Since the velocity follows the right axis, the wobble also bends the path.
    bombInfo.rb2->setAngularVelocity(kReferenceFrame * Random::Range(-0.375f, 0.375f) * noise * 40000);
    bombInfo.rb2->setVelocity(FlightVelocity());
}

void AstroGToiletRocket::OnCollisionEnter2D(const Collision2D&) {
    if (bombInfo.isExplode || wailForTrailClear) return;
    ++explosions_;
    Explode();
}

Routine AstroGToiletRocket::ExplodeAuto() {
    co_await Wait(kAutoExplodeSeconds);
    if (!bombInfo.isExplode && !wailForTrailClear) {
        ++explosions_;
        Explode();
    }
}

// Replaces an immediate return to the pool, which would cut the trail off. StopAllRoutines must
// run before the new routine starts, or it would stop that one too; it also cancels a pending
// ExplodeAuto.
void AstroGToiletRocket::disableThis() {
    HideBody(RigidbodyType2D::Static);
    if (mainSprite) mainSprite->SetActive(false);
    Tweens::Kill(transform());
    wailForTrailClear = true;
    StopAllRoutines();
    StartRoutine(WailForTrailClear());
}

// Stops the emission, then waits out the longest particle life so that the last puffs can fade
// before the object is taken away.
Routine AstroGToiletRocket::WailForTrailClear() {
    if (fireTrail) fireTrail->Stop(true);
    co_await Wait(fireTrailLifeTime);
    PoolMgr::Despawn(gameObject(), true);
}

void AstroGToiletRocket::onDisableEvent() {
    TitanBombBase::onDisableEvent();
    // A timer left waiting would blow up the rocket's next flight early.
    StopAllRoutines();
}

// ---------------- sky shell ----------------

void DestroyedTitansDuoBullet::InitComponents() {
    TitanBombBase::InitComponents();
    explodeInfo = ExplodeInfo(transform(), kRadius, 150, 30, {49, 59}, PrefabsEffectName::DestroyedTitansDuoBulletExplode,
                              {1, 1, 1});
}

float DestroyedTitansDuoBullet::CraterSize(float radius) { return Random::Range(radius - 1, radius + 1) * 1.7f + 33.5f; }

void DestroyedTitansDuoBullet::Explode() {
    // Taken before the base blast, after which the shell's own position can no longer be relied on
    // for the crater.
    const Vec3 p = transform()->position();
    TitanBombBase::Explode();
    lastCraterSize = CraterSize(explodeInfo.radius);
    // The ground's holes are size across, centred on the point: centred 35 above the impact, as
    // it was placed, a 67-wide hole ended above the ground and dug nothing. Centred on the
    // impact it is the deep crater it was meant to be.
    Dig({p.x, p.y + kCraterLift}, lastCraterSize);
    if (CameraShake* cam = CameraShake::instance()) cam->ShakeByGBU_57Bomb();
}

void DestroyedTitansDuoBullet::PlayExplodeSound() { Play(audioEnum::GbuExplode); }

void DestroyedTitansDuoBullet::OnCollisionEnter2D(const Collision2D&) {
    if (!bombInfo.isExplode) Explode();
}

// ---------------- drills ----------------

void DrillPartBase::Init() {
    drillEffect = ChildComponent<ParticleSystem>(transform(), "drillEffect");
    drillAxis = TolveFunction::FindFirstChildWithName(transform(), "drillAxis");
}

// The base drill ignores the strength flag; DrillOfTitan uses it to choose how hard the bit
// shakes.
void DrillPartBase::ActiveDrill(bool) {
    isActiving = true;
    if (drillEffect) drillEffect->Play(true);
}

void DrillPartBase::StopDrill() {
    if (drillAxis) {
        // The shake must be killed before the axis is centred, or its next step would push the
        // axis off zero again.
        Tweens::Kill(drillAxis);
        drillAxis->setLocalPosition({0, 0, 0});
    }
    isActiving = false;
    if (drillEffect) drillEffect->Stop(true);
}

void DrillPartBase::CreateEffect(Vec2 at) {
    ++effects_;
    if (PoolMgr* pools = PoolMgr::instance()) pools->SpawnObject(PrefabsEffectName::DrillDamagerEffect, at);
}

void DrillPartBase::OnTriggerEnter2D(Collider2D* other) {
    if (!isActiving || !other) return;
    GameObject* go = other->gameObject();
    if (TitanShots::IsTitanPart(go)) return;
    // Read before IDamage, since the hit may remove the target and the effect still needs the
    // point.
    const Vec3 to = go->transform().position();
    if (ObjBase* o = go->GetComponent<ObjBase>()) o->IDamage(static_cast<float>(Random::Range(50, 100)), XY(to));
    // Only the effect is rationed; the damage above is dealt on each entry. The timer starts at
    // the lowest float, so a drill's first hit passes.
    if (Time::time() - lastTimeDrillEffect > kEffectGap) {
        lastTimeDrillEffect = Time::time();
        // Between 0.54 and 0.66 of the way to the target: with the drill at x = 0 and the target
        // at x = 10, the effect lands between 5.4 and 6.6.
        const float f = Mathf::Clamp01(Random::Range(0.9f, 1.1f) * 0.6f);
        const Vec3 from = transform()->position();
        CreateEffect(Vec2::Lerp(XY(from), XY(to), f));
    }
}

void DrillOfTitan::Init() {
    DrillPartBase::Init();
    audioSource = Handle<AudioSource>(GetComponent<AudioSource>());
}

void DrillOfTitan::ActiveDrill(bool hard) {
    isActiving = true;
    if (drillEffect) drillEffect->Play(true);
    if (drillAxis) {
        // Starting a running drill again must not stack a second shake on the axis. The loop count
        // of -1 keeps the shake going until StopDrill kills it.
        Tweens::Kill(drillAxis);
        const Vec3 strength = hard ? Vec3{0.07f, 0.15f, 0} : Vec3{0.05f, 0.03f, 0};
        DOShakePosition(drillAxis, 100, strength, 22, 90, false, true)
            .SetEase(Ease::Linear)
            .SetLoops(-1, LoopType::Yoyo);
    }
    if (audioSource) audioSource->Play();
}

void DrillOfTitan::StopDrill() {
    DrillPartBase::StopDrill();
    if (audioSource) audioSource->Stop();
}

// ---------------- bomber ----------------

void MostlySirenTitanSpawnBomb::Awake() {
    starAxis = TolveFunction::FindFirstChildWithName(transform(), "starAxis");
    starParticle.clear();
    if (starAxis)
        for (Transform* t : starAxis->gameObject()->GetComponentsInChildren<Transform>(true)) starParticle.push_back(t);
}

// OnEnable calls this too, and each call adds a run of its own without stopping those already
// going. Only the height is taken from the camera; x stays, and without a CameraShake the bomber
// stays where it is.
void MostlySirenTitanSpawnBomb::StartAttack() {
    if (CameraShake* cam = CameraShake::instance()) {
        const Vec3 p = transform()->position();
        transform()->setPosition({p.x, cam->GetTopPosInOriginalSize().y, 0});
    }
    gameObject()->SetActive(true);
    StartRoutine(SpawnFallingBombAuto());
    AnimationParticle();
}

void MostlySirenTitanSpawnBomb::AnimationParticle() {
    for (Transform* t : starParticle) {
        // Two runs call this on the same stars, so the old tween is killed and the angle reset
        // first. FastBeyond360 is needed because the shortest way to 360 degrees would be no turn
        // at all.
        Tweens::Kill(t);
        t->setLocalRotation(Quat::identity());
        DOLocalRotate(t, {0, 360, 0}, 8, RotateMode::FastBeyond360).SetEase(Ease::Linear).SetLoops(-1, LoopType::Restart);
    }
}

Routine MostlySirenTitanSpawnBomb::SpawnFallingBombAuto() {
    ++runs_;
    co_await Wait(kFirstDrop);
    float counter = kRunSeconds;
    // Each pass takes 0.15 off the 5 seconds. After 33 drops about 0.05 is left, still above zero,
    // so a 34th bomb falls. A pass that gets no object from the pool still uses up its time.
    while (counter > 0) {
        const Vec3 p = transform()->position();
        const float y = starAxis ? starAxis->position().y : p.y;
        PoolMgr* pools = PoolMgr::instance();
        GameObject* go = pools ? pools->SpawnObject(PrefabsSkillName::MostlySirenTitanFallingBomb,
                                                    Vec2{p.x + Random::Range(-radius, radius), y + Random::Range(-3.0f, 3.0f)},
                                                    Quat::identity(), true)
                               : nullptr;
        if (auto* bomb = go ? go->GetComponent<MostlySirenTitanFallingBomb>() : nullptr) {
            TitanShots::Fired(go);
            bomb->SetStartForMiniClusterBombs();
            ++dropped_;
        }
        co_await Wait(kDropGap);
        counter -= kDropGap;
    }
    // Back to the pool once the last of its runs is over (it used to stay out until a reset).
    if (--runs_ == 0) PoolMgr::Despawn(gameObject(), true);
}

void MostlySirenTitanSpawnBomb::OnDisable() {
    StopAllRoutines();
    // Runs stopped above never reach their own countdown. Without this reset the next use would
    // start with leftover runs and never get back to 0.
    runs_ = 0;
    dropped_ = 0;
    for (Transform* t : starParticle) Tweens::Kill(t);
}

// ---------------- falling bomb ----------------

void MostlySirenTitanFallingBomb::InitComponents() {
    TitanBombBase::InitComponents();
    // The mask is shared by all falling bombs and worked out once; -1 marks it as not set yet.
    if (hitLayer == -1) hitLayer = TagAndLayer::GetBombCanApplyLayers();
    explodeInfo = ExplodeInfo(transform(), 0.8f, 25, 3, {30, 52}, PrefabsEffectName::MostlySirenTitanFallingBombExplode,
                              {1, 1, 1});
}

// The dive follows the bomb's own -up axis, so a reused bomb still tilted from its last flight
// would dive sideways. Spin is cleared for the same reason: it would curve the path.
void MostlySirenTitanFallingBomb::SetStartForMiniClusterBombs() {
    transform()->setRotation(Quat::identity());
    if (bombInfo.rb2) {
        bombInfo.rb2->setRotation(0);
        bombInfo.rb2->setAngularVelocity(0);
    }
    DipGround();
}

Routine MostlySirenTitanFallingBomb::DipAroundAuto() {
    // A bomb that meets nothing (dropped past the end of the ground) goes back to its pool
    // instead of falling for ever.
    const float until = Time::time() + kLostSeconds;
    while (Time::time() < until) {
        const Vec3 up = transform()->up();
        // Set again each frame, so a nudge or gravity cannot build up and change the dive's speed.
        if (bombInfo.rb2) bombInfo.rb2->setVelocity(Vec2{up.x, up.y} * -dipForce);
        co_await NextFrame();
    }
    if (!bombInfo.isExplode) PoolMgr::Despawn(gameObject(), true);
}

void MostlySirenTitanFallingBomb::OnCollisionEnter2D(const Collision2D&) {
    if (bombInfo.isExplode) return;
    Explode();
    if (CameraShake* cam = CameraShake::instance()) cam->ShakeByBombingC130();
}

void MostlySirenTitanFallingBomb::Explode() {
    const Vec3 p = transform()->position();
    TitanBombBase::Explode();
    // The blast has put the bomb back in its pool: work from the saved point.
    std::vector<Handle<ObjBase>> below;
    // Looks 4 units straight down from the impact. The targets are collected first and pushed in a
    // second pass, where each handle is tested again in case its object has gone meanwhile.
    for (const RaycastHit2D& h : Physics2D::RaycastAll({p.x, p.y}, {0, -1}, hitDistance, hitLayer)) {
        GameObject* go = h.collider ? h.collider->gameObject() : nullptr;
        if (!go || TitanShots::IsTitanPart(go)) continue;
        if (ObjBase* o = go->GetComponent<ObjBase>()) below.emplace_back(o);
    }
    for (auto& o : below)
        if (o) o->ISetVelocity({0, -forceToBlockDown});
    // Centred 1.75 below the impact, a hole 7 across reaches from 1.75 above it to 5.25 below.
    Dig({p.x, p.y - kHoleBelow}, kHoleSize);
}

void MostlySirenTitanFallingBomb::ExplodeDownwards() {}

void MostlySirenTitanFallingBomb::onDisableEvent() {
    TitanBombBase::onDisableEvent();
    StopAllRoutines();
}

// ---------------- speaker shell ----------------

void SpeakerManBullet::InitComponents() {
    TitanBombBase::InitComponents();
    explodeInfo = ExplodeInfo(transform(), 7, 140, 10, {40, 120}, PrefabsEffectName::SpeakerManBulletExplode, {1, 1, 1});
}

// The time limit starts with each activation; no separate start call is needed, unlike the rocket.
void SpeakerManBullet::OnActive() {
    TitanBombBase::OnActive();
    StartRoutine(ExplodeAuto());
}

Routine SpeakerManBullet::ExplodeAuto() {
    co_await Wait(lifeTime);
    if (!bombInfo.isExplode) Explode();
}

void SpeakerManBullet::PlayExplodeSound() { Play(audioEnum::spearkerManExplode); }

void SpeakerManBullet::onDisableEvent() {
    TitanBombBase::onDisableEvent();
    StopAllRoutines();
}

// The speed is the product of acceleration and the fixed step: 18000 x 0.02 = 360 units per
// second. Changing the step length changes the shell's speed.
void SpeakerManBullet::FixedUpdate() {
    if (!bombInfo.rb2 || bombInfo.isExplode) return;
    const Vec3 up = transform()->up();
    bombInfo.rb2->setVelocity(Vec2{up.x, up.y} * (-acceleration * Time::fixedDeltaTime()));
}

void SpeakerManBullet::OnTriggerEnter2D(Collider2D* other) {
    if (bombInfo.isExplode || !other) return;
    if (TitanShots::IsTitanPart(other->gameObject())) return;
    const Vec3 p = transform()->position();
    Explode();
    if (PoolMgr* pools = PoolMgr::instance()) pools->SpawnObject(PrefabsEffectName::BlackSmokeRemain, Vec2{p.x, p.y});
}

void SpeakerManBullet::CreateRemainSmoke() {
    const Vec3 p = transform()->position();
    if (PoolMgr* pools = PoolMgr::instance()) pools->SpawnObject(PrefabsEffectName::BlackSmokeRemain, Vec2{p.x, p.y});
}

// Comes out 5 units along the shell's right axis from the exit: at (10, 4) an unturned shell
// appears at (15, 4). The rotation is kept, so it flies on in its old direction.
void SpeakerManBullet::ITeleport(Vec2 exitPoint) {
    const Vec3 r = transform()->right();
    transform()->setPosition({exitPoint.x + r.x * 5, exitPoint.y + r.y * 5, 0});
}
