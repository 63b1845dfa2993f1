#pragma once
// Vehicles, placed guns, the firework box, the loudspeaker and the laser sword.
#include "skills/managers/gun_managers.hpp"
#include "skills/managers/laser_sword_manager.hpp"
#include "skills/managers/vehicle_managers.hpp"
