#pragma once
// The light gun: once released it fires a glowing ball every 1.8 s (the first at once), each in
// one of five colours. The ball bounces through the city hurting a little at every bounce,
// grows with every hard one, and bursts at 2.65 times its size or after 6.6 s, throwing
// everything within 7 units outward, tinting people with its colour and putting fires out.
#include <limits>

#include "engine/core/routine.hpp"
#include "engine/render/material.hpp"
#include "engine/render/particle_system.hpp"
#include "weapons/bomb_base.hpp"
#include "weapons/guns/placed_gun.hpp"

class LightGun : public PlacedGun {
public:
    static constexpr float attackCountDown = 1.8f;
    static constexpr float kMuzzleJitter = 0.1f;
    static constexpr float kAimJitterDegrees = 1;
    // Each new gun draws above the older ones.
    static inline int lightGunIndex = 0;

    float lastTimeAttack = std::numeric_limits<float>::lowest();
    eng::Handle<eng::Transform> spawnBullet;
    eng::Handle<eng::ParticleSystem> spawnEffect;

    void Awake() override;
    void Update() override { ShootBullet(); }
    void ShootBullet();

protected:
    // A gun taken again fires its first ball at its release, like a new one.
    void OnGunEnable() override { lastTimeAttack = std::numeric_limits<float>::lowest(); }
};

class LightGunBullet : public BombBase {
public:
    static constexpr float maxSizeBeforeExplode = 2.65f;
    static constexpr float collisionDamager = 10;
    static constexpr float startForce = 40;
    static constexpr float dameRadius = 7;
    static constexpr float forceExplode = 100;
    static constexpr int maxBlockGetExplodeDame = 0;
    static constexpr float kFuse = 6.6f;
    static constexpr float kHitInterval = 0.1f;
    static constexpr float kKickPerVerticalSpeed = 1.5f;
    static constexpr float kHardBounceSpeed = 10;
    static constexpr float kGrowMin = 0.25f;
    static constexpr float kGrowMax = 0.5f;
    static inline eng::Vec2 explodeDame{0, 0};

    eng::Color currenBulletColor = eng::Color::white();
    float lastTimeCollisionDamager = std::numeric_limits<float>::lowest();

    void InitComponents() override;
    void PlayExplodeSound() override;
    void IExplodePhysics() override;
    void IExplodeEffect() override;
    void onDisableEvent() override;
    void OnCollisionEnter2D(const eng::Collision2D& c) override;

    void SetStart();
    void SetColorBullet(const std::shared_ptr<eng::Material>& material, eng::Color color);
    void OnCollision(const eng::Collision2D& c);
    // Both axes grow by the same random amount, so the ball stays round.
    void IncreaseSize();
    void IncreaseEffect(eng::Vec2 point);

private:
    eng::Routine ExplodeAuto();
};
