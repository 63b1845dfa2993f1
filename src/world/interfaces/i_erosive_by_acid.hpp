#pragma once
// Corroded by acid; with spreadAround set the acid also reaches neighbours.
// Weapons find it on any object with GetComponent and call it without knowing the class.
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"

class IErosiveByAcid {
public:
    virtual ~IErosiveByAcid() = default;
    virtual void IStartErosive(bool spreadAround) = 0;
    virtual void IStopErosive() = 0;
    virtual void IAcidSpearAround() = 0;
};
