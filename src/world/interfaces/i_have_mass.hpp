#pragma once
// Pushed by blasts, bullets and field effects.
// Weapons find it on any object with GetComponent and call it without knowing the class.
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"

class IHaveMass {
public:
    virtual ~IHaveMass() = default;
    virtual void IAddVelocityForce(eng::Vec2 force) = 0;
    virtual void ISetVelocity(eng::Vec2 velocity) = 0;
    // Degrees per second.
    virtual void ISetAngularForce(float angularVelocity) = 0;
};
