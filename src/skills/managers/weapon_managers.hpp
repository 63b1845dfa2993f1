#pragma once
// Vehicles, placed guns, the firework box, the loudspeaker and the laser sword.
// Their weapons are not in the game yet: each is a selectable manager that releases nothing.
#include "skills/managers/pending_skill_manager.hpp"
#include "skills/managers/vehicle_managers.hpp"

class FireWorkBoxManager final : public PendingSkillManager<FireWorkBoxManager> {};
class LoudspeakerManager final : public PendingSkillManager<LoudspeakerManager> {};
class RPGManager final : public PendingSkillManager<RPGManager> {};
class ClickGunManager final : public PendingSkillManager<ClickGunManager> {};
class LightGunManager final : public PendingSkillManager<LightGunManager> {};
class LaserSwordManager final : public PendingSkillManager<LaserSwordManager> {};
