#pragma once
// The fire dragon: a pooled flier drawn by a bone rig, crossing the map from left to right at a
// constant height. From 110 units before the touched x to 10 past it, it breathes fire that
// grows down to the ground over 2.3 s, setting alight and hurling what it meets; from then on
// a burning patch follows the breath along the ground until 30 units after the breath stops.
// The dragon is an attacking vehicle: weapons can hit it (a killed dragon flies on).
#include "engine/anim/bone_animator.hpp"
#include "engine/core/routine.hpp"
#include "engine/physics/physics2d.hpp"
#include "engine/render/particle_system.hpp"
#include "weapons/vehicle_base.hpp"

class FireDragon : public VehicleBase {
public:
    static constexpr std::string_view kKind = "FireDragon";
    static constexpr float moveSpeed = 25;
    static constexpr float kBreathLead = 110;
    static constexpr float kBreathSpan = 120;
    static constexpr float kGroundBurnAfter = 30;
    static constexpr float kReachSeconds = 2.3f;
    static constexpr float kBreathPush = 70000;
    static constexpr float kBurnEvery = 0.25f;
    static constexpr float kBurnRadius = 7;
    static constexpr float kBurnDamageRadius = 3;
    static constexpr float kGroundRay = 100;
    static inline int dragonActive = 0;

    int groundLayerMask = -1;
    int bulletHitLayerMask = -1;
    eng::Transform* fireSpawn = nullptr;
    eng::Transform* breathFireDirection = nullptr;
    eng::BoneAnimator* skeletonAnimation = nullptr;
    eng::ParticleSystem* fireBreath = nullptr;
    eng::ParticleSystem* BurnGroundEffect = nullptr;
    // The breath's rest turn, read once at creation and given back at every start, so the
    // breath points the same way on every use of a pooled dragon.
    eng::Quat fireBreathRestRotation = eng::Quat::identity();
    float fireBreathRestSpeed = 1;

    eng::Vec2 fireAttackPos{};
    float startFiring = 0, endFiring = 0, endBurnGround = 0;
    bool isFiring = false;
    bool isBurningGround = false;
    eng::RaycastHit2D hitGround;
    float lastTimeBurningPhysic = -3.4e38f;
    // What this flight did (tests and the report read them).
    int burnPasses = 0, breathHits = 0;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void InitInAwake() override;
    void InitIndex() override;

    void DragonStart();
    void BreathFireEffect();
    void BurningGround();
    void BurningPhysic(eng::Vec2 point);
    eng::Vec2 BreathDirection() const;

private:
    eng::Routine BurnGroundWhenBreathReachToGround();
    eng::Routine RaycastToGround(float duration);
    bool out_ = false;
};
