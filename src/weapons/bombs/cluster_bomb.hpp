#pragma once
// The cluster bomb: 2 s after release (or at its first contact) it splits in a small blast and
// releases twelve mini bombs that scatter, tumble, then dive.
#include "engine/core/routine.hpp"
#include "weapons/bomb_base.hpp"
#include "world/interfaces/i_teleportable.hpp"

class ClusterBomb : public BombBase, public ITeleportable {
public:
    static constexpr float kRadius = 1;
    static constexpr float kForce = 30;
    static constexpr int kMaxObjectsDamaged = 3;
    static constexpr eng::Vec2 kDameRandom{30, 70};
    static constexpr float kFuse = 2.0f;
    static constexpr float kFallingSoundDelay = 0.5f;
    static constexpr int kMiniBombCount = 12;
    // Mini bombs start within this box below the split point and fly off along their offset.
    static constexpr float kMiniSpreadX = 0.3f;
    static constexpr float kMiniSpreadDown = 0.3f;
    static constexpr float kTeleportBack = 5;

    eng::RoutineHandle explodeCorou;

    void InitComponents() override;
    void OnActive() override;
    void Explode() override;
    void PlayExplodeSound() override;
    void onDisableEvent() override;
    void ITeleport(eng::Vec2 exitPoint) override;
    void CreateMiniClusterBombs(eng::Vec2 at);

    void OnCollisionEnter2D(const eng::Collision2D& c) override;

private:
    eng::Routine ExplodeAuto();
};
