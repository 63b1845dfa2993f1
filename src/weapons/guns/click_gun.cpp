/*
 * Fires fans of pooled darts and runs a dart from launch to its return. The gun's countdown starts
 * a delayed spawn, which hands position and direction to the dart's SetStart. OnHit then sorts
 * contacts: gates are ignored, water slows the dart, and the rest goes to ImplantTarget, which
 * sticks it or swaps it for a loose one. DisableBullet and SetStart both undo the stuck state,
 * because the same dart is used again.
 */
#include "weapons/guns/click_gun.hpp"

#include <cmath>

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/tween/sprite_tweens.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tweens.hpp"
#include "frame/audio.hpp"
#include "frame/pool_mgr.hpp"
#include "frame/tag_and_layer.hpp"
#include "frame/tolve_function.hpp"
#include "world/block_base.hpp"
#include "world/obj_base.hpp"

using namespace eng;

void ClickGun::Awake() {
    spawnBullet = TolveFunction::FindFirstChildWithName(transform(), "spawnBullet");
    axis = TolveFunction::FindFirstChildWithName(transform(), "axis");
    Transform* fx = TolveFunction::FindFirstChildWithName(transform(), "fireEffect");
    fireEffect = fx ? fx->gameObject()->GetComponent<ParticleSystem>() : nullptr;
}

void ClickGun::ShootBullet() {
    if (!activeShooting()) return;
    // Time runs down only while the gun is released. The frame that takes it to zero or below
    // still returns, so the shot comes on the next Update.
    if (timeToNextAttack > 0) {
        timeToNextAttack -= Time::deltaTime();
        return;
    }
    timeToNextAttack = attackCountDown;
    StartRoutine(SpawnBullet());
    if (Transform* a = axis.get()) {
        // Two yoyo loops of 0.12 s squash the axis to half size and bring it back, 0.24 s in
        // total.
        DOScale(a, kSquashScale, kSquashSeconds).SetLoops(2, LoopType::Yoyo).SetEase(Ease::InOutQuad);
    }
    if (fireEffect) fireEffect->Play();
    if (Audio* audio = Audio::instance()) audio->PlaySound(audioEnum::ClickGun);
}

Routine ClickGun::SpawnBullet() {
    co_await Wait(kFireDelay);
    PoolMgr* pools = PoolMgr::instance();
    if (!pools) co_return;
    for (int k = 0; k < kDartsPerShot; ++k) {
        // The angles run -15, -7.5, 0, 7.5 and 15 degrees off the facing, which is read after the
        // delay, so a turn during that 0.1 s still counts.
        const float a = std::atan2(transform()->right().y, transform()->right().x) + FanAngle(k) * kDeg2Rad;
        const Vec2 dir{std::cos(a), std::sin(a)};
        const Vec3 at = spawnBullet ? spawnBullet->position() : transform()->position();
        GameObject* go = pools->SpawnObject(PrefabsSkillName::ClickGunBullet, Vec2{}, Quat(0, 0, 0, 0), true);
        if (auto* dart = go ? go->GetComponent<ClickGunBullet>() : nullptr) dart->SetStart({at.x, at.y}, dir, 1);
    }
}

void ClickGun::OnDisable() {
    if (Transform* a = axis.get()) {
        // A squash cut off halfway would leave the axis small for the next use, so the tween is
        // killed first and the scale then reset.
        Tweens::Kill(a, false);
        a->setLocalScale({1, 1, 1});
    }
}

// ---------------- the dart ----------------

void ClickGunBullet::InitComponents() {
    BulletBase::InitComponents();
    cl2 = gameObject()->GetComponents<Collider2D>();
    lifeTime = kLifeTime;
    dame = kDame;
    speed = kSpeed;
}

void ClickGunBullet::SetStart(Vec2 spawnPos, Vec2 direction, float multiplySpeed) {
    BulletBase::SetStart(spawnPos, direction, multiplySpeed);
    ShowCollider();
    transform()->setLocalScale({1, 1, 1});
    if (mainSprite) {
        // A fade still running would overwrite the alpha restored below.
        Tweens::Kill(mainSprite, false);
        Color c = mainSprite->color();
        c.a = 1;
        mainSprite->setColor(c);
    }
    isHitWater = false;
    if (rb2) {
        rb2->setBodyType(RigidbodyType2D::Dynamic);
        rb2->setGravityScale(0);
        rb2->setAngularVelocity(0);
    }
}

void ClickGunBullet::OnHit(Collider2D* col) {
    if (isHitWater || !col) return;
    GameObject* other = col->gameObject();
    if (other->CompareTag(TagAndLayer::teleportGateTag)) return;
    if (other->CompareTag(TagAndLayer::waterTag)) {
        if (rb2) {
            // A dart moving at 100 along x drops to 20 and tumbles at 20 * 7.5 = 150; isHitWater
            // makes it ignore later contacts.
            const Vec2 v = rb2->velocity() / kWaterSlowdown;
            rb2->setVelocity(v);
            rb2->setGravityScale(kWaterGravity);
            rb2->setAngularVelocity(v.x * kWaterTumble);
        }
        isHitWater = true;
        return;
    }
    ImplantTarget(col);
}

void ClickGunBullet::ImplantTarget(Collider2D* col) {
    GameObject* other = col->gameObject();
    if (!other->CompareTag(TagAndLayer::groundTag)) {
        Handle<GameObject> self(gameObject());
        if (ObjBase* obj = other->GetComponent<ObjBase>()) {
            obj->IDamage(dame, Vec2{});
            const Vec3 r = transform()->right();
            if (self && obj) obj->IAddVelocityForce(Vec2{r.x, r.y} * kPushAcross);
        }
        // IDamage runs code outside this class, so the handle confirms that the dart still exists
        // before its members are used again.
        if (!self) return;
        const Vec3 s = other->transform().localScale();
        // This is the squared distance from unit scale, so the 1e-10 limit means a true distance
        // under 1e-5. A scale of (1.5, 1, 1) gives 0.25, and the dart pops out.
        const float d = (s.x - 1) * (s.x - 1) + (s.y - 1) * (s.y - 1) + (s.z - 1) * (s.z - 1);
        if (d < kUnitScaleEpsilon) {
            if (BlockBase* block = other->GetComponent<BlockBase>()) block->AttachObjToBlock(transform());
            else transform()->SetParent(other->transform().parent(), true);
        } else {
            PoppedOut();
            DisableBullet();
            return;
        }
    }
    isHit = true;
    if (rb2) {
        rb2->setVelocity({});
        rb2->setAngularVelocity(0);
        rb2->setBodyType(RigidbodyType2D::Kinematic);
    }
    // With its colliders off, a stuck dart causes no more contacts while it waits to fade.
    HideCollider();
    CreateEffect();
    // The dart may now hang under an inactive parent; no routine is started then and it goes back
    // at once.
    if (gameObject()->activeInHierarchy()) StartRoutine(DisappearOnHit());
    else DisableBullet();
}

Routine ClickGunBullet::DisappearOnHit() {
    co_await Wait(kStuckSeconds);
    if (mainSprite) DOFade(mainSprite, 0, kFadeSeconds).SetEase(Ease::InSine);
    // The wait matches the fade's length, so the dart leaves 3 s after the hit, when it is fully
    // clear.
    co_await Wait(kFadeSeconds);
    DisableBullet();
}

void ClickGunBullet::PoppedOut() {
    PoolMgr* pools = PoolMgr::instance();
    const Vec3 p = transform()->position();
    GameObject* go = pools ? pools->SpawnObject(PrefabsSkillName::ClickGunBulletContactWater, Vec2{p.x, p.y},
                                                transform()->rotation(), true)
                           : nullptr;
    if (!go) return;
    if (auto* rb = go->GetComponent<Rigidbody2D>()) {
        const Vec3 up = go->transform().up();
        rb->setAngularVelocity(Random::Range(-1.0f, 1.0f) * kPopSpin);
        // With up at (0, 1) the loose dart leaves downward at 16.2 to 37.8; with up at (1, 0) it
        // leaves along -x at 18.9 to 27.
        rb->setVelocity({Random::Range(0.7f, 1.0f) * -up.x * kPopSpeed, Random::Range(0.6f, 1.4f) * -up.y * kPopSpeed});
    }
}

void ClickGunBullet::ShowCollider() {
    for (Collider2D* c : cl2) c->setEnabled(true);
}

void ClickGunBullet::HideCollider() {
    for (Collider2D* c : cl2) c->setEnabled(false);
}

void ClickGunBullet::CreateEffect() {
    const Vec3 p = transform()->position();
    if (PoolMgr* pools = PoolMgr::instance()) pools->SpawnObject(PrefabsEffectName::DirtFromBuildingBreak2, Vec2{p.x, p.y});
}

void ClickGunBullet::DisableBullet() {
    PoolMgr::Despawn(gameObject(), false);
    if (rb2) rb2->setBodyType(RigidbodyType2D::Dynamic);
    ShowCollider();
    // A stuck dart may still be a child of what it hit, so its transform is handed back to the
    // pool's holder.
    if (PoolMgr* pools = PoolMgr::instance()) pools->ReturnToSkillHolder(transform());
}

void ClickGunBullet::OnDisable() {
    BulletBase::OnDisable();
    StopAllRoutines();
    if (mainSprite) Tweens::Kill(mainSprite, false);
}

void ClickGunBullet::ITeleport(Vec2 position) {
    // The gate hands over where the dart comes out; its flight goes on from there.
    const Vec2 v = rb2 ? rb2->velocity() : Vec2{};
    transform()->setPosition({position.x, position.y, 0});
    if (rb2) {
        rb2->setPosition(position);
        rb2->setVelocity(v);
    }
}

// ---------------- the loose dart ----------------

void ClickGunBulletPoppedOut::OnEnable() { StartRoutine(DisableAuto()); }

// OnDisable stops this wait, so a loose dart taken again gets its full 2 s.
Routine ClickGunBulletPoppedOut::DisableAuto() {
    co_await Wait(kLifeSeconds);
    PoolMgr::Despawn(gameObject(), false);
}
