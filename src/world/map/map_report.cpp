#include "world/map/map_report.hpp"

#include <nlohmann/json.hpp>

#include "engine/physics/fixed_joint2d.hpp"
#include "frame/pool_mgr.hpp"
#include "world/block_base.hpp"
#include "world/debris/brocken_part.hpp"
#include "world/main_map.hpp"

using namespace eng;

void MapReport::Add(nlohmann::json& report) {
    MainMap* map = MainMap::instance();
    const MainMap::LoadStats stats = map ? map->lastLoad() : MainMap::LoadStats{};
    report["map"] = {{"number", stats.number},
                     {"records", stats.records},
                     {"skipped", stats.skipped},
                     {"min_x", map ? map->minBlocksX() : 0.0f},
                     {"max_x", map ? map->maxBlockX() : 0.0f},
                     {"max_y", map ? map->maxBlockY() : 0.0f}};

    int alive = 0, cracked = 0, burning = 0, frozen = 0, joints = 0, debris = 0, vined = 0, displaced = 0;
    PoolMgr* pools = PoolMgr::instance();
    if (pools && pools->buildingBlockHolder) {
        for (BlockBase* b : pools->buildingBlockHolder->gameObject()->GetComponentsInChildren<BlockBase>(false)) {
            if (b->isDead()) continue;
            ++alive;
            if (b->isCracked()) ++cracked;
            if (b->isBurning) ++burning;
            if (b->HasFrozen()) ++frozen;
            if (b->holdVines()) ++vined;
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
    // What the load made and is no longer standing: returned to its pool or dead in place.
    const int broken = stats.blocks > alive ? stats.blocks - alive : 0;
    report["blocks"] = {{"alive", alive}, {"cracked", cracked}, {"broken", broken}, {"burning", burning}, {"frozen", frozen},
                       {"vined", vined},        {"displaced", displaced}};
    report["debris_active"] = debris;
    report["joints_alive"] = joints;
}
