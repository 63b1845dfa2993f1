#pragma once
// The terrain of each built-in map ("Terrain/TerrainInMap1".."5"): the diggable ground strip on
// its static body (GroundLayer, DigInGround), wide enough for every camera position the map
// allows, and for the harbour map the basin of water between its two quays.
#include <string>

namespace eng {
class Transform;
}

class TerrainTemplates {
public:
    // How far the strip reaches past the outermost blocks on each side.
    static constexpr float kStripMargin = 200.0f;
    static constexpr float kGroundDepth = 30.0f;
    static constexpr float kBedrockDepth = 200.0f;
    // The harbour basin: between the quays, this deep, filled to just under the quay edge.
    static constexpr float kBasinLeft = -13.0f;
    static constexpr float kBasinRight = 22.0f;
    static constexpr float kBasinDepth = 8.0f;
    static constexpr float kWaterBelowQuay = 0.5f;
    static constexpr float kWaterDensity = 1.2f;

    static std::string PathFor(int mapNumber) { return "Terrain/TerrainInMap" + std::to_string(mapNumber); }
    static void Register();
    // A plain ground strip (no water) under `parent` for blocks whose centres span minX..maxX;
    // what a map file stands on.
    static void BuildStripFor(eng::Transform* parent, float minX, float maxX);
};
