#pragma once
// The sonar sentinel: a walking second-generation titan with a dart gun on each arm. Each gun
// sprays volleys of small darts from a scattered patch around its muzzle; a dart now and then
// sticks in what it hits and rides along with it until its short life ends.
#include <vector>

#include "engine/render/particle_system.hpp"
#include "titans/v2/i_titanv2_weapon.hpp"
#include "titans/v2/titanv2_base.hpp"
#include "titans/v2/titanv2_gun_base.hpp"
#include "weapons/bullet_base.hpp"

class SonarSentinelv2 : public Titanv2Base {
public:
    static constexpr const char* kKind = "SonarSentinelv2";
    static constexpr const char* kTemplatePath = "Object/SonarSentinelv2";
    void Awake() override;
    ITitanv2Weapon* gun1() const { return gun1_; }
    ITitanv2Weapon* gun2() const { return gun2_; }

protected:
    void StartGun1() override;
    void EndGun1() override;
    void StartGun2() override;
    void EndGun2() override;

private:
    ITitanv2Weapon* gun1_ = nullptr;
    ITitanv2Weapon* gun2_ = nullptr;
    eng::Handle<eng::Component> gun1Owner_, gun2Owner_;
};

class SonarSentinelTitanv2Gun : public Titanv2GunBase {
public:
    static constexpr float kStartDelay = 1, kFireGap = 0.15f;
    static constexpr int kMinDarts = 8, kMaxDarts = 11;
    static constexpr float kScatterX = 2.4f, kScatterY = 3.8f;
    void Awake() override;
    int volleys() const { return volleys_; }
    int dartsFired() const { return darts_; }

protected:
    void SpawnBullet() override;
    void FireSound() override;
    void PlaySpawnBulletEffect() override;

private:
    int volleys_ = 0, darts_ = 0;
};

class SonarSentinelv2Bullet : public BulletBase {
public:
    static constexpr float hitForce = 200;
    static constexpr float kDame = 30, kSpeed = 900, kLife = 2;
    static constexpr int kImplantPercent = 40, kEffectPercent = 20;
    static constexpr float kEffectGap = 0.1f;

    void InitComponents() override;
    void InitData() override;
    void SetStart(eng::Vec2 spawnPos, eng::Vec2 direction, float multiplySpeed) override;
    void OnHit(eng::Collider2D* col) override;
    void DisableBullet() override;
    void OnDisable() override;

    bool lodged() const { return lodged_; }
    // The implant step for one collider, reachable from tests without the dice.
    void ImplantTarget(eng::Collider2D* col);

private:
    void ShowCollider();
    void HideCollider();
    void CreateEffect();
    eng::Routine DisappearOnHit();

    std::vector<eng::Collider2D*> cl2;
    float lastTimeCreateEffect = -1e30f;
    bool lodged_ = false;
};
