#pragma once
// A device block a tap switches.
// Weapons find it on any object with GetComponent and call it without knowing the class.
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"

class IClickableToTurnOnBlock {
public:
    virtual ~IClickableToTurnOnBlock() = default;
    virtual void ClickOn() = 0;
};
