#pragma once
// People as templates: the ragdoll ("Human/Person"), a seated person ("Human/SeatedPerson"),
// the cages, the generated skins, and one template per built-in map that places its people,
// seated people, caged people and caged cars from the map's people list (Data/People/map<k>).
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"

class HumanTemplates {
public:
    // A standing person's head is this far above the floor under its feet.
    static float StandHeight();
    static constexpr float kCageWallBelowFloor = 0.15f;
    static constexpr int kMapCount = 5;

    static void Register();
    // The generated pictures of people and cages, for painting ahead on worker threads.
    static std::vector<std::string> SpritePaths();
    // A cage whose wall stands on the floor point with the given size; its occupants go under
    // its holder ("HumanHolder", or "VehicleHolder" for cars).
    static eng::GameObject* BuildCage(eng::Transform* parent, eng::Vec2 floor, eng::Vec2 size, bool forCars);
    static std::string PeopleListPath(int mapNumber) { return "Data/People/map" + std::to_string(mapNumber); }
};
