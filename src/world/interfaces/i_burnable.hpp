#pragma once
// Anything fire can reach: fire damage, ignition, the burn tint and fire spreading.
// Weapons find it on any object with GetComponent and call it without knowing the class.
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"

class IBurnable {
public:
    virtual ~IBurnable() = default;
    virtual void IDamageByFire(float damage) = 0;
    virtual void IStartBurn() = 0;
    virtual void IBurnBlackSprite(float seconds) = 0;
    virtual void IStartBurnEffect() = 0;
    virtual bool ICheckFireSpearable() = 0;
    // Tries to ignite one neighbour; returns the ignitions still left (0 or less: done).
    virtual int ITryFireSpear() = 0;
    virtual void ISlowDownTheSpreadOfFire() = 0;
    virtual void IStopBurning() = 0;
};
