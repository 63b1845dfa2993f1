#pragma once
// The boss: a tank on four legs with a cat's head that blinks and, every nine seconds or so,
// fires two eye beams that sweep apart and cross, damaging, flinging and sometimes igniting
// what they meet. The spawner brings it at most once a play run.
#include <vector>

#include "creatures/brainrot_legged_gait.hpp"
#include "engine/render/line_renderer.hpp"

class ObjBase;

class TrulimeroTankinoBrainrotController : public BrainrotLeggedGait {
public:
    static constexpr float kHealth = 1975;
    static constexpr float kFirstLaserWait = 3.65f;
    static constexpr float kLaserWaitMin = 0.755f, kLaserWaitMax = 1.245f;
    static constexpr float kChargeTime = 1.65f;
    static constexpr float kFiringTime = 3.35f;
    static constexpr float kBeamLength = 250.0f;
    static constexpr float kRayOffset = 5.0f;
    // Each beam casts its ray on every this-many-th frame of its own (about nine a firing).
    static constexpr int kTicksPerRay = 25;
    static constexpr float kBeamDamage = 10, kBeamFling = 580;
    static constexpr int kIgnitePercent = 10;
    static constexpr float kSweepAngle = 32.0f;
    static constexpr int kMaxChargeShows = 2;  // shown while the count is not above this
    static constexpr float kBlinkMin = 3.5f, kBlinkMax = 10.5f, kSecondEyeLag = 0.25f;
    static constexpr float kHitSoundMaxGap = 7.55f;

    bool hasLaserEyeAbility = false;
    std::vector<eng::LineRenderer*> laserLine;
    int laserHitLayer = 0;
    eng::Transform* head = nullptr;
    eng::ParticleSystem* charEffect1 = nullptr;
    eng::ParticleSystem* charEffect2 = nullptr;
    std::vector<eng::Transform*> eyeBlink;
    eng::Transform* laserEye = nullptr;
    float delayLaserAttack = 9;
    int showCharEffectCount = 0;
    float lastTimeHitSound = kLowestTime;
    float randomHitSoundDelay = 0;
    // Rays cast by each beam in this life (the run can tell both beams work).
    int raysCast[2] = {0, 0};

    std::string_view KindName() const override { return "TrulimeroTankinoBrainrotController"; }
    // The beams' mask: the laser layers without the creatures' own.
    static int LaserMaskWithoutCreatures(int laserMask, int creatureLayer);

protected:
    GaitNumbers Numbers() const override { return {2.55f, 1.05f, 420, 42500, 17000, 255}; }
    float LifeHealth() const override { return kHealth; }
    void InitWalker() override;
    void StartWalker() override;
    void ActualyFirstTimeFeetTouchSomething() override;
    void StartVoiceSound() override;
    eng::Routine MoveAuto() override { return FourLegCycle(); }
    void HitVoice() override;
    void DeadEffect() override;
    void OnCreatureDisable() override;

private:
    void ShowCharEffect();
    void ShowBeams(bool on);
    eng::Routine EyeBlinkAuto();
    eng::Routine AttackLaserAuto();
    eng::Routine FireLaser();
    void LaserLineAnimation(float duration);
    void StopLaserLineAnimation();
};
