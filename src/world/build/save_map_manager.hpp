#pragma once
// Saves and loads the authoring scene's map holder as a map text. Each slot has one file,
// "map{slot}.json" in the data folder, read and written there alike; a save happens only when
// the author asks for it and goes through a temporary file, so a failed write leaves the old
// map whole.
#include <filesystem>
#include <unordered_map>

#include "engine/core/object.hpp"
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

    // Every body under the holder is held kinematic and at rest before each physics step: the
    // authoring scene has no ground, and some loaded blocks (cars) make their own bodies
    // dynamic when they start.
    void FixedUpdate() override;

private:
    int saves_ = 0;
    // What each loaded block was read with, and where the load left it. A save writes back the
    // values read where nothing has moved the block since (a transform keeps its rotation
    // normalised, which can change the last digit), and the anchor read for a block without a
    // weld of its own (a car's root) instead of a zero.
    struct Loaded {
        eng::Handle<eng::GameObject> go;
        JsonBlock read;
        eng::Vec3 pos;
        eng::Quat rot;
    };
    std::unordered_map<const eng::GameObject*, Loaded> loaded_;
};
