#pragma once
// The switch that keeps at most one skill manager awake: it holds the current skill, puts the
// old manager to sleep, wakes the new one and announces the skill's name for the display. The
// managers live under this object, so hiding it pauses all skill input without losing the
// selection.
#include <functional>
#include <string_view>

#include "frame/singleton.hpp"
#include "skills/skill_id.hpp"

class SkillsToggle : public Singleton<SkillsToggle> {
public:
    // The current skill; none while no skill is selected.
    static inline SkillID skillID = SkillID::none;
    // The first-use tutorial of a pick, which the front end runs: whether this pick is the
    // skill's first (asked before the pick wakes anything, as some skills store their key when
    // woken), and the step started once the name is announced. The game floor fills them in
    // when it builds the scene; unset, no pick is a first.
    static inline std::function<bool(SkillID)> isFirstUse;
    static inline std::function<void(SkillID)> onFirstUse;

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
