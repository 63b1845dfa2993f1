/*
 * Casts one ray, picks targets within the hit budget, then damages, pushes and, if asked, ignites
 * them in a second pass. Run() keeps no state between calls, so its caller sets the pace of the
 * ticks.
 */
#include "titans/v1/titan_laser_tick.hpp"

#include <algorithm>

#include "engine/core/random.hpp"
#include "frame/tag_and_layer.hpp"
#include "world/obj_base.hpp"

using namespace eng;

TitanRayTick::Spec TitanRayTick::Laser() { return Spec{}; }

TitanRayTick::Spec TitanRayTick::Flame() {
    Spec s;
    s.length = 50;
    s.maxHits = 7;
    s.damageMin = 50;
    s.damageMax = 69;
    s.force = 23000;
    s.burn = true;
    return s;
}

TitanRayTick::Result TitanRayTick::Run(Vec2 origin, Vec2 dir, const Spec& spec) {
    Result r;
    const int layer = spec.layer ? spec.layer : TagAndLayer::GetToiletLaserHitLayer();
    r.hits = Physics2D::RaycastAll(origin, dir, spec.length, layer);
    r.hitSomething = !r.hits.empty();
    // Damage can remove what it hits: take handles first, then act.
    std::vector<std::pair<Handle<ObjBase>, Vec2>> targets;
    // The budget is cut before the filter: with 7 hits allowed and 3 titan parts among the first
    // 7, at most 4 objects are damaged.
    const int n = std::min(static_cast<int>(r.hits.size()), spec.maxHits);
    for (int i = 0; i < n; ++i) {
        const RaycastHit2D& h = r.hits[static_cast<size_t>(i)];
        GameObject* go = h.collider ? h.collider->gameObject() : nullptr;
        if (!go || go->CompareTag(TagAndLayer::titanTag)) continue;
        if (!r.hasFirst) {
            r.hasFirst = true;
            r.firstPoint = h.point;
        }
        if (ObjBase* o = go->GetComponent<ObjBase>()) targets.emplace_back(o, h.point);
    }
    for (auto& [obj, at] : targets) {
        if (!obj) continue;
        // The + 1 brings in the top value, which the whole-number Range leaves out: 20 and 29 give
        // 20..29.
        obj->IDamage(static_cast<float>(Random::Range(spec.damageMin, spec.damageMax + 1)), at);
        // IDamage may have removed obj; it then gets no push or fire and is not counted.
        if (!obj) continue;
        obj->IAddVelocityForce(dir * spec.force);
        if (spec.burn && obj) obj->IStartBurn();
        ++r.damaged;
    }
    return r;
}
