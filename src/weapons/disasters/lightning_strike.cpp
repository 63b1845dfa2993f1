/*
 * Picks where a bolt lands and applies the blast there. These are separate steps, so a caller can
 * show the bolt between them. Both work on world points and share layer masks that SetHitLayer
 * fills on first use.
 */
#include "weapons/disasters/lightning_strike.hpp"

#include <vector>

#include "engine/core/layers.hpp"
#include "engine/core/random.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/physics2d.hpp"
#include "frame/tag_and_layer.hpp"
#include "weapons/bomb_base.hpp"
#include "weapons/weapon_stats.hpp"
#include "world/obj_base.hpp"

using namespace eng;

void LightningStrike::SetHitLayer() {
    if (hitLayer == -1) hitLayer = TagAndLayer::GetThunderCanHitLayers();
    if (magneticLayer == -1) magneticLayer = Layers::GetMask(TagAndLayer::magneticLayerMask);
}

Transform* LightningStrike::GetMagnetic(Vec2 p) {
    SetHitLayer();
    // An empty mask can match nothing, so the query is skipped and FindTarget goes on to its rays.
    if (magneticLayer == 0) return nullptr;
    Collider2D* c = Physics2D::OverlapCircle(p, kMagnetReach, magneticLayer);
    return c ? c->transform() : nullptr;
}

std::optional<Vec2> LightningStrike::FindTarget(Vec2 start, float distance) {
    SetHitLayer();
    if (Transform* magnet = GetMagnetic(start)) {
        const Vec3 m = magnet->position();
        const float r = Random::Range(-kMagnetScatter, kMagnetScatter);
        return Vec2{m.x + r, m.y + r};
    }
    for (int i = 0; i < kProbeRays; ++i) {
        Vec2 dir{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)};
        // A direction of almost no length cannot be normalized; that probe is used up without a
        // ray.
        if (dir.magnitude() < 1e-5f) continue;
        if (RaycastHit2D hit = Physics2D::Raycast(start, dir.normalized(), distance, hitLayer)) return hit.point;
    }
    return std::nullopt;
}

int LightningStrike::PhysicExplode(Vec2 at, float radius, Vec2 dameRange, Vec2 forceRange) {
    SetHitLayer();
    // Handles: a damage that kills returns the object (and may return others) to its pool.
    std::vector<Handle<ObjBase>> hit;
    for (Collider2D* c : Physics2D::OverlapCircleAll(at, radius, hitLayer))
        if (ObjBase* o = c->gameObject()->GetComponent<ObjBase>()) hit.emplace_back(o);
    int n = 0;
    for (auto& h : hit) {
        if (!h) continue;
        h->IDamage(Random::Range(dameRange.x, dameRange.y), Vec2{});
        // The damage may have just killed the object, so the handle is tested again. One that is
        // gone is neither thrown nor counted.
        if (!h) continue;
        const Vec3 p = h->transform()->position();
        h->ISetVelocity(BombBase::PushVelocity(at, {p.x, p.y}, Random::Range(forceRange.x, forceRange.y)));
        ++n;
    }
    WeaponStats::RecordPushed(n);
    return n;
}
