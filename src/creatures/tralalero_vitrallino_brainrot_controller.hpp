#pragma once
// A three-legged shark of stained glass that, when a hit lands, vomits water and a moment later
// is thrown forward by the retch.
#include "creatures/brainrot_legged_gait.hpp"
#include "engine/audio/audio_source.hpp"

class TralaleroVitrallinoBrainrotController : public BrainrotLeggedGait {
public:
    static constexpr float kHealth = 575;
    static constexpr float kVomitSpacing = 12.0f;
    static constexpr float kPushDelay = 1.2f;
    static constexpr float kPushForce = 22000;

    eng::ParticleSystem* vomitWater = nullptr;
    eng::AudioSource* vomitSound = nullptr;
    float lastTimeVomit = kLowestTime;

    std::string_view KindName() const override { return "TralaleroVitrallinoBrainrotController"; }
    void IDamage(float damage, eng::Vec2 pos) override;

protected:
    GaitNumbers Numbers() const override { return {2.55f, 0.475f, 13000, 75000, 24000, 395}; }
    float LifeHealth() const override { return kHealth; }
    void InitWalker() override;
    void StartVoiceSound() override;
    eng::Routine MoveAuto() override { return ThreeLegCycle(); }
    void DeadEffect() override;

private:
    void VomitOnDame();
    eng::Routine PushAfterVomit();
};
