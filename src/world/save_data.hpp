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
    // Defensive read: a record with an unknown or empty kind (None and Magnet included),
    // a missing placement, a non-finite number, a zero scale or a name already used is left
    // out with one log line naming it; the rest is kept. Text that is not a map gives an empty
    // map and one log line.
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
