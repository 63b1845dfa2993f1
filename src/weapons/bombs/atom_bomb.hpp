#pragma once
// The atom bomb: explodes at its first contact and throws everything within 32 outward at 400
// without damaging anything directly; in water it goes off 0.2 s after entering, with the
// water picture and spray. A titan weapon uses the variant that spares titans.
#include "engine/core/routine.hpp"
#include "weapons/bomb_base.hpp"
#include "world/interfaces/i_impact_by_water.hpp"
#include "world/interfaces/i_teleportable.hpp"

class AtomBomb : public BombBase, public ITeleportable, public IImpactByWater {
public:
    static constexpr float kRadius = 32;
    static constexpr float kForce = 400;
    static constexpr int kMaxObjectsDamaged = 0;
    static constexpr eng::Vec2 kDameRandom{250, 300};
    static constexpr float kTeleportBack = 2;
    static constexpr float kWaterFuse = 0.2f;
    // Spray rays start this high above the bomb, this far apart sideways, and reach down as far.
    static constexpr int kWaterSparkRays = 3;
    static constexpr float kWaterSparkSpread = 3;
    static constexpr float kWaterSparkRayHeight = 50;

    void InitComponents() override;
    void PlayExplodeSound() override;
    void OnDisable() override;

    void ITeleport(eng::Vec2 exitPoint) override;
    void IEnterWater(eng::Vec2 point) override;
    void IExitWater(eng::Vec2 point) override {}

    // Goes off at once and leaves titans alone; no camera shake.
    void ExplodeIgnoreTitan();
    void ExplodePhysicsIgnoreTitan();
    void SpawnWaterSparkEffect(eng::Vec2 pos);

    void OnCollisionEnter2D(const eng::Collision2D& c) override;

private:
    eng::Routine ExplodeInWaterAuto();
    // The base push, skipping titan-tagged objects when asked.
    void Blast(bool spareTitans);
};
