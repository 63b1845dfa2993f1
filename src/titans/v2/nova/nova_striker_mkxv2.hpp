/*
 * Declares a flying titan, the gun on its first arm and the bolt that gun shoots. The titan
 * reaches its weapon through the ITitanv2Weapon interface, so it needs to know nothing of the
 * gun's class. The bolt gets its position and direction from SetStart and has routines of its own
 * for its trail.
 */
#pragma once
// The winged striker: a flier that fades in when it takes the sticks and fades out when it
// leaves (one shared material, so every picture fades together), beats its wings in flight and
// carries a rapid gun on its first arm; its second arm only aims.
#include <vector>

#include "engine/render/material.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/trail_renderer.hpp"
#include "titans/v2/i_titanv2_weapon.hpp"
#include "titans/v2/titanv2_fly_base.hpp"
#include "titans/v2/titanv2_gun_base.hpp"
#include "titans/v2/titanv2_wings.hpp"
#include "weapons/bullet_base.hpp"

class NovaStrikerMkXv2 : public Titanv2FlyBase {
public:
    static constexpr const char* kKind = "NovaStrikerMkXv2";
    static constexpr const char* kTemplatePath = "Object/NovaStrikerMkXv2";
    static constexpr const char* kMaterialPath = "Materials/Object/Titanv2/NovaStrikerMkXv2Disappear";
    static constexpr const char* kFadeParam = "_FadeAmount";
    // A whole fade covers 1.1, from -0.1 to 1; over the 1.2 s of kFadeTime that averages about
    // 0.92 a second. The template writes kShown into the material it makes.
    static constexpr float kShown = -0.1f, kGone = 1;
    static constexpr float kFadeTime = 1.2f;
    static constexpr float kGoAwayEffectDrop = 14;

    void Awake() override;
    void GoAway() override;

    // The plain pointer gives no ownership, so a caller should not count on it outliving the
    // titan.
    eng::Material* fadeMaterial() const { return NovaStrikerMkXv2Disappear.get(); }
    float fadeAmount() const;
    const Titanv2Wings& wingCycle() const { return wings_; }
    bool leaving() const { return leaving_; }

protected:
    void FootTouchGroundFirstTime() override;
    void StartGun1() override;
    void EndGun1() override;
    void StartGun2() override {}
    void EndGun2() override {}
    void StartFly() override;
    void StopFly() override;

private:
    // The comma joins both calls into one statement: flight effects first, then the wings.
    // StopWing halts the wings alone.
    void StartWing() { StartFlyVfx(), wings_.Start(); }
    void StopWing() { wings_.Stop(); }
    void StartFlyVfx();
    void StartAppearVfx();
    void GoAwayEffect();
    void SetFade(float v);
    void FinishLeaving();

    eng::MaterialPtr NovaStrikerMkXv2Disappear;
    // A raw interface pointer cannot tell when its component is gone. The handle beside it exists
    // for that test.
    ITitanv2Weapon* gun = nullptr;
    eng::Handle<eng::Component> gunOwner_;
    Titanv2Wings wings_;
    // Vectors, because several nodes can share one effect name: the template builds two called
    // flyEffect.
    std::vector<eng::Handle<eng::ParticleSystem>> appearVfx, flyEffect;
    bool leaving_ = false;
};

class NovaStrikerMkXv2Gun : public Titanv2GunBase {
public:
    // At 0.07 s between shots the gun manages about 14 a second.
    static constexpr float kStartDelay = 0.32f, kFireGap = 0.07f;
    static constexpr float kSpreadDegrees = 4;
    static constexpr float kKick = 0.1f;
    void Awake() override;
    int shotsFired() const { return shots_; }

protected:
    void OnFiring() override;
    void SpawnBullet() override;
    void FireSound() override;
    void PlaySpawnBulletEffect() override;

private:
    eng::Handle<eng::Transform> gunShakeAxis;
    eng::Handle<eng::ParticleSystem> cartoucheVfx;
    float restY_ = 0;
    int shots_ = 0;
};

class NovaStrikerMkXv2Bullet : public BulletBase {
public:
    static constexpr float kPush = 150;
    static constexpr float kTrailPause = 0.04f;
    static constexpr int kHitEffectPercent = 50;

    void InitComponents() override;
    void InitData() override;
    void SetStart(eng::Vec2 spawnPos, eng::Vec2 direction, float multiplySpeed) override;
    void OnHit(eng::Collider2D* col) override;
    void OnDisable() override;

    eng::Vec2 moveDirection{};
    eng::Collider2D* collider() const { return cl2; }

private:
    eng::Routine DelayTrail();
    eng::Routine WailForTrailEnd();
    void SpawnHitEffect();

    // The renderer sits on a child node, not on the bolt's root.
    eng::TrailRenderer* trail = nullptr;
    float trailTime = 0;
    eng::Collider2D* cl2 = nullptr;
};
