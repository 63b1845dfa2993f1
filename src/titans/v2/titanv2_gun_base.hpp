#pragma once
// The arm gun of a second-generation titan: after a wind-up it fires at a fixed rate until it
// is stopped. Subclasses make the bullet, the muzzle effect and the sound.
#include "engine/core/game_object.hpp"
#include "engine/render/particle_system.hpp"
#include "titans/v2/i_titanv2_weapon.hpp"

class Titanv2GunBase : public eng::Component, public ITitanv2Weapon {
public:
    void Awake() override;
    // A new fire routine: the first shot after delayOnStartFire, then one every delayFire.
    void StartAttack() override;
    // Stops every routine of this gun (the fire routine and any a subclass started).
    void StopAttack() override;

    float startDelay() const { return delayOnStartFire; }
    float fireDelay() const { return delayFire; }

protected:
    // One shot: SpawnBullet, PlaySpawnBulletEffect, FireSound.
    virtual void OnFiring();
    virtual void SpawnBullet() {}
    virtual void FireSound() {}
    virtual void PlaySpawnBulletEffect() {}

    float delayOnStartFire = 1;
    float delayFire = 0.15f;
    eng::Handle<eng::Transform> spawnBullet;
    eng::Handle<eng::ParticleSystem> fireVfx;

private:
    eng::Routine AttackAuto();
};
