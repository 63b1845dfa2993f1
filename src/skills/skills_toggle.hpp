#pragma once
// STAND-IN: the skills subsystem completes this class (the switch that keeps exactly one skill
// manager active). The front end already calls it when a map is reset or changed.
#include "frame/singleton.hpp"

class SkillsToggle : public Singleton<SkillsToggle> {
public:
    // Switches the active skill off; no skill can be active yet.
    void DisableCurrenSkill() {}
};
