/*
 * Runs a blast in two forms: as the life cycle of a pooled bomb, and through ExplodeHandler from a
 * plain record. Both collect the objects in a circle first, then damage a limited number and push
 * those that survive. For a bomb, InitComponents finds its parts, OnActive re-arms it at each
 * enable, and Explode goes through sound, physics and effect before giving the bomb back. The
 * remaining methods hide, show, turn and drag the bomb's body.
 */
#include "weapons/bomb_base.hpp"

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/physics2d.hpp"
#include "frame/audio.hpp"
#include "frame/pool_mgr.hpp"
#include "frame/tag_and_layer.hpp"
#include "frame/tolve_function.hpp"
#include "weapons/weapon_stats.hpp"
#include "world/obj_base.hpp"

using namespace eng;

BombBase::ExplodeStaticInfor::ExplodeStaticInfor(Vec2 pos, float radius, Vec2 dameRandom, float force, int maxObjGetDame,
                                                 bool isBurn, int layerHit)
    : pos(pos),
      radius(radius),
      dameRandom(dameRandom),
      force(force),
      maxObjGetDame(maxObjGetDame),
      isBurn(isBurn),
      layerHit(layerHit == 0 ? TagAndLayer::GetBombCanApplyLayers() : layerHit) {}

void BombBase::ExplodeHandler::ApplyDamage(ObjBase* obj, const ExplodeStaticInfor& info, int& remaining) {
    // The count is tested before it drops, so with remaining = 2 the first two calls do damage and
    // the third does not. It may run below zero, which still means no damage.
    if (remaining-- > 0) obj->IDamage(Random::Range(info.dameRandom.x, info.dameRandom.y), Vec2{});
}

void BombBase::ExplodeHandler::ApplyForce(ObjBase* obj, Vec2 origin, float force) {
    const Vec3 p = obj->transform()->position();
    obj->ISetVelocity(PushVelocity(origin, {p.x, p.y}, force));
}

void BombBase::ExplodeHandler::CreateExplodePhysic(const ExplodeStaticInfor& info) {
    int remaining = info.maxObjGetDame;
    // A record built field by field (or by default) still carries 0, which means the bomb layers.
    const int layers = info.layerHit == 0 ? TagAndLayer::GetBombCanApplyLayers() : info.layerHit;
    // Handles, not pointers: a damage that kills returns the object (and may return others).
    std::vector<Handle<ObjBase>> hit;
    // One entry is made per collider found, not per object, and only when the ObjBase sits on the
    // collider's own game object.
    for (Collider2D* c : Physics2D::OverlapCircleAll(info.pos, info.radius, layers))
        if (ObjBase* o = c->gameObject()->GetComponent<ObjBase>()) hit.emplace_back(o);
    for (auto& h : hit) {
        // An object already gone is skipped before ApplyDamage, so it costs no budget here, unlike
        // in IExplodePhysics. With a budget of 2 and hits A, B, C, if damaging A also removes B,
        // then C is still damaged.
        if (!h) continue;
        ApplyDamage(h.get(), info, remaining);
        if (!h) continue;
        ApplyForce(h.get(), info.pos, info.force);
        if (info.isBurn && h) h->IStartBurn();
    }
}

void BombBase::InitComponents() {
    Transform* centre = TolveFunction::FindFirstChildWithName(transform(), "explodePhysicsPos");
    Transform* sprite = TolveFunction::FindFirstChildWithName(transform(), "mainSprite");
    // Without an "explodePhysicsPos" child the blast is centred on the bomb itself. Without
    // "mainSprite" the sprite stays empty, and the users of bombInfo.mainSprite test for that.
    bombInfo = BombInfo(TagAndLayer::GetBombCanApplyLayers(), centre ? centre : transform(),
                        gameObject()->GetComponent<Rigidbody2D>(), gameObject()->GetComponent<Collider2D>(),
                        sprite ? sprite->gameObject()->GetComponent<SpriteRenderer>() : nullptr);
}

void BombBase::OnActive() {
    bombInfo.isExplode = false;
    // A copy taken again from the pool must not keep the fall or spin of its last life.
    if (Rigidbody2D* rb = bombInfo.rb2.get()) {
        rb->setVelocity({});
        rb->setAngularVelocity(0);
    }
}

Vec2 BombBase::BlastCentre() const {
    const Transform* t = bombInfo.explodePhysicsPos ? bombInfo.explodePhysicsPos.get() : transform();
    const Vec3 p = t->position();
    return {p.x, p.y};
}

void BombBase::Explode() {
    // Set before the blast, since the damage dealt below may lead back to this bomb, and callers
    // that test the flag must then find it already spent.
    bombInfo.isExplode = true;
    // typeid on the dereferenced object gives the actual subclass, so explosions are recorded per
    // kind of bomb.
    WeaponStats::RecordExplosion(typeid(*this));
    PlayExplodeSound();
    IExplodePhysics();
    IExplodeEffect();
    // Comes last, because the physics and the effect still read the bomb's position.
    disableThis();
}

void BombBase::PlayExplodeSound() {
    // The upper bound is exclusive, so the roll is 0 or 1 and picks between the two sounds.
    if (Audio* audio = Audio::instance())
        audio->PlaySound(Random::Range(0, 2) == 1 ? audioEnum::MediumExplosion : audioEnum::HardExplosion);
}

void BombBase::IExplodePhysics() {
    const Vec2 centre = BlastCentre();
    int budget = explodeInfo.maxBlocksGetDame;
    std::vector<Handle<ObjBase>> hit;
    for (Collider2D* c : Physics2D::OverlapCircleAll(centre, explodeInfo.radius, bombInfo.explodeToLayer))
        if (ObjBase* o = c->gameObject()->GetComponent<ObjBase>()) hit.emplace_back(o);
    int pushed = 0;
    // The budget limits damage only; survivors beyond it are still pushed. With a budget of 2 and
    // hits A, B, C, if damaging A also removes B, B still uses up the second share and C is pushed
    // but not damaged.
    for (auto& h : hit) {
        // An object gone back to its pool during this blast still spends its share of the
        // budget, as the query counted it.
        if (h && budget > 0) h->IDamage(Random::Range(explodeInfo.dameRandom.x, explodeInfo.dameRandom.y), Vec2{});
        if (h) {
            const Vec3 p = h->transform()->position();
            h->ISetVelocity(PushVelocity(centre, {p.x, p.y}, explodeInfo.force));
            ++pushed;
        }
        --budget;
    }
    WeaponStats::RecordPushed(pushed);
}

PrefabsEffectName BombBase::GetRandomExplodeEffect() {
    const int n = Random::Range(1, 9);
    // The roll is 1 to 8, so 1 gives RandomExplode1 and 8 gives RandomExplode8. This needs the
    // eight enumerators to stay consecutive.
    return static_cast<PrefabsEffectName>(static_cast<int>(PrefabsEffectName::RandomExplode1) + n - 1);
}

void BombBase::IExplodeEffect() {
    // The random choice goes into a local, so explodeInfo keeps randomExplode and the next blast
    // rolls again.
    PrefabsEffectName id = explodeInfo.effectName;
    if (id == PrefabsEffectName::randomExplode) id = GetRandomExplodeEffect();
    PoolMgr* pools = PoolMgr::instance();
    // Placed and scaled before it wakes, so its first burst never shows at the origin.
    GameObject* fx = pools ? pools->SpawnObject(id, Vec2{}, Quat(0, 0, 0, 0), false) : nullptr;
    if (!fx) return;
    const Transform* at = explodeInfo.effectPos ? explodeInfo.effectPos.get() : transform();
    fx->transform().setPosition(at->position());
    fx->transform().setLocalScale(explodeInfo.effectScale);
    fx->SetActive(true);
}

void BombBase::Despawn() { PoolMgr::Despawn(gameObject(), true); }

void BombBase::HideBody(RigidbodyType2D type) {
    for (Collider2D* c : gameObject()->GetComponentsInChildren<Collider2D>(true)) c->setEnabled(false);
    if (Rigidbody2D* rb = bombInfo.rb2.get()) {
        rb->setVelocity({});
        rb->setAngularVelocity(0);
        rb->setBodyType(type);
    }
    if (SpriteRenderer* sr = bombInfo.mainSprite.get()) sr->gameObject()->SetActive(false);
}

void BombBase::ShowBody() {
    if (Rigidbody2D* rb = bombInfo.rb2.get()) rb->setBodyType(RigidbodyType2D::Dynamic);
    // The inactive children must be included: HideBody switched the main sprite's object off and
    // it comes back only on the next line, so a collider on or under it would otherwise be missed.
    for (Collider2D* c : gameObject()->GetComponentsInChildren<Collider2D>(true)) c->setEnabled(true);
    if (SpriteRenderer* sr = bombInfo.mainSprite.get()) sr->gameObject()->SetActive(true);
}

void BombBase::TurnToward(Transform* node, float targetDeg, float maxDeg) {
    const float z = node->eulerAngles().z;
    // Takes the short way round: from 350 toward 10 with maxDeg 5 the result is 355, not 345.
    // Rotation about x and y is reset to zero.
    node->setRotation(Quat::Euler(0, 0, Mathf::MoveTowardsAngle(z, targetDeg, maxDeg)));
}

Routine BombBase::DespawnWhenTrailClear(Handle<ParticleSystem> trail, int everyFrames, float atMost) {
    const float until = Time::time() + atMost;
    while (trail && trail->IsAlive() && Time::time() < until) co_await Frames(everyFrames);
    Despawn();
}

void BombBase::IOnSelecting() {
    if (!bombInfo.mainSprite) return;
    // The saved colour is shared, so a selection has to end before another bomb's begins, or the
    // first would get the second's colour back.
    colorBeforeSelecting = bombInfo.mainSprite->color();
    bombInfo.mainSprite->setColor(kSelectingColor);
}

void BombBase::IOnDraging(Vec2 deltaPos) {
    Vec3 p = transform()->position();
    transform()->setPosition({p.x + deltaPos.x, p.y + deltaPos.y, p.z});
}

void BombBase::IOnEndSelecting() {
    if (bombInfo.mainSprite) bombInfo.mainSprite->setColor(colorBeforeSelecting);
    if (bombInfo.rb2) {
        const Vec3 p = transform()->position();
        // Dragging moved only the transform; the body is put at the same point so that physics
        // carries on from where the bomb was dropped.
        bombInfo.rb2->setPosition({p.x, p.y});
    }
}
