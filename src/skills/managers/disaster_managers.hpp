#pragma once
// Disasters and field effects.
// Their weapons are not in the game yet: each is a selectable manager that releases nothing.
#include "skills/managers/field_managers.hpp"
#include "skills/managers/pending_skill_manager.hpp"

class TornadoManager final : public PendingSkillManager<TornadoManager> {};
class QuakeManager final : public PendingSkillManager<QuakeManager> {};
class VolcanoManager final : public PendingSkillManager<VolcanoManager> {};
class ThunderManager final : public PendingSkillManager<ThunderManager> {};
class IceManager final : public PendingSkillManager<IceManager> {};
class FireManager final : public PendingSkillManager<FireManager> {};
class AcidRainManager final : public PendingSkillManager<AcidRainManager> {};
class GeysersManager final : public PendingSkillManager<GeysersManager> {};
class LightingBallManager final : public PendingSkillManager<LightingBallManager> {};
