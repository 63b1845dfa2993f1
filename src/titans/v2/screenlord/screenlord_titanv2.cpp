/*
 * Runs the titan, its sword and its pulse gun. Awake finds each weapon by node name, and the gun
 * hooks then pass start and stop on to it. The sword works by contact: its trigger is on only
 * during an attack, and entering things are damaged and thrown. The pulse gun works by time: a
 * routine repeatedly asks physics what overlaps its area and strikes all that it keeps from the
 * answer. Both weapons leave titan parts alone and can harm only objects that carry an ObjBase.
 */
#include "titans/v2/screenlord/screenlord_titanv2.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/physics2d.hpp"
#include "engine/tween/sprite_tweens.hpp"
#include "engine/tween/tweens.hpp"
#include "frame/audio.hpp"
#include "frame/pool_mgr.hpp"
#include "frame/tag_and_layer.hpp"
#include "frame/tolve_function.hpp"
#include "titans/titan_shots.hpp"
#include "world/obj_base.hpp"

using namespace eng;

namespace {
Vec2 Flat(Vec3 v) { return {v.x, v.y}; }
// Gives a vector of the wanted length pointing from one place to the other: from (0, 0) to (3, 4)
// with length 100 it is (60, 80). Points that practically coincide have no direction and give
// zero, which avoids dividing by a length of nothing.
Vec2 Away(Vec2 from, Vec2 to, float length) {
    const Vec2 d = to - from;
    return d.magnitude() < 0.00001f ? Vec2{} : d.normalized() * length;
}
void Spark(Vec2 at) {
    if (PoolMgr* pools = PoolMgr::instance()) pools->SpawnObject(PrefabsEffectName::ScreenlordTitanv2SwordHit, at);
}
template <class W>
W* WeaponOn(Transform* root, const char* name, Handle<Component>& owner) {
    Transform* t = TolveFunction::FindFirstChildWithName(root, name);
    W* w = t ? t->gameObject()->GetComponent<W>() : nullptr;
    // The weapon interface is not itself a Component, so a cross cast finds the component behind
    // it. A missing weapon casts to null and leaves the handle empty, and the gun hooks then do
    // nothing.
    owner = dynamic_cast<Component*>(w);
    if (!w) Log::Warning(std::string("ScreenlordTitanv2: no weapon on \"") + name + "\"; that arm stays idle");
    return w;
}
}  // namespace

// ---------------------------------------------------------------- titan

void ScreenlordTitanv2::Awake() {
    kind = kKind;
    Titanv2Base::Awake();
    sword1 = WeaponOn<ITitanv2Weapon>(transform(), "sword1", swordOwner_);
    disintegrationGun = WeaponOn<ITitanv2Weapon>(transform(), "disintegrationGun", gunOwner_);
}

void ScreenlordTitanv2::OnDisable() { StopAllRoutines(); }

void ScreenlordTitanv2::BloodEffect(Vec2 pos) {
    // The gap is drawn anew for each hit, so sparks come irregularly. A hit 0.4 s after the last
    // spark shows one in roughly 40 percent of cases, and after a full second it is certain to
    // pass this test. A refused hit leaves the time stamp alone.
    const float gap = Random::Range(0.0f, 1.0f);
    const float now = Time::time();
    if (now - lastSpark_ < gap) return;
    lastSpark_ = now;
    Spark(pos);
}

void ScreenlordTitanv2::FootTouchGroundFirstTime() {
    if (gameObject()->activeInHierarchy()) StartRoutine(AppeartEffect());
    if (Audio* a = Audio::instance()) a->PlaySound(audioEnum::AstroGToiletOutBullet2, 0.25f);
}

Routine ScreenlordTitanv2::AppeartEffect() {
    co_await Wait(0.5f);
    // Sparks appear 0.5, 0.73 and 0.96 s after the landing. The position is read again for each,
    // so they follow a titan that has moved on, scattered within 12 of a point 5 above it.
    for (int i = 0; i < 3; ++i) {
        if (i > 0) co_await Wait(0.23f);
        const Vec2 at = Flat(transform()->position()) + Vec2{0, 5} + Random::insideUnitCircle() * 12;
        Spark(at);
        ++greeting_;
    }
}

void ScreenlordTitanv2::StartGun1() {
    // The handle is tested rather than the pointer, which would keep its old value after the
    // weapon was destroyed.
    if (swordOwner_) sword1->StartAttack();
}
void ScreenlordTitanv2::EndGun1() {
    if (swordOwner_) sword1->StopAttack();
}
void ScreenlordTitanv2::StartGun2() {
    if (gunOwner_) disintegrationGun->StartAttack();
}
void ScreenlordTitanv2::EndGun2() {
    if (gunOwner_) disintegrationGun->StopAttack();
}

// ---------------------------------------------------------------- sword

void ScreenlordTitanv2Sword::Awake() {
    Transform* g = TolveFunction::FindFirstChildWithName(transform(), "swordGlow");
    if (g) {
        // The glow's picture sits on the node or under it, drawn at the titan's scale.
        swordGlow = g->gameObject()->GetComponent<SpriteRenderer>();
        if (!swordGlow) swordGlow = g->gameObject()->GetComponentInChildren<SpriteRenderer>(true);
        cl2Attack = g->gameObject()->GetComponent<Collider2D>();
    }
    if (!swordGlow || !cl2Attack) Log::Warning("ScreenlordTitanv2Sword: \"swordGlow\" lacks its picture or its trigger");
    // The sword starts harmless and invisible. Picture and trigger are independent: without its
    // glow it still cuts, and without its trigger it merely lights up.
    if (cl2Attack) cl2Attack->setEnabled(false);
    if (swordGlow) swordGlow->setColor(TolveFunction::FadeColor(swordGlow->color(), 0));
}

void ScreenlordTitanv2Sword::StartAttack() {
    // The blade cuts at once, while the glow needs 0.05 s of delay and 0.35 s of fading to reach
    // full strength.
    if (cl2Attack) cl2Attack->setEnabled(true);
    if (!swordGlow) return;
    // A fade still running from the last stop would pull the alpha the other way, so it is ended
    // before the new one begins.
    Tweens::Kill(swordGlow);
    swordGlow->setColor(TolveFunction::FadeColor(swordGlow->color(), 0));
    DOFade(swordGlow, 1, 0.35f).SetDelay(0.05f).SetEase(Ease::InSine);
}

void ScreenlordTitanv2Sword::StopAttack() {
    if (cl2Attack) cl2Attack->setEnabled(false);
    if (!swordGlow) return;
    Tweens::Kill(swordGlow);
    // The fade out starts from full light even if the attack was too short for the glow to get
    // there.
    swordGlow->setColor(TolveFunction::FadeColor(swordGlow->color(), 1));
    DOFade(swordGlow, 0, 0.6f).SetEase(Ease::InSine);
}

void ScreenlordTitanv2Sword::OnTriggerEnter2D(Collider2D* other) {
    if (!other || !cl2Attack || !cl2Attack->enabled()) return;
    const float now = Time::time();
    // The gap belongs to the blade and not to each target: of two things entering at the same
    // moment, only the first is struck.
    if (now - lastTimeHit < kHitGap) return;
    lastTimeHit = now;
    if (TitanShots::IsTitanPart(other->gameObject())) return;
    const Vec2 it = Flat(other->transform()->position());
    SwordHitEffect(it);
    ObjBase* obj = other->gameObject()->GetComponent<ObjBase>();
    // Things without an ObjBase get the spark but no damage or push.
    if (!obj) return;
    obj->IDamage(kDamage, it);
    obj->ISetVelocity(Away(Flat(transform()->position()), it, kPush));
    obj->ISetAngularForce(Random::Range(100.0f, 300.0f) * TolveFunction::RandomNegativeOrPositiveNumber());
}

void ScreenlordTitanv2Sword::SwordHitEffect(Vec2 at) {
    const float now = Time::time();
    // Sparks have a longer gap of their own, 0.25 s against 0.02 s for hits, so a blade sweeping
    // through many blocks damages far more often than it sparks.
    if (now - lastTimeHitEffect < kEffectGap) return;
    lastTimeHitEffect = now;
    Spark(at);
}

// ---------------------------------------------------------------- disintegration pulse

void ScreenLordTitanv2DisintegrationGun::Awake() {
    Transform* a = TolveFunction::FindFirstChildWithName(transform(), "disintegrationArea");
    hitCl2 = a ? a->gameObject()->GetComponent<Collider2D>() : nullptr;
    Transform* e = TolveFunction::FindFirstChildWithName(transform(), "disintegrationEffect");
    disintegrationEffect = e ? e->gameObject()->GetComponent<ParticleSystem>() : nullptr;
    if (!hitCl2) Log::Warning("ScreenLordTitanv2DisintegrationGun: no \"disintegrationArea\" collider; its pulse touches nothing");
}

void ScreenLordTitanv2DisintegrationGun::StartAttack() {
    // Ending the old routine first means a repeated start begins the wait again instead of running
    // two pulse loops side by side.
    StopAllRoutines();
    if (gameObject()->activeInHierarchy()) StartRoutine(DisintegrationAuto());
}

void ScreenLordTitanv2DisintegrationGun::StopAttack() { StopAllRoutines(); }

// Pulses come 0.4, 1.9, 3.4 s and so on after the start. The loop has no exit of its own:
// StopAttack, OnDisable or a new StartAttack ends it.
Routine ScreenLordTitanv2DisintegrationGun::DisintegrationAuto() {
    co_await Wait(kFirstWait);
    for (;;) {
        Pulse();
        co_await Wait(kPulseGap);
    }
}

void ScreenLordTitanv2DisintegrationGun::Pulse() {
    if (disintegrationEffect) disintegrationEffect->Play();
    ++pulses_;
    // Cleared before the collider test, so lastTouched speaks of the latest pulse and reads 0 when
    // there is no area.
    touched_ = 0;
    if (!hitCl2) return;
    std::vector<Collider2D*> found =
        Physics2D::OverlapCollider(hitCl2, TagAndLayer::GetBombCanApplyLayers(), QueryTriggerInteraction::Ignore);
    // Striking one object may destroy others further down the list. Handles let the second loop
    // notice that and skip them, where raw pointers would dangle.
    std::vector<Handle<Collider2D>> hits;
    for (Collider2D* c : found) {
        // Triggers and nulls do not count towards the limit, since only kept colliders are in the
        // list.
        if (static_cast<int>(hits.size()) >= kMaxColliders) break;
        if (c && !c->isTrigger()) hits.emplace_back(c);
    }
    const Vec2 me = Flat(transform()->position());
    for (auto& h : hits) {
        Collider2D* c = h.get();
        if (!c || TitanShots::IsTitanPart(c->gameObject())) continue;
        ObjBase* obj = c->gameObject()->GetComponent<ObjBase>();
        if (!obj) continue;
        obj->IDamage(static_cast<float>(Random::Range(20, 30)), Flat(c->transform()->position()));
        // The joint is released before the velocity is set, so that it does not hold the object
        // back.
        obj->BreakThisFixedJoint();
        obj->ISetVelocity(Away(me, Flat(c->transform()->position()), Random::Range(70.0f, 200.0f)));
        obj->ISetAngularForce(Random::Range(80.0f, 190.0f) * TolveFunction::RandomNegativeOrPositiveNumber());
        ++touched_;
    }
}
