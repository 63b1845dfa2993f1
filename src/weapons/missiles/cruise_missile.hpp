#pragma once
// The cruise missile flies the course the player drew at an even speed, turning its nose after
// the next point and scanning what it passes with red laser lines. It goes off at its first
// solid contact; past the end of the course it loses control, flies straight on and then goes
// off. After the bang it stays hidden until its trail has faded.
#include <functional>
#include <vector>

#include "engine/core/routine.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "weapons/bomb_base.hpp"
#include "world/interfaces/i_teleportable.hpp"

class CruiseMissile : public BombBase, public ITeleportable {
public:
    static inline float speed = 30;
    static inline float rotationSpeed = 200;
    static inline float fireTrailLifeTime = 0;
    static constexpr float kLostControlDistance = 150;
    static constexpr float kLostControlTurn = 150;
    static constexpr float kTeleportAhead = 3.5f;
    static constexpr float kRadius = 2;
    static constexpr float kForce = 80;
    static constexpr int kMaxObjectsDamaged = 6;
    static constexpr eng::Vec2 kDameRandom{45, 70};
    static constexpr float kEffectScale = 2;

    // The ease of the straight flight after the course (a template value).
    std::function<float(float)> lostControlMoveCurve;
    eng::Vec3 lookAtPos{};
    eng::Handle<eng::ParticleSystem> fireTrail, fireTrailWhenLoseControl;
    eng::Handle<eng::Transform> scanAround;
    std::vector<eng::Handle<eng::LineRenderer>> scanLaser;
    int maxObjScaning = 0;
    std::vector<eng::Handle<eng::GameObject>> objScaning;

    void InitComponents() override;
    void OnActive() override;
    void disableThis() override;
    void onDisableEvent() override;
    void IOnEndSelecting() override;

    // Flies through the points (two at least) and on past the last.
    void LoadPath(const std::vector<eng::Vec2>& points);
    void MoveWhenLoseControl();
    void HideScanLasers();
    void UpdateScanLasers();
    void ITeleport(eng::Vec2 exitPoint) override;

    void Update() override { UpdateScanLasers(); }
    void OnCollisionEnter2D(const eng::Collision2D& c) override;
    void OnTriggerEnter2D(eng::Collider2D* other) override;
    void OnTriggerExit2D(eng::Collider2D* other) override;

    bool lostControl() const { return lostControl_; }
    bool onPath() const { return onPath_; }

private:
    eng::Routine WailForTrailClear();
    bool lostControl_ = false;
    bool onPath_ = false;
};
