/*
 * Gives a world object its shared life: health, burning, melting, acid flags and the return to its
 * pool. Awake finds the child transforms and components once; OnEnable then resets colour, flags
 * and health for each new use, and OnDisable undoes what a burn or melt left running. A burning
 * object is registered with the fire loop set through SetFireLoop, which has to be told when the
 * burn ends. The main sprite can die before its object, so its users first call
 * ForgetDeadMainSprite.
 */
#include "world/obj_base.hpp"

#include "engine/core/scene.hpp"
#include "engine/physics/physics2d.hpp"
#include "engine/tween/sprite_tweens.hpp"
#include "engine/tween/tweens.hpp"
#include "frame/audio.hpp"
#include "frame/game_config2.hpp"
#include "frame/pool_mgr.hpp"
#include "frame/tag_and_layer.hpp"
#include "frame/tolve_function.hpp"
#include "world/rubblon_data.hpp"

using namespace eng;

void ObjBase::SetFireLoop(Component* loop) { fireLoop_.Reset(loop); }

// Gives null when no loop was set, when it has died or when the component is not an IFireLoop, so
// callers test it on each use.
IFireLoop* ObjBase::FireLoop() {
    Component* c = fireLoop_.get();
    return c ? dynamic_cast<IFireLoop*>(c) : nullptr;
}

void ObjBase::Awake() {
    // -1 means not set yet; a layer mask given beforehand is kept.
    if (spearFireLayer == -1) spearFireLayer = TagAndLayer::GetObjectBaseSpearFireLayers();
    if (const blockData* row = RubblonData::TryGetRow(ID)) canSpearFire_ = row->spearFireAroundWhenBurning;
    if (spearAcidLayer == -1) spearAcidLayer = TagAndLayer::GetSpearByAcidRainLayer();
    InitInAwake();
    InitIndex();
}

void ObjBase::InitInAwake() {
    // One walk for the three: a city wakes thousands of these at once.
    Transform* found[3];
    TolveFunction::FindFirstChildrenWithNames(transform(), {"burnEffectPos", "acidHolderPos", "mainSprite"}, found);
    burnEffectPos = found[0];
    // Without a burnEffectPos child the object can still burn and be registered with the loop; it
    // only shows no flames.
    burnable_ = burnEffectPos != nullptr;
    acidHolderPos = found[1];
    rb2 = GetComponent<Rigidbody2D>();
    cl2 = GetComponent<Collider2D>();
    Transform* ms = found[2];
    mainSprite = ms ? ms->gameObject()->GetComponent<SpriteRenderer>() : nullptr;
    mainSpriteFound_ = mainSprite;
}

void ObjBase::ForgetDeadMainSprite() {
    // Clears the raw pointer only if it still holds the address found in Awake and the handle says
    // that renderer is gone. Addresses are compared without touching the object. A mainSprite
    // assigned later to another renderer has another address and is left alone.
    if (mainSprite && static_cast<const void*>(mainSprite) == mainSpriteFound_.key() && !mainSpriteFound_) mainSprite = nullptr;
}

void ObjBase::OnEnable() {
    ForgetDeadMainSprite();
    ResetColor();
    RefreshData();
}

// Only resets values. Effects, tweens and the loop's entry must already have been ended by
// OnDisable, since clearing isBurning here would make IStopBurning return early.
void ObjBase::RefreshData() {
    isBurning = false;
    isMelting = false;
    isBurnToBlack_ = false;
    isSpeared_ = false;
    isDead_ = false;
    isHitBiologyMelt_ = false;
    health_ = maxHealth;
}

void ObjBase::ResetColor() {
    ForgetDeadMainSprite();
    if (mainSprite) mainSprite->setColor(Color::white());
}

void ObjBase::OnDisable() {
    if (Scene::Current().quitting()) return;
    ForgetDeadMainSprite();
    isSpeared_ = false;
    // The flame is moved back under the effect holder before it is despawned, so the pooled effect
    // does not stay a child of this object.
    if (ParticleSystem* fx = burnEffect_.get()) {
        if (PoolMgr* pools = PoolMgr::instance()) pools->ReturnToEffectHolder(fx->transform());
        PoolMgr::Despawn(fx->gameObject());
    }
    burnEffect_.Reset(nullptr);
    if (isBurning) IStopBurning();
    if (isMelting) {
        isMelting = false;
        ForgetDeadMainSprite();
        if (mainSprite) Tweens::Kill(mainSprite);
    }
    isErosive_ = false;
    // HitBiologyMelt only sets this flag; it takes effect here, where the object is destroyed and
    // not kept for another use.
    if (isHitBiologyMelt_) Scene::Current().Destroy(gameObject());
    StopAllRoutines();
}

SpritePtr ObjBase::GetAvatarSprite() {
    const blockData* row = RubblonData::TryGetRow(ID);
    return row ? row->icon : nullptr;
}

bool ObjBase::ApplyHealthLoss(float damage) {
    // Lets Dead run once per life. With health 10, a hit of 4 leaves 6 and returns false; a hit of
    // 7 then reaches -1, which is set to 0, calls Dead and returns true. Later hits stop here
    // until RefreshData refills the health.
    if (health_ <= 0) return false;
    health_ -= damage;
    if (health_ > 0) return false;
    health_ = 0;
    Dead();
    return true;
}

void ObjBase::IDamage(float damage, Vec2 hitPoint) {
    (void)hitPoint;
    ApplyHealthLoss(damage);
}

void ObjBase::IDamageByFire(float damage) { ApplyHealthLoss(damage); }

void ObjBase::SetVelocityToDynamic() {
    if (rb2) rb2->setBodyType(RigidbodyType2D::Dynamic);
}

void ObjBase::IAddVelocityForce(Vec2 force) {
    if (rb2) rb2->AddForce(force);
}

void ObjBase::ISetVelocity(Vec2 velocity) {
    if (rb2) rb2->setVelocity(velocity);
}

void ObjBase::ISetAngularForce(float angularVelocity) {
    if (rb2) rb2->setAngularVelocity(angularVelocity);
}

// ---------------- fire ----------------

void ObjBase::IStartBurn() {
    if (isMelting || isBurning || !gameObject()->activeInHierarchy()) return;
    // Set before the steps below, so a call that comes back here during them returns at once.
    isBurning = true;
    IBurnBlackSprite(burnToBlackTime);
    IStartBurnEffect();
    if (IFireLoop* loop = FireLoop()) {
        loop->AddObjectBurning(this);
        loop->AddObjectSpearFire(this);
    }
    if (Audio* audio = Audio::instance()) audio->PlayFireSpearSound();
}

void ObjBase::IBurnBlackSprite(float seconds) {
    // The flag outlasts the fire and is cleared in RefreshData, so a second burn in the same life
    // neither darkens the sprite again nor starts another round of notifications.
    if (isBurnToBlack_) return;
    isBurnToBlack_ = true;
    ForgetDeadMainSprite();
    if (!mainSprite) return;
    GameConfig2::InitStaticColor();
    // The tween may outlive the object, so the callback holds a handle and checks it, not a bare
    // this.
    Handle<ObjBase> self(this);
    DOColor(mainSprite, GameConfig2::spriteBurnColor, seconds).OnComplete([self] {
        ObjBase* o = self.get();
        if (!o) return;
        // A copy: a listener may add or remove listeners.
        auto listeners = o->onActionBlackByBurn;
        for (auto& f : listeners)
            if (f) f();
    });
}

void ObjBase::IStartBurnEffect() {
    if (!burnable_ || !burnEffectPos) return;
    // The effect is kept after a fire stops, so a second burn before the next disable replays it
    // without spawning another.
    if (!burnEffect_) {
        PoolMgr* pools = PoolMgr::instance();
        GameObject* go = pools ? pools->SpawnObject(PoolMgr::PrefabsEffectName::FireBurnBuilding, {}, Quat(0, 0, 0, 0), false)
                               : nullptr;
        ParticleSystem* ps = go ? go->GetComponent<ParticleSystem>() : nullptr;
        if (!ps) {
            if (go) PoolMgr::Despawn(go, true);
            return;
        }
        go->transform().SetParent(burnEffectPos, false);
        go->transform().setLocalPosition({0, 0, 0});
        go->transform().setLocalRotation(Quat::identity());
        go->transform().setLocalScale({1, 1, 1});
        burnEffect_.Reset(ps);
        InsertBurnEffectToObjectSortingLayer();
    }
    ParticleSystem* ps = burnEffect_.get();
    ps->gameObject()->SetActive(true);
    ps->Play();
}

void ObjBase::InsertBurnEffectToObjectSortingLayer() {
    ParticleSystem* ps = burnEffect_.get();
    if (!ps) return;
    ForgetDeadMainSprite();
    if (mainSprite) {
        if (const SpritePtr& s = mainSprite->sprite()) {
            ps->shape.shapeType = ParticleSystemShapeType::Rectangle;
            ps->shape.rectSize = s->size();
            // The middle of the sprite's bounds, which differs from the origin when the pivot is
            // off centre: bounds from (-1, 0) to (1, 4) put the flames at (0, 2).
            ps->shape.position = Vec3((s->boundsMin() + s->boundsMax()) * 0.5f);
        }
        ps->setSortingLayerID(mainSprite->sortingLayerID());
        ps->setSortingOrder(mainSprite->sortingOrder() + 1);
    } else {
        ps->setSortingLayerName(TagAndLayer::BuildingSortingLayer);
        ps->setSortingOrder(kLooseFireSortingOrder);
    }
}

bool ObjBase::ICheckFireSpearable() { return canSpearFire_ && !isSpeared_; }

// Lights at most one neighbour per call and returns the tries left. With remainSpear_ at 2, the
// first neighbour found gives 1, the next gives 0 and sets isSpeared_, and later calls return 0
// without a search. If nobody suitable is in range, no try is used.
int ObjBase::ITryFireSpear() {
    if (!canSpearFire_ || isSpeared_) return 0;
    Vec2 here = transform()->position();
    for (Collider2D* c : Physics2D::OverlapCircleAll(here, kFireSpreadRadius, spearFireLayer)) {
        if (!c || !c->gameObject()->activeInHierarchy()) continue;
        ObjBase* other = c->gameObject()->GetComponent<ObjBase>();
        if (!other || other == this || other->isBurning) continue;
        // Spent even when the neighbour refuses (in water, melting): one try per call.
        other->IStartBurn();
        --remainSpear_;
        if (remainSpear_ <= 0) isSpeared_ = true;
        return remainSpear_;
    }
    return remainSpear_;
}

void ObjBase::IStopBurning() {
    // Keeps a repeated call from killing a tween that is no longer the burn's, such as a melt's
    // fade on the same sprite.
    if (!isBurning) return;
    isBurning = false;
    ForgetDeadMainSprite();
    if (mainSprite) Tweens::Kill(mainSprite);
    if (ParticleSystem* ps = burnEffect_.get()) ps->Stop();
    if (IFireLoop* loop = FireLoop()) loop->RemoveObjectBurning(this);
}

// ---------------- melt, acid, biology ----------------

void ObjBase::IStartMelt(float duration, float delay) {
    if (isMelting) return;
    // The burn ends first because IStopBurning kills the sprite's tweens; called after the fade
    // began, it would kill the fade too.
    if (isBurning) IStopBurning();
    isMelting = true;
    ForgetDeadMainSprite();
    if (!mainSprite) return;
    Handle<ObjBase> self(this);
    // The object goes back to its pool only when the fade completes. Without a main sprite there
    // is no fade, so it stays marked as melting and is not returned from here.
    DOFade(mainSprite, 0.0f, duration).SetDelay(delay).OnComplete([self] {
        ObjBase* o = self.get();
        if (!o) return;
        // Cleared first so the disable step does not kill the tween that is finishing here.
        o->isMelting = false;
        o->ReturnToPool();
    });
}

void ObjBase::IStopMelt() {
    isMelting = false;
    ForgetDeadMainSprite();
    if (mainSprite) Tweens::Kill(mainSprite);
}

void ObjBase::IStartErosive(bool spreadAround) {
    (void)spreadAround;
    if (isBurning) IStopBurning();
}

void ObjBase::HitBiologyMelt(Vec2 point, float radius) {
    (void)point;
    (void)radius;
    isHitBiologyMelt_ = true;
}

void ObjBase::ReturnToPool() { PoolMgr::Despawn(gameObject()); }
