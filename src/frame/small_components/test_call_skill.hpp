#pragma once
// Builds the sound table in a scene that has no game controller.
#include "engine/core/game_object.hpp"

class TestCallSkill : public eng::Component {
public:
    void Start() override;
};
