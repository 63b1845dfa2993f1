#include "world/build/save_map_manager.hpp"

#include <unordered_map>

#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/fixed_joint2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "world/build/linking_block_manager.hpp"
#include "world/build/virtual_block.hpp"
#include "world/obj_base.hpp"
#include "world/rubblon_data.hpp"

using namespace eng;

SaveData SaveMapManager::Collect() const {
    SaveData data;
    for (Transform* child : transform()->children()) {
        GameObject* go = child->gameObject();
        JsonBlock rec;
        rec.objName = go->name();
        rec.pos = static_cast<Vec2>(child->position());
        rec.rot = child->rotation();
        rec.scale = child->localScale();
        if (auto* v = go->GetComponent<VirtualBlock>()) {
            rec.iD = std::string(NodeIDName(v->GetID()));
            rec.connectedRbName = v->connectedRbName;
            rec.connectedAnchor = v->connectedAnchor;
        }
        if (auto* obj = go->GetComponent<ObjBase>()) {
            rec.iD = std::string(NodeIDName(obj->GetID()));
            rec.connectedRbName.clear();
        }
        const auto it = loaded_.find(go);
        const Loaded* was = it != loaded_.end() && it->second.go.get() == go ? &it->second : nullptr;
        if (was && child->position() == was->pos && child->rotation() == was->rot) {
            rec.pos = was->read.pos;
            rec.rot = was->read.rot;
        }
        if (was && !go->GetComponent<VirtualBlock>() && !go->GetComponent<FixedJoint2D>())
            rec.connectedAnchor = was->read.connectedAnchor;
        if (auto* fj = go->GetComponent<FixedJoint2D>()) {
            // The weld's own anchor is written for a ground weld too, so a map read and saved
            // again gives back the records it was read from.
            rec.connectedAnchor = fj->anchor();
            if (Rigidbody2D* partner = fj->connectedBody()) rec.connectedRbName = partner->gameObject()->name();
        }
        data.jsonBlocks.push_back(std::move(rec));
    }
    return data;
}

bool SaveMapManager::SaveMap() {
    const std::string name = SaveData::AuthoringLoadName(slot);
    if (!Collect().SaveMap(folder, name)) {
        Log::Error("SaveMapManager: the map could not be saved to " + (folder / name).string() + "; the old file is kept");
        return false;
    }
    ++saves_;
    Log::Debug("SaveMapManager: saved " + (folder / name).string());
    return true;
}

void SaveMapManager::LoadMap(int index) {
    SaveDataReadReport report;
    std::optional<SaveData> data;
    if (std::filesystem::exists(folder / SaveData::AuthoringLoadName(index))) data = SaveData::LoadMap(folder, index, &report);
    if (!data) {
        Log::Debug("File is Empty: " + std::to_string(Time::realtimeSinceStartup()));
        data = SaveData{};
    }
    for (Transform* child : std::vector<Transform*>(transform()->children())) Scene::Current().DestroyImmediate(child->gameObject());
    loaded_.clear();

    std::vector<GameObject*> made;
    for (const JsonBlock& rec : data->jsonBlocks) {
        GameObject* go = nullptr;
        if (const auto id = ParseNodeID(rec.iD)) {
            auto it = RubblonData::blocksPrefabs().find(*id);
            const Prefab* tmpl = it != RubblonData::blocksPrefabs().end() ? it->second : nullptr;
            if (!tmpl)
                if (const blockData* row = RubblonData::TryGetRow(*id)) tmpl = row->blockPrefabs;
            // A record without a rotation holds four zeros: unrotated.
            const Quat& q = rec.rot;
            const Quat rot = q.x == 0 && q.y == 0 && q.z == 0 && q.w == 0 ? Quat::identity() : q;
            if (tmpl) go = Scene::Current().Instantiate(*tmpl, Vec3{rec.pos.x, rec.pos.y, 0}, rot, transform());
        }
        if (!go) {
            Log::Warning("SaveMapManager: block kind \"" + rec.iD + "\" has no template; its record is left out");
            made.push_back(nullptr);
            continue;
        }
        go->transform().setLocalScale(rec.scale);
        go->setName(rec.objName);
        for (Rigidbody2D* body : go->GetComponentsInChildren<Rigidbody2D>(true)) body->setIsKinematic(true);
        loaded_[go] = {go, rec, go->transform().position(), go->transform().rotation()};
        made.push_back(go);
    }
    // The first block of that name; an unmatched weld stays as the template has it.
    std::unordered_map<std::string, GameObject*> byName;
    for (GameObject* go : made)
        if (go) byName.emplace(go->name(), go);
    for (size_t i = 0; i < made.size(); ++i) {
        if (!made[i] || data->jsonBlocks[i].connectedRbName.empty()) continue;
        auto* fj = made[i]->GetComponent<FixedJoint2D>();
        auto it = byName.find(data->jsonBlocks[i].connectedRbName);
        if (!fj || it == byName.end() || it->second == made[i]) continue;
        if (auto* partner = it->second->GetComponent<Rigidbody2D>()) {
            fj->setConnectedBody(partner);
            fj->setAnchor(data->jsonBlocks[i].connectedAnchor);
        }
    }
    if (LinkingBlockManager* linking = LinkingBlockManager::instance()) linking->ResetLineList();
}

void SaveMapManager::FixedUpdate() {
    for (Rigidbody2D* body : gameObject()->GetComponentsInChildren<Rigidbody2D>(true)) {
        if (!body->isKinematic()) body->setIsKinematic(true);
        if (body->velocity() != Vec2{}) body->setVelocity({});
        if (body->angularVelocity() != 0) body->setAngularVelocity(0);
    }
}

int SaveMapManager::GetBlocksSll(const std::filesystem::path& folder, int index) {
    if (!std::filesystem::exists(folder / SaveData::AuthoringLoadName(index))) return 0;
    SaveDataReadReport report;
    auto data = SaveData::LoadMap(folder, index, &report);
    return data ? report.records : 0;
}
