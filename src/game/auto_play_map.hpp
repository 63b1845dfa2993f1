#pragma once
// Starts a map from the command line: created after the game controller, so its start step
// runs once the start-up sequence is done, and plays the map as the menu would.
#include "engine/core/game_object.hpp"

class AutoPlayMap : public eng::Component {
public:
    int mapIndex = -1;
    void Start() override;
};
