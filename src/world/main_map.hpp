#pragma once
// STAND-IN: the world subsystem completes this class (loading the terrain, the blocks and
// their joints from the built-in map texts, the people, and the border objects' content).
// What is here is what the game controller, the camera and the front end call: the load
// routine with its 0.75 s wait, clearing the old map, the border objects and their positions,
// the block extent and the map locks. The blocks themselves come from `createBlocksHook`.
#include <functional>
#include <limits>

#include "engine/core/math.hpp"
#include "engine/core/routine.hpp"
#include "engine/ui/ui_event.hpp"
#include "frame/singleton.hpp"

class MainMap : public Singleton<MainMap> {
public:
    // Between clearing the old map and creating the new blocks.
    static constexpr float delayLoadMap = 0.75f;
    // Used as the block extent when a map has no blocks at all, so the camera still gets sane
    // bounds.
    static constexpr float kEmptyMapHalfSpan = 100.0f;
    static constexpr float kLeftBorderMarginOfHalfWidth = 0.2f;
    static constexpr float kRightBorderMarginOfHalfWidth = 0.25f;
    static constexpr float kTopBorderAboveBlocks = 20.0f;

    // Where the three borders stand after the last framing; read by the camera limits and by
    // what flies in from the map's edges.
    static inline eng::Vec2 leftBorderPos{};
    static inline eng::Vec2 topBorderPos{};
    static inline eng::Vec2 rightBorderPos{};

    // Creates map index n's blocks under the pool's block holder. Replaced by the world's
    // map loader; unset, a load logs once and leaves the map empty.
    static inline std::function<void(int)> createBlocksHook;

    static bool IsLockMap(int mapIndex);
    static void UnlockMap(int mapIndex);

    void InitOnAwakeFuction() override;

    // The load routine of map index n (0 to 4); the caller starts it on this object.
    eng::Routine LoadMapAuto(int mapIndex);
    // Starts the load of map index n here, stopping a load still waiting for its blocks.
    void StartLoadMapAuto(int mapIndex);
    void StopLoadMapAuto();
    bool isLoading() const { return loadRoutine_.running(); }

    void ClearOldMap();
    void DisableMapBorder();
    void ActiveMapBorder();
    void SetMapBorderPosition();
    void SetMinMaxBlockPosInCurrenMap();

    float minBlocksX() const { return minBlocksX_; }
    float maxBlockX() const { return maxBlockX_; }
    float maxBlockY() const { return maxBlockY_; }

    // Raised each time the old map's blocks have been returned to the pool.
    eng::UIEvent<> onClearMapAction;

    eng::Handle<eng::Transform> leftBorder, topBorder, rightBorder, humanInMapHolder, Terrain;

private:
    eng::Transform* ChildOrNew(const char* name);
    void SetBordersActive(bool on);

    eng::RoutineHandle loadRoutine_;
    float minBlocksX_ = std::numeric_limits<float>::max();
    float maxBlockX_ = std::numeric_limits<float>::lowest();
    float maxBlockY_ = std::numeric_limits<float>::lowest();
    static inline bool missingHookReported_ = false;
};
