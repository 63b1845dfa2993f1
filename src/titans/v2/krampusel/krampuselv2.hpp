/*
 * Declares a titan, its two arm weapons and their projectiles, with the tuning numbers their
 * methods read. The titan knows its arms only as ITitanv2Weapon and forwards start and stop to
 * them. Each gun supplies the spawn step of Titanv2GunBase, and each projectile changes how
 * BulletBase starts or hits. The public counters report what was fired, thrown or blown up.
 */
#pragma once
// The winged winter goblin: an ice gun of freezing bolts on its first arm and a turkey that it
// throws, running and spinning, from its second. It beats its wings in flight, lights its
// appear sparks and cackles when it takes the sticks, and burps as it goes.
#include <vector>

#include "engine/render/particle_system.hpp"
#include "titans/v2/i_titanv2_weapon.hpp"
#include "titans/v2/titanv2_fly_base.hpp"
#include "titans/v2/titanv2_gun_base.hpp"
#include "titans/v2/titanv2_wings.hpp"
#include "weapons/bullet_base.hpp"

class Krampuselv2 : public Titanv2FlyBase {
public:
    static constexpr const char* kKind = "Krampuselv2";
    static constexpr const char* kTemplatePath = "Object/Krampuselv2";
    static constexpr float kGoAwayEffectDrop = 14;
    static constexpr float kBurpDelay = 0.05f;

    void Awake() override;
    void GoAway() override;
    const Titanv2Wings& wingCycle() const { return wings_; }

protected:
    void FootTouchGroundFirstTime() override;
    void StartGun1() override;
    void EndGun1() override;
    void StartGun2() override;
    void EndGun2() override;
    void StartFly() override;
    void StopFly() override;

private:
    void StartWing() { StartFlyVfx(), wings_.Start(); }
    void StopWing() { wings_.Stop(); }
    void StartFlyVfx();
    void StartAppearVfx();
    void GoAwayEffect();

    ITitanv2Weapon* gun = nullptr;
    ITitanv2Weapon* turkey = nullptr;
    // One for each pointer above, tested before that pointer is used; empty means the weapon was
    // not found or has been destroyed.
    eng::Handle<eng::Component> gunOwner_, turkeyOwner_;
    Titanv2Wings wings_;
    // Handles, because a child effect can be destroyed before the titan is; empty ones are skipped
    // when the lists are played.
    std::vector<eng::Handle<eng::ParticleSystem>> appearVfx, flyEffect;
};

class Krampuselv2FrozenGun : public Titanv2GunBase {
public:
    // Seconds, copied into the base's delay fields in Awake.
    static constexpr float kStartDelay = 0.5f, kFireGap = 0.35f;
    static constexpr float kSpreadDegrees = 2;
    static constexpr float kBurpDelay = 0.75f;
    // Compared with the firings plus one, so three firings in an attack are enough.
    static constexpr int kBurpAbove = 3;

    void Awake() override;
    void StartAttack() override;
    void StopAttack() override;
    int shotsThisTurn() const { return firingHaveInThisFireTurn; }
    int shotsFired() const { return shots_; }

protected:
    void OnFiring() override;
    void SpawnBullet() override;
    // Empty so that shots make no sound of their own; StartAttack plays the sounds for the whole
    // attack.
    void FireSound() override {}
    void PlaySpawnBulletEffect() override;

private:
    eng::Handle<eng::ParticleSystem> breathIce, cartoucheVfx;
    // Back to 0 at each StopAttack, whereas shots_ keeps adding up from attack to attack.
    int firingHaveInThisFireTurn = 0;
    int shots_ = 0;
};

class Krampuselv2FrozenBullet : public BulletBase {
public:
    static constexpr float kPush = 10;
    static constexpr float kFreezeRadius = 5.55f;

    void InitData() override;
    void OnHit(eng::Collider2D* col) override;

private:
    void HitEffect(eng::Vec2 at);
};

class Krampuselv2TurkeyGun : public Titanv2GunBase {
public:
    static constexpr float kFireGap = 2.8f;
    static constexpr float kShowBeforeThrow = 0.75f;

    void Awake() override;
    void OnDestroy() override;
    void StopAttack() override;
    int thrown() const { return thrown_; }
    bool turkeyShown() const;

protected:
    void SpawnBullet() override;

private:
    void EyeAnimation();
    void HeadAnimation();
    void LegAnimation();
    eng::Routine DelaySpawnBullet();

    eng::Handle<eng::Transform> spriteHolder, eye, headAxis, legAxis;
    // The wait the throwing routine really uses; Awake sets it to the constant again.
    float actualyDelayOnStartFire = kShowBeforeThrow;
    int thrown_ = 0;
};

class Krampuselv2TurkeyBullet : public BulletBase {
public:
    static constexpr float kRadius = 15.5f;
    static constexpr float kDamageLo = 50, kDamageHi = 70;
    static constexpr float kForce = 144;
    static constexpr int kMaxDamaged = 50;

    void InitComponents() override;
    void SetStart(eng::Vec2 spawnPos, eng::Vec2 direction, float multiplySpeed) override;
    void OnDisable() override;
    void OnTriggerEnter2D(eng::Collider2D* other) override;
    static int explosions() { return explosions_; }
    static void ResetCount() { explosions_ = 0; }

private:
    void RuningAnimation();
    void StopRuningAnimation();
    void Explode(eng::Vec2 at);
    void ExplodeEffect(eng::Vec2 at);

    eng::Handle<eng::Transform> legAxis1, legAxis2;
    // Static, so it adds up over all thrown turkeys and outlives each of them; only ResetCount
    // takes it back to 0.
    static inline int explosions_ = 0;
};
