#pragma once
// The time charge, the drawn cruise-missile course and the aimed meteorite.
// Their weapons are not in the game yet: each is a selectable manager that releases nothing.
#include "skills/managers/pending_skill_manager.hpp"

class C4Manager final : public PendingSkillManager<C4Manager> {};
class CruiseMissileManager final : public PendingSkillManager<CruiseMissileManager> {};
class MeteoriteManager final : public PendingSkillManager<MeteoriteManager> {};
