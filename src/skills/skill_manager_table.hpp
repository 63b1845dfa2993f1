#pragma once
// Every manager class the skill list names, and how to reach each family's managers. The bomb
// managers live in their own file; while it is not there, their skills have no manager and
// selecting one says so. The first-generation titans have a manager class each; a
// second-generation titan still to come has a pending manager object named after its class,
// found under the switch.
#include "skills/managers/aircraft_managers.hpp"
#include "skills/managers/charge_and_path_managers.hpp"
#include "skills/managers/creature_managers.hpp"
#include "skills/managers/disaster_managers.hpp"
#include "skills/managers/weapon_managers.hpp"
#include "skills/managers/titan_managers.hpp"

#if __has_include("skills/managers/bomb_managers.hpp")
#include "skills/managers/bomb_managers.hpp"
#define DEMOLISH_HAS_BOMB_MANAGERS 1
#else
#define DEMOLISH_HAS_BOMB_MANAGERS 0
#endif
