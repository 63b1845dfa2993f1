#pragma once
// The rocket artillery truck: drives in from the side away from the touch, raises its launcher
// along a ballistic aim at the touch, fires six rockets that fall under gravity and explode on
// contact, waits, drives back out, fades and goes back to its pool.
#include <optional>

#include "engine/core/routine.hpp"
#include "engine/render/particle_system.hpp"
#include "weapons/bomb_base.hpp"
#include "weapons/vehicles/ground_vehicle.hpp"
#include "world/interfaces/i_teleportable.hpp"

class RocketArtilleryTruck : public GroundVehicle {
public:
    static constexpr float moveSpeed = 3;
    static constexpr int rocketSll = 6;
    static constexpr float throwSpeed = 20;
    static constexpr float kSpawnBeyondEdge = 10;
    static constexpr float kStopInsideEdge = 3;
    static constexpr float kStopScatter = 3;
    static constexpr float kRocketEvery = 0.25f;
    static constexpr float kWaitBeforeLeaving = 4;
    // The salvo scatters around the exact aim and each rocket around the salvo; a check of
    // the aim itself turns it off.
    static inline bool scatter = true;

    eng::Transform* rocketSpawn = nullptr;
    eng::Transform* towerAxis = nullptr;
    eng::ParticleSystem* spawnEffect = nullptr;
    int rocketsFired = 0;

    void InitInAwake() override;
    void InitIndex() override;
    void OnEnable() override;
    void Dead() override;

    void SpawnTruck(eng::Vec2 attackPos);
    std::optional<eng::Vec2> ThrowProjectile(eng::Vec2 target) const;
    void CreateArtileryDeadEffect();

protected:
    float WheelPeriod() const override { return 2.5f; }
    void KillOwnTweens() override;

private:
    eng::Routine LaunchRocket(eng::Vec2 target);
    void ComeBackSpawnPos();
};

class ArtilleryRocket : public BombBase, public ITeleportable {
public:
    static constexpr float lifeTime = 10;
    static constexpr float timeActiveFromLaunch = 0;
    static constexpr float kTeleportAhead = 3;
    // How long the smoke trail lingers after the rocket stops (the rocket waits it out).
    static inline float trailLifeTime = 0;

    eng::ParticleSystem* tailSmoke = nullptr;
    eng::RoutineHandle activeMissileCoroutine;

    void InitComponents() override;
    void OnActive() override;
    void disableThis() override;
    void onDisableEvent() override;
    void OnDisable() override;
    void ITeleport(eng::Vec2 position) override;
    void OnCollisionEnter2D(const eng::Collision2D& c) override;

    void LaunchThis(eng::Vec2 velocity);

private:
    eng::Routine ActiveMissileAuto();
    eng::Routine WailForTrailClear();
};
