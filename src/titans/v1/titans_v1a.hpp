#pragma once
// Nine first-generation titans on the shared base: the rocket-pod toilet, the hammer camera,
// the sky-cannon duo, the drill, the three-eyed laser, the siren bomber, the sonar laser, the
// speaker gun and the flame alien. Each reads the stick its weapon is on; each weapon's timed
// routines are the weapon's own (StartWeaponRoutine, or routines on the weapon's component),
// so stopping a weapon never stops the walk, the voice or the hover.
#include <limits>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/routine.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "titans/titan_base.hpp"
#include "titans/titan_fly_base.hpp"
#include "titans/v1/titan_hammer_strike.hpp"
#include "titans/v1/titan_laser_tick.hpp"
#include "titans/v1/titan_v1a_shots.hpp"

// Pulls the far arm's hand toward the "handMove" target the stick moves, so the arm (and the
// hammer, drill or gun on it) follows the stick.
class TitanArmReach : public eng::Component {
public:
    static constexpr float kGain = 9;       // 1/s: the hand closes this share of the gap per second
    static constexpr float kMaxSpeed = 45;  // units/s
    eng::Transform* target = nullptr;
    eng::Transform* hand = nullptr;  // the hand end of "Low_Arm2"
    eng::Handle<eng::Rigidbody2D> arm;
    void Start() override;
    void FixedUpdate() override;
};

// ---------------- rocket-pod toilet ----------------

class AstroGToiletGun : public eng::Component {
public:
    static constexpr float delay = 0.088f;
    static constexpr int bulletInARound = 24;
    static constexpr float kFirstSalvo = 0.45f;
    eng::Handle<eng::ParticleSystem> spawn;
    eng::Transform* spawnPoint = nullptr;
    void Awake() override;
    void StartGun();
    void StopGun() { StopAllRoutines(); }
    void SpawnRocket();
    int fired() const { return fired_; }
    std::vector<float> fireTimes;  // when each rocket left (game time), for the salvo's spacing

private:
    eng::Routine Fire();
    int fired_ = 0;
};

class AstroGToilet : public TitanBase {
public:
    eng::Vec2 attackJoyStickLastFrame{};
    eng::Transform* rocketAxis = nullptr;
    bool isAttack = false;
    eng::Transform* handMove = nullptr;
    eng::Transform* handMoveFromCenter = nullptr;
    eng::Handle<AstroGToiletGun> rocket1, rocket2;
    eng::Handle<eng::ParticleSystem> overlapSmoke;
    float lastTimeStopMove = std::numeric_limits<float>::lowest();
    int engineStarts = 0;
    float footIncrease() const { return footForceIncrease; }

protected:
    void FootBeginStartGround() override;
    void InitComponents() override;
    void StartMove() override;
    void AttackWithJoystick() override;
    void StartAttack() override;
    void StopAttack() override;
    void TitanVoice() override;
    void RotateRocket(eng::Vec2 stick);
};

// ---------------- hammer camera ----------------

class CameraMan : public TitanFlyBase {
public:
    eng::Transform* handMove = nullptr;
    eng::Transform* handMoveFromCenter = nullptr;

protected:
    void InitComponents() override;
    void AttackWithJoystick() override;
    void TitanVoice() override;
};

// ---------------- sky-cannon duo ----------------

class DestroyedTitansDuo : public TitanFlyBase {
public:
    static constexpr float attackCountDown = 2;
    static constexpr float kFirstShot = 0.5f;
    static constexpr float kCallDelay = 2;
    static constexpr float kAhead = 60;
    static constexpr float kSpread = 7;
    static constexpr float kAboveView = 30;
    eng::Transform* handMove = nullptr;
    eng::Transform* handMoveFromCenter = nullptr;
    eng::Handle<eng::ParticleSystem> FireEffect;
    bool fireInLastFrame = false;
    eng::RoutineHandle FireFromTowerCorou;
    int shots = 0, called = 0;
    // One shot of the main cannon; true when a shell was called (its target inside the view).
    bool ShootingMainCannon();
    // Whether a shell aimed at x would be called: strictly inside the view at its start-up size.
    static bool TargetInView(float x);

protected:
    void InitComponents() override;
    void AttackWithJoystick() override;
    void StartAttack() override;
    void StopAttack() override;
    void TitanVoice() override;

private:
    eng::Routine FireFromTowerAuto();
    eng::Routine CallBullet(float x);
};

// ---------------- drill ----------------

class DrillMan : public TitanBase {
public:
    eng::Transform* handMove = nullptr;
    eng::Transform* Up_Arm2 = nullptr;
    eng::Handle<DrillPartBase> drillHand, drillHead;
    bool drillIsActiving = false;
    eng::Vec2 attackJoyStickLastFrame{};

protected:
    void InitComponents() override;
    void StartMove() override;
    void AttackWithJoystick() override;
    void StartAttack() override;
    void StopAttack() override;
};

// ---------------- the lasers' shared beam ----------------

// One beam of a laser titan: origin node, line, hit and end effects, and its tick clock.
struct TitanBeam {
    eng::Transform* origin = nullptr;
    eng::Handle<eng::LineRenderer> line;
    eng::Handle<eng::ParticleSystem> hit, end;
    float angleOffset = 0;
    float startDelay = 0;
    float lastTick = std::numeric_limits<float>::lowest();
    int ticks = 0;
    void Show(bool on);
    // The beam's direction: the origin's right axis turned by the offset.
    eng::Vec2 Direction() const;
    // One frame of a firing beam: a damage tick when due, then the line and the end effect.
    // Returns the tick's result when a tick ran and hit something.
    bool Frame(float length, TitanRayTick::Result* out);
    void StopEffects();
};

// ---------------- three-eyed laser ----------------

class ErlangShen : public TitanFlyBase {
public:
    static constexpr float kLength = 110;
    eng::Transform* handMove = nullptr;
    eng::Transform* handMoveFromCenter = nullptr;
    TitanBeam lasers[3];
    eng::Handle<ErlangShenHalberd> elangShenHalberd;
    eng::Handle<eng::SpriteRenderer> glowEye;
    eng::Handle<eng::ParticleSystem> charEffect;
    bool fireInLastFrame = false;
    bool firstTimeAttack = false;
    int pulses = 0;

protected:
    void InitComponents() override;
    void InitShortCircuitWithWater() override {}
    void AttackWithJoystick() override;
    void TitanVoice() override;
    void HitByWater() override {}
    void RotateHandAndChestLaserFollowJoystick(eng::Vec2 stick);
    void StartFire();
    void StopFire();

private:
    eng::Routine UpdateBigLaserAuto(int i);
};

// ---------------- siren bomber ----------------

class MostlySirenTitan : public TitanFlyBase {
public:
    static constexpr float kFirstBomber = 3;
    static constexpr float kNextBomber = 7;
    static constexpr float kRayOffset = 10;
    static constexpr float kRayLength = 100;
    eng::Transform* handMove = nullptr;
    eng::Transform* handMoveFromCenter = nullptr;
    eng::Handle<eng::LineRenderer> laser;
    eng::Handle<eng::ParticleSystem> start, end, targetEffect;
    int hitLayer = 0;
    bool attackInLastFrame = false;
    float remainTimeDropBomb = kFirstBomber;
    eng::RaycastHit2D hit;
    int bombers = 0;
    void Update() override;
    void OnDestroy() override;

protected:
    void InitComponents() override;
    void AttackWithJoystick() override;
    void StartAttack() override;
    void StopAttack() override;
    void TitanVoice() override;
    void SpawnDropBombMachine();
    void UpdateLaserPos();
};

// ---------------- sonar laser ----------------

class SonaMan : public TitanFlyBase {
public:
    static constexpr float kCharge = 1.24f;
    static constexpr float kMiniLength = 120;
    static constexpr float kLength = 110;
    eng::Transform* handMove = nullptr;
    eng::Transform* handMoveFromCenter = nullptr;
    eng::Transform* headAxis = nullptr;
    eng::Transform* spawnBulletPos = nullptr;
    TitanBeam chest;
    eng::Transform* miniChestLaserAxis = nullptr;
    std::vector<eng::Handle<eng::LineRenderer>> miniChestLaser;
    std::vector<eng::Transform*> miniChestLaserDirection;
    bool fireInLastFrame = false;
    float delayTriggerAtomBomb = 0;
    int atomBombs = 0;
    // The atom blast at the farthest point of the tick's hits (titan parts included).
    void SpawnAtomBomb(const std::vector<eng::RaycastHit2D>& hits);

protected:
    void InitComponents() override;
    void AttackWithJoystick() override;
    void StartAttack() override;
    void StopAttack() override;
    void RotateHandAndChestLaserFollowJoystick(eng::Vec2 stick);
    void RotateAutoMiniLaser();

private:
    eng::Routine UpdateMiniLaserAuto(float t);
    eng::Routine UpdateBigLaserAuto(float d);
    bool ringSpinning_ = false;
};

// ---------------- speaker gun ----------------

class SpeakerMan : public TitanFlyBase {
public:
    static constexpr float kFirstShell = 0.3f;
    static constexpr float kShellGap = 2;
    eng::Transform* handGun1 = nullptr;
    eng::Transform* handGun2 = nullptr;
    eng::Transform* bulletSpawn2 = nullptr;
    eng::Transform* mainSpriteGun2 = nullptr;
    eng::Handle<eng::ParticleSystem> spawnBulletEffect;
    bool fireInLastFrame = false;
    eng::RoutineHandle fireBulletCorou;
    int shells = 0;
    // The gun mounts' world angle for a stick: a stick pointing behind aims straight up/down.
    static float GunAngle(eng::Vec2 stick, int direction);
    void RotateGunFollowJoystick(eng::Vec2 stick);
    void ShakeGun();

protected:
    void InitComponents() override;
    void AttackWithJoystick() override;
    void StartAttack() override;
    void StopAttack() override;
    void TitanVoice() override;

private:
    eng::Routine FireBulletAuto();
};

// ---------------- flame alien ----------------

class TitanAlien : public TitanFlyBase {
public:
    static constexpr float kWindUp = 0.8f;
    static constexpr float kTick = 0.3f;
    eng::Transform* headAxis = nullptr;
    eng::Transform* fireDirection = nullptr;
    eng::Handle<eng::ParticleSystem> breathFire;
    bool isAttack = false;
    eng::Vec2 attackJoyStickLastFrame{};
    std::vector<eng::RaycastHit2D> hits;
    int burns = 0;
    void BurnTargetByRaycast();

protected:
    void InitComponents() override;
    void AttackWithJoystick() override;
    void StartAttack() override;
    void StopAttack() override;
    void TitanVoice() override;
    void RotateHeadFollowJoystick(eng::Vec2 stick);

private:
    eng::Routine SpitFire();
};
