#pragma once
// The bunker-buster: falls through buildings, tearing every block it passes, and explodes at
// its first solid contact (the ground), throwing what is around it up and out and digging a
// crater. Its trigger meets the blocks; its solid collider (child "groundCollider", on the
// ground-only contact layer) meets the ground.
#include "weapons/bomb_base.hpp"
#include "world/interfaces/i_teleportable.hpp"

class GBU_57Bomb : public BombBase, public ITeleportable {
public:
    static constexpr float kRadius = 7;
    static constexpr float kForce = 80;
    static constexpr int kMaxObjectsDamaged = 4;
    static constexpr eng::Vec2 kDameRandom{49, 59};
    static constexpr float kEffectScale = 2;
    // Each block the bomb passes takes a whole number in this range and is driven down.
    static constexpr int kThroughDameMin = 30;
    static constexpr int kThroughDameMax = 50;
    static constexpr float kThroughPushSpeed = 20;
    // The crater is drawn within this much of the blast radius.
    static constexpr float kCraterSpread = 1;
    static constexpr float kTeleportBack = 5;

    eng::Transform* throughPos = nullptr;

    void InitComponents() override;
    void PlayExplodeSound() override;
    void IExplodePhysics() override;
    void ITeleport(eng::Vec2 exitPoint) override;
    void CreateThroughEffect();

    // The pass-through hit on each block.
    void OnTriggerEnter2D(eng::Collider2D* other) override;
    // The impact.
    void OnCollisionEnter2D(const eng::Collision2D& c) override;

    // Push of the bunker-buster: up plus outward, so what lies straight below is stopped.
    static eng::Vec2 PushDirection(eng::Vec2 centre, eng::Vec2 objectPos);
};
