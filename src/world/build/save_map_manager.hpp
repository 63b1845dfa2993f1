#pragma once
// Saves and loads the authoring scene's map holder as a map text. Each slot has one file,
// "map{slot}.json" in the data folder, read and written there alike; a save happens only when
// the author asks for it and goes through a temporary file, so a failed write leaves the old
// map whole.
#include <filesystem>
#include <unordered_map>
#include <utility>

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
    // The weld anchor each loaded block was read with. A block without a weld of its own (a
    // car's root) writes it back unchanged instead of a zero.
    std::unordered_map<const eng::GameObject*, std::pair<eng::Handle<eng::GameObject>, eng::Vec2>> readAnchors_;
};
