#pragma once
// Disasters and field effects: the natural disasters and the fire brush, and the field weapons.
#include "skills/managers/field_managers.hpp"
#include "skills/managers/nature_managers.hpp"
