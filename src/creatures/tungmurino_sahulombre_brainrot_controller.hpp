#pragma once
// A wooden drummer that walks by pushes alone and, after landing, repeats a ritual: a halo
// with three chimes, an expanding glitch ring, then the force field for every creature on the
// map. It never holds the field itself.
#include "creatures/brainrot_legged_gait.hpp"

class TungmurinoSahulombreBrainrotController : public BrainrotLeggedGait {
public:
    static constexpr float kHealth = 975;
    static constexpr float kRitualWait = 0.5f, kGrantWait = 1.35f;
    static constexpr float kNextMinWait = 10.0f, kNextMaxWait = 22.0f;

    std::string_view KindName() const override { return "TungmurinoSahulombreBrainrotController"; }
    void RewardTungTungTungForceField() override {}

protected:
    GaitNumbers Numbers() const override { return {2.55f, 1.05f, 0, 0, 0, 1255}; }
    float LifeHealth() const override { return kHealth; }
    void ActualyFirstTimeFeetTouchSomething() override;
    void StartVoiceSound() override;
    eng::Routine MoveAuto() override { return PushOnlyCycle(); }
    void DeadEffect() override;

private:
    eng::Routine AddForceFieldForAllBrainrot();
};
