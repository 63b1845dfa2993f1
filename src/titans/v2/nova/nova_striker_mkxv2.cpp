/*
 * Holds a flying titan, its rapid gun and the bolts it fires. The titan fades in at its first
 * ground contact and passes its trigger to whatever weapon sits on the "gun" node. The gun takes
 * bolts from the pool, gives each a scattered direction and kicks its shake node with every shot.
 * A bolt damages and pushes the first thing it hits that is not a titan part, then stays until its
 * trail has run out. Leaving takes two steps: GoAway hides the controls and starts the fade, and
 * FinishLeaving gives back control and destroys the titan.
 */
#include "titans/v2/nova/nova_striker_mkxv2.hpp"

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/resources/resources.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tweens.hpp"
#include "frame/audio.hpp"
#include "frame/pool_mgr.hpp"
#include "frame/tag_and_layer.hpp"
#include "engine/core/layers.hpp"
#include "frame/tolve_function.hpp"
#include "titans/titan_shots.hpp"
#include "titans/v2/titanv2_controls.hpp"
#include "weapons/titan_stats.hpp"
#include "world/data_bullet.hpp"
#include "world/obj_base.hpp"

using namespace eng;

namespace {
Vec2 Flat(Vec3 v) { return {v.x, v.y}; }
// Turns a vector counterclockwise for positive degrees: (1, 0) turned by 90 becomes (0, 1).
Vec2 Turn(Vec2 v, float degrees) {
    const float r = degrees * kDeg2Rad, c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
}  // namespace

// ---------------------------------------------------------------- titan

void NovaStrikerMkXv2::Awake() {
    kind = kKind;
    // Every picture of this titan draws with one material of its own, so one value fades them
    // all; a copy per titan, so a striker leaving never fades another still fighting.
    if (MaterialPtr shared = Resources::LoadMaterial(kMaterialPath)) {
        NovaStrikerMkXv2Disappear = std::make_shared<Material>(*shared);
    } else {
        Log::Warning(std::string("NovaStrikerMkXv2: no material \"") + kMaterialPath + "\"; it shows without fading");
        NovaStrikerMkXv2Disappear = Material::Create(kMaterialPath);
    }
    // Only renderers active at this moment get the material; one that is inactive now keeps its
    // own and does not follow the fade.
    for (SpriteRenderer* r : GetComponentsInChildren<SpriteRenderer>(false)) r->setMaterial(NovaStrikerMkXv2Disappear);
    Titanv2FlyBase::Awake();
    Transform* g = TolveFunction::FindFirstChildWithName(transform(), "gun");
    gun = g ? g->gameObject()->GetComponent<ITitanv2Weapon>() : nullptr;
    // The same weapon seen as a component. StartGun1 and EndGun1 test this one, so a weapon that
    // is not a component stays idle too.
    gunOwner_ = dynamic_cast<Component*>(gun);
    if (!gun) Log::Warning("NovaStrikerMkXv2: no weapon on \"gun\"; its arm stays idle");
    wings_.Find(transform());
    for (auto* ps : TolveFunction::FindAllChildrenWithName<ParticleSystem>(transform(), "appearVfx"))
        appearVfx.emplace_back(ps);
    for (auto* ps : TolveFunction::FindAllChildrenWithName<ParticleSystem>(transform(), "flyEffect"))
        flyEffect.emplace_back(ps);
}

float NovaStrikerMkXv2::fadeAmount() const {
    // Without a material, or without the parameter on it, the titan counts as fully shown.
    return NovaStrikerMkXv2Disappear ? NovaStrikerMkXv2Disappear->GetFloat(kFadeParam, kShown) : kShown;
}

void NovaStrikerMkXv2::SetFade(float v) {
    Material* m = NovaStrikerMkXv2Disappear.get();
    if (!m) return;
    // The parameter keeps the raw value while the tint uses the clamped one: 0.25 gives an alpha
    // of 0.75, and -0.5 still gives 1.
    m->SetFloat(kFadeParam, v);
    // Drawn as a tint: fully shown at or below 0, gone at 1.
    Color c = m->color();
    c.a = 1 - Mathf::Clamp01(v);
    m->setColor(c);
}

void NovaStrikerMkXv2::FootTouchGroundFirstTime() {
    Tweens::Float(kGone, kShown, kFadeTime, [this](float v) { SetFade(v); }, this);
    StartAppearVfx();
}

void NovaStrikerMkXv2::StartGun1() {
    if (gunOwner_) gun->StartAttack();
}
void NovaStrikerMkXv2::EndGun1() {
    if (gunOwner_) gun->StopAttack();
}

void NovaStrikerMkXv2::StartFly() {
    Titanv2FlyBase::StartFly();
    StartWing();
}
void NovaStrikerMkXv2::StopFly() {
    Titanv2FlyBase::StopFly();
    StopWing();
}

void NovaStrikerMkXv2::StartFlyVfx() {
    for (auto& h : flyEffect)
        if (ParticleSystem* ps = h.get()) ps->Play();
}
void NovaStrikerMkXv2::StartAppearVfx() {
    for (auto& h : appearVfx)
        if (ParticleSystem* ps = h.get()) ps->Play();
}

void NovaStrikerMkXv2::GoAwayEffect() {
    PoolMgr* pools = PoolMgr::instance();
    if (!pools) return;
    const Vec3 p = transform()->position();
    pools->SpawnObject(PrefabsEffectName::novaStrikerMkXv2Disappear, {p.x, p.y - kGoAwayEffectDrop});
}

void NovaStrikerMkXv2::GoAway() {
    // A second press during the fade would record the departure twice and start another fade, so
    // it is ignored.
    if (leaving_) return;
    leaving_ = true;
    // The panel goes at once; the titan fades out where it is, still in the world.
    Titanv2Controls::Unbind(this);
    // Another titan may hold the screen already, and then its panel must stay. Control itself is
    // kept until the fade ends.
    if (Titanv2Controls::HasControl(this)) {
        Titanv2Controls::HidePanel();
        Titanv2Controls::SetMainUIInGame(true);
    }
    GoAwayEffect();
    TitanStats::RecordLeft();
    // Destruction hangs on the end of this tween, so the titan stays in the world if the tween is
    // killed early.
    Tweens::Float(kShown, kGone, kFadeTime, [this](float v) { SetFade(v); }, this).OnComplete([this] { FinishLeaving(); });
}

void NovaStrikerMkXv2::FinishLeaving() {
    // A titan dropped during the fade has the screen now: the skill switch and the camera are
    // its, not ours to hand back.
    if (Titanv2Controls::HasControl(this)) Titanv2Controls::ReleaseControl(this);
    if (!gameObject()->isDestroyPending()) Destroy(gameObject());
}

// ---------------------------------------------------------------- rapid gun

void NovaStrikerMkXv2Gun::Awake() {
    Titanv2GunBase::Awake();
    gunShakeAxis = TolveFunction::FindFirstChildWithName(transform(), "gunShakeAxis");
    // The resting height is read once, before any kick, because each later kick is measured from
    // it.
    if (Transform* t = gunShakeAxis.get()) restY_ = t->localPosition().y;
    Transform* c = TolveFunction::FindFirstChildWithName(transform(), "cartoucheVfx");
    cartoucheVfx = c ? c->gameObject()->GetComponent<ParticleSystem>() : nullptr;
    // Set after the base Awake, so these timings replace whatever it put there.
    delayOnStartFire = kStartDelay;
    delayFire = kFireGap;
}

void NovaStrikerMkXv2Gun::OnFiring() {
    Titanv2GunBase::OnFiring();
    if (Transform* t = gunShakeAxis.get()) {
        // A shot may come before the last kick has ended. Killing that tween and going back to the
        // resting height keeps the kicks from adding up and the arm from drifting.
        Tweens::Kill(t);
        Vec3 p = t->localPosition();
        t->setLocalPosition({p.x, restY_, p.z});
        // Two loops of half the firing gap, out and back, fill exactly one gap: with a gap of 0.1
        // s the arm moves 0.05 s each way.
        DOLocalMoveY(t, restY_ + kKick, delayFire * 0.5f).SetEase(Ease::InOutSine).SetLoops(2, LoopType::Yoyo);
    }
}

void NovaStrikerMkXv2Gun::SpawnBullet() {
    Transform* sp = spawnBullet.get();
    PoolMgr* pools = PoolMgr::instance();
    if (!sp || !pools) return;
    const Vec2 at = Flat(sp->position());
    GameObject* go = pools->SpawnObject(PrefabsSkillName::NovaStrikerMkXv2Bullet, at, Quat(0, 0, 0, 0), false);
    auto* b = go ? go->GetComponent<NovaStrikerMkXv2Bullet>() : nullptr;
    if (!b) return;
    // The barrel points against the spawn node's up axis, hence the minus; the random turn goes
    // equally far to either side.
    const Vec2 dir = Turn(-Flat(sp->up()), Random::Range(-kSpreadDegrees, kSpreadDegrees));
    TitanShots::Fired(go);
    b->SetStart(at, dir, 1);
    // Counts only bolts really sent off; the early returns above leave it unchanged.
    ++shots_;
}

void NovaStrikerMkXv2Gun::FireSound() {
    if (Audio* a = Audio::instance()) a->PlaySound(audioEnum::NovaStrikerMkXv2GunFire);
}

void NovaStrikerMkXv2Gun::PlaySpawnBulletEffect() {
    if (ParticleSystem* fx = fireVfx.get()) fx->Play();
    if (ParticleSystem* fx = cartoucheVfx.get()) fx->Play();
}

// ---------------------------------------------------------------- bolt

void NovaStrikerMkXv2Bullet::InitData() {
    BulletBase::InitData();
    // These values come after the base call so that they replace its own.
    lifeTime = 1;
    dame = DataBullet::NovaStrikerMkXv2BulletDame;
    speed = DataBullet::NovaStrikerMkXv2BulletSpeed;
}

void NovaStrikerMkXv2Bullet::InitComponents() {
    BulletBase::InitComponents();
    Transform* t = TolveFunction::FindFirstChildWithName(transform(), "trail");
    trail = t ? t->gameObject()->GetComponent<TrailRenderer>() : nullptr;
    // The trail's length in seconds is how long a spent bolt stays; without a trail it is 0.
    trailTime = trail ? trail->time : 0;
    cl2 = GetComponent<Collider2D>();
    // A bolt crosses a block within a frame: it tests the path it flew as well.
    sweepLayer = TagAndLayer::GetBulletHitLayer() | Layers::Bit(Layers::NameToLayer(TagAndLayer::groundLayerMask));
}

void NovaStrikerMkXv2Bullet::SetStart(Vec2 spawnPos, Vec2 direction, float) {
    // The gun gives the spread; the base turns it by its own small spread as well.
    BulletBase::SetStart(spawnPos, direction, 1);
    // Bolts are reused from the pool: the old trail would streak across from the last flight, and
    // OnHit left the collider off.
    if (trail) trail->Clear();
    if (cl2) cl2->setEnabled(true);
    // Written after the base call, so this field holds the direction exactly as the gun passed it.
    moveDirection = direction;
    // A routine needs an active object to run on, so an inactive bolt skips the trail pause.
    if (gameObject()->activeInHierarchy()) StartRoutine(DelayTrail());
}

void NovaStrikerMkXv2Bullet::OnHit(Collider2D* col) {
    // Contacts and the path test can report more than one hit; the first that counts sets isHit
    // and the rest are dropped. A titan part returns before that, so the bolt can still hit what
    // lies behind it.
    if (isHit || !col) return;
    // Bolts pass through the titans' own parts.
    if (TitanShots::IsTitanPart(col->gameObject())) return;
    isHit = true;
    if (gameObject()->activeInHierarchy()) {
        // The collider goes off at once, but the object stays so that its trail can fade out
        // instead of vanishing.
        if (cl2) cl2->setEnabled(false);
        StartRoutine(WailForTrailEnd());
    }
    // Something without an ObjBase, such as plain ground, still ends the bolt but takes no damage
    // or push.
    if (ObjBase* obj = col->gameObject()->GetComponent<ObjBase>()) {
        const Vec3 p = transform()->position();
        obj->IDamage(dame, {p.x, p.y});
        obj->ISetVelocity(Flat(transform()->up()) * kPush);
    }
    if (TolveFunction::GetRandom(kHitEffectPercent)) SpawnHitEffect();
}

void NovaStrikerMkXv2Bullet::OnDisable() {
    BulletBase::OnDisable();
    // A wait left over from this flight could otherwise switch off the bolt in the middle of its
    // next one.
    StopAllRoutines();
}

Routine NovaStrikerMkXv2Bullet::DelayTrail() {
    if (!trail) co_return;
    // Emission pauses at the start, so the trail begins a little way along the flight and not at
    // the muzzle.
    trail->emitting = false;
    co_await Wait(kTrailPause);
    // Tested again because the trail may have been destroyed during the wait.
    if (trail) trail->emitting = true;
}

Routine NovaStrikerMkXv2Bullet::WailForTrailEnd() {
    co_await Wait(trailTime);
    DisableBullet();
}

void NovaStrikerMkXv2Bullet::SpawnHitEffect() {
    PoolMgr* pools = PoolMgr::instance();
    if (!pools) return;
    const Vec3 p = transform()->position();
    // A random tilt of up to 10 degrees either way keeps repeated hits from looking identical.
    pools->SpawnObject(PrefabsEffectName::NovaStrikerMkXv2BulletHit, {p.x, p.y},
                       Quat::Euler(0, 0, Random::Range(-10.0f, 10.0f)));
}
