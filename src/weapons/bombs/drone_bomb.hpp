#pragma once
// A small kamikaze drone: it flies a curved course from the edge of the view to a point near
// its target, propellers spinning, and explodes at its first contact or at the course's end.
#include "weapons/bomb_base.hpp"
#include "world/interfaces/i_teleportable.hpp"

class DroneBomb : public BombBase, public ITeleportable {
public:
    static inline float speed = 20;
    static constexpr float kScatter = 3.5f;
    static constexpr float kArcHeight = 10;
    static constexpr int kPathResolution = 10;
    static constexpr float kSpeedMin = 0.8f, kSpeedMax = 1.2f;
    static constexpr float kPropellerTurn = 0.3f;
    static constexpr float kTeleportGuard = 0.2f;
    static constexpr float kWanderRange = 30;
    static constexpr float kRadius = 2;
    static constexpr float kForce = 20;
    static constexpr int kMaxObjectsDamaged = 3;
    static constexpr eng::Vec2 kDameRandom{30, 60};

    eng::Vec2 targetPos{};
    eng::Handle<eng::Transform> propeller1, propeller2, propeller3;
    float lastTimeTeleport = 0;
    // Where this flight's course ends (the target plus its scatter).
    eng::Vec2 courseEnd{};

    void InitComponents() override;
    void OnActive() override;
    void onDisableEvent() override;
    void OnDestroy() override;
    void IOnEndSelecting() override;

    void StartAttack(eng::Vec2 start, eng::Vec2 target);
    void RotatePropeller();
    void StopPropeller();
    void ITeleport(eng::Vec2 exitPoint) override;
    void OnCollisionEnter2D(const eng::Collision2D& c) override;
    // Every way a flight ends.
    void End();

private:
    void FlyStraightTo(eng::Vec2 to, float flightSpeed);
};
