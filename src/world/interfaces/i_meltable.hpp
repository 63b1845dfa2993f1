#pragma once
// Fades out and goes back to its pool.
// Weapons find it on any object with GetComponent and call it without knowing the class.
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"

class IMeltable {
public:
    virtual ~IMeltable() = default;
    virtual void IStartMelt(float duration, float delay) = 0;
    virtual void IStopMelt() = 0;
};
