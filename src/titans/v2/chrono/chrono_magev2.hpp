/*
 * Ties a walking titan's two arms to two weapons and two kinds of projectile. The titan reaches
 * each weapon through the ITitanv2Weapon interface, and its start and end hooks come in pairs, one
 * pair per arm. Both weapons derive from Titanv2GunBase and supply their own SpawnBullet; both
 * projectiles derive from BulletBase and supply their own SetStart and OnHit. The bolt has a
 * single collider and no physical push on it, while the shuriken works with a list of colliders
 * and a constant force.
 */
#pragma once
// The chrono mage: a walking second-generation titan. Its first arm's energy gun charges for a
// second, then fires a fan of bolts that dig into the ground; its second arm throws heavy
// spinning shurikens that stick in what they hit.
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/physics/constant_force2d.hpp"
#include "engine/render/trail_renderer.hpp"
#include "titans/v2/i_titanv2_weapon.hpp"
#include "titans/v2/titanv2_base.hpp"
#include "titans/v2/titanv2_gun_base.hpp"
#include "weapons/bullet_base.hpp"

class ChronoMagev2 : public Titanv2Base {
public:
    static constexpr const char* kKind = "ChronoMagev2";
    // ChronoTemplates::Register files the titan's builder under this constant, so the prefab's key
    // follows a change made here.
    static constexpr const char* kTemplatePath = "Object/ChronoMagev2";
    void Awake() override;

protected:
    void StartGun1() override;
    void EndGun1() override;
    void StartGun2() override;
    void EndGun2() override;

private:
    ITitanv2Weapon* gun = nullptr;
    ITitanv2Weapon* surikenLaunch = nullptr;
    // ITitanv2Weapon has no component base, so the interface pointers say nothing about the
    // component behind them; a component handle is kept beside each one.
    eng::Handle<eng::Component> gunOwner_, launchOwner_;
};

class ChronoMagev2Gun : public Titanv2GunBase {
public:
    static constexpr float kCharge = 1, kPause = 0.8f, kFanDegrees = 15;
    static constexpr int kMinBolts = 4, kMaxBolts = 7;
    void Awake() override;
    void StartAttack() override;
    void StopAttack() override;
    int fans() const { return fans_; }
    float charge() const;

protected:
    void SpawnBullet() override;
    void FireSound() override;
    void PlaySpawnBulletEffect() override;

private:
    void Recharge(float delay);
    eng::Handle<eng::Transform> energy;
    eng::Handle<eng::AudioSource> rechargeAudio;
    int fans_ = 0;
};

class ChronoMageTitanv2Bullet : public BulletBase {
public:
    static constexpr float kPush = 600, kEffectUp = 3;
    static constexpr int kEffectPercent = 30;
    void InitComponents() override;
    void InitData() override;
    void SetStart(eng::Vec2 spawnPos, eng::Vec2 direction, float multiplySpeed) override;
    void OnHit(eng::Collider2D* col) override;
    void OnDisable() override;

private:
    eng::Routine DelayTrail();
    eng::Routine WailForTrailEnd();
    void SpawnHitEffect(eng::Vec2 at);
    eng::TrailRenderer* trail = nullptr;
    float trailTime = 0;
    eng::Collider2D* cl2 = nullptr;
};

// StartAttack and StopAttack are not overridden here, unlike in the energy gun, so switching this
// weapon on and off is left to Titanv2GunBase.
class ChronoMagev2SurikenLaunch : public Titanv2GunBase {
public:
    static constexpr float kStartDelay = 0.8f, kFireGap = 0.15f, kSpreadDegrees = 15;
    void Awake() override;
    int thrown() const { return thrown_; }

protected:
    void SpawnBullet() override;

private:
    int thrown_ = 0;
};

class ChronoMagev2Suriken : public BulletBase {
public:
    static constexpr float kDame = 89, kSpeed = 100, kLife = 7, kGravity = 15;
    static constexpr float kStickPush = 50, kContactPush = 120;
    void InitComponents() override;
    void SetStart(eng::Vec2 spawnPos, eng::Vec2 direction, float multiplySpeed) override;
    void OnHit(eng::Collider2D* col) override;
    void DisableBullet() override;
    void OnDisable() override;
    void OnCollisionEnter2D(const eng::Collision2D& c) override;

    bool stuck() const { return stuck_; }
    void ImplantTarget(eng::Collider2D* col);

private:
    void ShowCollider();
    void HideCollider();
    void ClearTrailEffect();
    void CreateEffect();
    eng::Routine DisappearOnHit();

    // The shuriken's template carries two circle colliders, a trigger of radius 1.3 and a solid
    // one of 0.9, so a single pointer like the bolt's could not hold both.
    std::vector<eng::Collider2D*> cl2;
    eng::ConstantForce2D* cf2 = nullptr;
    float baseTorque = 0;
    std::vector<eng::TrailRenderer*> trail;
    bool stuck_ = false;
};
