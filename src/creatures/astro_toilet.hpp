#pragma once
// The piloted flying toilet: the attack stick aims its two hands and fires two electric beams.
// Each beam looks for the nearest object round its check point, runs its end out along that
// line 10 units a frame and latches onto what its end meets, holding, hurting (1 a frame, as
// the game was tuned) and driving it along the beam every frame.
#include "creatures/astro_flyer_base.hpp"
#include "engine/render/line_renderer.hpp"

class AstroToilet : public AstroFlyerBase {
public:
    static constexpr std::string_view kKind = "AstroToilet";
    static constexpr float kSearchRadius = 30;
    static constexpr float kSearchEvery = 3.55f;
    static constexpr float kFreeRunPerFrame = 10;
    static constexpr float kLatchRay = 10;
    static constexpr float kHandLead = 4;

    float forceLine = 18;
    eng::Transform *handMove1 = nullptr, *handMove2 = nullptr;
    eng::Vec3 handMove2BaseHandMove1{};
    eng::Transform *spawnBullet1 = nullptr, *spawnBullet2 = nullptr;
    eng::LineRenderer *ElectricLine1 = nullptr, *ElectricLine2 = nullptr;
    eng::Transform *checkTarget1 = nullptr, *checkTarget2 = nullptr;
    eng::ParticleSystem *endlaserEffect1 = nullptr, *endlaserEffect2 = nullptr;
    bool attackFirstTime = false;
    eng::RoutineHandle electricAttack;

    // The beam routine's state, kept here so tests can read it.
    eng::Handle<ObjBase> objTarget1, objTarget2;
    float findTargetDelay = 0;
    eng::Vec2 target1{}, target2{};
    int searches = 0;

    void Awake() override;
    void SetUI() override;
    void StartElectrictAttack();
    void StopElectrictAttack();
    // The node position of the nearest collider round the point that is no titan's and not
    // this toilet's own; the point itself when there is none.
    eng::Vec2 GetDamagerPos(eng::Vec2 point) const;
    // A held object that went back to its pool is held no more.
    static bool Holds(const eng::Handle<ObjBase>& h);

protected:
    std::string_view Kind() const override { return kKind; }
    audioEnum VoiceSound() const override { return audioEnum::AstroToiletVoice; }
    bool VoiceStopsWhenBroken() const override { return true; }
    void AttackWithJoystick() override;
    void StopAttackForGood() override { StopElectrictAttack(); }

private:
    eng::Routine ElectricAttack();
    void BeamStep(eng::LineRenderer* line, eng::ParticleSystem* endFx, eng::Vec2& end, eng::Handle<ObjBase>& held);
};
