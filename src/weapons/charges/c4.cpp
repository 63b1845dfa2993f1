/*
 * Handles two charges that share the blast made by ChargeBlast. C4 has no timer: it blinks through
 * a chain of tweens that restarts itself, and goes off when Trigger is called. C4Drop starts a
 * fuse coroutine in OnActive and explodes at its end. Both go back under the pool's skill holder
 * in disableThis, and their onDisableEvent stops what is still running, so that nothing reaches
 * into the next life.
 */
#include "weapons/charges/c4.hpp"

#include "engine/tween/sprite_tweens.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tweens.hpp"
#include "frame/camera_shake.hpp"
#include "frame/pool_mgr.hpp"
#include "frame/tolve_function.hpp"

using namespace eng;

ExplodeInfo ChargeBlast::Make(Transform* at) {
    const float s = kEffectScale;
    return ExplodeInfo(at, kRadius, kForce, kMaxObjectsDamaged, kDameRandom, PrefabsEffectName::randomExplode, {s, s, s});
}

void ChargeBlast::Shake() {
    if (CameraShake* cam = CameraShake::instance()) cam->ShakeByTimeBomb();
}

void C4::InitComponents() {
    BombBase::InitComponents();
    explodeInfo = ChargeBlast::Make(transform());
    if (Transform* t = TolveFunction::FindFirstChildWithName(transform(), "signalSprite"))
        signalSprite = t->gameObject()->GetComponent<SpriteRenderer>();
    if (SpriteRenderer* m = bombInfo.mainSprite.get()) {
        // InsertSpriteRendererOnTop overwrites layer and order, so the template's values are saved
        // here for OnActive to restore.
        baseOrder_ = m->sortingOrder();
        baseLayer_ = m->sortingLayerID();
    }
    if (SpriteRenderer* s = signalSprite.get()) {
        baseSignalOrder_ = s->sortingOrder();
        baseSignalLayer_ = s->sortingLayerID();
        signalBaseScale_ = s->transform()->localScale().x;
    }
}

void C4::OnActive() {
    BombBase::OnActive();
    ++life_;
    blinks_ = 0;
    // Drawn as the template draws it until it is put on a block in this life.
    if (SpriteRenderer* m = bombInfo.mainSprite.get()) {
        m->setSortingLayerID(baseLayer_);
        m->setSortingOrder(baseOrder_);
    }
    if (SpriteRenderer* s = signalSprite.get()) {
        s->setSortingLayerID(baseSignalLayer_);
        s->setSortingOrder(baseSignalOrder_);
    }
    AnimationSignalSprite();
}

// One blink cycle. The light starts at scale 0 and, after 0.5 s, grows for 1.35 s while it fades
// for 1.29 s; the end of the growth, at 1.85 s, starts the next cycle, when the fade is already
// over. With a template scale of 2 it grows to 1.65 * 2 = 3.3.
void C4::AnimationSignalSprite() {
    SpriteRenderer* s = signalSprite.get();
    if (!s) return;
    ++blinks_;
    Color c = s->color();
    c.a = kSignalAlpha;
    s->setColor(c);
    DOFade(s, 0, kSignalFade).SetDelay(kSignalDelay);
    Transform* t = s->transform();
    // The template may draw the light larger; the blink scales relative to that.
    const float base = signalBaseScale_;
    t->setLocalScale({0, 0, 0});
    Handle<C4> self(this);
    DOScale(t, kSignalScale * base, kSignalGrow).SetDelay(kSignalDelay).SetEase(Ease::OutFlash).OnComplete([self] {
        // The handle guards against a charge that is gone, and an inactive one lets the chain end
        // here.
        if (self && self->gameObject()->activeInHierarchy()) self->AnimationSignalSprite();
    });
}

void C4::InsertSpriteRendererOnTop(SpriteRenderer* host) {
    if (!host) return;
    if (SpriteRenderer* m = bombInfo.mainSprite.get()) {
        m->setSortingLayerID(host->sortingLayerID());
        // On a host of order 5 the charge gets 6 and its light 7, so the light stays in front.
        m->setSortingOrder(host->sortingOrder() + 1);
    }
    if (SpriteRenderer* s = signalSprite.get()) {
        s->setSortingLayerID(host->sortingLayerID());
        s->setSortingOrder(host->sortingOrder() + 2);
    }
}

void C4::Trigger() {
    Explode();
    ChargeBlast::Shake();
}

void C4::disableThis() {
    BombBase::disableThis();
    // It sat on a block: back under the pool's holder, so it never rides that block again.
    if (PoolMgr* pools = PoolMgr::instance()) pools->ReturnToSkillHolder(transform());
}

void C4::onDisableEvent() {
    BombBase::onDisableEvent();
    if (SpriteRenderer* s = signalSprite.get()) {
        // The fade runs on the renderer and the growth on its transform, so both targets need a
        // kill.
        Tweens::Kill(s);
        Tweens::Kill(s->transform());
    }
    if (onGone) onGone(this);
}

void C4Drop::InitComponents() {
    BombBase::InitComponents();
    explodeInfo = ChargeBlast::Make(transform());
}

void C4Drop::OnActive() {
    BombBase::OnActive();
    // At most one fuse may run, or an old one would set off the new life early.
    StopRoutine(fuse_);
    fuse_ = {};
    if (gameObject()->activeInHierarchy()) fuse_ = StartRoutine(ExplodeAuto());
}

Routine C4Drop::ExplodeAuto() {
    co_await Wait(kFuse);
    // Cleared before the blast, so that an onDisableEvent caused by it does not stop the routine
    // it is running in.
    fuse_ = {};
    if (bombInfo.isExplode) co_return;
    Explode();
    ChargeBlast::Shake();
}

void C4Drop::disableThis() {
    BombBase::disableThis();
    if (PoolMgr* pools = PoolMgr::instance()) pools->ReturnToSkillHolder(transform());
}

void C4Drop::onDisableEvent() {
    BombBase::onDisableEvent();
    StopRoutine(fuse_);
    fuse_ = {};
}
