#pragma once
// A ground vehicle that keeps to the terrain height.
// Weapons find it on any object with GetComponent and call it without knowing the class.
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"

class IGroundFollowing {
public:
    virtual ~IGroundFollowing() = default;
    virtual void FollowTerrain() = 0;
};
