/*
 * Turns the children of this object's transform into map records and back, with one file for a
 * slot. A save runs Collect, writes the file, then parses the same data again to warn of blocks
 * the reader would drop. A load reads the file, replaces the children with instantiated templates
 * and then joins the welds by name in a second pass. The two directions share loaded_, which
 * remembers what was read for a block, and lossy_ with loadedSlot_, which make the first save
 * after a partial read move the old file aside. Update watches the child count to keep the camera
 * borders in step.
 */
#include "world/build/save_map_manager.hpp"

#include <algorithm>
#include <limits>
#include <unordered_map>

#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/fixed_joint2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "frame/camera_shake.hpp"
#include "frame/camera_touch_event.hpp"
#include "world/build/authoring_notice.hpp"
#include "world/build/linking_block_manager.hpp"
#include "world/build/set_block_mode.hpp"
#include "world/main_map.hpp"
#include "world/build/virtual_block.hpp"
#include "world/obj_base.hpp"
#include "world/rubblon_data.hpp"

using namespace eng;
namespace fs = std::filesystem;

// Fills a record from the live transform and then lets later steps override it: VirtualBlock,
// ObjBase, the values remembered from the load, and last the FixedJoint2D. The order decides which
// value wins, so a step can't be moved without changing what is saved.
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
        // A real block's weld name has to come from its joint below, so a name taken from a
        // VirtualBlock is dropped here.
        if (auto* obj = go->GetComponent<ObjBase>()) {
            rec.iD = std::string(NodeIDName(obj->GetID()));
            rec.connectedRbName.clear();
        }
        // The key is a bare address, which a later object may reuse. The entry counts only when
        // its handle still resolves to this same object.
        const auto it = loaded_.find(go);
        const Loaded* was = it != loaded_.end() && it->second.go.get() == go ? &it->second : nullptr;
        // The comparison is exact, and position and rotation go back together or not at all. For
        // example, a record read with rotation 0,0,0,0 is instantiated as identity; if the block
        // was not touched, the four zeros are written again rather than 0,0,0,1.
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
            // A joint without a connected body adds no name, and LoadMap leaves the template's
            // joint as it is when the name is empty.
            if (Rigidbody2D* partner = fj->connectedBody()) rec.connectedRbName = partner->gameObject()->name();
        }
        data.jsonBlocks.push_back(std::move(rec));
    }
    return data;
}

// Returns false when the old file can't be moved aside or the write fails. It returns true even
// when the check at the end finds blocks the reader will leave out, since the file itself was
// written.
bool SaveMapManager::SaveMap() {
    const std::string name = SaveData::AuthoringLoadName(slot);
    const fs::path file = folder / name;
    std::error_code ec;
    // The loss flag describes the slot last loaded, so a save into another slot does not move its
    // file aside.
    if (lossy_ && loadedSlot_ == slot && fs::exists(file, ec)) {
        // Never write over what could not be read: the old bytes go aside, whole.
        const std::string stamp = std::to_string(Time::UtcNowSeconds());
        fs::path aside = folder / (name + ".damaged-" + stamp);
        // Two moves within one second share a stamp, so a counter is added until the name is free:
        // first the plain stamp, then "-1", then "-2".
        for (int n = 1; fs::exists(aside, ec); ++n) aside = folder / (name + ".damaged-" + stamp + "-" + std::to_string(n));
        fs::rename(file, aside, ec);
        if (ec) {
            AuthoringNotice::Show(Log::Format("Not saved: map slot {0} could not be read whole and its file cannot be moved "
                                              "aside ({1}); it is left as it was",
                                              slot, ec.message()));
            return false;
        }
        movedAside_ = aside;
        // Cleared once the old bytes are aside, so later saves overwrite their own output instead
        // of moving it too. After a failed rename the flag stays set and the next save tries the
        // move again.
        lossy_ = false;
        AuthoringNotice::Show(Log::Format("Map slot {0} could not be read whole: its old file is kept as {1}", slot,
                                          aside.filename().string()));
    }
    const SaveData data = Collect();
    if (!data.SaveMap(folder, name)) {
        Log::Error("SaveMapManager: the map could not be saved to " + (folder / name).string() + "; the old file is kept");
        return false;
    }
    ++saves_;
    Log::Debug("SaveMapManager: saved " + (folder / name).string());
    // Everything is written; the author hears at once of what the reader will leave out.
    SaveDataReadReport check;
    // The parsed map is thrown away; the call is made for the report it fills.
    SaveData::FromJson(data.ToJson(), &check, true);
    if (check.overBudget)
        AuthoringNotice::Show(Log::Format("Saved, but map slot {0} holds {1} blocks and a map holds at most {2}: it will "
                                          "not open until some are taken out",
                                          slot, data.jsonBlocks.size(), SaveData::kMaxMapBlocks));
    else if (check.skipped > 0 || check.droppedWelds > 0)
        AuthoringNotice::Show(Log::Format("Saved, but {0} blocks lie on or deep inside others, or weld too far, and will be "
                                          "left out when the map is read (the first: {1})",
                                          check.skipped + check.droppedWelds, check.firstLeftOut));
    return true;
}

// The file is read before the old blocks are destroyed, yet a failed read still leaves the holder
// empty. The member slot is not changed here, while SaveMap writes to slot, so the caller must
// keep the two equal to save back into the file that was loaded.
void SaveMapManager::LoadMap(int index) {
    SaveDataReadReport report;
    std::optional<SaveData> data;
    const fs::path file = folder / SaveData::AuthoringLoadName(index);
    std::error_code ec;
    // A save killed between writing its temporary file and the rename leaves it behind; the
    // slot's own file is whole either way.
    fs::path temp = file;
    temp += ".tmp";
    if (fs::exists(temp, ec) && !fs::is_directory(temp, ec)) {
        fs::remove(temp, ec);
        Log::Warning("SaveMapManager: removed " + temp.filename().string() + ", left by a save that did not finish");
    }
    const bool there = fs::exists(file, ec);
    if (there) data = SaveData::LoadMap(folder, index, &report);
    loadedSlot_ = index;
    movedAside_.clear();
    // A missing file is an empty map and no loss. A file that is there but gives no data, or gives
    // data with a lossy report, sets the flag.
    lossy_ = there && (!data || report.Lossy());
    if (!data) {
        Log::Debug("File is Empty: " + std::to_string(Time::realtimeSinceStartup()));
        data = SaveData{};
    }
    // The child list is copied first because destroying a child at once would change the list
    // being walked.
    for (Transform* child : std::vector<Transform*>(transform()->children())) Scene::Current().DestroyImmediate(child->gameObject());
    loaded_.clear();

    // Keeps one entry for a record, null where no template was found, so the weld pass can use the
    // same index for made and jsonBlocks.
    std::vector<GameObject*> made;
    for (const JsonBlock& rec : data->jsonBlocks) {
        GameObject* go = nullptr;
        if (const auto id = ParseNodeID(rec.iD)) {
            // The prefab table is asked first and the data row's prefab is the fallback. An
            // unknown kind, or one without a prefab in either place, leaves go null.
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
        // The pose is read back from the transform and not copied from rec, so that Collect's
        // exact comparison holds even where the transform changed the digits.
        loaded_[go] = {go, rec, go->transform().position(), go->transform().rotation()};
        made.push_back(go);
    }
    // The first block of that name; an unmatched weld stays as the template has it.
    std::unordered_map<std::string, GameObject*> byName;
    for (GameObject* go : made)
        if (go) byName.emplace(go->name(), go);
    // Welding needs its own pass because a record may name a block that comes later in the file.
    for (size_t i = 0; i < made.size(); ++i) {
        if (!made[i] || data->jsonBlocks[i].connectedRbName.empty()) continue;
        auto* fj = made[i]->GetComponent<FixedJoint2D>();
        auto it = byName.find(data->jsonBlocks[i].connectedRbName);
        // The last test keeps a block from being welded to itself when it is the first one bearing
        // the name it asks for.
        if (!fj || it == byName.end() || it->second == made[i]) continue;
        if (auto* partner = it->second->GetComponent<Rigidbody2D>()) {
            fj->setConnectedBody(partner);
            fj->setAnchor(data->jsonBlocks[i].connectedAnchor);
        }
    }
    if (LinkingBlockManager* linking = LinkingBlockManager::instance()) linking->ResetLineList();
    // Makes the count differ even when the new map has as many blocks as the old one, so the next
    // Update frames the camera afresh.
    framedCount_ = static_cast<size_t>(-1);
    if (lossy_)
        AuthoringNotice::Display(Log::Format("Map slot {0} could not be read whole; its file is kept aside at the first save",
                                             index));
}

void SaveMapManager::Update() {
    if (transform()->children().size() != framedCount_) FrameCamera();
}

void SaveMapManager::FrameCamera() {
    CameraShake* rig = CameraShake::instance();
    CameraTouchEvent* cam = CameraTouchEvent::instance();
    // Returns before framedCount_ is stored, so Update tries again next frame until both camera
    // objects exist.
    if (!rig || !cam) return;
    // A new load starts the view as a played map's does, at its left edge; blocks painted or
    // removed since only move the borders.
    const bool fresh = framedCount_ == static_cast<size_t>(-1);
    if (fresh) {
        rig->SaveOriginalCameraPos();
        rig->ResetCamera();
    }
    const auto& children = transform()->children();
    framedCount_ = children.size();
    // lowest() is the most negative float; min() would be a tiny positive number and win over
    // blocks left of zero. Blocks at x -3 and 5 give lo -3 and hi 5.
    float lo = std::numeric_limits<float>::max(), hi = std::numeric_limits<float>::lowest(), top = hi;
    for (Transform* c : children) {
        const Vec3 p = c->position();
        lo = std::min(lo, p.x), hi = std::max(hi, p.x), top = std::max(top, p.y);
    }
    // Without blocks the extremes would still be the float limits, so a fixed span around zero
    // replaces them.
    if (children.empty()) lo = -MainMap::kEmptyMapHalfSpan, hi = MainMap::kEmptyMapHalfSpan, top = 0;
    // The same margins as a played map's, so the whole map can be reached and no more.
    const float w = CameraShake::cameraHalfWidth();
    const Vec2 leftEdge = rig->GetCameraLeftEdgePos(), topEdge = rig->GetCameraTopEdgePos();
    MainMap::leftBorderPos = {lo - w * MainMap::kLeftBorderMarginOfHalfWidth, leftEdge.y};
    // Takes the higher of the blocks' top plus its margin and the camera's present top edge, so a
    // low map does not pull the border down into the view.
    MainMap::topBorderPos = {topEdge.x, std::max(top + MainMap::kTopBorderAboveBlocks, topEdge.y)};
    MainMap::rightBorderPos = {hi + w * MainMap::kRightBorderMarginOfHalfWidth, leftEdge.y};
    cam->SetLimitCamera();
    if (fresh) cam->SetCameraToLeftEdge();
    // Dragging the sky pans, as in play (the block palette holds the camera while it is open).
    if (!SetBlockMode::instance() || !SetBlockMode::instance()->isOpen()) cam->blockCameraMove = false;
}

void SaveMapManager::FixedUpdate() {
    for (Rigidbody2D* body : gameObject()->GetComponentsInChildren<Rigidbody2D>(true)) {
        if (!body->isKinematic()) body->setIsKinematic(true);
        if (body->velocity() != Vec2{}) body->setVelocity({});
        if (body->angularVelocity() != 0) body->setAngularVelocity(0);
    }
}

// Parses the whole file to get the count from the read report. A missing file, an unreadable one
// and an empty map can all give 0.
int SaveMapManager::GetBlocksSll(const std::filesystem::path& folder, int index) {
    if (!std::filesystem::exists(folder / SaveData::AuthoringLoadName(index))) return 0;
    SaveDataReadReport report;
    auto data = SaveData::LoadMap(folder, index, &report);
    return data ? report.records : 0;
}
