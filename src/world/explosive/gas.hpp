#pragma once
// The gas canister: bursts when it breaks, hurting, igniting and throwing the few objects
// nearest to it, and leaves burning fragments. Fire kills it almost at once.
#include "engine/core/math.hpp"
#include "world/block_base.hpp"
#include "world/interfaces/i_explode_obj.hpp"

class Gas : public BlockBase, public IExplodeObj {
public:
    static constexpr float damageRadius = 3.5f;
    static constexpr float force = 10.0f;
    static constexpr int blocksAffectedCount = 5;
    static constexpr eng::Vec2 dameToBlock{20, 40};
    static constexpr float kFireFactorMin = 0.9f;
    static constexpr float kFireFactorMax = 1.5f;

    // Template setting; 0 means the petrol blast's layers.
    int canApplyForceLayer = 0;

    void InitData() override;
    void InitCrackSprite() override {}
    void OnCrackedEvent() override {}
    // Fire does not wear it down: one tick usually bursts it.
    void IDamageByFire(float damage) override;
    void OnBrokenEvent() override;
    // The burst has its own effect; no dust.
    void CreateBreakEffect(eng::Vec2 point) override { (void)point; }
    void IExplodePhysics() override;
    void IExplodeEffect() override;
};
