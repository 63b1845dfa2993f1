#pragma once
// The switch that keeps at most one skill manager awake: it holds the current skill, puts the
// old manager to sleep, wakes the new one and has the display show the skill's name. The
// managers live under this object, so hiding it pauses all skill input without losing the
// selection.
#include <string_view>

#include "frame/singleton.hpp"
#include "skills/skill_id.hpp"

class SkillsToggle : public Singleton<SkillsToggle> {
public:
    // The current skill; none while no skill is selected.
    static inline SkillID skillID = SkillID::none;

    void InitOnAwakeFuction() override;

    // Switches the current skill off, then (unless id is none) records and wakes id's manager
    // and shows its name. Selecting the current skill again restarts its manager.
    void ActiveSkill(SkillID id);
    // Switches the current manager off; the current skill is none afterwards.
    void DisableCurrenSkill();
    // Wakes the manager of the current skill.
    void ActiveSkillSelecting();
    void ResetSkillID() { skillID = SkillID::none; }

    // Whether id has a manager in this scene that the switch can reach.
    static bool HasManager(SkillID id);

private:
    enum class Turn { On, Off };
    // False when the skill has a manager class but no live manager object.
    static bool Switch(SkillID id, Turn turn);
};
