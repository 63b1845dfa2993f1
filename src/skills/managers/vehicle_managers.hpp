#pragma once
// The ground vehicle skills: a click sends a tank or a rocket artillery truck in from the edge.
#include "skills/skill_manager_base.hpp"

class TankManager final : public SkillManagerBase<TankManager> {
public:
    // The most tanks out at once.
    static constexpr int kMaxTanks = 10;
    // Tanks in play: raised for every tank called, lowered once by each tank when it leaves
    // play, whichever way (driven off, destroyed, cleared by a reset).
    static inline int numberOfTank = 0;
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
