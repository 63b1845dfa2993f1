/*
 * Drives a flying titan with two arms, the tracers its gun fires and the saw on its other arm. At
 * Awake the titan looks up both weapons by child name, and the arm hooks then pass start and stop
 * on to them. The gun takes a pooled tracer per shot and launches it; the tracer deals its damage
 * on the first valid hit, then stays until its trail has run out. The saw needs no shots: physics
 * contacts bring its damage, with time stamps limiting how often it bites, sparks and smokes.
 * Take-off and landing start and stop the wings, and the first landing begins an endless chain of
 * wing shines.
 */
#include "titans/v2/caelion/caelion_titanv2.hpp"

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/layers.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/resources/resources.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tweens.hpp"
#include "frame/audio.hpp"
#include "frame/pool_mgr.hpp"
#include "frame/tag_and_layer.hpp"
#include "frame/tolve_function.hpp"
#include "titans/titan_shots.hpp"
#include "world/data_bullet.hpp"
#include "world/obj_base.hpp"

using namespace eng;

namespace {
Vec2 Flat(Vec3 v) { return {v.x, v.y}; }
template <class T>
Handle<T> ChildComponent(Transform* root, const char* name) {
    // A missing child or a child without the component gives an empty handle, so callers test the
    // handle before use.
    Transform* t = TolveFunction::FindFirstChildWithName(root, name);
    return Handle<T>(t ? t->gameObject()->GetComponent<T>() : nullptr);
}
}  // namespace

// ---------------------------------------------------------------- titan

void CaelionTitanv2::Awake() {
    kind = kKind;
    Titanv2FlyBase::Awake();
    CaelionTitanv2ShineWing = Resources::LoadMaterial(kShineMaterialPath);
    if (!CaelionTitanv2ShineWing) {
        Log::Warning(std::string("CaelionTitanv2: no material \"") + kShineMaterialPath + "\"; its wings never shine");
        CaelionTitanv2ShineWing = Material::Create(kShineMaterialPath);
    }
    // Returns the weapon interface for calls and fills the owner handle with the component behind
    // it. The raw pointer cannot tell when its weapon is destroyed; the handle can.
    auto weapon = [this](const char* name, Handle<Component>& owner) -> ITitanv2Weapon* {
        Transform* g = TolveFunction::FindFirstChildWithName(transform(), name);
        ITitanv2Weapon* w = g ? g->gameObject()->GetComponent<ITitanv2Weapon>() : nullptr;
        owner = dynamic_cast<Component*>(w);
        if (!w) Log::Warning(std::string("CaelionTitanv2: no weapon on \"") + name + "\"; its arm stays idle");
        return w;
    };
    gun = weapon("gun", gunOwner_);
    saw = weapon("saw", sawOwner_);
    wings_.Find(transform());
    for (auto* ps : TolveFunction::FindAllChildrenWithName<ParticleSystem>(transform(), "flyEffect"))
        flyEffect.emplace_back(ps);
}

void CaelionTitanv2::FootTouchGroundFirstTime() { ShineWings(); }

// Runs one sweep and, on completion, calls itself for the next, with a new random delay each time.
// Successive sweeps thus end between 5.65 and 15.65 seconds apart.
void CaelionTitanv2::ShineWings() {
    // The material is shared by every wing drawn with it; the loop is this titan's and ends
    // with it.
    Tweens::Float(0, 1, kShineTime,
                  [this](float v) {
                      Material* m = CaelionTitanv2ShineWing.get();
                      if (!m) return;
                      m->SetFloat(kShineParam, v);
                      // Drawn as a warm glint that swells and fades over the sweep.
                      const float glint = std::sin(v * 3.14159265f);
                      // At v = 0.5 glint is 1 and the colour is (1, 0.9, 0.55); at either end
                      // glint is about 0, so the tint returns to white between sweeps.
                      m->setColor(Color{1, 1 - 0.1f * glint, 1 - 0.45f * glint, 1});
                  },
                  this)
        .SetDelay(Random::Range(kShineDelayMin, kShineDelayMax))
        .OnComplete([this] {
            ++shines_;
            ShineWings();
        });
}

void CaelionTitanv2::StartGun1() {
    // The owner handle is tested, not the pointer, because gun stays non-null after its component
    // is destroyed.
    if (gunOwner_) gun->StartAttack();
}
void CaelionTitanv2::EndGun1() {
    if (gunOwner_) gun->StopAttack();
}
void CaelionTitanv2::StartGun2() {
    if (sawOwner_) saw->StartAttack();
}
void CaelionTitanv2::EndGun2() {
    if (sawOwner_) saw->StopAttack();
}

// The base changes state first, then the wings and their particles follow; StopFly keeps the same
// order.
void CaelionTitanv2::StartFly() {
    Titanv2FlyBase::StartFly();
    StartWing();
}
void CaelionTitanv2::StopFly() {
    Titanv2FlyBase::StopFly();
    StopWing();
}

void CaelionTitanv2::StartFlyVfx() {
    for (auto& h : flyEffect)
        if (ParticleSystem* ps = h.get()) ps->Play();
}

// ---------------------------------------------------------------- spinning gun

void CaelionTitanv2Gun::Awake() {
    Titanv2GunBase::Awake();
    cartoucheVfx = ChildComponent<ParticleSystem>(transform(), "cartoucheVfx");
    // Set after the base Awake, so these values stand whatever the base put there.
    delayOnStartFire = kStartDelay;
    delayFire = kFireGap;
}

void CaelionTitanv2Gun::StartAttack() {
    Titanv2GunBase::StartAttack();
    Transform* t = transform();
    // A turn cut short would leave the gun at an angle. Killing it and resetting the rotation
    // makes each attack start straight, whether or not a new turn follows.
    Tweens::Kill(t);
    t->setLocalRotation(Quat::identity());
    const float now = Time::time();
    // Attacks that restart within three seconds of the last turn skip it. With the default numbers
    // the turn waits 0.05 s and lasts 0.45 s, so it ends at 0.5 s, ahead of the 0.6 s start delay.
    if (now > lastTimeRotationGun + kSpinGap) {
        lastTimeRotationGun = now;
        ++spins_;
        // One full turn that ends just before the first shot.
        DOLocalRotate(t, {0, 0, -360}, delayOnStartFire - 0.15f, RotateMode::FastBeyond360)
            .SetDelay(kSpinDelay)
            .SetEase(Ease::OutBack);
    }
}

void CaelionTitanv2Gun::SpawnBullet() {
    Transform* sp = spawnBullet.get();
    PoolMgr* pools = PoolMgr::instance();
    if (!sp || !pools) return;
    // The origin is only a placeholder; SetStart below gives the tracer its real position and
    // direction. The shot is counted last, so a failed spawn leaves shots_ unchanged.
    GameObject* go = pools->SpawnObject(PrefabsSkillName::CaelionTitanv2Bullet, {0, 0}, Quat(0, 0, 0, 0), false);
    auto* b = go ? go->GetComponent<CaelionTitanv2Bullet>() : nullptr;
    if (!b) return;
    TitanShots::Fired(go);
    // Shots leave against the spawn point's up axis, so that child's rotation sets the aim.
    b->SetStart(Flat(sp->position()), -Flat(sp->up()), 1);
    ++shots_;
}

void CaelionTitanv2Gun::FireSound() {
    if (Audio* a = Audio::instance()) a->PlaySound(audioEnum::CaelionTitanv2GunFire);
}

void CaelionTitanv2Gun::PlaySpawnBulletEffect() {
    if (ParticleSystem* fx = fireVfx.get()) fx->Play();
    if (ParticleSystem* fx = cartoucheVfx.get()) fx->Play();
}

// ---------------------------------------------------------------- tracer

void CaelionTitanv2Bullet::InitData() {
    BulletBase::InitData();
    lifeTime = 1;
    dame = DataBullet::CaelionTitanv2BulletDame;
    speed = DataBullet::CaelionTitanv2BulletSpeed;
}

void CaelionTitanv2Bullet::InitComponents() {
    BulletBase::InitComponents();
    Transform* t = TolveFunction::FindFirstChildWithName(transform(), "Trail");
    Trail = t ? t->gameObject()->GetComponent<TrailRenderer>() : nullptr;
    // With no trail the wait after a hit is zero seconds.
    trailTime = Trail ? Trail->time : 0;
    cl2 = GetComponent<Collider2D>();
    // A tracer crosses a block within a frame: it tests the path it flew as well.
    sweepLayer = TagAndLayer::GetBulletHitLayer() | Layers::Bit(Layers::NameToLayer(TagAndLayer::groundLayerMask));
}

// The speed multiplier passed in is ignored and 1 is used. The trail is cleared after the base
// call has placed the tracer, or a streak could join its last pooled position to the new one. The
// collider is switched on again because OnHit switched it off.
void CaelionTitanv2Bullet::SetStart(Vec2 spawnPos, Vec2 direction, float) {
    BulletBase::SetStart(spawnPos, direction, 1);
    if (Trail) Trail->Clear();
    if (cl2) cl2->setEnabled(true);
    moveDirection = direction;
}

// Handles one hit per flight: isHit blocks later contacts while the trail fades. Titan parts are
// rejected before the flag is set, so passing through them does not use up the hit.
void CaelionTitanv2Bullet::OnHit(Collider2D* col) {
    if (isHit || !col) return;
    // Tracers pass through the titans' own parts.
    if (TitanShots::IsTitanPart(col->gameObject())) return;
    isHit = true;
    // An inactive tracer starts no routine, but the damage and hit effect below still happen.
    if (gameObject()->activeInHierarchy()) {
        if (cl2) cl2->setEnabled(false);
        StartRoutine(WailForTrailEnd());
    }
    const Vec3 p = transform()->position();
    if (ObjBase* obj = col->gameObject()->GetComponent<ObjBase>()) {
        // Damage may destroy the target, so the push goes through a handle that is checked again
        // afterwards.
        Handle<ObjBase> h(obj);
        obj->IDamage(dame, {p.x, p.y});
        if (h) h->ISetVelocity(Flat(transform()->up()) * kPush);
    }
    SpawnHitEffect({p.x, p.y});
}

void CaelionTitanv2Bullet::OnDisable() {
    BulletBase::OnDisable();
    // A wait left over from this flight could otherwise disable the tracer during its next one.
    StopAllRoutines();
}

Routine CaelionTitanv2Bullet::WailForTrailEnd() {
    co_await Wait(trailTime);
    DisableBullet();
}

void CaelionTitanv2Bullet::SpawnHitEffect(Vec2 _pos) {
    if (PoolMgr* pools = PoolMgr::instance()) {
        // Turns the effect along the flight path with up to ten degrees of jitter: a direction of
        // (0, -1) gives -90, so the result lies between -100 and -80.
        const float a = std::atan2(moveDirection.y, moveDirection.x) * kRad2Deg + Random::Range(-10.0f, 10.0f);
        pools->SpawnObject(PrefabsEffectName::CaelionTitanv2BulletHit, _pos, Quat::Euler(0, 0, a));
    }
    if (Audio* a = Audio::instance()) a->PlaySound(audioEnum::CaelionTitanv2BulletHit);
}

// ---------------------------------------------------------------- saw

void CaelionTitanv2Saw::Awake() {
    sawBladeInStop = TolveFunction::FindFirstChildWithName(transform(), "sawBladeInStop");
    sawBladeInActive = TolveFunction::FindFirstChildWithName(transform(), "sawBladeInActive");
    bladeSpin = TolveFunction::FindFirstChildWithName(transform(), "bladeSpin");
    sawSound = Handle<AudioSource>(GetComponent<AudioSource>());
    sparkSaw = ChildComponent<ParticleSystem>(transform(), "sparkSaw");
    activeSmoke = ChildComponent<ParticleSystem>(transform(), "activeSmoke");
    // The saw begins at rest, with the active blade hidden until StartAttack swaps the two.
    if (Transform* b = sawBladeInActive.get()) b->gameObject()->SetActive(false);
}

// May be called again while running: both endless tweens are killed before new ones start, so they
// do not pile up.
void CaelionTitanv2Saw::StartAttack() {
    running_ = true;
    if (Transform* b = sawBladeInStop.get()) b->gameObject()->SetActive(false);
    if (Transform* b = sawBladeInActive.get()) {
        b->gameObject()->SetActive(true);
        Tweens::Kill(b);
        // Loops restart from this zero position. The slide covers 0.555 units in 1.85 s, a steady
        // 0.3 units a second.
        b->setLocalPosition({0, 0, 0});
        // The running blade's teeth travel along its edge: a short slide restarted forever.
        DOLocalMoveY(b, kBladeTravel, kBladeLoop).SetEase(Ease::Linear).SetLoops(-1, LoopType::Restart);
    }
    // The smeared blade also turns, so a running saw reads as spinning.
    if (Transform* s = bladeSpin.get()) {
        Tweens::Kill(s);
        DOLocalRotate(s, {0, 0, -360}, 0.25f, RotateMode::FastBeyond360).SetEase(Ease::Linear).SetLoops(-1, LoopType::Restart);
    }
    if (AudioSource* s = sawSound.get()) s->Play();
    const float now = Time::time();
    // Smoke has its own eight-second gap, which StopAttack does not reset, so quick stops and
    // starts do not puff again.
    if (now > lastTimeActiveSmoke + kSmokeGap) {
        lastTimeActiveSmoke = now;
        if (ParticleSystem* fx = activeSmoke.get()) fx->Play();
    }
}

void CaelionTitanv2Saw::StopAttack() {
    running_ = false;
    if (Transform* b = sawBladeInActive.get()) {
        // The slide loops without end, so it has to be killed here; hiding the blade is a separate
        // step.
        Tweens::Kill(b);
        b->gameObject()->SetActive(false);
    }
    if (Transform* s = bladeSpin.get()) Tweens::Kill(s);
    if (Transform* b = sawBladeInStop.get()) b->gameObject()->SetActive(true);
    if (AudioSource* s = sawSound.get()) s->Stop();
}

// Limits sparks to one burst per half second. The time is stamped before the particle check, while
// sparks_ counts only bursts that were played.
void CaelionTitanv2Saw::SparkEffect(Vec2 pos) {
    const float now = Time::time();
    if (now < lastTimeSparkEffect + kSparkGap) return;
    lastTimeSparkEffect = now;
    ParticleSystem* fx = sparkSaw.get();
    if (!fx) return;
    ++sparks_;
    // Only x and y follow the contact; z is kept so the sparks hold their depth.
    fx->transform()->setPosition({pos.x, pos.y, fx->transform()->position().z});
    fx->Play();
}

void CaelionTitanv2Saw::OnCollisionEnter2D(const Collision2D& c) {
    // The blade bites on contact, running or resting (a resting saw still cuts what it is
    // pushed into); never its own titan or another.
    if (!c.gameObject || c.gameObject->CompareTag(TagAndLayer::titanTag)) return;
    if (c.contactCount > 0) SparkEffect(c.GetContact(0).point);
    const float now = Time::time();
    // One gap serves the whole saw, not each target: two things touched within 0.05 s share a
    // single bite. A contact with something that has no ObjBase also starts the gap.
    if (now < lastTimeDame + kDameGap) return;
    lastTimeDame = now;
    ObjBase* obj = c.gameObject->GetComponent<ObjBase>();
    if (!obj) return;
    // No log line per bite: at up to twenty a second it would drown the log.
    ++hits_;
    Handle<ObjBase> h(obj);
    // Both positions are read before the damage, since the target may be gone after it.
    const Vec3 from = transform()->position();
    const Vec3 to = obj->transform()->position();
    obj->IDamage(kDame, c.contactCount > 0 ? c.GetContact(0).point : Vec2{to.x, to.y});
    if (!h) return;
    Vec2 dir{to.x - from.x, to.y - from.y};
    const float len = dir.magnitude();
    // Makes the push direction unit length: an offset of (3, 4) has length 5 and becomes (0.6,
    // 0.8). When the centres coincide, the zero vector avoids a division by zero.
    dir = len > 0 ? dir * (1 / len) : Vec2{};
    h->ISetVelocity(dir * Random::Range(kPushMin, kPushMax));
    // The handle is tested once more because the velocity call is also made on the target; the
    // sign is random, so it may spin either way.
    if (h) h->ISetAngularForce(Random::Range(kSpinMin, kSpinMax) * static_cast<float>(TolveFunction::RandomNegativeOrPositiveNumber()));
}
