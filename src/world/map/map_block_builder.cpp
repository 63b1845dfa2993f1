#include "world/map/map_block_builder.hpp"

#include <algorithm>
#include <cmath>
#include <set>
#include <unordered_map>

#include "engine/core/log.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/fixed_joint2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "frame/pool_mgr.hpp"
#include "world/block_base.hpp"
#include "world/rubblon_data.hpp"

using namespace eng;

namespace {
constexpr float kGravity = 9.81f;

// The block's own mass as its colliders give it, whether or not its body is in the world yet
// (a city is made under a hidden holder).
float MassOf(GameObject* go) {
    float m = 0;
    const Vec3 s = go->transform().localScale();
    for (BoxCollider2D* box : go->GetComponents<BoxCollider2D>())
        if (!box->isTrigger()) m += box->density() * std::fabs(box->size().x * s.x * box->size().y * s.y);
    return m;
}
}  // namespace

MapBuildResult MapBlockBuilder::CreateBlocks(const SaveData& data) {
    MapBuildResult out;
    CreateBlocks(data, out, 0, data.jsonBlocks.size());
    return out;
}

void MapBlockBuilder::CreateBlocks(const SaveData& data, MapBuildResult& out, size_t first, size_t last) {
    last = std::min(last, data.jsonBlocks.size());
    if (first >= last) return;
    if (first == 0) out.blocks.reserve(data.jsonBlocks.size());
    PoolMgr* pools = PoolMgr::instance();
    Transform* holder = pools ? pools->buildingBlockHolder.get() : nullptr;
    std::set<std::string>& reported = out.reportedKinds;
    for (size_t r = first; r < last; ++r) {
        const JsonBlock& rec = data.jsonBlocks[r];
        GameObject* go = nullptr;
        const std::optional<NodeID> id = ParseNodeID(rec.iD);
        const blockData* row = id ? RubblonData::TryGetRow(*id) : nullptr;
        const Prefab* tmpl = nullptr;
        if (id) {
            auto it = RubblonData::blocksPrefabs().find(*id);
            if (it != RubblonData::blocksPrefabs().end()) tmpl = it->second;
        }
        if (!tmpl && row) tmpl = row->blockPrefabs;
        if (tmpl && pools) go = pools->zzSpawnBlock(tmpl, rec.pos, rec.rot, true);
        if (!go) {
            // One line per kind: a whole city of a missing kind would otherwise flood the log.
            if (reported.insert(rec.iD).second)
                Log::Warning(Log::Format("Map block kind {0} has no template; its blocks are left out", rec.iD));
            ++out.skipped;
            out.blocks.push_back(nullptr);
            continue;
        }
        go->transform().setLocalScale(rec.scale);
        go->setName(rec.objName);
        if (BlockBase* b = go->GetComponent<BlockBase>()) {
            b->placedByMap = true;
            b->mapPlacedPos = rec.pos;
        }
        if (holder && go->transform().parent() != holder) go->transform().SetParent(holder, true);
        out.blocks.push_back(go);
    }
}

void MapBlockBuilder::CreateFixedJoints(const SaveData& data, MapBuildResult& made, Rigidbody2D* groundBody) {
    // First block of each name, as a search from the start would find it.
    std::unordered_map<std::string, GameObject*> byName;
    byName.reserve(made.blocks.size());
    for (GameObject* go : made.blocks)
        if (go) byName.emplace(go->name(), go);
    for (size_t i = 0; i < made.blocks.size(); ++i) {
        GameObject* go = made.blocks[i];
        if (!go) continue;
        FixedJoint2D* fj = go->GetComponent<FixedJoint2D>();
        if (!fj) continue;
        const JsonBlock& rec = data.jsonBlocks[i];
        if (auto* block = go->GetComponent<BlockBase>()) block->ResetOwnJointToTemplate();
        fj->setConnectedBody(nullptr);
        Rigidbody2D* partner = nullptr;
        if (!rec.connectedRbName.empty()) {
            auto it = byName.find(rec.connectedRbName);
            if (it != byName.end() && it->second != go) partner = it->second->GetComponent<Rigidbody2D>();
        }
        if (partner) {
            fj->setConnectedBody(partner);
            fj->setAnchor(rec.connectedAnchor);
            ++made.partnerWelds;
        } else {
            fj->setConnectedBody(groundBody);
            ++made.groundWelds;
        }
        fj->setEnabled(true);
    }
    StrengthenCarryingWelds(made);
}

void MapBlockBuilder::StrengthenCarryingWelds(MapBuildResult& made) {
    const size_t n = made.blocks.size();
    std::unordered_map<const Rigidbody2D*, size_t> indexOf;
    indexOf.reserve(n);
    for (size_t i = 0; i < n; ++i)
        if (GameObject* go = made.blocks[i])
            if (auto* rb = go->GetComponent<Rigidbody2D>()) indexOf.emplace(rb, i);
    // Each weld holds its block to one partner, so the welds of a city form trees rooted on the
    // ground; what a weld carries is its block and everything welded onto it, further up.
    constexpr size_t kNone = static_cast<size_t>(-1);
    std::vector<size_t> holder(n, kNone);
    std::vector<int> pending(n, 0);
    std::vector<float> carried(n, 0);
    for (size_t i = 0; i < n; ++i) {
        GameObject* go = made.blocks[i];
        if (!go) continue;
        carried[i] = MassOf(go);
        FixedJoint2D* fj = go->GetComponent<FixedJoint2D>();
        if (!fj || !fj->connectedBody()) continue;
        auto it = indexOf.find(fj->connectedBody());
        if (it == indexOf.end() || it->second == i) continue;
        holder[i] = it->second;
        ++pending[it->second];
    }
    // Tips first; blocks in a loop of welds (a hand-edited file) never come free and keep what
    // they had gathered.
    std::vector<size_t> ready;
    for (size_t i = 0; i < n; ++i)
        if (made.blocks[i] && pending[i] == 0) ready.push_back(i);
    while (!ready.empty()) {
        const size_t i = ready.back();
        ready.pop_back();
        const size_t h = holder[i];
        if (h == kNone) continue;
        carried[h] += carried[i];
        if (--pending[h] == 0) ready.push_back(h);
    }
    for (size_t i = 0; i < n; ++i) {
        GameObject* go = made.blocks[i];
        if (!go) continue;
        FixedJoint2D* fj = go->GetComponent<FixedJoint2D>();
        if (!fj || !std::isfinite(fj->breakForce())) continue;
        // A weld at the foot of a tall building bears the floors above it. Sized for its own
        // block alone it snaps as soon as the building wakes, and the tower folds up by itself.
        const float needed = carried[i] * kGravity * kCarriedWeightMargin;
        if (needed <= fj->breakForce()) continue;
        const float k = needed / fj->breakForce();
        fj->setBreakForce(needed);
        if (std::isfinite(fj->breakTorque())) fj->setBreakTorque(fj->breakTorque() * k);
    }
}
