#pragma once
// A cactus elephant on sandals that moves by hops: it crouches, leaps forward and up, and after
// every leap raises a row of spikes from the ground on both sides, which damage and throw up
// the map blocks standing there. It never mirrors its body; near the view's edges it simply
// leaps the other way.
#include "creatures/brainrot_creature_controller_base.hpp"
#include "engine/physics/constant_force2d.hpp"

class ElephactusSandalinoBrainrotController : public BrainrotCreatureControllerBase {
public:
    static constexpr float kHealth = 400;
    static constexpr float kFirstWait = 1.5f;
    static constexpr float kTurnMargin = 55.0f;
    static constexpr float kCrouchTorque = 200000, kCrouchTime = 0.75f;
    static constexpr float kLeapForward = 25000, kLeapUp = 100000, kLegShare = 0.65f, kLeapTime = 1.1666666f;
    static constexpr float kSpikeRest = 2.6923077f;
    static constexpr float kGroundY = -22.15f, kSpikeRayStartY = -20.15f, kSpikeRayLength = 10;
    static constexpr float kSpikeBoxWidth = 30, kSpikeBoxHeight = 5.5f;
    static constexpr float kSpikeDamage = 50, kSpikeThrow = 32;
    static constexpr float kHitSoundSpacing = 5.0f;

    eng::ConstantForce2D* leg1cf2 = nullptr;
    eng::ConstantForce2D* leg2cf2 = nullptr;
    eng::Rigidbody2D* leg1Rb2 = nullptr;
    eng::Rigidbody2D* leg2Rb2 = nullptr;
    float lastTimeHitSound = kLowestTime;
    int spikeAttacks = 0;

    std::string_view KindName() const override { return "ElephactusSandalinoBrainrotController"; }
    void SetStart() override;
    // The six spikes and the blow to the blocks around x.
    void SummonSpikeAttack();

protected:
    void InitCreature() override;
    void ForgetLostParts() override;
    void StartVoiceSound() override;
    void PlayVoiceSoundAutoDurationLife() override;
    eng::Routine MoveAuto() override;
    void HitVoice() override;
    void DeadEffect() override;

private:
    void SpikeDame(float x);
};
