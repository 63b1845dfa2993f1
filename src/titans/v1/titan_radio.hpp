#pragma once
// The radio titan: a flier whose weapon is a radio tower on its shoulder. The move stick both
// steers it and, pushed out of the centre square, swings the tower and fires: the tower shows
// a targeting laser, pulses an aim marker where the laser ends, marks a couple of targets near
// it while it is quiet, and fires slow volleys of bullets along the laser.
#include <limits>

#include "engine/core/routine.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "titans/titan_fly_base.hpp"

class TitanRadioTower : public eng::Component {
public:
    static constexpr float kLaserLength = 200;
    static constexpr float kWindUpSeconds = 0.75f;
    static constexpr float kShotSeconds = 2.2f;
    static constexpr float kAimPulseSeconds = 2.2f;
    static constexpr float kMarkQuietSeconds = 2.2f;
    static constexpr float kMarkEverySeconds = 3.0f;
    static constexpr float kMarkRadius = 3.75f;
    static constexpr int kMarksAtOnce = 2;

    int laserHitLayer = 0;
    eng::Handle<eng::LineRenderer> Laser;
    eng::Vec2 laserHitPos{};
    eng::Handle<eng::Transform> TitanRadioAim;
    eng::Handle<eng::SpriteRenderer> TitanRadioAimChild;
    eng::Handle<eng::ParticleSystem> power;
    bool showLaser = false;
    bool isShooting = false;
    float lastTimeStopShoot = std::numeric_limits<float>::lowest();
    float lastTimeAim = std::numeric_limits<float>::lowest();
    float lastCreateFewAimInTarget = std::numeric_limits<float>::lowest();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Shows the laser (for good) and starts the shooting loop; a loop already running goes on.
    void Shooting();
    // Ends the shooting loop; the laser stays.
    void StopShotting();
    // Mirrors the tower with its titan.
    void Flip();
    // The laser's origin and direction.
    eng::Vec2 LaserOrigin() const;
    eng::Vec2 LaserDirection() const;
    bool isLooping() const { return loop_.running(); }

private:
    void LaserRaycast();
    void UpdateAimPos();
    void AimInTarget();
    void CreateFewAimInTarget();
    void SpawnBullet();
    eng::Routine ShootingAuto();
    eng::RoutineHandle loop_;
};

class TitanRadio : public TitanFlyBase {
public:
    static constexpr float attackCountDown = 3.5f;
    static constexpr float kFirstShootingDelay = 0.1f;
    static constexpr float kAimClamp = 40;

    // The tower's angle (degrees) for a stick angle `a` (atan2 of the stick, degrees) when the
    // titan faces right (+1) or left (-1).
    static float ClampAim(float a, int facing);

    TitanRadioTower* tower() const { return titanRadioTower.get(); }
    bool firing() const { return fireInLastFrame; }

    void GoAway() override;
    // Keeps the tower on its shoulder.
    void LateUpdate() override;
    void OnDestroy() override;

protected:
    void InitComponents() override;
    void AttackWithJoystick() override;
    void StartAttack() override;
    void StopAttack() override;
    void Flip() override;

private:
    void RotateHand(eng::Vec2 stick);
    eng::Routine FireFromTowerAuto();

    eng::Handle<eng::Transform> handMove, handMoveFromCenter, towerLaserAxis;
    eng::Handle<TitanRadioTower> titanRadioTower;
    // The tower lives in world space (a turned titan mirrors its children, and a mirrored mast
    // would point one way and aim another); it rides on this part at this local point.
    eng::Handle<eng::Transform> towerMount;
    eng::Vec3 towerMountPoint{};
    bool fireInLastFrame = false;
    eng::RoutineHandle FireFromTowerCorou;
};
