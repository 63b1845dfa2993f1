#pragma once
// Picked up and dragged in the block placing mode.
// Weapons find it on any object with GetComponent and call it without knowing the class.
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"

class IClickableToMoveBlock {
public:
    virtual ~IClickableToMoveBlock() = default;
    virtual void IOnSelecting() = 0;
    // delta: the drag since the last call, in world units.
    virtual void IOnDraging(eng::Vec2 delta) = 0;
    virtual void IOnEndSelecting() = 0;
};
