#pragma once
// A whole map text: the blocks in creation order, read and written as compact JSON with the
// keys in their fixed order.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "world/json_block.hpp"

// What a read made of a text. `records` counts the block entries the text holds, `skipped`
// those left out as bad; jsonBlocks keeps records - skipped of them.
struct SaveDataReadReport {
    bool parsed = false;  // the text was JSON with a "jsonBlocks" array
    int records = 0;
    int skipped = 0;
};

class SaveData {
public:
    static constexpr std::string_view kAuthoringSaveName = "mapmap.json";

    std::vector<JsonBlock> jsonBlocks;

    // Compact text, exactly the format's keys in order, nothing else.
    std::string ToJson() const;
    // Bounds of what a record may hold. The ground strip and the camera follow a file's
    // blocks, so a position past the reach would make them without end; Box2D cannot make a
    // body of a scale past these; a weld anchor past its reach has the solver chasing a point
    // far outside the block. The widest built-in map spans about 410 units, the longest block
    // 17, and every built-in block has scale 1 and anchors within 5.
    static constexpr float kMaxPositionReach = 1000.0f;
    static constexpr float kMinBlockScale = 0.1f;
    static constexpr float kMaxBlockScale = 10.0f;
    static constexpr float kMaxAnchorReach = 20.0f;

    // Defensive read: a record with an unknown or empty kind (None and Magnet included),
    // a rotation or scale missing, a non-finite number, a zero scale, or a position, scale or
    // anchor out of the bounds above is left out with one log line naming it; the rest is
    // kept. A missing position reads as (0, 0), missing joint keys as none. Two records may
    // share a name (joints that name it hold the first). Text that is not a map gives an
    // empty map and one log line.
    static SaveData FromJson(std::string_view text, SaveDataReadReport* report = nullptr);

    // Authoring files live in a folder the caller gives (the persistent data folder), never in
    // the source tree. Save writes "mapmap.json" there; load reads "map{index}.json" with the
    // index unchanged. The write goes through a temporary file so a failed save leaves the old
    // one intact.
    bool SaveMap(const std::filesystem::path& folder,
                 std::string_view fileName = kAuthoringSaveName) const;
    static std::optional<SaveData> LoadMap(const std::filesystem::path& folder, int index,
                                           SaveDataReadReport* report = nullptr);
    static std::string AuthoringLoadName(int index);
    // A bare file name: not empty, no folder part, nothing that could leave the folder.
    static bool IsPlainFileName(std::string_view name);
};
