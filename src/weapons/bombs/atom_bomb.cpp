/*
 * Sets off the atom bomb in three ways: at once on a collision, after a fuse in water, or through
 * ExplodeIgnoreTitan, which leaves titans out of the blast. Each way picks its effect first,
 * because the bomb is pooled and explodeInfo keeps the name its last blast used. The collision and
 * water paths also shake the camera, and the water path adds spray where rays meet the surface.
 */
#include "weapons/bombs/atom_bomb.hpp"

#include <vector>

#include "engine/core/layers.hpp"
#include "engine/core/random.hpp"
#include "engine/physics/collision2d.hpp"
#include "engine/physics/physics2d.hpp"
#include "frame/audio.hpp"
#include "frame/camera_shake.hpp"
#include "frame/pool_mgr.hpp"
#include "frame/tag_and_layer.hpp"
#include "weapons/weapon_stats.hpp"
#include "world/obj_base.hpp"

using namespace eng;

void AtomBomb::InitComponents() {
    BombBase::InitComponents();
    explodeInfo = ExplodeInfo(transform(), kRadius, kForce, kMaxObjectsDamaged, kDameRandom,
                              PrefabsEffectName::AtomBombEffect, {1, 1, 1});
}

void AtomBomb::PlayExplodeSound() {
    if (Audio* audio = Audio::instance()) {
        audio->PlaySound(audioEnum::AtomBombExplode);
        audio->PlaySound(audioEnum::AtomBombDetruction);
    }
}

void AtomBomb::OnDisable() {
    BombBase::OnDisable();
    // A pending water explosion must not follow the bomb into the pool.
    StopAllRoutines();
}

void AtomBomb::ITeleport(Vec2 exitPoint) {
    const Vec3 up = transform()->up();
    // Places the bomb kTeleportBack behind the exit along its own up direction: with up = (0, 1)
    // and the exit at (3, 5) it lands at (3, 5 - kTeleportBack). The z is reset to 0.
    transform()->setPosition({exitPoint.x - kTeleportBack * up.x, exitPoint.y - kTeleportBack * up.y, 0});
}

void AtomBomb::IEnterWater(Vec2) {
    if (isActiveAndEnabled()) StartRoutine(ExplodeInWaterAuto());
}

Routine AtomBomb::ExplodeInWaterAuto() {
    co_await Wait(kWaterFuse);
    // A collision may have set the bomb off while the fuse was running.
    if (bombInfo.isExplode) co_return;
    // The bomb is back in its pool after Explode; the spray uses where it went off.
    const Vec3 at = transform()->position();
    explodeInfo.effectName = PrefabsEffectName::AtomBombEffectInWater;
    // Despawning disables the bomb, and OnDisable stops its routines, so no co_await may follow
    // this call: the shake and the spray have to run in the same step.
    Explode();
    if (CameraShake* cam = CameraShake::instance()) cam->ShakeByAtomBomb();
    const int water = Layers::Bit(Layers::NameToLayer(TagAndLayer::waterLayerMask));
    for (int i = 0; i < kWaterSparkRays; ++i) {
        // Each ray starts kWaterSparkRayHeight above the blast and is just as long, so it ends
        // level with the blast. Rays that meet no water leave no spray.
        const Vec2 from{at.x + Random::Range(-kWaterSparkSpread, kWaterSparkSpread), at.y + kWaterSparkRayHeight};
        RaycastHit2D hit = Physics2D::Raycast(from, {0, -1}, kWaterSparkRayHeight, water, QueryTriggerInteraction::Collide);
        if (hit) SpawnWaterSparkEffect(hit.point);
    }
}

void AtomBomb::SpawnWaterSparkEffect(Vec2 pos) {
    PoolMgr* pools = PoolMgr::instance();
    GameObject* fx = pools ? pools->SpawnObject(PrefabsEffectName::WaterSparkEffect, pos, Quat(0, 0, 0, 0), true) : nullptr;
    if (fx) fx->transform().setLocalScale({1, 1, 1});
}

void AtomBomb::OnCollisionEnter2D(const Collision2D&) {
    if (bombInfo.isExplode) return;
    explodeInfo.effectName = PrefabsEffectName::AtomBombEffect;
    Explode();
    if (CameraShake* cam = CameraShake::instance()) cam->ShakeByAtomBomb();
}

void AtomBomb::ExplodeIgnoreTitan() {
    explodeInfo.effectName = PrefabsEffectName::AtomBombEffect;
    // Follows the order of BombBase::Explode with another physics step. The flag is not tested
    // here, so the caller has to check isExplode first.
    bombInfo.isExplode = true;
    WeaponStats::RecordExplosion(typeid(*this));
    PlayExplodeSound();
    ExplodePhysicsIgnoreTitan();
    IExplodeEffect();
    disableThis();
}

void AtomBomb::ExplodePhysicsIgnoreTitan() { Blast(true); }

void AtomBomb::Blast(bool spareTitans) {
    const Vec2 centre = BlastCentre();
    int budget = explodeInfo.maxBlocksGetDame;
    std::vector<Handle<ObjBase>> hit;
    for (Collider2D* c : Physics2D::OverlapCircleAll(centre, explodeInfo.radius, bombInfo.explodeToLayer)) {
        ObjBase* o = c->gameObject()->GetComponent<ObjBase>();
        if (!o) continue;
        // Titans are dropped before the list is made, so they take neither damage nor push and use
        // no budget: with a budget of 2 and a titan, A and B in reach, both A and B are damaged.
        // The tag is read from the hit object itself, not from its parents.
        if (spareTitans && o->gameObject()->CompareTag(TagAndLayer::titanTag)) continue;
        hit.emplace_back(o);
    }
    int pushed = 0;
    for (auto& h : hit) {
        if (h && budget > 0) h->IDamage(Random::Range(explodeInfo.dameRandom.x, explodeInfo.dameRandom.y), Vec2{});
        // Tested again because the damage above may have sent the object back to its pool; only
        // survivors are pushed and counted.
        if (h) {
            const Vec3 p = h->transform()->position();
            h->ISetVelocity(PushVelocity(centre, {p.x, p.y}, explodeInfo.force));
            ++pushed;
        }
        --budget;
    }
    WeaponStats::RecordPushed(pushed);
}
