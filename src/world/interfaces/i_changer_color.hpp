#pragma once
// Recoloured by effects that tint what they touch.
// Weapons find it on any object with GetComponent and call it without knowing the class.
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"

class IChangerColor {
public:
    virtual ~IChangerColor() = default;
    virtual void ChangerColor(eng::Color color) = 0;
};
