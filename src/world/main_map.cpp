#include "world/main_map.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/render_system.hpp"
#include "engine/resources/resources.hpp"
#include "frame/camera_shake.hpp"
#include "frame/event_data.hpp"
#include "frame/event_dispatcher.hpp"
#include "frame/event_names.hpp"
#include "frame/game_config2.hpp"
#include "frame/pool_mgr.hpp"
#include "frame/tag_and_layer.hpp"
#include "frame/tolve_function.hpp"
#include "world/devices/screen_nodes.hpp"
#include "world/ground/ground_layer.hpp"
#include "world/ground/terrain_templates.hpp"
#include "world/map/map_block_builder.hpp"
#include "world/rubblon_data.hpp"

using namespace eng;

bool MainMap::CheckMapFile(const std::string& path, std::string& error) {
    std::string text;
    if (!SaveData::ReadMapFile(path, text, error)) return false;
    // Counted before it is parsed: a file of copies past the budget costs a scan, not memory.
    const long records = SaveData::CountRecords(text, SaveData::kMaxMapBlocks);
    if (records < 0) {
        error = "map file " + path + " is not JSON";
        return false;
    }
    if (records > SaveData::kMaxMapBlocks) {
        error = Log::Format("map file {0} holds more than {1} blocks, more than a map may hold", path,
                            SaveData::kMaxMapBlocks);
        return false;
    }
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        error = "map file " + path + " is not JSON";
        return false;
    }
    if (!root.is_object() || !root.contains("jsonBlocks") || !root["jsonBlocks"].is_array()) {
        error = "map file " + path + " has no \"jsonBlocks\" list";
        return false;
    }
    return true;
}

bool MainMap::IsLockMap(int mapIndex) {
    if (mapIndex < 0 || mapIndex >= static_cast<int>(GameConfig2::lockMap.size())) return false;
    return GameConfig2::lockMap[static_cast<size_t>(mapIndex)];
}

void MainMap::UnlockMap(int mapIndex) {
    if (mapIndex < 0 || mapIndex >= static_cast<int>(GameConfig2::lockMap.size())) return;
    GameConfig2::lockMap[static_cast<size_t>(mapIndex)] = false;
}

Transform* MainMap::ChildOrNew(const char* name) {
    if (Transform* t = TolveFunction::FindFirstChildWithName(transform(), name)) return t;
    return GameObject::Create(name, transform())->transformPtr();
}

void MainMap::InitOnAwakeFuction() {
    leftBorder = ChildOrNew("leftBorder");
    topBorder = ChildOrNew("topBorder");
    rightBorder = ChildOrNew("rightBorder");
    humanInMapHolder = ChildOrNew("humanInMapHolder");
    Terrain = ChildOrNew("Terrain");
}

void MainMap::StartLoadMapAuto(int mapIndex) {
    StopLoadMapAuto();
    loadRoutine_ = StartRoutine(LoadMapAuto(mapIndex));
}

void MainMap::StopLoadMapAuto() {
    if (loadRoutine_.running()) StopRoutine(loadRoutine_);
    loadRoutine_.Clear();
    if (aheadRoutine_.running()) StopRoutine(aheadRoutine_);
    aheadRoutine_.Clear();
    if (terrainRoutine_.running()) StopRoutine(terrainRoutine_);
    terrainRoutine_.Clear();
    DropPendingBlocks();
}

Routine MainMap::LoadMapAuto(int mapIndex) {
    DropPendingBlocks();
    ClearOldMap();
    // Returning a wrecked city and laying the new ground were each about half of one frame of
    // 14-19 ms on the densest map; the ground follows a frame later, behind the same cover.
    if (terrainRoutine_.running()) StopRoutine(terrainRoutine_);
    terrainRoutine_ = StartRoutine(PlaceTerrainNextFrame(mapIndex));
    if (aheadRoutine_.running()) StopRoutine(aheadRoutine_);
    aheadRoutine_ = StartRoutine(MakeBlocksAhead(mapIndex));
    co_await Wait(delayLoadMap);
    CreateMap(mapIndex);
}

Routine MainMap::PlaceTerrainNextFrame(int mapIndex) {
    co_await NextFrame();
    PlaceTerrain(mapIndex);
}

Routine MainMap::MakeBlocksAhead(int mapIndex) {
    if (createBlocksHook) co_return;
    co_await Wait(delayLoadMap - static_cast<float>(kMakeAheadFrames) / 60.0f);
    PendingBuild* b = BeginBlocks(mapIndex);
    if (!b) co_return;
    const size_t n = b->data->jsonBlocks.size();
    // Every part but the last frame's, which joins the welds.
    const size_t parts = kMakeAheadFrames - 2;
    const size_t perFrame = std::max<size_t>(kBlocksPerLoadFrame, (n + parts - 1) / parts);
    // The conditioners' readings are set in type a few a frame, on until the city shows: those
    // still missing then are set as their conditioners wake.
    const bool conditioners = std::any_of(b->data->jsonBlocks.begin(), b->data->jsonBlocks.end(),
                                          [](const JsonBlock& j) { return j.iD == NodeIDName(NodeID::AirConditioner); });
    int readingsLeft = conditioners ? AirConditionerNode::SetReadingsInType(0) : 0;
    while (pending_ && pending_->next < n) {
        MakeBlocks(*pending_, perFrame);
        if (readingsLeft > 0) readingsLeft = AirConditionerNode::SetReadingsInType(kReadingsPerLoadFrame);
        co_await NextFrame();
    }
    if (pending_) JoinBlocks(*pending_);
    while (pending_ && readingsLeft > 0) {
        co_await NextFrame();
        if (pending_) readingsLeft = AirConditionerNode::SetReadingsInType(kReadingsPerLoadFrame);
    }
}

MainMap::PendingBuild* MainMap::BeginBlocks(int mapIndex) {
    if (pending_ && pending_->mapIndex == mapIndex) return &*pending_;
    DropPendingBlocks();
    SaveDataReadReport report;
    const SaveData* data = MapData(mapIndex, report);
    if (!data) return nullptr;

    if (!customMapFile.empty() && Terrain) {
        float lo = std::numeric_limits<float>::max(), hi = std::numeric_limits<float>::lowest();
        for (const JsonBlock& b : data->jsonBlocks) lo = std::min(lo, b.pos.x), hi = std::max(hi, b.pos.x);
        if (data->jsonBlocks.empty()) lo = -kEmptyMapHalfSpan, hi = kEmptyMapHalfSpan;
        TerrainTemplates::BuildStripFor(Terrain.get(), lo, hi);
    }

    if (PoolMgr* pools = PoolMgr::instance()) pools->SetActiveBuildingBlockHolder(false);
    if (RubblonData::blocksPrefabs().empty()) {
        const bool quiet = Resources::quietMisses;
        Resources::quietMisses = true;
        for (const auto& [id, path] : RubblonData::blocksPrefabsPath())
            if (const Prefab* p = Resources::LoadPrefab(path)) RubblonData::blocksPrefabs()[id] = p;
        Resources::quietMisses = quiet;
    }
    pending_.emplace();
    pending_->mapIndex = mapIndex;
    pending_->data = data;
    pending_->report = report;
    return &*pending_;
}

void MainMap::MakeBlocks(PendingBuild& b, size_t count) {
    const size_t last = std::min(b.data->jsonBlocks.size(), b.next + count);
    MapBlockBuilder::CreateBlocks(*b.data, b.made, b.next, last);
    // The first block of each kind hands its pictures to the renderer while the city is still
    // hidden: copied in the frame the city appears, the densest map's fifty-odd kinds took a
    // couple of milliseconds of that frame the first time it was played.
    if (RenderSystem* rs = Scene::Current().GetSystem<RenderSystem>())
        for (size_t i = b.next; i < last && i < b.made.blocks.size(); ++i)
            if (GameObject* go = b.made.blocks[i]; go && b.preparedKinds.insert(b.data->jsonBlocks[i].iD).second)
                rs->PrepareSpritesBelow(*go);
    b.next = last;
}

void MainMap::JoinBlocks(PendingBuild& b) {
    if (b.joined || b.data->jsonBlocks.empty()) return;
    b.joined = true;
    GroundLayer* ground = GroundLayer::instance();
    MapBlockBuilder::CreateFixedJoints(*b.data, b.made, ground ? ground->body() : nullptr);
}

void MainMap::DropPendingBlocks() {
    if (!pending_) return;
    pending_.reset();
    if (PoolMgr* pools = PoolMgr::instance()) {
        pools->DespawnBuildingBlockHolderChild();
        pools->SetActiveBuildingBlockHolder(true);
    }
}

void MainMap::PreloadBuiltInMaps() {
    SaveDataReadReport report;
    for (int i = 0; i < kBuiltInMapCount; ++i)
        if (Resources::HasText(std::string(jsonMapPathLoadAll) + "/map" + std::to_string(i + 1))) MapData(i, report);
}

const SaveData* MainMap::MapData(int mapIndex, SaveDataReadReport& report) {
    if (!customMapFile.empty()) {
        if (fileLoaded_ != customMapFile) {
            fileLoaded_ = customMapFile;
            fileReport_ = {};
            fileData_.reset();
            std::string text, error;
            if (!SaveData::ReadMapFile(customMapFile, text, error)) Log::Error(error);
            else fileData_ = SaveData::FromJson(text, &fileReport_);
        }
        report = fileReport_;
        return fileData_ ? &*fileData_ : nullptr;
    }
    if (mapIndex < 0 || mapIndex >= kBuiltInMapCount) {
        Log::Error(Log::Format("There is no built-in map {0}", mapIndex + 1));
        return nullptr;
    }
    if (dataLoad.size() < static_cast<size_t>(kBuiltInMapCount)) {
        dataLoad.resize(static_cast<size_t>(kBuiltInMapCount));
        readReports_.resize(static_cast<size_t>(kBuiltInMapCount));
    }
    auto& slot = dataLoad[static_cast<size_t>(mapIndex)];
    if (!slot) {
        // Each map by its own name: a folder listing need not come in map order.
        const std::string path = std::string(jsonMapPathLoadAll) + "/map" + std::to_string(mapIndex + 1);
        std::optional<std::string> text = Resources::LoadText(path);
        if (!text) {
            Log::Error("not found file: " + path);
            return nullptr;
        }
        slot = SaveData::FromJson(*text, &readReports_[static_cast<size_t>(mapIndex)]);
    }
    report = readReports_[static_cast<size_t>(mapIndex)];
    return &*slot;
}

void MainMap::PlaceTerrain(int mapIndex) {
    if (!Terrain) return;
    // Every child, not only the first: a load cut short by another leaves its terrain waiting
    // for the end-of-frame destroy, still first in line.
    for (Transform* t : Terrain->children())
        if (!t->gameObject()->isDestroyPending()) Scene::Current().Destroy(t->gameObject());
    if (!customMapFile.empty()) return;  // the strip follows the file's blocks, made with them
    const std::string path = TerrainTemplates::PathFor(mapIndex + 1);
    if (!Resources::HasPrefab(path)) return;
    if (const Prefab* p = Resources::LoadPrefab(path)) Scene::Current().Instantiate(*p, Terrain.get());
}

void MainMap::PlacePeople(int mapIndex) {
    if (!humanInMapHolder) return;
    ClearPeople();
    if (!customMapFile.empty()) return;
    const std::string path = "Human/HumanInMap/HumanInMap" + std::to_string(mapIndex + 1);
    if (!Resources::HasPrefab(path)) return;
    if (const Prefab* p = Resources::LoadPrefab(path)) Scene::Current().Instantiate(*p, humanInMapHolder.get());
}

void MainMap::CreateMap(int mapIndex) {
    lastLoad_ = {};
    lastLoad_.number = customMapFile.empty() ? mapIndex + 1 : 0;
    if (createBlocksHook) {
        // A test stands in for the map text: it makes its own blocks under the hidden holder.
        PoolMgr* pools = PoolMgr::instance();
        if (pools) pools->SetActiveBuildingBlockHolder(false);
        createBlocksHook(mapIndex);
        if (pools) pools->SetActiveBuildingBlockHolder(true);
        SetMinMaxBlockPosInCurrenMap();
        return;
    }
    if (aheadRoutine_.running()) StopRoutine(aheadRoutine_);
    aheadRoutine_.Clear();
    PendingBuild* b = BeginBlocks(mapIndex);
    if (!b) {
        // Nothing to build: the old map is already gone and the menu stays usable.
        SetMinMaxBlockPosInCurrenMap();
        return;
    }
    PendingBuild build = std::move(*b);
    pending_.reset();
    lastLoad_.records = build.report.records;
    lastLoad_.skipped = build.report.skipped;
    PoolMgr* pools = PoolMgr::instance();
    if (!build.data->jsonBlocks.empty()) {
        MakeBlocks(build, build.data->jsonBlocks.size());
        JoinBlocks(build);
        const MapBuildResult& made = build.made;
        lastLoad_.skipped += made.skipped;
        lastLoad_.blocks = static_cast<int>(made.blocks.size()) - made.skipped;
        if (made.skipped > 0)
            Log::Warning(Log::Format("Map {0}: {1} of {2} records left out", lastLoad_.number, lastLoad_.skipped,
                                     lastLoad_.records));
    }
    // Always shown again, whatever was skipped: a hidden holder would leave an invisible city.
    if (pools) pools->SetActiveBuildingBlockHolder(true);
    SetMinMaxBlockPosInCurrenMap();
    PlacePeople(mapIndex);
    EventDispatcher<EventData>::DispatchEvent(EventNames::MAP_LOADED, EventData());
    lastLoad_.finished = true;
}

void MainMap::ClearOldMap() {
    if (PoolMgr* pools = PoolMgr::instance()) pools->DespawnBuildingBlockHolderChild();
    // The people and their caged cars go with the blocks: none is left walking, or burning
    // with a pooled fire, behind the menu until the next map.
    ClearPeople();
    onClearMapAction.Invoke();
}

void MainMap::ClearPeople() {
    if (!humanInMapHolder) return;
    const auto& kids = humanInMapHolder->children();
    for (size_t i = kids.size(); i-- > 0;)
        if (!kids[i]->gameObject()->isDestroyPending()) Scene::Current().Destroy(kids[i]->gameObject());
}

void MainMap::SetBordersActive(bool on) {
    for (Transform* t : {leftBorder.get(), topBorder.get(), rightBorder.get()})
        if (t) t->gameObject()->SetActive(on);
}
void MainMap::DisableMapBorder() { SetBordersActive(false); }
void MainMap::ActiveMapBorder() { SetBordersActive(true); }

void MainMap::SetMinMaxBlockPosInCurrenMap() {
    minBlocksX_ = std::numeric_limits<float>::max();
    maxBlockX_ = std::numeric_limits<float>::lowest();
    maxBlockY_ = std::numeric_limits<float>::lowest();
    bool any = false;
    // Walked by hand over the active part of the holder's tree, down to the nodes and not into
    // them: a city's 1,600 blocks have 18,000 parts under them, each a cache miss to look at,
    // and a map is laid out fresh, with nothing stuck on its blocks yet.
    PoolMgr* pools = PoolMgr::instance();
    std::vector<Transform*> stack;
    if (pools && pools->buildingBlockHolder && pools->buildingBlockHolder->gameObject()->activeInHierarchy())
        stack.push_back(pools->buildingBlockHolder.get());
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        if (t->gameObject()->CompareTag(TagAndLayer::nodeTag)) {
            Vec3 p = t->position();
            minBlocksX_ = std::min(minBlocksX_, p.x);
            maxBlockX_ = std::max(maxBlockX_, p.x);
            maxBlockY_ = std::max(maxBlockY_, p.y);
            any = true;
            continue;
        }
        const auto& kids = t->children();
        for (size_t i = kids.size(); i-- > 0;)
            if (kids[i]->gameObject()->activeInHierarchy()) stack.push_back(kids[i]);
    }
    if (!any) {
        minBlocksX_ = -kEmptyMapHalfSpan;
        maxBlockX_ = kEmptyMapHalfSpan;
        maxBlockY_ = 0;
    }
}

void MainMap::SetMapBorderPosition() {
    CameraShake* rig = CameraShake::instance();
    const float w = CameraShake::cameraHalfWidth();
    const Vec2 leftEdge = rig ? rig->GetCameraLeftEdgePos() : Vec2{};
    const Vec2 topEdge = rig ? rig->GetCameraTopEdgePos() : Vec2{};
    leftBorderPos = {minBlocksX_ - w * kLeftBorderMarginOfHalfWidth, leftEdge.y};
    topBorderPos = {topEdge.x, std::max(maxBlockY_ + kTopBorderAboveBlocks, topEdge.y)};
    rightBorderPos = {maxBlockX_ + w * kRightBorderMarginOfHalfWidth, leftEdge.y};
    if (leftBorder) leftBorder->setPosition({leftBorderPos.x, leftBorderPos.y, 0});
    if (topBorder) topBorder->setPosition({topBorderPos.x, topBorderPos.y, 0});
    if (rightBorder) rightBorder->setPosition({rightBorderPos.x, rightBorderPos.y, 0});
}
