#pragma once
// Disasters and field effects.
// Their weapons are not in the game yet: each is a selectable manager that releases nothing.
#include "skills/managers/nature_managers.hpp"
#include "skills/managers/pending_skill_manager.hpp"

class BlackHoleManager final : public PendingSkillManager<BlackHoleManager> {};
class TeleportGateManager final : public PendingSkillManager<TeleportGateManager> {};
class GravityWeaponManager final : public PendingSkillManager<GravityWeaponManager> {};
class NutOfVinesManager final : public PendingSkillManager<NutOfVinesManager> {};
// The wave goes off at the touch itself, so a click leaves no circle.
class ShockWaveManager final : public PendingSkillManager<ShockWaveManager> {
protected:
    void DrawCircleOnClick() override {}
};
class MagnetManager final : public PendingSkillManager<MagnetManager> {};
class Yo_YoManager final : public PendingSkillManager<Yo_YoManager> {};
