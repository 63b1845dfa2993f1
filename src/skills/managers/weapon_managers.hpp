#pragma once
// Vehicles, placed guns, the firework box, the loudspeaker and the laser sword.
// Their weapons are not in the game yet: each is a selectable manager that releases nothing.
#include "skills/managers/gun_managers.hpp"
#include "skills/managers/pending_skill_manager.hpp"
#include "skills/managers/vehicle_managers.hpp"

class LaserSwordManager final : public PendingSkillManager<LaserSwordManager> {};
