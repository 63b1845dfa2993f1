#pragma once
// Gas cylinders that jet fire when tapped, igniting about half of what burns within reach.
// They never catch fire themselves; broken, they stay as a shrunken grey wreck that still
// answers a tap now and then.
#include "engine/render/particle_system.hpp"
#include "frame/pool_member.hpp"
#include "world/block_base.hpp"
#include "world/interfaces/i_clickable_to_turn_on_block.hpp"

class IndustrialGasCylindersNode : public BlockBase, public IClickableToTurnOnBlock, public IPoolReusable {
public:
    // The template's "fireEffect" child: a jet of flame from the top of a block of this size,
    // played on each tap.
    static void BuildFireEffect(eng::GameObject& root, eng::Vec2 size);

    static constexpr float kFireJetDelay = 0.15f;
    static constexpr float kFireJetRadius = 4.0f;
    static constexpr int kIgnitePercent = 50;
    static constexpr float kWreckAnswerInterval = 10.0f;
    static constexpr float kWreckScale = 0.75f;

    static inline int burnLayer = -1;
    eng::Handle<eng::ParticleSystem> fireEffect;
    float lastTimeCallFire = -3.4028235e38f;

    void InitInAwake() override;
    void InitBrokenParts() override { partsPref.clear(); }
    void InitCrackSprite() override {}
    void IStartBurn() override {}
    void OnCrackedEvent() override { StopAllRoutines(); }
    void OnBrokenEvent() override;
    void OnDestroy() override;
    // A cylinder from the pool is whole again: its jet and its size come back.
    void OnEnable() override;
    void OnDisable() override;
    void ClickOn() override;
    // A wreck's fire was switched off and its tap timer kept; the next map's cylinder has both.
    void ResetForReuse() override;

private:
    eng::Routine FireJet();
    bool wrecked_ = false;
    eng::Vec3 scaleBeforeWreck_{1, 1, 1};
};
