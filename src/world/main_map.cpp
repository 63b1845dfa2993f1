#include "world/main_map.hpp"

#include <algorithm>

#include "creatures/spawn_brainrot_creatures.hpp"
#include "frame/camera_shake.hpp"
#include "frame/game_config2.hpp"
#include "frame/pool_mgr.hpp"
#include "frame/tag_and_layer.hpp"
#include "frame/tolve_function.hpp"

using namespace eng;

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
}

Routine MainMap::LoadMapAuto(int mapIndex) {
    ClearOldMap();
    co_await Wait(delayLoadMap);
    PoolMgr* pools = PoolMgr::instance();
    if (pools) pools->SetActiveBuildingBlockHolder(false);
    if (createBlocksHook) {
        createBlocksHook(mapIndex);
    } else if (!missingHookReported_) {
        missingHookReported_ = true;
        Log::Warning(Log::Format("MainMap: no block builder is installed yet; map {0} stays empty", mapIndex + 1));
    }
    if (pools) pools->SetActiveBuildingBlockHolder(true);
    SetMinMaxBlockPosInCurrenMap();
    if (SpawnBrainrotCreatures* s = SpawnBrainrotCreatures::instance()) s->StartSpawnBrainrotCreatures();
}

void MainMap::ClearOldMap() {
    if (PoolMgr* pools = PoolMgr::instance()) pools->DespawnBuildingBlockHolderChild();
    onClearMapAction.Invoke();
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
    if (PoolMgr* pools = PoolMgr::instance())
        for (Transform* t : pools->GetBuildingBlockHolderChild()) {
            if (!t->gameObject()->CompareTag(TagAndLayer::nodeTag)) continue;
            Vec3 p = t->position();
            minBlocksX_ = std::min(minBlocksX_, p.x);
            maxBlockX_ = std::max(maxBlockX_, p.x);
            maxBlockY_ = std::max(maxBlockY_, p.y);
            any = true;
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
