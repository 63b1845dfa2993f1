#pragma once
// The ground vehicle skills: a click sends a tank or a rocket artillery truck in from the edge.
#include "skills/skill_manager_base.hpp"
#include "weapons/vehicles/tank.hpp"

class TankManager final : public SkillManagerBase<TankManager> {
public:
    // The most tanks out at once.
    static constexpr int kMaxTanks = 10;
    // Tanks in play (kept with the tanks, which lower it as they leave).
    static inline int& numberOfTank = Tank::numberOfTank;
    void CallATank();
    // The scene is going away, and every tank with it.
    void OnDestroy() override;

protected:
    void ReleaseSkill() override;
};

class RocketArtilleryManager final : public SkillManagerBase<RocketArtilleryManager> {
public:
    void CallARocketArtilleryTruck();

protected:
    void ReleaseSkill() override;
};
