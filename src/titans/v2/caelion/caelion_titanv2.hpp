/*
 * Declares a flying titan, its two arm weapons and the tracer one of them fires. The titan knows
 * its weapons only through ITitanv2Weapon, so starting and stopping an attack is all it asks of
 * them. The gun builds on the shared gun base and supplies the shot, sound and flash, while the
 * saw is a plain component that acts on collisions. Counters and read-only accessors expose what
 * each has done without letting callers change it.
 */
#pragma once
// The winged sentinel: a flier whose wings beat while it is in the air and shine now and then
// once it has landed; a spinning heavy gun on its first arm and a circular saw on its second.
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/physics/collision2d.hpp"
#include "engine/render/material.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/trail_renderer.hpp"
#include "titans/v2/i_titanv2_weapon.hpp"
#include "titans/v2/titanv2_fly_base.hpp"
#include "titans/v2/titanv2_gun_base.hpp"
#include "titans/v2/titanv2_wings.hpp"
#include "weapons/bullet_base.hpp"

class CaelionTitanv2 : public Titanv2FlyBase {
public:
    static constexpr const char* kKind = "CaelionTitanv2";
    static constexpr const char* kTemplatePath = "Object/CaelionTitanv2";
    static constexpr const char* kShineMaterialPath = "Materials/Object/Titanv2/CaelionTitanv2ShineWing";
    static constexpr const char* kShineParam = "_ShineLocation";
    // Seconds: one sweep lasts 0.65, after a random wait of 5 to 15.
    static constexpr float kShineTime = 0.65f, kShineDelayMin = 5, kShineDelayMax = 15;

    void Awake() override;

    const Titanv2Wings& wingCycle() const { return wings_; }
    eng::Material* shineMaterial() const { return CaelionTitanv2ShineWing.get(); }
    int shines() const { return shines_; }

protected:
    void FootTouchGroundFirstTime() override;
    void StartGun1() override;
    void EndGun1() override;
    void StartGun2() override;
    void EndGun2() override;
    void StartFly() override;
    void StopFly() override;

private:
    // Particles are started here but not stopped in StopWing, which halts only the wing cycle.
    void StartWing() { StartFlyVfx(), wings_.Start(); }
    void StopWing() { wings_.Stop(); }
    void StartFlyVfx();
    void ShineWings();

    eng::MaterialPtr CaelionTitanv2ShineWing;
    // Borrowed pointers, good only while the matching owner handle below is set; test the handle
    // before each call.
    ITitanv2Weapon* gun = nullptr;
    ITitanv2Weapon* saw = nullptr;
    eng::Handle<eng::Component> gunOwner_, sawOwner_;
    Titanv2Wings wings_;
    std::vector<eng::Handle<eng::ParticleSystem>> flyEffect;
    int shines_ = 0;
};

class CaelionTitanv2Gun : public Titanv2GunBase {
public:
    static constexpr float kStartDelay = 0.6f, kFireGap = 0.25f;
    // Seconds between barrel turns, and the short wait before a turn begins.
    static constexpr float kSpinGap = 3, kSpinDelay = 0.05f;
    void Awake() override;
    void StartAttack() override;
    int shotsFired() const { return shots_; }
    int spins() const { return spins_; }

protected:
    void SpawnBullet() override;
    void FireSound() override;
    void PlaySpawnBulletEffect() override;

private:
    eng::Handle<eng::ParticleSystem> cartoucheVfx;
    // Far enough in the past that the first attack passes the gap test.
    float lastTimeRotationGun = -1e30f;
    int shots_ = 0, spins_ = 0;
};

class CaelionTitanv2Bullet : public BulletBase {
public:
    // Speed given to a struck object along the tracer's up axis; it replaces the velocity and is
    // not scaled by damage.
    static constexpr float kPush = 1500;
    static constexpr float kSpread = 1.7f;

    void InitComponents() override;
    void InitData() override;
    void SetStart(eng::Vec2 spawnPos, eng::Vec2 direction, float multiplySpeed) override;
    void OnHit(eng::Collider2D* col) override;
    void OnDisable() override;

    // Launch direction, kept to angle the hit effect.
    eng::Vec2 moveDirection{};
    eng::Collider2D* collider() const { return cl2; }

private:
    eng::Routine WailForTrailEnd();
    void SpawnHitEffect(eng::Vec2 _pos);

    // Pointers to the tracer's own child and component, looked up in InitComponents; either may be
    // null.
    eng::TrailRenderer* Trail = nullptr;
    float trailTime = 0;
    eng::Collider2D* cl2 = nullptr;
};

// Inherits both bases so that the titan can find it by interface and still hold it through a
// component handle.
class CaelionTitanv2Saw : public eng::Component, public ITitanv2Weapon {
public:
    static constexpr float kBladeTravel = 0.555f, kBladeLoop = 1.85f;
    // Minimum seconds between smoke puffs, spark bursts and bites.
    static constexpr float kSmokeGap = 8, kSparkGap = 0.5f, kDameGap = 0.05f;
    static constexpr float kDame = 40;
    static constexpr float kPushMin = 45, kPushMax = 50, kSpinMin = 25, kSpinMax = 30;

    void Awake() override;
    void StartAttack() override;
    void StopAttack() override;
    void OnCollisionEnter2D(const eng::Collision2D& c) override;

    bool running() const { return running_; }
    int hits() const { return hits_; }
    int sparks() const { return sparks_; }

private:
    void SparkEffect(eng::Vec2 pos);

    // Resting and running blades are shown in turn; any of these may be empty if the child is
    // absent.
    eng::Handle<eng::Transform> sawBladeInStop, sawBladeInActive, bladeSpin;
    eng::Handle<eng::AudioSource> sawSound;
    eng::Handle<eng::ParticleSystem> sparkSaw, activeSmoke;
    // Each effect keeps its own clock, so a spark does not delay a bite.
    float lastTimeActiveSmoke = -1e30f, lastTimeSparkEffect = -1e30f, lastTimeDame = -1e30f;
    bool running_ = false;
    int hits_ = 0, sparks_ = 0;
};
