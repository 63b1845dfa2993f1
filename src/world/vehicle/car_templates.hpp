#pragma once
// The car kinds of the catalogue built as real cars: a root over a body, wheels on hinges, a
// fuel tank welded under the back and, on the police car, roof lamps. The loose car pieces of
// the catalogue (a tyre, a door) are car parts without a car.
#include "engine/core/game_object.hpp"
#include "world/node_id.hpp"

class CarTemplates {
public:
    static bool IsCar(NodeID kind);
    static bool IsLoosePart(NodeID kind);
    // Fills root as the template of a car kind.
    static void Build(NodeID kind, eng::GameObject& root);
    // The generated pictures of the fuel tank and the lamps.
    static void RegisterArt();
};
