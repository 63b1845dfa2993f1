#pragma once
// The rocket launcher gun and its rocket. Once released the gun fires a rocket every 3 s along
// its facing; one normal shot in ten starts a volley of three quick ones 0.2 s apart. The
// rocket flies under one push, explodes on contact, and ends quietly after 3.5 s.
#include "engine/core/routine.hpp"
#include "engine/render/particle_system.hpp"
#include "weapons/bomb_base.hpp"
#include "weapons/guns/placed_gun.hpp"
#include "world/interfaces/i_teleportable.hpp"

class RpgGun : public PlacedGun {
public:
    static constexpr float attackCountDown = 3;
    // A volley runs the countdown this many times faster.
    static constexpr float kVolleyPace = 15;
    static constexpr int kVolleyShots = 3;
    static constexpr int kVolleyChancePercent = 10;
    static constexpr float kMuzzleJitter = 0.1f;
    static constexpr float kAimJitterDegrees = 1;

    float timeToNextAttack = 0;
    int increaseAttackSpeedRemain = 0;
    eng::Handle<eng::Transform> spawnBullet;
    eng::Handle<eng::ParticleSystem> muzzle;

    void Awake() override;
    void Start() override { LookAtCenter(); }
    void Update() override { ShootBullet(); }
    void ShootBullet();

protected:
    void OnGunEnable() override;
};

class RpgBullet : public BombBase, public ITeleportable {
public:
    static constexpr float kRadius = 1.2f;
    static constexpr float kForce = 70;
    static constexpr int kMaxObjectsDamaged = 4;
    static constexpr eng::Vec2 kDameRandom{48, 65};
    static constexpr float kEffectScale = 1.5f;
    static constexpr float kLaunchImpulse = 200;
    static constexpr float kLifeSeconds = 3.5f;
    static constexpr float kFlySoundDelay = 0.5f;
    static constexpr float kTeleportAhead = 3;

    // Template values the flight does not read (the body's mass and drag decide it).
    float initialForce = kLaunchImpulse;
    float acceleration = 0;
    float activeTime = 0;
    bool wailForSmokeClears = false;
    eng::Handle<eng::Transform> mainSpriteNode;
    eng::Handle<eng::ParticleSystem> smokeTrail;

    void InitComponents() override;
    void disableThis() override;
    void onDisableEvent() override;
    void ITeleport(eng::Vec2 position) override;
    void Update() override;
    void OnCollisionEnter2D(const eng::Collision2D& c) override;

    void SpawnBullet();

private:
    eng::Routine WailForSmokeClear();
};
