#pragma once
// A dinosaur with a propeller on its head: a moment after it appears it flies a wide wave
// across the view, levels its body, turns about near the edges, and now and then breathes fire
// forward, damaging, pushing and igniting what the flame crosses. It never walks.
#include "creatures/brainrot_creature_controller_base.hpp"
#include "engine/audio/audio_source.hpp"

class DinomotoPropellinoBrainrotController : public BrainrotCreatureControllerBase {
public:
    static constexpr float kHealth = 350;
    static constexpr float kTakeOffMin = 2.4f, kTakeOffMax = 3.2f;
    static constexpr float kSpeed = 357000, kSpeedMin = 0.85f, kSpeedMax = 1.15f;
    static constexpr float kCentreHeight = 5.66f, kAmplitude = 40.5f, kFrequency = 3.4125f;
    static constexpr float kLevelRate = 5, kHeightRate = 1.2f;
    static constexpr float kTurnMargin = 15.0f;
    static constexpr float kBreathMinWait = 12, kBreathMaxWait = 75;
    static constexpr int kCrankPercent = 55;
    static constexpr float kBreathMin = 1.5f, kBreathMax = 2.75f, kBreathTick = 0.125f;
    static constexpr float kFlameLength = 15, kFlamePush = 30000;
    static constexpr int kFlameDamageMin = 20, kFlameDamageMax = 29;  // whole numbers, both included
    static constexpr float kHitSoundSpacing = 5.0f;

    eng::Transform* fanAxis = nullptr;
    eng::AudioSource* fanSound = nullptr;
    eng::ParticleSystem* breathFire = nullptr;
    float lastTimeHitSound = kLowestTime;
    // The template's gravity, given back at every start: the flight turns it off.
    float templateGravityScale = 1;
    int flameRays = 0;

    std::string_view KindName() const override { return "DinomotoPropellinoBrainrotController"; }
    void SetStart() override;

protected:
    void InitCreature() override;
    void HitVoice() override;
    void DeadEffect() override;
    void OnCreatureDisable() override;

private:
    eng::Routine StartAutoFly();
    eng::Routine StartBreathFireAuto();
    eng::Routine BreathFireBurnObject();
    bool IsOwnCollider(const eng::Collider2D* c) const;
};
