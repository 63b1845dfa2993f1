/*
 * Declares a titan, its two weapons and the ball that the second weapon releases. The titan
 * overrides the start and end hooks of both guns and holds its weapons as ITitanv2Weapon pointers,
 * each paired with a component handle. The hammer is a plain component that takes contacts through
 * its own trigger callback and keeps separate time stamps for hits and for sound. The cyber gun
 * and the ball build on the shared gun and bullet bases instead.
 */
#pragma once
// The hammer titan: a walker whose first arm swings a hammer that strikes what it touches while
// gun 1 is held, and whose second arm charges a cyber gun that lets go of a slow energy ball.
// The ball passes through everything it meets, hurting and throwing each, until the ground.
#include <functional>
#include <limits>

#include "engine/render/particle_system.hpp"
#include "titans/v2/i_titanv2_weapon.hpp"
#include "titans/v2/titanv2_base.hpp"
#include "titans/v2/titanv2_gun_base.hpp"
#include "weapons/bullet_base.hpp"

class OptiTitanv2 : public Titanv2Base {
public:
    static constexpr const char* kKind = "OptiTitanv2";
    static constexpr const char* kTemplatePath = "Object/OptiTitanv2";
    static constexpr float kSecondHitSoundDelay = 0.75f;

    void Awake() override;

protected:
    void FootTouchGroundFirstTime() override;
    void StartGun1() override;
    void EndGun1() override;
    void StartGun2() override;
    void EndGun2() override;

private:
    // Raw interface pointers cannot tell whether the weapon still exists; the handles below are
    // kept beside them for that question.
    ITitanv2Weapon* hammer = nullptr;
    ITitanv2Weapon* cyberGun = nullptr;
    eng::Handle<eng::Component> hammerOwner_, cyberGunOwner_;
};

class OptiTitanv2Hammer : public eng::Component, public ITitanv2Weapon {
public:
    // Both gaps are in seconds and each has its own time stamp. Since 0.75 / 0.05 = 15, about
    // fifteen hit gaps fit into one sound gap.
    static constexpr float kHitGap = 0.05f, kSoundGap = 0.75f;
    static constexpr float kDamageMin = 50, kDamageMax = 90, kPush = 700;
    static constexpr int kBurnPercent = 10;

    void StartAttack() override;
    void StopAttack() override;
    void OnTriggerEnter2D(eng::Collider2D* other) override;

    bool isActive = false;
    // The lowest float lies so far in the past that a test of elapsed time against a gap passes on
    // the very first contact.
    float lastTimeHit = std::numeric_limits<float>::lowest();
    float lastTimePlayHitSound = std::numeric_limits<float>::lowest();
    int strikes() const { return strikes_; }

private:
    void RemainLightingEf(eng::Vec2 at);
    void PlayHitSound();
    int strikes_ = 0;
};

class OptiTitanv2Cybergun : public Titanv2GunBase {
public:
    static constexpr float powerIncreaseTime = 1.4f;
    static constexpr float kPause = 1.2f, kGlowFade = 0.12f;

    void Awake() override;
    void StartAttack() override;
    void StopAttack() override;
    float glow() const;
    int shotsFired() const { return shots_; }

private:
    void ReleaseBullet();
    // The callback defaults to an empty function, which must be tested before it is called:
    // calling an empty std::function throws.
    void ReleasePowerInGun(std::function<void()> done = {});
    void Release();
    eng::Routine ChargeWithoutGlow();
    eng::Routine WailForNewStartAttack();

    eng::Handle<eng::Transform> glowMask;
    int shots_ = 0;
};

class OptiTitanv2Bullet : public BulletBase {
public:
    static constexpr float kLife = 2, kStepForce = 18000, kPush = 400;

    void InitComponents() override;
    void InitData() override;
    void SetStart(eng::Vec2 spawnPos, eng::Vec2 direction, float multiplySpeed) override;
    void DisableBullet() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(eng::Collider2D* other) override;
    void OnCollisionEnter2D(const eng::Collision2D& c) override;

    bool waitingForWake() const { return wailForDistortionEnd; }
    bool bodyShown() const;
    eng::Collider2D* collider() const { return cl2; }

private:
    void HitGround(eng::Vec2 at);
    eng::Routine WailForDistortionEnd();

    eng::ParticleSystem* Distortion = nullptr;
    eng::Collider2D* cl2 = nullptr;
    eng::GameObject* optititanBulletMain = nullptr;
    bool wailForDistortionEnd = false;
    float lastTimeHit = std::numeric_limits<float>::lowest();
    // A mask of zero selects no layer, so it matches nothing until it is filled in.
    int groundMask_ = 0;
};
