#pragma once
// The two missile launcher trucks: each drives in from the side away from the touch, raises its
// tower, extends the piston, fires its missiles at the touch point one after the other, then
// reverses out of view, fades and goes back to its pool. The ballistic truck's one heavy
// missile digs a crater; the coastal truck fires two cruise missiles that blow a lid off their
// noses before they dive.
#include "engine/core/routine.hpp"
#include "engine/render/particle_system.hpp"
#include "frame/pool_ids.hpp"
#include "weapons/bomb_base.hpp"
#include "weapons/vehicles/ground_vehicle.hpp"

struct LauncherSpec {
    float moveSpeed = 6;
    int missileInATurnCount = 1;
    float missileCountdown = 4;
    float followEase = 20;
    float pistonX = -0.77f;
    float waitAfterLast = 5;
    float driveBackDelay = 0;
    // The ballistic truck samples the ground where the pool put it; the coastal one at its entry.
    bool entryHeightAtEntryX = false;
    PrefabsSkillName missile = PrefabsSkillName::Hwasong12Missile;
};

class LauncherTruck : public GroundVehicle {
public:
    static constexpr float kSpawnBeyondEdge = 15;
    static constexpr float kStopInsideEdge = 17.5f;
    static constexpr float kStopScatter = 3;
    static constexpr float kTowerSeconds = 2.75f;

    eng::Transform* towerAxis = nullptr;
    eng::Transform* towerPiston = nullptr;
    eng::ParticleSystem* LaunchEffect = nullptr;
    eng::Transform* missilePos = nullptr;
    eng::Transform* missileFake = nullptr;
    int missilesFired = 0;

    void InitInAwake() override;
    void OnEnable() override;
    void SpawnTruck(eng::Vec2 attackPos);

    virtual const LauncherSpec& Spec() const = 0;

protected:
    float WheelPeriod() const override { return 1.5f; }
    void KillOwnTweens() override;
    // Launches the missile object taken from the pool at P.
    virtual void LaunchMissile(eng::GameObject* missile, eng::Vec2 attackPos) = 0;

private:
    eng::Routine LaunchRocketProcess(eng::Vec2 attackPos);
    void ComeBackSpawnPos();
};

class Hwasong12 : public LauncherTruck {
public:
    static inline int index = 0;
    const LauncherSpec& Spec() const override;
    void InitInAwake() override;

protected:
    void LaunchMissile(eng::GameObject* missile, eng::Vec2 attackPos) override;
};

class K300PBastion : public LauncherTruck {
public:
    const LauncherSpec& Spec() const override;

protected:
    void LaunchMissile(eng::GameObject* missile, eng::Vec2 attackPos) override;
};

// What the two missiles share: routines that push along the missile's nose for a while or
// for ever, the turn toward the target, the impact and the drop from the block-moving tool.
class LauncherMissile : public BombBase {
public:
    eng::ParticleSystem* launchEffect = nullptr;

    void InitComponents() override;
    void OnDisable() override;
    void IOnEndSelecting() override;
    void OnCollisionEnter2D(const eng::Collision2D& c) override;

protected:
    eng::Rigidbody2D* Body() const { return bombInfo.rb2.get(); }
    void SetCollider(bool on);
    // Boost straight up with the collider off.
    void StartBoost(float speed);
    eng::Routine PushFor(float remainTime, float force);
    eng::Routine PushForever(float force);
    eng::Routine LookAtTarget(eng::Vec2 target, float duration, float degreesPerSecond);
    void ClampSpin(float degreesPerSecond);
};

class Hwasong12Missile : public LauncherMissile {
public:
    void InitComponents() override;
    void Launch(eng::Vec2 attackPos);
    void Explode() override;

private:
    eng::Routine LaunchAuto(eng::Vec2 attackPos);
};

class K300PBastionMissile : public LauncherMissile {
public:
    eng::Transform* wings = nullptr;
    eng::Transform* lidPos = nullptr;
    eng::SpriteRenderer* lidSprite = nullptr;
    eng::ParticleSystem* launchEffect2 = nullptr;
    eng::ParticleSystem* balanceEffect1 = nullptr;
    eng::ParticleSystem* balanceEffect2 = nullptr;
    bool moveToLeft = false;

    void InitComponents() override;
    void Launch(eng::Vec2 attackPos);
    void ConvertBalanceEffectBaseMoveDirection();
    void UnscrewTheLid();

private:
    eng::Routine LaunchAuto(eng::Vec2 attackPos);
};

// The nose cap blown off a coastal missile: it tumbles away and goes back to its pool after a
// few seconds (or at once when it falls far below the view).
class K300PBastionLid : public eng::Component {
public:
    static constexpr float kLifeSeconds = 4;
    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }

private:
    eng::Routine EndAuto();
};
