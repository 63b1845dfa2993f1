#pragma once
// The world's keys of the run report: "map" (what the last load read and measured), "blocks"
// (the state of the current map's blocks), "debris_active" and "joints_alive".
#include <nlohmann/json_fwd.hpp>

class MapReport {
public:
    // A live block further than this from where the map put it counts as displaced.
    static constexpr float kDisplacedDistance = 1.0f;
    static void Add(nlohmann::json& report);
};
