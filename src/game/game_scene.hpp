#pragma once
// The game scene, built in code: the camera rig, the pools, the sound player, the canvas with
// the in-game display, the menu and the settings, the world and service stand-ins, and the
// game controller last. RegisterGame plugs it into the app.
#include <nlohmann/json_fwd.hpp>

namespace eng {
class Scene;
struct AppOptions;
}  // namespace eng

class GameScene {
public:
    // The camera rig's home position.
    static constexpr float kCameraDepth = -10.0f;

    // Builds every object of the game scene into the current scene. mapNumber > 0 plays that
    // built-in map (1 to 5) once the start-up sequence has run, as the menu would.
    static void Build(int mapNumber = -1);
    // The map authoring scene on a slot of the data folder: blocks from the palette, welds
    // by taps in linking mode, Save (or Ctrl+S) writes the slot's map file.
    static void BuildAuthoring(int slot);
    // Starts synthesising the sounds on worker threads before anything of the run exists, so
    // that they are made while the window and the sound device open and the scene is built.
    static void PrepareAhead();
    // The game's keys of the run report: "store", "pools" and "sound_ids".
    static void AddReport(nlohmann::json& report);
};

// Hands the game to the app: the scene builder and the report keys.
void RegisterGame();
