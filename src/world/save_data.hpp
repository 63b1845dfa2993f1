#pragma once
// A whole map text: the blocks in creation order, read and written as compact JSON with the
// keys in their fixed order.
#include <cstdint>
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
    int droppedWelds = 0;     // records kept without the weld they asked for
    int looseWelds = 0;       // welds naming no block of the text, or their own block
    bool overBudget = false;  // more records than a map may hold: nothing was read
    std::string firstLeftOut;  // the name of the first record skipped or kept without its weld
    // Something the text holds did not come through: writing the map back would lose it.
    bool Lossy() const { return !parsed || skipped > 0 || droppedWelds > 0; }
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
    // How many blocks a map may hold: three times the densest built-in city, and the largest
    // stress city with room to spare. A file past it is refused whole, before a record is
    // read. Past about 5,500 blocks a city flung apart by one blast lands on the ground's one
    // body in such numbers that Box2D's new-contact check, which walks that body's contacts,
    // takes seconds a frame (bench_map_load, hostile files).
    static constexpr int kMaxMapBlocks = 5000;
    // A map of the largest budget takes about 1.2 MB; a file past this is not read at all.
    static constexpr std::uintmax_t kMaxMapFileBytes = 16u << 20;
    // Two blocks closer than this lie on each other: the later is a copy and is left out.
    static constexpr float kSameSpot = 0.05f;
    // No two blocks of the built-in or stress cities overlap (the box of a block at its kind's
    // size, scale and turn, against another's, more than a quarter of the smaller one). A
    // block that overlaps kMaxDeepOverlaps blocks already read that much is left out: a pile
    // of near-copies would otherwise have the physics test every pair of it each step.
    static constexpr float kDeepOverlap = 0.25f;
    static constexpr int kMaxDeepOverlaps = 4;
    static constexpr float kMinFootprint = 0.2f;  // a kind without a size still takes this much

    // Defensive read: a record with an unknown or empty kind (None and Magnet included),
    // a rotation or scale missing, a non-finite number, a zero scale, a position or scale out
    // of the bounds above, or a place on or crowded by earlier blocks is left out with one log
    // line naming it; the rest is kept. A weld anchor out of reach drops only the weld (one
    // line); a weld naming no block, or its own, is kept as the loaders treat it (one line).
    // A missing or empty name reads as "", a missing position as (0, 0), missing joint keys
    // as none. Two records may share a name (joints that name it hold the first). Text that
    // is not a map, or holds more than kMaxMapBlocks records, gives an empty map and one log
    // line.
    // `quiet` leaves the log alone, for a text checked before it is written.
    static SaveData FromJson(std::string_view text, SaveDataReadReport* report = nullptr, bool quiet = false);

    // Authoring files live in a folder the caller gives (the persistent data folder), never in
    // the source tree. Save writes "mapmap.json" there; load reads "map{index}.json" with the
    // index unchanged. The write goes through a temporary file so a failed save leaves the old
    // one intact.
    bool SaveMap(const std::filesystem::path& folder,
                 std::string_view fileName = kAuthoringSaveName) const;
    static std::optional<SaveData> LoadMap(const std::filesystem::path& folder, int index,
                                           SaveDataReadReport* report = nullptr);
    static std::string AuthoringLoadName(int index);
    // Why the reader would leave `b` out when it follows `placed` (a copy on one of them, or
    // deep inside kMaxDeepOverlaps of them), or "" when it would keep it. One look at each.
    static std::string PlaceConflict(const std::vector<JsonBlock>& placed, const JsonBlock& b);

    // The whole of a map file, refused (false, `error` says why) when it is missing, not a
    // plain file or larger than kMaxMapFileBytes.
    static bool ReadMapFile(const std::filesystem::path& file, std::string& text, std::string& error);
    // How many records the text's "jsonBlocks" holds, counted without building it and
    // stopping once past `limit`; -1 when the text is not JSON.
    static long CountRecords(std::string_view text, long limit);
    // A bare file name: not empty, no folder part, nothing that could leave the folder.
    static bool IsPlainFileName(std::string_view name);
};
