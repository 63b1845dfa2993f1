#pragma once
// Told when it enters and leaves water.
// Weapons find it on any object with GetComponent and call it without knowing the class.
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"

class IImpactByWater {
public:
    virtual ~IImpactByWater() = default;
    virtual void IEnterWater(eng::Vec2 point) = 0;
    virtual void IExitWater(eng::Vec2 point) = 0;
};
