#pragma once
// One flying lava block of an erupting volcano: it leaves the crater without a collider, then
// bursts on its first contact, burns what lies next to it and leaves a lava splash.
#include "engine/core/routine.hpp"
#include "engine/render/particle_system.hpp"
#include "weapons/bomb_base.hpp"

class VolcanoLava : public BombBase {
public:
    static constexpr float kRadius = 5;
    static constexpr float kForce = 50;
    static constexpr int kMaxObjectsDamaged = 4;
    static constexpr eng::Vec2 kDameRandom{78, 90};
    static constexpr float kEffectScale = 1.5f;
    static constexpr int kMaxBurned = 4;
    static constexpr float lifeTime = 17;
    static constexpr float timeEnableColliderFromActive = 0.3f;
    static inline float fireTrailLifeTime = -1;

    eng::Handle<eng::Transform> mainSprite;
    eng::Handle<eng::ParticleSystem> fireTrail;
    float collisionAngle = 0;

    void InitComponents() override;
    void OnActive() override;
    void Explode() override;
    void IExplodeEffect() override;
    void disableThis() override;
    void onDisableEvent() override;
    void OnCollisionEnter2D(const eng::Collision2D& c) override;

    // Sets alight the first few objects next to the blast; returns how many caught fire.
    int BurnAround();

private:
    eng::Routine ActiveLavaBlockAuto();
    eng::Routine WailForFireTrailClear();
};
