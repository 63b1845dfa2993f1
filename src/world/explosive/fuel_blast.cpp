/*
 * Carries out a canister's blast in two passes, first choosing the targets and then hurting,
 * igniting and pushing each one, and separately spawns the pooled effect. It keeps no state; the
 * numbers come from the caller's ExplodeInfo.
 */
#include "world/explosive/fuel_blast.hpp"

#include <vector>

#include "engine/core/random.hpp"
#include "engine/physics/physics2d.hpp"
#include "frame/pool_mgr.hpp"
#include "world/obj_base.hpp"

using namespace eng;

int FuelBlast::Apply(ObjBase* self, const ExplodeInfo& info, int layerMask) {
    const Vec3 c3 = self->transform()->position();
    const Vec2 centre{c3.x, c3.y};
    // Picked before anything is treated: a neighbour that dies returns to its pool and may
    // set off further blasts that change the world under the query.
    std::vector<Handle<ObjBase>> picked;
    for (Collider2D* c : Physics2D::OverlapCircleAll(centre, info.radius, layerMask)) {
        // Targets are taken in the order the query returns them. A limit of 0 picks nothing.
        if (static_cast<int>(picked.size()) >= info.maxBlocksGetDame) break;
        ObjBase* o = c->gameObject()->GetComponent<ObjBase>();
        if (!o || o == self) continue;
        picked.emplace_back(o);
    }
    for (auto& h : picked) {
        // An earlier target's death may have removed this one, and its own damage or burning may
        // do so too, hence the repeated handle checks.
        if (!h) continue;
        h->IDamage(Random::Range(info.dameRandom.x, info.dameRandom.y), Vec2{});
        if (h) h->IStartBurn();
        if (h) {
            const Vec3 p = h->transform()->position();
            h->ISetVelocity(ExplodeInfo::PushVelocity(centre, {p.x, p.y}, info.force));
        }
    }
    return static_cast<int>(picked.size());
}

void FuelBlast::Effect(ObjBase* self, const ExplodeInfo& info) {
    PoolMgr* pools = PoolMgr::instance();
    if (!pools) return;
    if (GameObject* fx = pools->SpawnObject(info.effectName, Vec2{}, Quat(0, 0, 0, 0), true)) {
        fx->transform().setPosition(self->transform()->position());
        fx->transform().setLocalScale(info.effectScale);
    }
}
