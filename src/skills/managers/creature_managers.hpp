#pragma once
// Summoned creatures and the piloted flying toilets.
// Their weapons are not in the game yet: each is a selectable manager that releases nothing.
#include "skills/managers/pending_skill_manager.hpp"

class FireDragonManager final : public PendingSkillManager<FireDragonManager> {};
class WormManager final : public PendingSkillManager<WormManager> {};
class ToiletMotherShipManager final : public PendingSkillManager<ToiletMotherShipManager> {};
class KamikazeSkibidiManager final : public PendingSkillManager<KamikazeSkibidiManager> {};
class MonsterPlantManager final : public PendingSkillManager<MonsterPlantManager> {};
class AstroToiletManager final : public PendingSkillManager<AstroToiletManager> {};
class AstroDuchessManager final : public PendingSkillManager<AstroDuchessManager> {};
class DragonDanceManager final : public PendingSkillManager<DragonDanceManager> {};
