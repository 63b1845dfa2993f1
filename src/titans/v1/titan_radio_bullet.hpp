#pragma once
// The radio tower's bullet and its roaming aim marker, both pooled. The bullet flies fast along
// the laser, cannot touch anything for its first 14 units, explodes on its first contact (or 4 s
// after arming, in the air) and never harms a titan; the marker pulses once and goes back.
#include "engine/core/routine.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "titans/titan_shots.hpp"
#include "world/interfaces/i_teleportable.hpp"

class TitanRadioBullet : public TitanBombBase, public ITeleportable {
public:
    static constexpr float acceleration = 25000;
    static constexpr float kArmingDistance = 14;
    static constexpr float kFuseSeconds = 4;
    static constexpr float kTeleportAhead = 5;

    eng::Vec2 startPos{};
    bool armed() const { return armed_; }

    void InitComponents() override;
    void OnActive() override;
    void PlayExplodeSound() override;
    void onDisableEvent() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const eng::Collision2D& c) override;
    void ITeleport(eng::Vec2 exitPoint) override;

private:
    eng::Routine ActiveBulletAuto();
    void CreateRemainSmoke();
    bool armed_ = false;
};

class TitanRadioAim : public eng::Component {
public:
    // One pulse: scale 3 to 0.65, the sprite faded in, turned and faded out, then back to the pool.
    void StartAim(bool despawnAfter = true);
    void OnDisable() override;

    // The pulse shared with the tower's own marker; `done` runs at its end.
    static void Pulse(eng::Transform* marker, eng::SpriteRenderer* child, std::function<void()> done);
};
