#pragma once
// Moved by a teleport gate to its exit point.
// Weapons find it on any object with GetComponent and call it without knowing the class.
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"

class ITeleportable {
public:
    virtual ~ITeleportable() = default;
    virtual void ITeleport(eng::Vec2 exitPoint) = 0;
};
