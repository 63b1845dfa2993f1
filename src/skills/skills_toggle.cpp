/*
 * Routes a skill id to the manager object that runs it. ActiveSkill sleeps the old skill, records
 * the new id and wakes its manager. Both directions go through Switch, whose cases are generated
 * from the skill list, with each entry's family token picking the macro that finds the manager.
 */
#include "skills/skills_toggle.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "frame/tolve_function.hpp"
#include "frame/event_data.hpp"
#include "frame/event_dispatcher.hpp"
#include "frame/event_names.hpp"
#include "skills/skill_manager_table.hpp"

using namespace eng;

namespace {

// Reaches a manager by the name of its object below the toggle; null when the toggle, the child or
// the component is absent.
template <class Standin>
Standin* FindStandin(const char* managerName) {
    SkillsToggle* toggle = SkillsToggle::instance();
    if (!toggle) return nullptr;
    Transform* t = TolveFunction::FindFirstChildWithName(toggle->transform(), managerName);
    return t ? t->gameObject()->GetComponent<Standin>() : nullptr;
}

#define DEMOLISH_REACH_none(M) static_cast<SkillManagerCore*>(nullptr)
#define DEMOLISH_REACH_own(M) M::instance()
#if DEMOLISH_HAS_BOMB_MANAGERS
#define DEMOLISH_REACH_bomb(M) M::instance()
#else
// The argument is dropped here, so a build without bomb managers needs no declaration of their
// classes.
#define DEMOLISH_REACH_bomb(M) static_cast<SkillManagerCore*>(nullptr)
#endif
#define DEMOLISH_REACH_titan(M) M::instance()
// The class name doubles as the object name, so renaming either alone breaks the lookup.
#define DEMOLISH_REACH_titanv2(M) FindStandin<TitanV2DropBase>(#M)

template <class M>
bool Apply(M* manager, bool on) {
    if (!manager) return false;
    if (on) manager->ActiveSkill();
    else manager->DisableSkill();
    return true;
}

}  // namespace

void SkillsToggle::InitOnAwakeFuction() {
    // A new game scene starts with nothing selected.
    skillID = SkillID::none;
    SkillManagerCore::ClearReleaseCounts();
}

bool SkillsToggle::Switch(SkillID id, Turn turn) {
    const bool on = turn == Turn::On;
    switch (id) {
#define DEMOLISH_SKILL_SWITCH(v, id_, mgr, mode, family) \
    case SkillID::id_: return SkillFamily::family == SkillFamily::none || Apply(DEMOLISH_REACH_##family(mgr), on);
        DEMOLISH_SKILL_LIST(DEMOLISH_SKILL_SWITCH)
#undef DEMOLISH_SKILL_SWITCH
    }
    return true;
}

bool SkillsToggle::HasManager(SkillID id) {
    switch (id) {
#define DEMOLISH_SKILL_HAS(v, id_, mgr, mode, family) \
    case SkillID::id_: return DEMOLISH_REACH_##family(mgr) != nullptr;
        DEMOLISH_SKILL_LIST(DEMOLISH_SKILL_HAS)
#undef DEMOLISH_SKILL_HAS
    }
    return false;
}

void SkillsToggle::ActiveSkill(SkillID id) {
    // This runs before the id is checked, so an invalid id also leaves nothing selected.
    DisableCurrenSkill();
    if (id == SkillID::none) return;
    if (!SkillIDs::IsValid(id)) {
        Log::Warning(Log::Format("There is no skill {0}; nothing selected", static_cast<int>(id)));
        return;
    }
    const bool firstUse = isFirstUse && isFirstUse(id);
    skillID = id;
    // Reads skillID, which must therefore be set first. Without a manager it only logs: the id
    // stays recorded and the name is still shown.
    ActiveSkillSelecting();
    EventDispatcher<EventData>::DispatchEvent(EventNames::SHOW_SKILL_NAME,
                                              EventData(nullptr, nullptr, 0, {}, std::string(SkillIDs::Name(id))));
    if (firstUse && onFirstUse) onFirstUse(id);
}

void SkillsToggle::DisableCurrenSkill() {
    Switch(skillID, Turn::Off);
    skillID = SkillID::none;
}

void SkillsToggle::ActiveSkillSelecting() {
    if (!Switch(skillID, Turn::On))
        Log::Warning(Log::Format("{0} has no manager in this scene; nothing switched on", SkillIDs::Name(skillID)));
}
