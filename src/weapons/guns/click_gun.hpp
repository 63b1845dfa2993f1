#pragma once
// The click gun: once released it fires a fan of five darts every 3 s. A dart sticks in the
// block it hits and rides along with it, bounces back out of a scaled object as a loose dart,
// stays stuck in the ground, and sinks tumbling in water. Stuck darts fade after 2 s.
#include <vector>

#include "engine/core/routine.hpp"
#include "engine/render/particle_system.hpp"
#include "weapons/bullet_base.hpp"
#include "weapons/guns/placed_gun.hpp"
#include "world/interfaces/i_teleportable.hpp"

class ClickGun : public PlacedGun {
public:
    static constexpr float attackCountDown = 3;
    static constexpr int kDartsPerShot = 5;
    static constexpr float kFanStepDegrees = 7.5f;
    static constexpr float kFireDelay = 0.1f;
    static constexpr float kSquashScale = 0.5f;
    static constexpr float kSquashSeconds = 0.12f;

    float timeToNextAttack = 0;
    eng::Handle<eng::Transform> spawnBullet;
    eng::Handle<eng::Transform> axis;
    eng::Handle<eng::ParticleSystem> fireEffect;

    // The fan's turns off the facing, in firing order.
    static float FanAngle(int k) { return k * kFanStepDegrees - (kDartsPerShot - 1) * kFanStepDegrees / 2; }

    void Awake() override;
    void Start() override { LookAtCenter(); }
    void Update() override { ShootBullet(); }
    void OnDisable() override;
    void ShootBullet();

protected:
    void OnGunEnable() override { timeToNextAttack = 0; }

private:
    eng::Routine SpawnBullet();
};

class ClickGunBullet : public BulletBase, public ITeleportable {
public:
    static constexpr float kLifeTime = 7;
    static constexpr float kDame = 30;
    static constexpr float kSpeed = 100;
    static constexpr float kPushAcross = 50;
    static constexpr float kWaterSlowdown = 5;
    static constexpr float kWaterGravity = 3;
    static constexpr float kWaterTumble = 7.5f;
    static constexpr float kStuckSeconds = 2;
    static constexpr float kFadeSeconds = 1;
    static constexpr float kPopSpin = 500;
    static constexpr float kPopSpeed = 27;
    // A collider node counts as unscaled when its scale is this close to (1, 1, 1).
    static constexpr float kUnitScaleEpsilon = 1e-10f;

    std::vector<eng::Collider2D*> cl2;
    bool isHitWater = false;

    void InitComponents() override;
    void SetStart(eng::Vec2 spawnPos, eng::Vec2 direction, float multiplySpeed) override;
    void OnHit(eng::Collider2D* col) override;
    void DisableBullet() override;
    void OnDisable() override;
    void ITeleport(eng::Vec2 position) override;

    void ImplantTarget(eng::Collider2D* col);
    void PoppedOut();
    void ShowCollider();
    void HideCollider();
    void CreateEffect();

private:
    eng::Routine DisappearOnHit();
};

// A dart that bounced out of a scaled object: falls loose for 2 s, then goes back.
class ClickGunBulletPoppedOut : public eng::Component {
public:
    static constexpr float kLifeSeconds = 2;
    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }

private:
    eng::Routine DisableAuto();
};
