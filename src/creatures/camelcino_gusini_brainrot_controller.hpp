#pragma once
// A four-legged camel that blinks and, when hit, sprays from its hump: water, or oil in the
// lives that are oil lives (whose oil fountain runs from the start).
#include "creatures/brainrot_legged_gait.hpp"

class CamelcinoGusiniBrainrotController : public BrainrotLeggedGait {
public:
    static constexpr float kHealth = 350;
    static constexpr int kOilPercent = 30;
    static constexpr float kSpraySpacing = 10.0f;
    static constexpr float kHitSoundSpacing = 5.0f;
    static constexpr float kBlinkMinWait = 2.5f, kBlinkMaxWait = 10.55f;

    eng::Transform* eye = nullptr;
    eng::ParticleSystem* waterFountain = nullptr;
    eng::ParticleSystem* oilFountain = nullptr;
    bool isOilCamel = false;
    float lastTimeWaterSpay = kLowestTime;
    float lastTimeHitSound = kLowestTime;

    std::string_view KindName() const override { return "CamelcinoGusiniBrainrotController"; }
    void IDamage(float damage, eng::Vec2 pos) override;

protected:
    GaitNumbers Numbers() const override { return {2.55f, 1.1f, 520, 50000, 20000, 200}; }
    float LifeHealth() const override { return kHealth; }
    void InitWalker() override;
    void StartWalker() override;
    void PlayVoiceSoundAutoDurationLife() override;
    eng::Routine MoveAuto() override { return FourLegCycle(); }
    void HitVoice() override;
    void DeadEffect() override;
    void OnCreatureDisable() override;

private:
    void WaterSprayOnDamage();
    eng::Routine BlinkEye();
};
