#pragma once
// The meteorite: a burning rock that enters from the edge of the view on the dragged line and
// splits, a little before what it would hit, into burning fragments that carry the blow on.
// Rocks and fragments stay hidden after their blast until their trail has died.
#include "engine/core/routine.hpp"
#include "engine/render/particle_system.hpp"
#include "weapons/bomb_base.hpp"
#include "world/interfaces/i_impact_by_water.hpp"

// Rock and fragment share their life: a trail, a collider that waits a moment, an end.
class MeteorPiece : public BombBase {
public:
    eng::Handle<eng::ParticleSystem> fireTrail;

    void InitComponents() override;
    void disableThis() override;
    void onDisableEvent() override;
    // True while its life routine runs (between the launch and the end of its lifetime).
    bool living() const { return static_cast<bool>(life_); }

protected:
    // Trail on, sprite shown, collider off until colliderDelay, then on; ends at lifeTime.
    void StartLife(float colliderDelay, float lifeTime);
    virtual int trailLookFrames() const = 0;

private:
    eng::Routine ActiveLavaBlockAuto(float colliderDelay, float lifeTime);
    eng::RoutineHandle life_, smoke_;
};

class MeteoriteBlock : public MeteorPiece {
public:
    static constexpr float kSpeed = 70;
    static constexpr float kLifeTime = 10;
    static constexpr float kColliderDelay = 0.15f;
    static constexpr float kRayDelay = 0.65f;
    static constexpr float kRayMin = 27, kRayMax = 40;
    // 6.5 above the ground's surface: low enough to have missed everything.
    static constexpr float kLowestY = -15.65f;
    static constexpr int kChildrenMin = 7, kChildrenMax = 10;
    static constexpr float kChildSpread = 4;
    static constexpr float kChildSpeed = 84;
    static constexpr float kRadius = 6;
    static constexpr float kForce = 115;
    static constexpr int kMaxObjectsDamaged = 4;
    static constexpr eng::Vec2 kDameRandom{78, 90};

    static inline int explodeRaycastLayer = -1;
    float explodeRaycastDistance = 33;
    float collisionAngle = 0;
    float timeActive = 0;
    eng::Vec2 flyDirection{};

    void InitComponents() override;
    void OnActive() override;
    void IExplodeEffect() override;

    // Launches from the edge of the view on the line from a toward b, flying toward b.
    void SpawnMeteorite(eng::Vec2 a, eng::Vec2 b);
    // The entry point on the edge of the view at the start-up size, as the jets enter.
    static eng::Vec2 GetSpawnPosAtEdgeOfScreen(eng::Vec2& a, eng::Vec2 b);
    void CreateMeteoriteBlockChildren();

    void Update() override;
    void OnCollisionEnter2D(const eng::Collision2D& c) override;

protected:
    int trailLookFrames() const override { return 3; }

private:
    void Split(bool withChildren);
};

class MeteoriteBlockChildren : public MeteorPiece, public IImpactByWater {
public:
    static constexpr float burnRadius = 3;
    static constexpr int blockAffectedByFire = 5;
    static constexpr int kExamined = 4;
    static constexpr float lifeTime = 6;
    static constexpr float timeActiveColliderFromEnable = 0.07f;
    static constexpr float kScaleMin = 0.85f, kScaleMax = 1.5f;
    static constexpr float kRadius = 1;
    static constexpr float kForce = 300;
    static constexpr int kMaxObjectsDamaged = 2;
    static constexpr eng::Vec2 kDameRandom{20, 30};

    int buildingLayer = -1;

    void InitComponents() override;
    void SpawnChildrenMeteorite(eng::Vec2 spawnPos, eng::Vec2 direction, float speed);
    // Sets up to four building blocks around it on fire; how many it lit.
    int BurnAround();
    void OnCollisionEnter2D(const eng::Collision2D& c) override;
    // Water leaves fragments alone.
    void IEnterWater(eng::Vec2) override {}
    void IExitWater(eng::Vec2) override {}

protected:
    int trailLookFrames() const override { return 4; }
};
