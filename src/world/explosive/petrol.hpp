#pragma once
// The petrol canister: a larger, weaker burst than gas that reaches more objects; it leaves
// nothing behind. A burning canister bursts at its first fire tick.
#include "engine/core/math.hpp"
#include "world/explosive/explode_info.hpp"
#include "world/block_base.hpp"
#include "world/interfaces/i_explode_obj.hpp"

class Petrol : public BlockBase, public IExplodeObj {
public:
    static inline int canApplyForceLayer = -1;
    static constexpr float damageRadius = 5.0f;
    static constexpr float force = 20.0f;
    static constexpr int blocksAffectedCount = 7;
    static constexpr eng::Vec2 damage{5, 10};
    static constexpr float kFireFactorMin = 1.2f;
    static constexpr float kFireFactorMax = 2.0f;

    void InitData() override;
    void InitCrackSprite() override {}
    void OnCrackedEvent() override {}
    void IDamageByFire(float damage) override;
    void OnBrokenEvent() override;
    void CreateBreakEffect(eng::Vec2 point) override { (void)point; }
    void CreateBreakParts() override {}
    void IExplodePhysics() override;
    void IExplodeEffect() override;
    virtual void PlayExplodeSound();

protected:
    // The blast's numbers; petrol jelly carries its own.
    virtual ExplodeInfo BlastInfo();
};
