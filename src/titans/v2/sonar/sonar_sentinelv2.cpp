/*
 * Runs a titan with two gun arms and the darts they fire. The gun releases a volley of pooled
 * darts, which fly parallel from scattered points. A dart that hits either goes away at once or
 * lodges in its target, where it fades and is then put away. Because darts are reused, SetStart
 * and DisableBullet both undo what lodging changes: the body's type and simulation and the
 * colliders. SetStart also restores the faded picture.
 */
#include "titans/v2/sonar/sonar_sentinelv2.hpp"

#include <cmath>

#include "engine/core/layers.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/tween/sprite_tweens.hpp"
#include "engine/tween/tweens.hpp"
#include "frame/audio.hpp"
#include "frame/pool_mgr.hpp"
#include "frame/tag_and_layer.hpp"
#include "frame/tolve_function.hpp"
#include "titans/titan_shots.hpp"
#include "titans/v2/titanv2_stuck_shot.hpp"
#include "world/obj_base.hpp"

using namespace eng;

namespace {
Vec2 Flat(Vec3 v) { return {v.x, v.y}; }

ITitanv2Weapon* WeaponOn(Transform* root, const char* name, Handle<Component>& owner) {
    Transform* g = TolveFunction::FindFirstChildWithName(root, name);
    ITitanv2Weapon* w = g ? g->gameObject()->GetComponent<ITitanv2Weapon>() : nullptr;
    // Null casts to null, so a missing weapon leaves the handle empty and the start and end hooks
    // below skip that arm.
    owner = dynamic_cast<Component*>(w);
    if (!w) Log::Warning(std::string("SonarSentinelv2: no weapon on \"") + name + "\"; that arm stays idle");
    return w;
}
}  // namespace

// ---------------------------------------------------------------- titan

void SonarSentinelv2::Awake() {
    kind = kKind;
    Titanv2Base::Awake();
    gun1_ = WeaponOn(transform(), "gun1", gun1Owner_);
    gun2_ = WeaponOn(transform(), "gun2", gun2Owner_);
}

void SonarSentinelv2::StartGun1() {
    if (gun1Owner_) gun1_->StartAttack();
}
void SonarSentinelv2::EndGun1() {
    if (gun1Owner_) gun1_->StopAttack();
}
void SonarSentinelv2::StartGun2() {
    if (gun2Owner_) gun2_->StartAttack();
}
void SonarSentinelv2::EndGun2() {
    if (gun2Owner_) gun2_->StopAttack();
}

// ---------------------------------------------------------------- dart gun

void SonarSentinelTitanv2Gun::Awake() {
    Titanv2GunBase::Awake();
    // Set after the base Awake, so that nothing done there can replace these timings.
    delayOnStartFire = kStartDelay;
    delayFire = kFireGap;
}

void SonarSentinelTitanv2Gun::SpawnBullet() {
    Transform* sp = spawnBullet.get();
    PoolMgr* pools = PoolMgr::instance();
    if (!sp || !pools) return;
    ++volleys_;
    // The integer range leaves out its upper bound, so the added 1 lets kMaxDarts itself be drawn.
    const int count = Random::Range(kMinDarts, kMaxDarts + 1);
    const Vec2 at = Flat(sp->position());
    // The gun shoots along the spawn point's downward axis, hence the minus sign.
    const Vec2 dir = -Flat(sp->up());
    for (int i = 0; i < count; ++i) {
        GameObject* go = pools->SpawnObject(PrefabsSkillName::SonarSentinelTitanv2Bullet, {0, 0}, Quat(0, 0, 0, 0), false);
        auto* b = go ? go->GetComponent<SonarSentinelv2Bullet>() : nullptr;
        // A failed spawn ends the whole volley; darts already launched fly on and stay counted.
        if (!b) return;
        const float k = Random::Range(0.6f, 1.1f);
        // Sets the scale outright instead of multiplying it, so a reused dart does not shrink or
        // grow from one flight to the next.
        go->transform().setLocalScale({k, k, k});
        TitanShots::Fired(go);
        b->SetStart(at + Vec2{Random::Range(-kScatterX, kScatterX), Random::Range(-kScatterY, kScatterY)}, dir, 1);
        ++darts_;
    }
}

void SonarSentinelTitanv2Gun::FireSound() {
    if (Audio* a = Audio::instance()) a->PlaySound(audioEnum::SonarSentinelTitanv2Fire);
}

void SonarSentinelTitanv2Gun::PlaySpawnBulletEffect() {
    if (ParticleSystem* fx = fireVfx.get()) fx->Play();
}

// ---------------------------------------------------------------- dart

void SonarSentinelv2Bullet::InitData() {
    // The base goes first, so the dart's own life, damage and speed are the values that remain.
    BulletBase::InitData();
    lifeTime = kLife;
    dame = kDame;
    speed = kSpeed;
}

void SonarSentinelv2Bullet::InitComponents() {
    BulletBase::InitComponents();
    cl2 = gameObject()->GetComponents<Collider2D>();
    // A dart crosses a block within a frame: it tests the path it flew as well.
    sweepLayer = TagAndLayer::GetBulletHitLayer() | Layers::Bit(Layers::NameToLayer(TagAndLayer::groundLayerMask));
}

void SonarSentinelv2Bullet::SetStart(Vec2 spawnPos, Vec2 direction, float multiplySpeed) {
    lodged_ = false;
    // A lodged dart was left kinematic and outside the simulation. Its body has to be live again
    // before the base launch sends it off.
    if (rb2) {
        rb2->setSimulated(true);
        rb2->setBodyType(RigidbodyType2D::Dynamic);
        rb2->setAngularVelocity(0);
    }
    if (mainSprite) {
        // The old fade is ended before the alpha returns to 1; otherwise it would go on dimming
        // the new dart.
        Tweens::Kill(mainSprite);
        Color c = mainSprite->color();
        c.a = 1;
        mainSprite->setColor(c);
    }
    BulletBase::SetStart(spawnPos, direction, multiplySpeed);
    ShowCollider();
}

void SonarSentinelv2Bullet::OnHit(Collider2D* col) {
    // Once a dart has lodged, isHit keeps further contacts from damaging a second target or
    // rolling the dice again.
    if (isHit || !col) return;
    GameObject* g = col->gameObject();
    // Titan parts and teleport gates are passed through: the dart keeps flying and may still hit
    // something behind them. Water removes it without a roll.
    if (TitanShots::IsTitanPart(g)) return;
    if (g->CompareTag(TagAndLayer::teleportGateTag)) return;
    if (g->CompareTag(TagAndLayer::waterTag)) return DisableBullet();
    if (TolveFunction::GetRandom(kImplantPercent)) ImplantTarget(col);
    else DisableBullet();
}

void SonarSentinelv2Bullet::ImplantTarget(Collider2D* col) {
    if (!col || !gameObject()->activeInHierarchy()) return;
    GameObject* g = col->gameObject();
    const bool ground = g->CompareTag(TagAndLayer::groundTag);
    // Ground takes no damage and is no host to ride on, so the dart simply stops where it is.
    // Anything else is struck first and then tested as a host, which means that a dart unable to
    // lodge has still done its damage.
    if (!ground) {
        if (ObjBase* obj = g->GetComponent<ObjBase>()) {
            const Vec3 p = transform()->position();
            obj->IDamage(dame, {p.x, p.y});
            obj->ISetVelocity(Flat(transform()->up()) * hitForce);
        }
        const Vec3 s = g->transform().localScale();
        // Squared distance of the host's local scale from (1, 1, 1). A scale of (1.1, 1, 1) gives
        // 0.01 and is refused; the limit of 1e-10 allows a deviation of about 0.00001, enough for
        // rounding.
        const float d = (s.x - 1) * (s.x - 1) + (s.y - 1) * (s.y - 1) + (s.z - 1) * (s.z - 1);
        // Scaled things would stretch a dart lodged under them: it leaves at once. Once returned
        // it is the pool's: nothing below may touch it.
        if (d >= 1e-10f || !Titanv2StuckShot::Lodge(gameObject(), col)) return DisableBullet();
    }
    isHit = true;
    lodged_ = true;
    if (rb2) {
        // Velocities are cleared first because a kinematic body keeps moving at whatever velocity
        // it has.
        rb2->setVelocity({0, 0});
        rb2->setAngularVelocity(0);
        rb2->setBodyType(RigidbodyType2D::Kinematic);
        // Riding a block: the dart goes where its host goes, not where its body was.
        rb2->setSimulated(false);
    }
    HideCollider();
    if (TolveFunction::GetRandom(kEffectPercent)) CreateEffect();
    // An inactive dart cannot run the fading routine, so it is put away directly.
    if (gameObject()->activeInHierarchy()) StartRoutine(DisappearOnHit());
    else DisableBullet();
}

void SonarSentinelv2Bullet::DisableBullet() {
    // The base call is made only while the dart is active, so a repeated call does not put it away
    // twice. The reset below runs either way and leaves the dart ready for its next launch.
    if (gameObject()->activeSelf()) BulletBase::DisableBullet();
    lodged_ = false;
    if (rb2) {
        rb2->setBodyType(RigidbodyType2D::Dynamic);
        rb2->setSimulated(true);
    }
    ShowCollider();
    Titanv2StuckShot::Free(gameObject());
}

void SonarSentinelv2Bullet::OnDisable() {
    BulletBase::OnDisable();
    // A fading routine left running could wake after the dart had been launched again and remove
    // it in mid-flight.
    StopAllRoutines();
    if (mainSprite) Tweens::Kill(mainSprite);
}

void SonarSentinelv2Bullet::ShowCollider() {
    for (Collider2D* c : cl2) c->setEnabled(true);
}
void SonarSentinelv2Bullet::HideCollider() {
    for (Collider2D* c : cl2) c->setEnabled(false);
}

void SonarSentinelv2Bullet::CreateEffect() {
    const float now = Time::time();
    // Many darts may lodge at nearly the same time; the gap limits how often dirt is spawned.
    if (now - lastTimeCreateEffect < kEffectGap) return;
    lastTimeCreateEffect = now;
    PoolMgr* pools = PoolMgr::instance();
    if (!pools) return;
    const Vec3 p = transform()->position();
    pools->SpawnObject(PrefabsEffectName::DirtFromBuildingBreak2, {p.x, p.y}, Quat(0, 0, 0, 0));
}

// The dart's life counts from its launch: a lodged dart fades out over what is left of it, so
// it is seen to go rather than blink out.
Routine SonarSentinelv2Bullet::DisappearOnHit() {
    // With 0.05 s or less left, a fade would hardly be seen and is left out.
    if (mainSprite && remainLifeTime > 0.05f) DOFade(mainSprite, 0, remainLifeTime).SetEase(Ease::InSine);
    // The wait is a second longer than a dart's whole life, so the fade has ended by the time this
    // puts the dart away.
    co_await Wait(kLife + 1);
    DisableBullet();
}
