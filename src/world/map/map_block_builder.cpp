#include "world/map/map_block_builder.hpp"

#include <algorithm>
#include <set>
#include <unordered_map>

#include "engine/core/log.hpp"
#include "engine/physics/fixed_joint2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "frame/pool_mgr.hpp"
#include "world/block_base.hpp"
#include "world/rubblon_data.hpp"

using namespace eng;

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
}
