#pragma once
// Something that blows up: the push and the picture of the blast.
// Weapons find it on any object with GetComponent and call it without knowing the class.
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"

class IExplodeObj {
public:
    virtual ~IExplodeObj() = default;
    virtual void IExplodePhysics() = 0;
    virtual void IExplodeEffect() = 0;
};
