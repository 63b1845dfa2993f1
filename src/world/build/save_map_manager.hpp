#pragma once
// Saves and loads the authoring scene's map holder as a map text. Each slot has one file,
// "map{slot}.json" in the data folder, read and written there alike; a save happens only when
// the author asks for it and goes through a temporary file, so a failed write leaves the old
// map whole.
#include <filesystem>

#include "frame/singleton.hpp"
#include "world/save_data.hpp"

class SaveMapManager : public Singleton<SaveMapManager> {
public:
    int slot = 1;
    std::filesystem::path folder;  // the data folder

    // One record per direct child of the holder, in child order.
    SaveData Collect() const;
    bool SaveMap();
    // Rebuilds the holder from the slot's file (empty when there is none), every body still.
    void LoadMap(int index);
    static int GetBlocksSll(const std::filesystem::path& folder, int index);

    int saves() const { return saves_; }

private:
    int saves_ = 0;
};
