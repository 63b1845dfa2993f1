#pragma once
// The lightning ball: blasts once where it is released, drifts along a random curve inside the
// map's borders and every few seconds shoots a bolt at something near it (a magnet first),
// now and then discharging a big flash around itself; at the end of its path it fades out.
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/routine.hpp"
#include "engine/render/particle_system.hpp"

class LightingBall : public eng::Component {
public:
    static constexpr float startDelay = 0.5f;
    static constexpr float maginToBorderWhenMoving = 10;
    static constexpr float damageRadius = 4.75f;
    static constexpr eng::Vec2 dameToBlock{30, 51};
    static constexpr float lightningForce = 120;
    static constexpr float attackCountDown = 3;
    static constexpr float delayBeforeDamager = 0.3f;
    static constexpr float lightingDistance = 30;
    static constexpr float kAttackSeconds = 17;
    static constexpr int kDischargePercent = 25;
    static constexpr int kPathPoints = 6;
    static constexpr float kLegMin = 12, kLegMax = 25;
    static constexpr float kMoveSpeed = 10;
    static constexpr float kGroundSurfaceY = -22.15f;
    static constexpr float initialSpinTime = 2;
    static constexpr float initialSpinSpeed = 120;

    eng::Handle<eng::Transform> axis, lightingTrailAxis;
    eng::Handle<eng::ParticleSystem> lightingTrail, lightingTrailAdd;
    eng::Handle<eng::GameObject> megaLightingExplode;

    void Awake() override;
    void Start() override { PickNewRandomRotation(); }
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void ExplodeInStart();
    int PhysicExplode(eng::Vec2 at);
    eng::Vec2 LightingAttack(eng::Vec2 target);
    void DischargeElectricityToSurroundings();
    // The drifting path from the ball's position, kept inside the map's borders.
    std::vector<eng::Vec3> GetCurvedPath() const;

    int bolts() const { return bolts_; }

private:
    eng::Routine AttackAuto();
    void MoveFloating();
    void PathEnded();
    void PickNewRandomRotation();
    eng::Vec2 Pos() const;

    float targetRotation_ = 0;
    float rotationChangeInterval_ = 2;
    float timer_ = 0;
    float lerpSpeed_ = 1.5f;
    bool isInitialSpinning_ = false;
    float initialSpinTimer_ = 0;
    int bolts_ = 0;
};
