#pragma once
// What the floors below the map need of the map in play: how long a load waits before its
// blocks stand, and where its three borders stand after the last framing. The map (world/
// main_map) writes the borders; the camera reads them here, the weapons through the map.
#include "engine/core/math.hpp"

struct CurrentMap {
    // Between clearing the old map and creating the new blocks.
    static constexpr float delayLoadMap = 0.75f;

    static inline eng::Vec2 leftBorderPos{};
    static inline eng::Vec2 topBorderPos{};
    static inline eng::Vec2 rightBorderPos{};
};
