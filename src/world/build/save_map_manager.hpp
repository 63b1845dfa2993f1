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
    // Writes the slot. A slot whose file was read with losses (not a map, records or welds
    // left out) has that file moved aside first, as "mapN.json.damaged-<time>", said on screen
    // and in the log; when it cannot be moved nothing is written.
    bool SaveMap();
    // Rebuilds the holder from the slot's file (empty when there is none), every body still.
    // A temporary file left by a save cut short is removed first.
    void LoadMap(int index);
    static int GetBlocksSll(const std::filesystem::path& folder, int index);

    int saves() const { return saves_; }
    bool loadedWithLosses() const { return lossy_; }
    const std::filesystem::path& movedAside() const { return movedAside_; }

    void Update() override;

    // Every body under the holder is held kinematic and at rest before each physics step: the
    // authoring scene has no ground, and some loaded blocks (cars) make their own bodies
    // dynamic when they start.
    void FixedUpdate() override;

private:
    int saves_ = 0;
    int loadedSlot_ = 0;
    bool lossy_ = false;  // the loaded file held what the holder does not
    std::filesystem::path movedAside_;
    // The camera's borders follow the holder's blocks, as a played map's do.
    size_t framedCount_ = static_cast<size_t>(-1);
    void FrameCamera();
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
