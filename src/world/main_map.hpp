#pragma once
#include <functional>
// The current map: clears the old one, places the terrain, creates the blocks from the map
// text (pooled, under the inactive block holder, joined before it is shown again), measures
// their extent, places the people and starts the ambient creatures. It also places, shows and
// hides the three borders the camera and edge-flying weapons read.
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/routine.hpp"
#include "engine/ui/ui_event.hpp"
#include "frame/current_map.hpp"
#include "frame/singleton.hpp"
#include "world/map/map_block_builder.hpp"
#include "world/save_data.hpp"

class MainMap : public Singleton<MainMap> {
public:
    // Between clearing the old map and creating the new blocks.
    static constexpr float delayLoadMap = CurrentMap::delayLoadMap;
    static constexpr std::string_view jsonMapPathLoadAll = "Data/MapJson";
    static constexpr int kBuiltInMapCount = 5;
    // The block extent of a map without blocks, so the camera still gets sane bounds.
    static constexpr float kEmptyMapHalfSpan = 100.0f;
    static constexpr float kLeftBorderMarginOfHalfWidth = 0.2f;
    static constexpr float kRightBorderMarginOfHalfWidth = 0.25f;
    static constexpr float kTopBorderAboveBlocks = 20.0f;
    // A big city is taken from its pools a part per frame, under the hidden holder, in the
    // last frames of the wait, so no frame of a load makes more than this many blocks (a
    // larger map shares its blocks evenly over those frames).
    static constexpr int kBlocksPerLoadFrame = 400;
    static constexpr int kMakeAheadFrames = 10;
    static constexpr int kReadingsPerLoadFrame = 15;

    // Where the three borders stand after the last framing (kept where the camera reads them).
    static inline eng::Vec2& leftBorderPos = CurrentMap::leftBorderPos;
    static inline eng::Vec2& topBorderPos = CurrentMap::topBorderPos;
    static inline eng::Vec2& rightBorderPos = CurrentMap::rightBorderPos;

    // A map file to play instead of the built-in texts (the command line's map file); every
    // load, reset included, reads it. Empty: the built-in maps.
    static inline std::string customMapFile;
    // When set, replaces reading the map text: called with the map index where the blocks
    // would be created (tests of the start-up and reset orders use it).
    static inline std::function<void(int)> createBlocksHook;

    // Whether a map file can be played at all: it exists, reads and is JSON with a
    // "jsonBlocks" list. Its records are judged when it loads. False with the reason in
    // `error`.
    static bool CheckMapFile(const std::string& path, std::string& error);

    static bool IsLockMap(int mapIndex);
    static void UnlockMap(int mapIndex);

    void InitOnAwakeFuction() override;

    // The load routine of map index n (0 to 4); the caller starts it on this object.
    eng::Routine LoadMapAuto(int mapIndex);
    // Starts the load of map index n here, stopping a load still waiting for its blocks, so two
    // quick loads leave one map.
    void StartLoadMapAuto(int mapIndex);
    void StopLoadMapAuto();
    // Parses every built-in map text there is now, so starting a map does not stall on it.
    void PreloadBuiltInMaps();
    bool isLoading() const { return loadRoutine_.running(); }

    void ClearOldMap();
    void DisableMapBorder();
    void ActiveMapBorder();
    void SetMapBorderPosition();
    void SetMinMaxBlockPosInCurrenMap();

    float minBlocksX() const { return minBlocksX_; }
    float maxBlockX() const { return maxBlockX_; }
    float maxBlockY() const { return maxBlockY_; }

    // What the last load did: map number (1-based; 0 for a map file), records in the text,
    // records left out (bad or without a template), blocks made.
    struct LoadStats {
        int number = 0;
        int records = 0;
        int skipped = 0;
        int blocks = 0;
        bool finished = false;
    };
    const LoadStats& lastLoad() const { return lastLoad_; }

    // Raised each time the old map's blocks have been returned to the pool.
    eng::UIEvent<> onClearMapAction;

    eng::Handle<eng::Transform> leftBorder, topBorder, rightBorder, humanInMapHolder, Terrain;

    // Parsed map texts by index, filled as maps are first played.
    std::vector<std::optional<SaveData>> dataLoad;

private:
    eng::Transform* ChildOrNew(const char* name);
    void SetBordersActive(bool on);
    void PlaceTerrain(int mapIndex);
    void PlacePeople(int mapIndex);
    void ClearPeople();
    // The text of map index n (or the map file), parsed once; null when there is none.
    const SaveData* MapData(int mapIndex, SaveDataReadReport& report);
    void CreateMap(int mapIndex);

    // The blocks of the map being loaded, made ahead of the load's last step; that step
    // finishes whatever is left, so the map is the same however many parts were made.
    struct PendingBuild {
        int mapIndex = -1;
        const SaveData* data = nullptr;
        SaveDataReadReport report;
        MapBuildResult made;
        std::set<std::string> preparedKinds;  // block kinds whose pictures the renderer has
        size_t next = 0;
        bool joined = false;
    };
    eng::Routine MakeBlocksAhead(int mapIndex);
    eng::Routine PlaceTerrainNextFrame(int mapIndex);
    // Steps up to the hidden holder and the catalogue, once per load; null without map data.
    PendingBuild* BeginBlocks(int mapIndex);
    void MakeBlocks(PendingBuild& b, size_t count);
    void JoinBlocks(PendingBuild& b);
    // A load stopped with blocks made ahead gives them back and shows the holder again.
    void DropPendingBlocks();

    eng::RoutineHandle loadRoutine_;
    eng::RoutineHandle aheadRoutine_;
    eng::RoutineHandle terrainRoutine_;
    std::optional<PendingBuild> pending_;
    float minBlocksX_ = std::numeric_limits<float>::max();
    float maxBlockX_ = std::numeric_limits<float>::lowest();
    float maxBlockY_ = std::numeric_limits<float>::lowest();
    LoadStats lastLoad_;
    std::vector<SaveDataReadReport> readReports_;
    std::optional<SaveData> fileData_;
    SaveDataReadReport fileReport_;
    std::string fileLoaded_;
};
