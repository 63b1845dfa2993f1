#pragma once
// The car's biological rocket: it rises off its model, tips over and lobs onto its aim point,
// where (or on an earlier contact) it bursts: the objects around take damage, are thrown and
// start corroding with acid.
#include "engine/render/particle_system.hpp"
#include "weapons/bomb_base.hpp"

class MetalonTitanv2BiologicalRocket : public BombBase {
public:
    static constexpr float kRadius = 14;
    static constexpr float kForce = 30;
    static constexpr int kMaxDamaged = 20;
    static constexpr float kDamageMin = 20, kDamageMax = 98;
    static constexpr float kRise = 12, kRiseSpeed = 20;
    static constexpr float kTipAngle = -36, kTipTime = 0.75f;
    static constexpr float kJumpHeight = 50;
    static constexpr float kColliderDelay = 1.75f;
    static constexpr float rotateSpeed = 999;
    static constexpr float kApproachDistance = 80;
    static constexpr int kSampleEvery = 4;
    static constexpr int kSpreadPercent = 50;

    // The lob's duration in seconds (template value).
    float speed = 1.6f;

    void InitComponents() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const eng::Collision2D& c) override;
    void PlayExplodeSound() override;
    void IExplodePhysics() override;
    void IExplodeEffect() override;
    void onDisableEvent() override;

    void SetStart(eng::Vec2 startPos, eng::Vec2 attackPos);

    eng::Vec2 attackPos() const { return attackPos_; }
    bool colliderOn() const;

private:
    void EnableCollider(bool on);

    eng::Handle<eng::Transform> warhead_;
    eng::Handle<eng::ParticleSystem> fireTrail_, finalFireTail_;
    eng::Vec2 posLastFrame_{}, attackPos_{};
    bool hasPlayApproachSound_ = false;
    int updateCount_ = 0;
    float colliderDelay_ = 0;
};
