#include "world/map/map_block_builder.hpp"

#include <algorithm>
#include <cmath>
#include <set>
#include <typeinfo>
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

}  // namespace

std::vector<MapBlockBuilder::Parts> MapBlockBuilder::PartsOf(const MapBuildResult& made) {
    std::vector<Parts> out(made.blocks.size());
    for (size_t i = 0; i < made.blocks.size(); ++i) {
        GameObject* go = made.blocks[i];
        if (!go) continue;
        Parts& p = out[i];
        // The first of each kind, as the component searches would find them. The body, the
        // weld and the box are final types; the block is any kind of BlockBase.
        const Vec3 s = go->transform().localScale();
        for (const auto& c : go->components()) {
            Component* raw = c.get();
            if (raw == go->transformPtr() || raw->isDestroyPending()) continue;
            const std::type_info& t = typeid(*raw);
            if (t == typeid(Rigidbody2D)) {
                if (!p.body) p.body = static_cast<Rigidbody2D*>(raw);
            } else if (t == typeid(FixedJoint2D)) {
                if (!p.weld) p.weld = static_cast<FixedJoint2D*>(raw);
            } else if (t == typeid(BoxCollider2D)) {
                // The block's own mass, whether or not its body is in the world yet (a city is
                // made under a hidden holder).
                auto* box = static_cast<BoxCollider2D*>(raw);
                if (!box->isTrigger()) p.mass += box->density() * std::fabs(box->size().x * s.x * box->size().y * s.y);
            } else if (!p.block) {
                p.block = dynamic_cast<BlockBase*>(raw);
            }
        }
    }
    return out;
}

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
    std::unordered_map<std::string, size_t> byName;
    byName.reserve(made.blocks.size());
    for (size_t i = 0; i < made.blocks.size(); ++i)
        if (GameObject* go = made.blocks[i]) byName.emplace(go->name(), i);
    // Nothing below adds or removes a component, so one look serves every step.
    const std::vector<Parts> parts = PartsOf(made);
    for (size_t i = 0; i < made.blocks.size(); ++i) {
        GameObject* go = made.blocks[i];
        if (!go) continue;
        FixedJoint2D* fj = parts[i].weld;
        if (!fj) continue;
        const JsonBlock& rec = data.jsonBlocks[i];
        if (BlockBase* block = parts[i].block) block->ResetOwnJointToTemplate();
        fj->setConnectedBody(nullptr);
        Rigidbody2D* partner = nullptr;
        if (!rec.connectedRbName.empty()) {
            auto it = byName.find(rec.connectedRbName);
            if (it != byName.end() && made.blocks[it->second] != go) partner = parts[it->second].body;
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
    StrengthenCarryingWelds(made, parts);
}

void MapBlockBuilder::StrengthenCarryingWelds(const MapBuildResult& made, const std::vector<Parts>& parts) {
    const size_t n = made.blocks.size();
    std::unordered_map<const Rigidbody2D*, size_t> indexOf;
    indexOf.reserve(n);
    for (size_t i = 0; i < n; ++i)
        if (made.blocks[i])
            if (Rigidbody2D* rb = parts[i].body) indexOf.emplace(rb, i);
    // Each weld holds its block to one partner, so the welds of a city form trees rooted on the
    // ground; what a weld carries is its block and everything welded onto it, further up.
    constexpr size_t kNone = static_cast<size_t>(-1);
    std::vector<size_t> holder(n, kNone);
    std::vector<int> pending(n, 0);
    std::vector<float> carried(n, 0);
    for (size_t i = 0; i < n; ++i) {
        GameObject* go = made.blocks[i];
        if (!go) continue;
        carried[i] = parts[i].mass;
        FixedJoint2D* fj = parts[i].weld;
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
        if (!made.blocks[i]) continue;
        FixedJoint2D* fj = parts[i].weld;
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
