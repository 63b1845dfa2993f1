#pragma once
// The tank: enters on the ground beyond the view edge on the touch's side, drives a few units
// in, turns its turret toward the touch, fires five shells and its machine gun, then drives
// back out, fades and goes back to its pool. Destroyed, it leaves an explosion or a wreck.
#include "engine/core/routine.hpp"
#include "engine/render/particle_system.hpp"
#include "weapons/bullet_base.hpp"
#include "weapons/vehicles/ground_vehicle.hpp"

class Tank : public GroundVehicle {
public:
    // Tanks in play: raised for every tank the skill calls, lowered once by each tank when it
    // leaves play, whichever way (driven off, destroyed, cleared by a reset).
    static inline int numberOfTank = 0;
    static constexpr float kDriveSpeed = 3.3f;
    static constexpr float kSpawnBeyondEdge = 10;
    static constexpr float kStopInsideEdge = 3;
    static constexpr float kStopScatter = 3;
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr float kCannonSeconds = 13.75f;
    static constexpr float kCannonEvery = 2.75f;
    static constexpr float kMachineGunSeconds = 11;
    static constexpr int kShotsPerVolley = 4;
    static constexpr float kFakeGravityRay = 20;

    eng::Transform* cannonSpawnPos = nullptr;
    eng::Transform* towerAxis = nullptr;
    eng::ParticleSystem* CannonFireEffect = nullptr;
    eng::Transform* cannon = nullptr;
    eng::Vec2 canonOriginalPos{};
    eng::Transform* machineGunSpawnPos = nullptr;
    eng::Transform* machineGunAxis = nullptr;
    eng::ParticleSystem* machineGunFireEffect = nullptr;
    int groundLayer = 0;
    // This tank is one of the manager's live count until it leaves play.
    bool counted = false;
    // Shells and volleys fired this life (read by tests and the run report).
    int shellsFired = 0;
    int volleysFired = 0;

    void InitInAwake() override;
    void InitIndex() override;
    void OnEnable() override;
    void OnDisable() override;
    void Dead() override;

    void SpawnTank(eng::Vec2 attackPos);
    void HideTank();
    void fireMainCannon();
    void CreateTankDeadEffect();

protected:
    void KillOwnTweens() override;

private:
    void LeaveCount();
    eng::Routine FakeGravityAuto();
    eng::Routine RotateCannon(eng::Vec2 target);
    eng::Routine FireCannonAuto(float duration);
    eng::Routine FireMachineGunAuto(float duration);
    void ComeBackSpawnPos();
};

// The shell: flies 0.7 s and sets the velocity of the first thing its path crosses, across
// the path; it damages nothing and never stops at a hit.
class TankBullet : public BulletBase {
public:
    static constexpr float kLifeTime = 0.7f;
    static constexpr float kDisableDelay = 1.2f;
    static constexpr float kPush = 3000;

    eng::Vec2 moveDirection{};
    eng::Vec2 posLastFrame{};
    int hitLayer = 0;
    bool hitFirstTime = false;

    void InitData() override;
    void SetStart(eng::Vec2 spawnPos, eng::Vec2 direction, float multiplySpeed) override;
    void Update() override;
    void OnTriggerEnter2D(eng::Collider2D*) override {}
    void OnDisable() override { StopAllRoutines(); }
    void HitByRaycast();

private:
    eng::Routine DisableDelay();
};

// Shared by the jet's tracer and the tank's machine gun: a bullet that passes through some
// objects, damaging and pushing each across its path, throwing up dust at every contact.
class PiercingBullet : public BulletBase {
public:
    eng::Transform* damePosition = nullptr;
    int remainHit = 1;

    void InitComponents() override;
    void OnHit(eng::Collider2D* col) override;
    void CreateHitEffect();

protected:
    virtual float SideForce() const = 0;
};

class tankMachineGunBullet : public PiercingBullet {
public:
    static constexpr float kSideForce = 150;
    void InitData() override;
    void SetStart(eng::Vec2 spawnPos, eng::Vec2 direction, float multiplySpeed) override;

protected:
    float SideForce() const override { return kSideForce; }
};

// The wreck of a destroyed tank: thrown up and tumbling, it stays until it is destroyed.
class TankDeadBody : public VehicleBase {
public:
    eng::Transform* tower = nullptr;
    void InitInAwake() override;
    void Start() override;
    void OnEnable() override;
    void ResetColor() override {}
    void Dead() override;

private:
    bool sorted = false;
};
