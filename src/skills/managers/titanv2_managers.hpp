#pragma once
// The second-generation drop managers that are in the game, by class name; every other v2
// skill keeps a pending manager that says so when used. A new v2 titan adds its row here.
#include <string_view>

#include "engine/core/game_object.hpp"
#include "skills/skill_id.hpp"

class TitanV2DropBase;

class Titanv2Managers {
public:
    // The manager object of that class under `under` (a pending one when it is not built yet).
    static void Add(eng::Transform* under, std::string_view className, SkillID id);
};
