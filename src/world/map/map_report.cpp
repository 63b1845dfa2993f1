/*
 * Walks the live objects under the pools' holders, counts them by state and writes the totals into
 * the caller's JSON object. Add takes the last load's figures from MainMap, counts blocks, joints
 * and debris, and ends with AddLiving for people, cars and devices. Nothing is cached, so a report
 * describes the moment of the call. Where the pool manager, a holder or the map is absent, its
 * counts stay at zero and the keys are still written.
 */
#include "world/map/map_report.hpp"

#include <nlohmann/json.hpp>

#include "engine/physics/fixed_joint2d.hpp"
#include "frame/pool_mgr.hpp"
#include "world/block_base.hpp"
#include "world/devices/device_node.hpp"
#include "world/human/human_control.hpp"
#include "world/debris/brocken_part.hpp"
#include "world/main_map.hpp"
#include "world/vehicle/car_part.hpp"
#include "world/vehicle/vehicle_control.hpp"

using namespace eng;

bool MapReport::IsPartOfCar(const BlockBase* b) {
    // The cast gives null for a null block or another type, so both answer false. A CarPart whose
    // vehicle is null is no longer part of a car and counts as a block of its own.
    auto* part = dynamic_cast<const CarPart*>(b);
    return part && part->vehicle;
}

int MapReport::CountLiveMapBlocks() {
    PoolMgr* pools = PoolMgr::instance();
    if (!pools || !pools->buildingBlockHolder) return 0;
    GameObject* holder = pools->buildingBlockHolder->gameObject();
    int n = 0;
    // Ten standing walls and one car of six parts give 10 here, the parts being passed over, and
    // 11 once the car itself is added below.
    for (BlockBase* b : holder->GetComponentsInChildren<BlockBase>(false))
        if (!b->isDead() && !IsPartOfCar(b)) ++n;
    // A car is one record of the map however many parts it has.
    n += static_cast<int>(holder->GetComponentsInChildren<VehicleControl>(false).size());
    return n;
}

void MapReport::Add(nlohmann::json& report) {
    MainMap* map = MainMap::instance();
    const MainMap::LoadStats stats = map ? map->lastLoad() : MainMap::LoadStats{};
    report["map"] = {{"number", stats.number},
                     {"records", stats.records},
                     {"skipped", stats.skipped},
                     {"min_x", map ? map->minBlocksX() : 0.0f},
                     {"max_x", map ? map->maxBlockX() : 0.0f},
                     {"max_y", map ? map->maxBlockY() : 0.0f}};

    // The states overlap: a block that is cracked and burning raises both counters, so they need
    // not add up to alive.
    int alive = 0, cracked = 0, burning = 0, frozen = 0, joints = 0, debris = 0, vined = 0, displaced = 0;
    PoolMgr* pools = PoolMgr::instance();
    if (pools && pools->buildingBlockHolder) {
        for (BlockBase* b : pools->buildingBlockHolder->gameObject()->GetComponentsInChildren<BlockBase>(false)) {
            if (b->isDead() || IsPartOfCar(b)) continue;
            ++alive;
            if (b->isCracked()) ++cracked;
            if (b->isBurning) ++burning;
            if (b->HasFrozen()) ++frozen;
            if (b->holdVines()) ++vined;
            // Only a block the map placed has a starting point to measure from. Depth is ignored
            // and the limit is exclusive: a block moved by (0.8, 0.9) has gone about 1.2 and
            // counts, one moved by (0.6, 0.6) about 0.85 and does not.
            if (b->placedByMap) {
                const Vec3 p = b->transform()->position();
                if (Vec2::Distance({p.x, p.y}, b->mapPlacedPos) > kDisplacedDistance) ++displaced;
            }
        }
        for (FixedJoint2D* j : pools->buildingBlockHolder->gameObject()->GetComponentsInChildren<FixedJoint2D>(false))
            if (j->isActiveAndEnabled()) ++joints;
    }
    // Debris hangs under the block holder (a map clear returns it with the blocks); the
    // break-part holder is looked at too, for pieces something parked there.
    if (pools)
        for (Transform* holder : {pools->buildingBlockHolder.get(), pools->breakPartHolder.get()})
            if (holder) debris += static_cast<int>(holder->gameObject()->GetComponentsInChildren<BrockenPart>(false).size());
    // Must come before broken is worked out. With 40 blocks loaded, two of them cars, the loop
    // finds 38; without these two an intact map would report 2 broken.
    if (pools && pools->buildingBlockHolder)
        alive += static_cast<int>(pools->buildingBlockHolder->gameObject()->GetComponentsInChildren<VehicleControl>(false).size());
    // What the load made and is no longer standing: returned to its pool or dead in place.
    const int broken = stats.blocks > alive ? stats.blocks - alive : 0;
    report["blocks"] = {{"alive", alive}, {"cracked", cracked}, {"broken", broken}, {"burning", burning}, {"frozen", frozen},
                       {"vined", vined},        {"displaced", displaced}};
    report["debris_active"] = debris;
    report["joints_alive"] = joints;

    AddLiving(report);
}

void MapReport::AddLiving(nlohmann::json& report) {
    // Results from the roots are summed without looking for duplicates, so neither holder may lie
    // under the other or its people would count twice.
    std::vector<GameObject*> roots;
    if (PoolMgr* pools = PoolMgr::instance(); pools && pools->buildingBlockHolder)
        roots.push_back(pools->buildingBlockHolder->gameObject());
    if (MainMap* map = MainMap::instance(); map && map->humanInMapHolder) roots.push_back(map->humanInMapHolder->gameObject());
    int people = 0, caged = 0, walking = 0, bleeding = 0;
    int cars = 0, carsBurning = 0, carsCaged = 0, on = 0, off = 0;
    for (GameObject* root : roots) {
        for (HumanControl* h : root->GetComponentsInChildren<HumanControl>(false)) {
            if (h->gameObject()->isDestroyPending()) continue;
            ++people;
            if (h->isInCage) ++caged;
            if (h->walking()) ++walking;
            if (h->isBleeding()) ++bleeding;
        }
        for (VehicleControl* v : root->GetComponentsInChildren<VehicleControl>(false)) {
            if (v->gameObject()->isDestroyPending()) continue;
            ++cars;
            if (v->isBurningAny()) ++carsBurning;
            if (v->isInCage) ++carsCaged;
        }
        // Both branches are int variables, so the conditional picks the counter itself and the
        // increment lands on it.
        for (DeviceNode* d : root->GetComponentsInChildren<DeviceNode>(false)) (d->isOff() ? off : on)++;
    }
    // People never die: every person placed is alive.
    report["people"] = {{"alive", people}, {"caged", caged}, {"walking", walking}, {"bleeding", bleeding}};
    report["cars"] = {{"alive", cars}, {"burning", carsBurning}, {"caged", carsCaged}};
    report["devices"] = {{"on", on}, {"off", off}};
}
