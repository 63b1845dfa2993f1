#include "weapons/bombs/gbu_57_bomb.hpp"

#include <vector>

#include "engine/core/random.hpp"
#include "engine/physics/collision2d.hpp"
#include "engine/physics/physics2d.hpp"
#include "frame/audio.hpp"
#include "frame/camera_shake.hpp"
#include "frame/pool_mgr.hpp"
#include "frame/tolve_function.hpp"
#include "weapons/bombs/crater.hpp"
#include "weapons/weapon_stats.hpp"
#include "world/obj_base.hpp"

using namespace eng;

void GBU_57Bomb::InitComponents() {
    BombBase::InitComponents();
    throughPos = TolveFunction::FindFirstChildWithName(transform(), "throughPos");
    const float s = kEffectScale;
    explodeInfo = ExplodeInfo(transform(), kRadius, kForce, kMaxObjectsDamaged, kDameRandom,
                              PrefabsEffectName::randomExplode, {s, s, s});
}

void GBU_57Bomb::PlayExplodeSound() {
    if (Audio* audio = Audio::instance()) audio->PlaySound(audioEnum::GbuExplode);
}

Vec2 GBU_57Bomb::PushDirection(Vec2 centre, Vec2 objectPos) {
    const Vec2 d = (objectPos - centre).normalized();
    return (Vec2{0, 1} + d).normalized();
}

void GBU_57Bomb::IExplodePhysics() {
    const Vec2 centre = BlastCentre();
    int budget = explodeInfo.maxBlocksGetDame;
    std::vector<Handle<ObjBase>> hit;
    for (Collider2D* c : Physics2D::OverlapCircleAll(centre, explodeInfo.radius, bombInfo.explodeToLayer))
        if (ObjBase* o = c->gameObject()->GetComponent<ObjBase>()) hit.emplace_back(o);
    int pushed = 0;
    for (auto& h : hit) {
        if (h && budget > 0) h->IDamage(Random::Range(explodeInfo.dameRandom.x, explodeInfo.dameRandom.y), Vec2{});
        if (h) {
            const Vec3 p = h->transform()->position();
            h->ISetVelocity(PushDirection(centre, {p.x, p.y}) * explodeInfo.force);
            ++pushed;
        }
        --budget;
    }
    WeaponStats::RecordPushed(pushed);
}

void GBU_57Bomb::ITeleport(Vec2 exitPoint) {
    const Vec3 up = transform()->up();
    transform()->setPosition({exitPoint.x - kTeleportBack * up.x, exitPoint.y - kTeleportBack * up.y, 0});
}

void GBU_57Bomb::CreateThroughEffect() {
    PoolMgr* pools = PoolMgr::instance();
    if (!pools) return;
    const Transform* at = throughPos ? throughPos : transform();
    const Vec3 p = at->position();
    pools->SpawnObject(PrefabsEffectName::DirtThroughBuilding, Vec2{p.x, p.y}, transform()->rotation(), true);
}

void GBU_57Bomb::OnTriggerEnter2D(Collider2D* other) {
    if (!other) return;
    if (ObjBase* obj = other->gameObject()->GetComponent<ObjBase>()) {
        Handle<ObjBase> h(obj);
        obj->IDamage(static_cast<float>(Random::Range(kThroughDameMin, kThroughDameMax + 1)), Vec2{});
        // A block broken by the hit has gone back to its pool; there is nothing left to drive.
        if (h) h->ISetVelocity({0, -kThroughPushSpeed});
    }
    CreateThroughEffect();
}

void GBU_57Bomb::OnCollisionEnter2D(const Collision2D& c) {
    if (bombInfo.isExplode) return;
    const Vec3 p = transform()->position();
    Explode();
    if (c.contactCount >= 1)
        if (PoolMgr* pools = PoolMgr::instance())
            pools->SpawnObject(PrefabsEffectName::GBUHitGround, c.contacts[0].point, Quat(0, 0, 0, 0), true);
    if (CameraShake* cam = CameraShake::instance()) cam->ShakeByGBU_57Bomb();
    Crater::Dig({p.x, p.y}, Random::Range(kRadius - kCraterSpread, kRadius + kCraterSpread));
}
