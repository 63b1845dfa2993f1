#pragma once
// Eaten by the biology weapon around a point.
// Weapons find it on any object with GetComponent and call it without knowing the class.
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"

class IMeltableByBiologyWeapon {
public:
    virtual ~IMeltableByBiologyWeapon() = default;
    virtual void HitBiologyMelt(eng::Vec2 point, float radius) = 0;
};
