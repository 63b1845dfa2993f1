#pragma once
// One of the twelve bomblets of the cluster bomb: tumbles down, lights its fire tail below a
// height drawn for it and dives along its nose, exploding at its first contact.
#include "engine/core/routine.hpp"
#include "engine/render/particle_system.hpp"
#include "weapons/bomb_base.hpp"

class ClusterMiniBombs : public BombBase {
public:
    static constexpr float kRadius = 0.8f;
    static constexpr float kForce = 25;
    static constexpr int kMaxObjectsDamaged = 3;
    static constexpr eng::Vec2 kDameRandom{30, 52};
    static constexpr float kGroundSurface = -22.15f;
    static constexpr float kLaunchSpeed = 50;
    static constexpr float kSpinSpeed = 250;  // degrees per second at most
    static constexpr float kDiveSpeed = 150;
    // The dive starts this far above the ground surface.
    static constexpr float kDipHeightMin = 28;
    static constexpr float kDipHeightMax = 35;

    float groundHeight = -1;
    eng::ParticleSystem* fireTail = nullptr;

    void InitComponents() override;
    void OnDisable() override;

    void SetStartForMiniClusterBombs(eng::Vec2 position, eng::Vec2 forceDirection, bool glide);
    void DipGround(bool glide);
    void FireTailEffect();

    void OnCollisionEnter2D(const eng::Collision2D& c) override;

    bool dipping() const { return dipping_; }
    float dipHeight() const { return dipHeight_; }

private:
    eng::Routine DipAroundAuto(bool glide);
    bool dipping_ = false;
    float dipHeight_ = 0;
};
