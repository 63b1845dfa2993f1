#pragma once
// A door-like block that something can open, hold or release.
// Weapons find it on any object with GetComponent and call it without knowing the class.
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"

class ITrigger {
public:
    virtual ~ITrigger() = default;
    // The class name cannot also name an operation in C++, so the first one is ITriggerOn.
    virtual void ITriggerOn() = 0;
    virtual void IBlockTrigger() = 0;
    virtual void IReleaseTrigger() = 0;
};
