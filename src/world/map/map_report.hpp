#pragma once
// The world's keys of the run report: "map" (what the last load read and measured), "blocks"
// (the state of the current map's blocks), "debris_active", "joints_alive", and the city's
// life: "people", "cars" and "devices".
#include <nlohmann/json_fwd.hpp>

class BlockBase;

class MapReport {
public:
    // A live block further than this from where the map put it counts as displaced.
    static constexpr float kDisplacedDistance = 1.0f;
    static void Add(nlohmann::json& report);
    static void AddLiving(nlohmann::json& report);
    // The map's blocks still standing, a car counted once however many parts it has.
    static int CountLiveMapBlocks();
    static bool IsPartOfCar(const BlockBase* b);
};
