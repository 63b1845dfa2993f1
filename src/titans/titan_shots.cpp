/*
 * Keeps track of titan projectiles in flight and gives their explosions a blast that passes over
 * titan parts. Fired puts a new shot in the shared collision group, counts it, lists it in out_
 * and makes sure the current map's clear event calls ReturnAll. IExplodePhysics gathers its
 * targets first, then damages and pushes them.
 */
#include "titans/titan_shots.hpp"

#include <algorithm>

#include "engine/core/random.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/physics2d.hpp"
#include "frame/pool_mgr.hpp"
#include "frame/tag_and_layer.hpp"
#include "weapons/titan_stats.hpp"
#include "weapons/weapon_stats.hpp"
#include "world/main_map.hpp"
#include "world/obj_base.hpp"

using namespace eng;

void TitanShots::JoinTitanGroup(GameObject* go) {
    if (!go) return;
    for (Collider2D* c : go->GetComponentsInChildren<Collider2D>(true)) c->setCollisionGroup(kCollisionGroup);
}

void TitanShots::Fired(GameObject* shot) {
    if (!shot) return;
    JoinTitanGroup(shot);
    TitanStats::RecordShots();
    std::erase_if(out_, [](const Handle<GameObject>& h) { return !h || !h->activeSelf(); });
    out_.emplace_back(shot);
    ListenForMapClear();
}

bool TitanShots::IsTitanPart(const GameObject* go) { return go && go->CompareTag(TagAndLayer::titanTag); }

void TitanShots::ReturnAll() {
    std::vector<Handle<GameObject>> out;
    // The list is emptied first, so anything Despawn sets off can change out_ without disturbing
    // this loop.
    out.swap(out_);
    for (Handle<GameObject>& h : out)
        if (h && h->activeSelf()) PoolMgr::Despawn(h.get(), true);
}

int TitanShots::activeCount() {
    int n = 0;
    for (const Handle<GameObject>& h : out_)
        if (h && h->activeSelf()) ++n;
    return n;
}

void TitanShots::ListenForMapClear() {
    MainMap* map = MainMap::instance();
    // One listener per map: a repeat shot on the same map stops here, a new map gets its own.
    if (!map || listeningOn_.get() == map) return;
    listeningOn_ = map;
    map->onClearMapAction.AddListener(map, [] { ReturnAll(); });
}

void TitanBombBase::IExplodePhysics() {
    const Vec2 centre = BlastCentre();
    int budget = explodeInfo.maxBlocksGetDame;
    // Handles, because damage to one object may destroy another still waiting in the list.
    std::vector<Handle<ObjBase>> hit;
    for (Collider2D* c : Physics2D::OverlapCircleAll(centre, explodeInfo.radius, bombInfo.explodeToLayer)) {
        if (TitanShots::IsTitanPart(c->gameObject())) continue;
        if (ObjBase* o = c->gameObject()->GetComponent<ObjBase>()) hit.emplace_back(o);
    }
    int pushed = 0;
    for (auto& h : hit) {
        if (budgetSpentBeforeDamage) --budget;
        // With the flag off and a budget of 3, the tests see 3, 2, 1, 0: three objects are hurt
        // and a fourth is just pushed.
        if (h && (budgetSpentBeforeDamage ? budget >= 1 : budget > 0))
            h->IDamage(Random::Range(explodeInfo.dameRandom.x, explodeInfo.dameRandom.y), Vec2{});
        if (h) {
            const Vec3 p = h->transform()->position();
            h->ISetVelocity(PushVelocity(centre, {p.x, p.y}, explodeInfo.force));
            ++pushed;
        }
        if (!budgetSpentBeforeDamage) --budget;
    }
    WeaponStats::RecordPushed(pushed);
}
