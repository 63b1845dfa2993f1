/*
 * Lodge moves a shot under what it hit and registers it with a Titanv2StuckHost there, added on
 * first use. When that host is switched off, each shot still under it goes back to the pools'
 * holder and is then despawned. The list can be stale, so Holds checks the real parent chain.
 */
#include "titans/v2/titanv2_stuck_shot.hpp"

#include "frame/pool_mgr.hpp"
#include "world/block_base.hpp"

using namespace eng;

bool Titanv2StuckHost::Holds(const GameObject* shot) const {
    for (const Transform* p = shot->transform().parent(); p; p = p->parent())
        if (p == transform()) return true;
    return false;
}

void Titanv2StuckHost::Add(GameObject* shot) {
    if (!shot) return;
    // Drop the ones that already left (their life ended, or they were freed).
    std::vector<Handle<GameObject>> keep;
    for (auto& h : shots_)
        if (h && h.get() != shot && Holds(h.get())) keep.push_back(h);
    // The loop above leaves shot out, so adding it twice still lists it once.
    keep.emplace_back(shot);
    shots_ = std::move(keep);
}

int Titanv2StuckHost::Count() const {
    int n = 0;
    for (auto& h : shots_)
        if (h && Holds(h.get())) ++n;
    return n;
}

void Titanv2StuckHost::OnDisable() {
    std::vector<Handle<GameObject>> shots;
    // The list is emptied before the walk, so nothing a despawn sets off can change the vector
    // being read.
    shots.swap(shots_);
    for (auto& h : shots) {
        GameObject* s = h.get();
        if (!s || s->isDestroyPending() || !Holds(s)) continue;
        Titanv2StuckShot::Free(s);
        PoolMgr::Despawn(s);
    }
}

namespace Titanv2StuckShot {

bool Lodge(GameObject* shot, Collider2D* col) {
    if (!shot || !col) return false;
    GameObject* target = col->gameObject();
    GameObject* host = nullptr;
    // A block without a holder for attached objects falls through to the parent branch.
    if (auto* block = target->GetComponent<BlockBase>(); block && block->objectsAttachOnBlock()) {
        block->AttachObjToBlock(shot->transformPtr());
        host = target;
    } else if (Transform* p = target->transform().parent()) {
        shot->transform().SetParent(p, true);
        host = p->gameObject();
    }
    if (!host) return false;
    auto* watch = host->GetComponent<Titanv2StuckHost>();
    if (!watch) watch = host->AddComponent<Titanv2StuckHost>();
    watch->Add(shot);
    return true;
}

void Free(GameObject* shot) {
    if (!shot) return;
    if (PoolMgr* pools = PoolMgr::instance()) pools->ReturnToSkillHolder(shot->transformPtr());
}

}  // namespace Titanv2StuckShot
