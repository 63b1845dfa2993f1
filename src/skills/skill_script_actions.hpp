#pragma once
// What scripted runs can ask of the skills: "press" clicks a widget by name where it sits on
// screen, "skill" chooses a skill as the palette would. The run report gains the releases of
// every skill.
#include <nlohmann/json_fwd.hpp>

class SkillScriptActions {
public:
    // Registers the two actions with the script timeline; call before a script loads.
    static void Register();
    // "skill_releases": every skill's name with how often it was released this run.
    static void AddReport(nlohmann::json& report);
};
