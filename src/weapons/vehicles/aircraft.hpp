/*
 * Holds the tuning values, per-run state and engine hooks of the air attackers and what they fire.
 * The jet and the helicopter build on VehicleBase, while the cargo plane builds directly on
 * ObjBase and so shares none of the vehicle code. Their shots build on PiercingBullet or BombBase,
 * and the tracer and the rocket can also be teleported. The helicopter and the plane do per-frame
 * work in Update; the jet's escape is a coroutine instead. Constants are shared by all instances,
 * whereas the plain fields belong to one object and carry over when it is enabled again.
 */
#pragma once
// The flying attackers: the ground-attack jet with its tracer rounds, the attack helicopter and
// its rockets, the cargo plane and its small bombs.
#include "engine/core/routine.hpp"
#include "engine/render/particle_system.hpp"
#include "weapons/bomb_base.hpp"
#include "weapons/vehicle_base.hpp"
#include "weapons/vehicles/tank.hpp"
#include "world/interfaces/i_teleportable.hpp"
#include "world/obj_base.hpp"

class A10Warthog : public VehicleBase {
public:
    static constexpr float attackSpeed = 30;
    // Equal to attackSpeed, so an escape that starts at this speed continues the attack without a
    // jump. Change the two together.
    static constexpr float runAwaySpeedStart = 30;
    static constexpr float kRunAwaySpeedMax = 100;
    static constexpr float kRunAwayGain = 10;
    static constexpr float M61VulcanDelay = 0.035f;
    static constexpr float kLowFlightAbove = 25;
    static constexpr float kLowFlightCheckEvery = 0.1f;
    static constexpr float kClimbAngle = 32;
    static constexpr float kOutOfViewSlack = 100;

    eng::ParticleSystem* A10Muzzle = nullptr;
    eng::Transform* bulletSpawn = nullptr;
    float lastTimeTriggerM61Vulcan = 0;
    // Alternates on every trigger across runs: a bullet leaves on every second one.
    bool realBullet = false;
    float runAwayAngle = 0;
    // Far below any clock time, so the 0.1 s interval counted from it has long passed and the
    // first check is not held back.
    float lastCheckFlyTooLowTime = -3.4e38f;
    // Cannon triggers and bullets of this run, and whether the low-flight check ended it.
    int triggers = 0;
    // About half of triggers. As realBullet carries over between runs, an odd count can round
    // either way: 5 triggers give 2 or 3 bullets.
    int bulletsFired = 0;
    bool abortedLow = false;

    void InitInAwake() override;
    void InitIndex() override;
    void OnDisable() override;

    void StartAttack(eng::Vec2 pointA, eng::Vec2 pointB);
    void TriggerM61Vulcan();
    void CheckFlyTooLow();
    // Static, so it reads nothing from the jet: the caller must pass the edge points of the view
    // it wants tested.
    static bool CheckPlaneOutOriginalCamera(eng::Vec2 pos, eng::Vec2 left, eng::Vec2 top, eng::Vec2 right);
    void DisableThis();

private:
    // Runs over many frames, so the jet may be disabled between two of its steps.
    eng::Routine RunAwayAuto();
};

class a10WarthogBullet : public PiercingBullet, public ITeleportable {
public:
    static constexpr float kSideForce = 300;
    static constexpr float kTeleportAhead = 10;
    void InitData() override;
    void SetStart(eng::Vec2 spawnPos, eng::Vec2 direction, float multiplySpeed) override;
    void ITeleport(eng::Vec2 position) override;

protected:
    // The base class gets the tracer's own value through this virtual call.
    float SideForce() const override { return kSideForce; }
};

class AH64Apache : public VehicleBase {
public:
    static constexpr float moveSpeed = 12;
    static constexpr int rocketCount = 12;
    static constexpr float originalRotationz = -18;
    static constexpr float kPastRightBorder = 10;

    eng::Transform* propeller = nullptr;
    eng::Transform* tailPropeller = nullptr;
    eng::Transform* LaunchRocketPos = nullptr;
    eng::ParticleSystem* muzzleEffect = nullptr;
    float nextTimeLaunchRocket = 0;
    // Starts at 0, not at rocketCount, so a new helicopter has no rockets until a load is set.
    int remainRocket = 0;

    void InitInAwake() override;
    void InitIndex() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    void StartStormAttack();
    void TryLaunchRocket();
    void DisableThis();

private:
    void KillTweens();
};

class AH64ApacheMissile : public BombBase, public ITeleportable {
public:
    static constexpr float initialForce = 50;
    static constexpr float acceleration = 190;
    static constexpr float lifeTime = 3;
    static constexpr float timeActiveFromLaunch = 0.2f;
    static constexpr float kAccelerateAfter = 0.4f;
    static constexpr float kTeleportAhead = 5;

    float activeTime = 0;
    eng::RoutineHandle activeMissileCoroutine;

    void InitComponents() override;
    void OnActive() override;
    void onDisableEvent() override;
    void FixedUpdate() override;
    void ITeleport(eng::Vec2 position) override;
    void OnCollisionEnter2D(const eng::Collision2D& c) override;

private:
    eng::Routine Fly();
};

class C130Hercules : public ObjBase {
public:
    // Numbered from 0 without gaps, so an integer from 0 to 2 maps straight to a kind.
    enum class DropBombType { dropAtomBomb = 0, carpetBombing = 1, bombingTarget = 2 };
    static constexpr float moveSpeed = 40;
    static constexpr int bombCount = 28;
    // A bombingTarget flight has its own speed and load: 200 units take 2 s at 100, against 5 s at
    // moveSpeed 40.
    static constexpr float bombingTargetMoveSpeed = 100;
    static constexpr int bombingTargetBombCount = 5;

    eng::Transform* propeller = nullptr;
    eng::Transform* bombingDropPos = nullptr;
    DropBombType dropBombType = DropBombType::carpetBombing;
    float nextTimeDropBomb = 0;
    float lastTimeDropBomb = 0;
    int remainBomb = 0;
    eng::Vec2 bombingTargetPos{};
    float startBombingPosX = 0;
    float endBombingPosX = 0;
    eng::Vec2 bombingDirection{};
    bool hasDropAtomBomb = false;
    // Bombs dropped this flight (the atom bomb counts as one).
    int bombsDropped = 0;

    void InitInAwake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Dead() override;

    // Member initialisers run once, at construction. A plane enabled again still holds the last
    // flight's values until they are reset.
    void ResetDataC130();
    static DropBombType RandomDropBombType();
    void StartFlyTweenAnimation();
    void StopFlyTweenAnimation();
    void DropAtomBomb();
    void CarpetBombing();
    void BombingTarget();
    void DisableThis();

private:
    eng::Vec2 DropPoint() const;
};

class C130HerculesBomb : public BombBase {
public:
    void InitComponents() override;
    void OnCollisionEnter2D(const eng::Collision2D& c) override;
};
