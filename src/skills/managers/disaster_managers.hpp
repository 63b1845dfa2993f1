#pragma once
// Disasters and field effects.
// Their weapons are not in the game yet: each is a selectable manager that releases nothing.
#include "skills/managers/pending_skill_manager.hpp"

class TornadoManager final : public PendingSkillManager<TornadoManager> {};
class QuakeManager final : public PendingSkillManager<QuakeManager> {};
class VolcanoManager final : public PendingSkillManager<VolcanoManager> {};
class ThunderManager final : public PendingSkillManager<ThunderManager> {};
class IceManager final : public PendingSkillManager<IceManager> {};
class FireManager final : public PendingSkillManager<FireManager> {};
class BlackHoleManager final : public PendingSkillManager<BlackHoleManager> {};
class TeleportGateManager final : public PendingSkillManager<TeleportGateManager> {};
class GravityWeaponManager final : public PendingSkillManager<GravityWeaponManager> {};
class NutOfVinesManager final : public PendingSkillManager<NutOfVinesManager> {};
class AcidRainManager final : public PendingSkillManager<AcidRainManager> {};
// The wave goes off at the touch itself, so a click leaves no circle.
class ShockWaveManager final : public PendingSkillManager<ShockWaveManager> {
protected:
    void DrawCircleOnClick() override {}
};
class MagnetManager final : public PendingSkillManager<MagnetManager> {};
class Yo_YoManager final : public PendingSkillManager<Yo_YoManager> {};
class GeysersManager final : public PendingSkillManager<GeysersManager> {};
class LightingBallManager final : public PendingSkillManager<LightingBallManager> {};
