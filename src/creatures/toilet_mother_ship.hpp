#pragma once
// The toilet mothership: a pooled flying ship that enters from a side of the view, flies level
// to a firing place 30 to 45 units short of the touched point, tilts, aims its gun and its eye
// at the point, strikes in with both beams, burns through the city for 1.19 s, sweeps forward,
// fades the beams, turns its parts back and flies out across the map into its pool.
// Damage is per frame by design: tests run at a fixed 1/60 s.
#include <vector>

#include "engine/core/routine.hpp"
#include "engine/physics/physics2d.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "world/obj_base.hpp"

class ToiletMotherShip : public eng::Component {
public:
    static constexpr float moveSpeed = 35;
    static constexpr float flyAwaySpeed = 52.5f;
    static constexpr float eyeLaserDame = 18;
    static constexpr float gunLaserDame = 30;
    static constexpr float eyeLaserForce = 1000;
    static constexpr float gunLaserForce = 1500;
    static constexpr float laserExplodeRadius = 3;
    static constexpr float laserExplodeDame = 30;
    static constexpr float laserExplodeForce = 300;
    static constexpr float laserAttackDistance = 160;
    static constexpr float laserAttackTime = 1.19f;
    static constexpr float laserInGunWidth = 0.3f;
    static constexpr float laserInEyeWidth = 0.24f;
    static constexpr float kStrikeRay = 120;
    static constexpr float kSweepDrawRay = 220;
    static constexpr float kBlastEvery = 0.6f;
    static constexpr float kSweepDegrees = 15;
    static constexpr float kSweepSeconds = 2;
    static constexpr float kFadePerSecond = 2;
    static constexpr float kFadeTo = 0.2f;
    // Passes of the eye beam through teleport gates within one step: two gates facing each
    // other would hand it back and forth for ever.
    static constexpr int kMaxGatePasses = 4;

    static inline int laserHitLayer = -1;
    static inline int groundLayer = -1;

    eng::Transform *head = nullptr, *body1 = nullptr, *body2 = nullptr, *body3 = nullptr, *engine = nullptr;
    eng::Transform *gunCenterPos = nullptr, *headCenterPos = nullptr, *mainGunAxis = nullptr, *headAxis = nullptr;
    eng::LineRenderer *gunLaser = nullptr, *eyeLaser = nullptr;
    eng::ParticleSystem *gunLaserStartEffect = nullptr, *gunLaserEndEffect = nullptr;
    eng::ParticleSystem *eyeLaserStartEffect = nullptr, *eyeLaserEndEffect = nullptr;

    eng::RaycastHit2D laserHit;
    eng::Handle<ObjBase> lastGunHit, lastEyeHit;
    eng::Vec2 lastGunHitPos{}, lastEyeHitPos{};
    float lastTimeEyeLaserExplode = 0, lastTimeGunLaserExplode = 0;

    eng::Vec2 attackPos{};
    bool moveFromLeft = true;
    bool lookRight = true;
    // The steps of the attack reached so far, in order (tests read the timeline).
    std::vector<const char*> timeline;
    // Gate passes of the eye beam in the last step.
    int lastGatePasses = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void AttackThisPos(eng::Vec2 p);
    bool SetStartPos();
    void SetScale(bool fromLeft);
    eng::Vec2 GetMovePos(eng::Vec2 p, bool fromLeft) const;
    float GetBodyRotate(eng::Vec2 p) const;
    eng::Vec2 GetLasreEyePosInFuture(float angle);
    void ShakeHead(float duration);
    void RotateGun(eng::Vec2 p, bool right);
    void RotateHeadToStartAttack(eng::Vec2 p, eng::Vec2 futureEye, bool right);
    void RotatePartsToStartPos(float time);
    void FlyAway(bool fromLeft);
    void ResetParts();

    void LaserGunMoveToAttackPos(eng::Vec2 aim, float time);
    void LaserEyeMoveToAttackPos(eng::Vec2 aim, float time);
    void GunLaserDame(eng::Vec2 direction);
    // The eye beam from `start`; through a gate it carries on from the gate's exit, at most
    // kMaxGatePasses times, never seeing again the gate it has just left.
    void EyeLaserDame(eng::Vec2 start, eng::Vec2 direction);
    void LaserExplode(eng::Vec2 point);
    eng::Vec2 GunOrigin() const;
    eng::Vec2 EyeOrigin() const;

private:
    eng::Routine StartAttackProcess(eng::Vec2 p, bool fromLeft);
    eng::Routine LaserAttackAuto(bool right, eng::Vec2 gunAim);
    eng::Routine DragLaserForward(bool right);
    eng::Routine FadeLaser();
    void StrikeIn(eng::LineRenderer* line, eng::ParticleSystem* startFx, eng::ParticleSystem* endFx, float width,
                  eng::Vec2 aim, float time);
    void EyePass(eng::Vec2 start, eng::Vec2 direction, int pass, const eng::Transform* skipGate);
    void SweepStep(int& index, float& lastBurn, bool right);
    static void Draw(eng::LineRenderer* line, eng::Vec2 a, eng::Vec2 b);
    static void PlaceFx(eng::ParticleSystem* fx, eng::Vec2 at);
    void Hit(eng::Handle<ObjBase>& last, const eng::RaycastHit2D& h, float dmg, eng::Vec2 push);
};

// A damageable piece of the ship: it loses health like any object and nothing else follows.
class ToiletMotherShipPart : public ObjBase {
public:
    eng::Handle<ToiletMotherShip> toiletMotherShipControl;
    void InitInAwake() override;
};
