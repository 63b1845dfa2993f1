/*
 * Runs a lava bomb through one life and readies it for the next. OnActive undoes what the last
 * life changed and starts a routine that arms the collider after a delay. The first contact stores
 * the hit angle and calls Explode, and IExplodeEffect turns the splash by that angle. disableThis
 * freezes and hides the block, but leaves the base class's part until the fire trail has had time
 * to fade.
 */
#include "weapons/disasters/volcano_lava.hpp"

#include <algorithm>
#include <cmath>

#include "engine/physics/collision2d.hpp"
#include "engine/physics/physics2d.hpp"
#include "frame/camera_shake.hpp"
#include "frame/pool_mgr.hpp"
#include "frame/tolve_function.hpp"
#include "world/obj_base.hpp"

using namespace eng;

void VolcanoLava::InitComponents() {
    BombBase::InitComponents();
    mainSprite = TolveFunction::FindFirstChildWithName(transform(), "mainSprite");
    if (Transform* t = TolveFunction::FindFirstChildWithName(transform(), "fireTrail"))
        fireTrail = t->gameObject()->GetComponent<ParticleSystem>();
    // A negative value means not measured yet. The field is static, so the first block with a
    // trail measures it for the others; the curve's maximum covers the longest-lived particle.
    if (fireTrailLifeTime < 0 && fireTrail) fireTrailLifeTime = fireTrail->main.startLifetime.maxValue();
    explodeInfo = ExplodeInfo(transform(), kRadius, kForce, kMaxObjectsDamaged, kDameRandom,
                              PrefabsEffectName::VolcanoLavaEffect, {1, 1, 1});
}

void VolcanoLava::OnActive() {
    BombBase::OnActive();
    collisionAngle = 0;
    // Undoes the Kinematic type that disableThis left on the body.
    if (bombInfo.rb2) bombInfo.rb2->setBodyType(RigidbodyType2D::Dynamic);
    StartRoutine(ActiveLavaBlockAuto());
}

Routine VolcanoLava::ActiveLavaBlockAuto() {
    if (fireTrail) fireTrail->Play();
    if (mainSprite) mainSprite->gameObject()->SetActive(true);
    // Out of the crater first: a collider from the start would burst inside the mountain.
    if (bombInfo.cl2) bombInfo.cl2->setEnabled(false);
    co_await Wait(timeEnableColliderFromActive);
    if (bombInfo.cl2) bombInfo.cl2->setEnabled(true);
    // The first wait counts towards lifeTime: 17 - 0.3 leaves 16.7 seconds here.
    co_await Wait(lifeTime - timeEnableColliderFromActive);
    if (!bombInfo.isExplode) Despawn();
}

void VolcanoLava::OnCollisionEnter2D(const Collision2D& c) {
    if (bombInfo.isExplode) return;
    Vec2 v = c.relativeVelocity;
    v = v.magnitude() <= 0.00001f ? Vec2{} : v.normalized();
    // Stored before Explode, since the splash reads it. A relative velocity of (0, 10) gives -90
    // degrees, which IExplodeEffect's added 90 turns into 0.
    collisionAngle = std::atan2(-v.y, -v.x) * kRad2Deg;
    Explode();
    if (CameraShake* rig = CameraShake::instance()) rig->ShakeByBombingC130();
}

void VolcanoLava::Explode() {
    BombBase::Explode();
    BurnAround();
}

void VolcanoLava::IExplodeEffect() {
    PoolMgr* pools = PoolMgr::instance();
    const Vec3 at = (explodeInfo.effectPos ? explodeInfo.effectPos.get() : transform())->position();
    // Turned and scaled before it wakes, so its first burst already faces away from the hit.
    GameObject* fx = pools ? pools->SpawnObject(explodeInfo.effectName, {at.x, at.y},
                                                Quat::Euler(0, 0, collisionAngle + 90), false)
                           : nullptr;
    if (!fx) return;
    fx->transform().setLocalScale({kEffectScale, kEffectScale, kEffectScale});
    fx->SetActive(true);
}

void VolcanoLava::disableThis() {
    if (bombInfo.rb2) {
        bombInfo.rb2->setBodyType(RigidbodyType2D::Kinematic);
        bombInfo.rb2->setVelocity({});
        bombInfo.rb2->setAngularVelocity(0);
    }
    if (bombInfo.cl2) bombInfo.cl2->setEnabled(false);
    if (mainSprite) mainSprite->gameObject()->SetActive(false);
    // The trail's particles drift on; the block goes back once they have died.
    if (fireTrail) fireTrail->Stop();
    // Stop first, then start: the other way round would also kill the new wait.
    StopAllRoutines();
    StartRoutine(WailForFireTrailClear());
}

Routine VolcanoLava::WailForFireTrailClear() {
    co_await Wait(std::max(0.0f, fireTrailLifeTime));
    // The qualified call matters: the override would begin another wait instead of finishing.
    BombBase::disableThis();
}

void VolcanoLava::onDisableEvent() {
    BombBase::onDisableEvent();
    StopAllRoutines();
}

int VolcanoLava::BurnAround() {
    const auto found = Physics2D::OverlapCircleAll(BlastCentre(), explodeInfo.radius, bombInfo.explodeToLayer);
    std::vector<Handle<ObjBase>> burn;
    // Only the nearest few places count, whatever lies in them.
    for (size_t i = 0; i < found.size() && i < static_cast<size_t>(kMaxBurned); ++i)
        if (ObjBase* o = found[i]->gameObject()->GetComponent<ObjBase>()) burn.emplace_back(o);
    int n = 0;
    for (auto& h : burn)
        if (h) {
            // Handles are tested again here because burning one object may destroy a later one.
            h->IStartBurn();
            ++n;
        }
    return n;
}
