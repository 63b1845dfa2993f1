#pragma once
// Anything a weapon can hurt.
// Weapons find it on any object with GetComponent and call it without knowing the class.
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"

class IDamagerable {
public:
    virtual ~IDamagerable() = default;
    virtual void IDamage(float damage, eng::Vec2 hitPoint) = 0;
};
