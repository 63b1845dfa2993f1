#pragma once
// Takes and loses a frost overlay.
// Weapons find it on any object with GetComponent and call it without knowing the class.
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"

class IFrozen {
public:
    virtual ~IFrozen() = default;
    virtual void IStartFrozen() = 0;
    virtual void IStopFrozen() = 0;
};
