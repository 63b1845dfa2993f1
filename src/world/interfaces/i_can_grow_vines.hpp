#pragma once
// Vines can cling to it and spread from it.
// Weapons find it on any object with GetComponent and call it without knowing the class.
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"

class ICanGrowVines {
public:
    virtual ~ICanGrowVines() = default;
    virtual eng::Transform* IGetVinesTransform() = 0;
    virtual bool IIsHolderVines() = 0;
    virtual void ICreateVines() = 0;
    virtual void IVinesEffect(eng::Vec2 point) = 0;
    virtual void ISetNutOfVines(eng::Transform* nut) = 0;
};
