/*
 * Flies a pooled bullet and animates a pooled marker. OnActive() resets the bullet and starts a
 * routine that keeps the collider off until the arming distance is covered, then waits out the
 * fuse. Contact and fuse lead to the same explosion and smoke, and both test bombInfo.isExplode
 * first so that a spent bullet does not go off again. Pulse() chains the marker's tweens and calls
 * back at the end, where StartAim() can return the marker to the pool.
 */
#include "titans/v1/titan_radio_bullet.hpp"

#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/collision2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/tween/sprite_tweens.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tweens.hpp"
#include "frame/audio.hpp"
#include "frame/pool_mgr.hpp"

using namespace eng;

void TitanRadioBullet::InitComponents() {
    BombBase::InitComponents();
    explodeInfo = ExplodeInfo(transform(), 7, 140, 10, {40, 120}, PrefabsEffectName::TitanRadioBulletExplode, {1, 1, 1});
    budgetSpentBeforeDamage = true;
}

void TitanRadioBullet::OnActive() {
    BombBase::OnActive();
    const Vec3 p = transform()->position();
    // A reused bullet still holds the values of its last flight; both are reset before the routine
    // starts, because it measures from startPos at once.
    startPos = {p.x, p.y};
    armed_ = false;
    StartRoutine(ActiveBulletAuto());
}

Routine TitanRadioBullet::ActiveBulletAuto() {
    Collider2D* c = bombInfo.cl2.get();
    if (c) c->setEnabled(false);
    // The first test runs at once, from the spawn point.
    while (true) {
        const Vec3 p = transform()->position();
        if (Vec2::Distance({p.x, p.y}, startPos) >= kArmingDistance) break;
        co_await NextFrame();
    }
    if (Collider2D* cl = bombInfo.cl2.get()) cl->setEnabled(true);
    armed_ = true;
    co_await Wait(kFuseSeconds);
    if (!bombInfo.isExplode) {
        Explode();
        CreateRemainSmoke();
    }
}

void TitanRadioBullet::FixedUpdate() {
    if (Rigidbody2D* rb = bombInfo.rb2.get()) {
        const Vec3 up = transform()->up();
        // Velocity is set, not added to, so the bullet follows its down axis at a steady speed.
        // The physics step is a factor in that speed: at 0.02 s it is 25000 * 0.02 = 500 units a
        // second, and another step length would change it.
        rb->setVelocity(Vec2{-up.x, -up.y} * (acceleration * Time::fixedDeltaTime()));
    }
}

void TitanRadioBullet::OnCollisionEnter2D(const Collision2D& c) {
    (void)c;
    if (bombInfo.isExplode || !armed_) return;
    Explode();
    CreateRemainSmoke();
}

void TitanRadioBullet::PlayExplodeSound() {
    if (Audio* audio = Audio::instance()) audio->PlaySound(audioEnum::spearkerManExplode);
}

void TitanRadioBullet::CreateRemainSmoke() {
    if (PoolMgr* pools = PoolMgr::instance()) {
        const Vec3 p = transform()->position();
        pools->SpawnObject(PrefabsEffectName::BlackSmokeRemain, Vec2{p.x, p.y});
    }
}

void TitanRadioBullet::onDisableEvent() {
    BombBase::onDisableEvent();
    // Ends a fuse that is still waiting, which could otherwise go off in the bullet's next flight.
    StopAllRoutines();
}

void TitanRadioBullet::ITeleport(Vec2 exitPoint) {
    const Vec3 r = transform()->right();
    transform()->setPosition({exitPoint.x + r.x * kTeleportAhead, exitPoint.y + r.y * kTeleportAhead, 0});
}

void TitanRadioAim::Pulse(Transform* marker, SpriteRenderer* child, std::function<void()> done) {
    if (!marker) return;
    // Tweens left from an earlier pulse would pull against the new ones, so they go before the
    // start values are set.
    Tweens::Kill(marker, false);
    marker->setLocalScale({3, 3, 3});
    DOScale(marker, 0.65f, 0.71f).SetEase(Ease::OutQuad);
    if (!child) {
        // With no sprite to fade, done runs at once and does not wait for the scale tween.
        if (done) done();
        return;
    }
    Tweens::Kill(child, false);
    Tweens::Kill(child->transform(), false);
    Color c = child->color();
    c.a = 0;
    child->setColor(c);
    DOFade(child, 0.9f, 0.6f).SetEase(Ease::InOutSine);
    child->transform()->setLocalEulerAngles({0, 0, 60});
    // The sprite may be gone by the time the turn ends, so the callback looks it up through a
    // handle before the fade out.
    Handle<SpriteRenderer> h(child);
    DOLocalRotate(child->transform(), {0, 0, -60}, 0.71f).SetEase(Ease::InOutSine).OnComplete([h, done] {
        SpriteRenderer* sr = h.get();
        if (!sr) return;
        DOFade(sr, 0.1f, 0.75f).SetEase(Ease::InOutSine).SetDelay(0.25f).OnComplete(done);
    });
}

void TitanRadioAim::StartAim(bool despawnAfter) {
    Transform* c = transform()->childCount() > 0 ? transform()->GetChild(0) : nullptr;
    SpriteRenderer* sr = c ? c->gameObject()->GetComponent<SpriteRenderer>() : nullptr;
    Handle<GameObject> self(gameObject());
    Pulse(transform(), sr, [self, despawnAfter] {
        if (self && despawnAfter) PoolMgr::Despawn(self.get());
    });
}

// A marker disabled in mid-pulse has to drop its tweens, or their callback could despawn it during
// a later use.
void TitanRadioAim::OnDisable() {
    Tweens::Kill(transform(), false);
    if (transform()->childCount() > 0) {
        Transform* c = transform()->GetChild(0);
        Tweens::Kill(c, false);
        if (auto* sr = c->gameObject()->GetComponent<SpriteRenderer>()) Tweens::Kill(sr, false);
    }
}
