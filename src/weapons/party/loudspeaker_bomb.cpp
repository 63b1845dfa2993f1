/*
 * Runs a speaker that throbs until its fuse or its death breaks it up into small ones, which
 * bounce about and explode on timers of their own. Both ends of the large one meet in Explode,
 * where exploded_ lets one set out per life. SetStart starts the fuse in both kinds, and
 * SpawnMusicalNote calls it on each small one after spawning it. Both kinds are pooled, so
 * disabling them stops the routines and restores the scale that tweens changed.
 */
#include "weapons/party/loudspeaker_bomb.hpp"

#include "engine/core/random.hpp"
#include "engine/physics/collision2d.hpp"
#include "engine/core/time.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tweens.hpp"
#include "frame/audio.hpp"
#include "frame/camera_shake.hpp"
#include "frame/pool_mgr.hpp"
#include "frame/tag_and_layer.hpp"
#include "frame/tolve_function.hpp"
#include "world/obj_base.hpp"

using namespace eng;

// ---------------- the loudspeaker ----------------

void LoudspeakerBomb::InitInAwake() {
    ObjBase::InitInAwake();
    if (explodeLayer == 0) explodeLayer = TagAndLayer::GetBombCanApplyLayers();
    axis = TolveFunction::FindFirstChildWithName(transform(), "axis");
}

void LoudspeakerBomb::OnEnable() {
    ObjBase::OnEnable();
    exploded_ = false;
}

void LoudspeakerBomb::SetStart() {
    exploded_ = false;
    transform()->setRotation(Quat::identity());
    if (rb2) rb2->setRotation(0);
    if (Transform* a = axis.get()) {
        // The throb starts from the scale it finds, so the old tween is killed and the scale put
        // back to 1 first; otherwise a restarted speaker could throb around a distorted shape.
        Tweens::Kill(a, false);
        a->setLocalScale({1, 1, 1});
        DOScaleY(a, kThrobScaleY, kThrobSeconds).SetEase(Ease::InBack).SetLoops(-1, LoopType::Yoyo);
    }
    // Calling SetStart again restarts the fuse instead of adding a second one.
    StopAllRoutines();
    StartRoutine(ExplodeAuto());
}

Routine LoudspeakerBomb::ExplodeAuto() {
    co_await Wait(kFuse);
    Explode();
}

void LoudspeakerBomb::Explode() {
    // A late timer tick on a speaker that already broke up (or a death after the timer) must
    // not release a second set.
    if (exploded_) return;
    exploded_ = true;
    // Comes before the despawn because the small speakers start at this one's position.
    SpawnMusicalNote();
    StopAllRoutines();
    PoolMgr::Despawn(gameObject(), false);
}

void LoudspeakerBomb::SpawnMusicalNote() {
    PoolMgr* pools = PoolMgr::instance();
    if (!pools) return;
    const Vec3 p = transform()->position();
    for (int i = 0; i < musicalNoteSll; ++i) {
        GameObject* go = pools->SpawnObject(PrefabsSkillName::MiniLoudSpeakerBomb, Vec2{p.x, p.y}, Quat(0, 0, 0, 0), true);
        if (auto* mini = go ? go->GetComponent<MiniLoudSpeakerBomb>() : nullptr) mini->SetStart();
    }
}

void LoudspeakerBomb::Dead() {
    ObjBase::Dead();
    Explode();
}

void LoudspeakerBomb::OnDisable() {
    ObjBase::OnDisable();
    StopAllRoutines();
    if (Transform* a = axis.get()) {
        Tweens::Kill(a, false);
        a->setLocalScale({1, 1, 1});
    }
}

// ---------------- the small loudspeaker ----------------

void MiniLoudSpeakerBomb::InitComponents() {
    BombBase::InitComponents();
    mainSpriteHolder = TolveFunction::FindFirstChildWithName(transform(), "mainSpriteHolder");
    mainSpriteList.clear();
    if (Transform* h = mainSpriteHolder.get())
        for (Transform* c : h->children()) mainSpriteList.emplace_back(c->gameObject());
    explodeInfo = ExplodeInfo(transform(), kRadius, kForce, kMaxObjectsDamaged, kDameRandom,
                              PrefabsEffectName::MiniLoudSpeakerBombExplosion, {1, 1, 1});
}

void MiniLoudSpeakerBomb::SetStart() {
    const float s = Random::Range(kScaleMin, kScaleMax);
    transform()->setLocalScale({s, s, s});
    transform()->setRotation(Quat::identity());
    // The lowest float lets the first contact through both interval tests, whatever the clock
    // reads at the start.
    lastTimeBounceEffect = std::numeric_limits<float>::lowest();
    lastTimeCollisionDamager = std::numeric_limits<float>::lowest();
    wobbles_ = 0;
    if (Rigidbody2D* rb = bombInfo.rb2.get()) {
        rb->setRotation(0);
        // With a startForce of 10, x would lie between -10 and 10 and y between -8 and 8. The spin
        // is at least half of kSpin, to either side.
        rb->setVelocity({Random::Range(-1.0f, 1.0f) * startForce, Random::Range(-0.8f, 0.8f) * startForce});
        rb->setAngularVelocity(Random::Range(0.5f, 1.0f) * static_cast<float>(TolveFunction::RandomNegativeOrPositiveNumber()) *
                               kSpin);
    }
    RandomMainSprite();
    StopAllRoutines();
    StartRoutine(ExplodeAuto());
}

void MiniLoudSpeakerBomb::RandomMainSprite() {
    for (auto& g : mainSpriteList)
        if (g) g->SetActive(false);
    if (mainSpriteList.empty()) return;
    if (auto& g = mainSpriteList[static_cast<size_t>(Random::Range(0, static_cast<int>(mainSpriteList.size())))])
        g->SetActive(true);
}

Routine MiniLoudSpeakerBomb::ExplodeAuto() {
    co_await Wait(Random::Range(kFuseMin, kFuseMax));
    if (bombInfo.isExplode) co_return;
    Explode();
    if (CameraShake* cam = CameraShake::instance()) cam->ShakeByMiniLoudSpeakerBomb();
}

// Contact does not set it off: it can wobble, hurt what it hit and play a sound. The wobble and
// the damage each keep their own interval; the sound has none here.
void MiniLoudSpeakerBomb::OnCollisionEnter2D(const Collision2D& c) {
    if (bombInfo.isExplode) return;
    BounceEffect();
    CollisionDamager(c);
    if (Audio* audio = Audio::instance()) audio->PlaySound(audioEnum::LoudSpeakerCollision);
}

void MiniLoudSpeakerBomb::BounceEffect() {
    if (Time::time() < lastTimeBounceEffect + kWobbleInterval) return;
    Rigidbody2D* rb = bombInfo.rb2.get();
    if (!rb || rb->velocity().magnitude() < kWobbleMinSpeed) return;
    // Only a wobble that is due and fast enough restarts the interval, so a slow touch does not
    // delay the next one.
    lastTimeBounceEffect = Time::time();
    ++wobbles_;
    if (Transform* h = mainSpriteHolder.get())
        DOShakeScale(h, 0.3f, Vec3{0.8f, 1, 1}, 10, 0, true).SetEase(Ease::OutSine);
}

void MiniLoudSpeakerBomb::CollisionDamager(const Collision2D& c) {
    if (Time::time() < lastTimeCollisionDamager + kHitInterval) return;
    // Taken before the target is looked at, so touching something without an ObjBase also starts
    // the interval.
    lastTimeCollisionDamager = Time::time();
    if (c.gameObject)
        if (ObjBase* obj = c.gameObject->GetComponent<ObjBase>()) obj->IDamage(collisionDamager, Vec2{});
}

void MiniLoudSpeakerBomb::PlayExplodeSound() {
    if (Audio* audio = Audio::instance()) audio->PlaySound(audioEnum::LoudSpeakerExplode);
}

void MiniLoudSpeakerBomb::onDisableEvent() {
    BombBase::onDisableEvent();
    StopAllRoutines();
    if (Transform* h = mainSpriteHolder.get()) {
        // Killing the shake halfway can leave the holder at an odd scale, so it is put back to 1
        // for the next life.
        Tweens::Kill(h, false);
        h->setLocalScale({1, 1, 1});
    }
}
