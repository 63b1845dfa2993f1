#pragma once
// The clock titan: a walker whose far arm is a cannon. The attack stick aims the arm; held out
// of the centre square it gathers force and fires pairs of explosive shells, 0.2 s apart, one
// pair every 2.4 s, each leaving a smoke trail.
#include "engine/core/routine.hpp"
#include "engine/render/particle_system.hpp"
#include "titans/titan_base.hpp"
#include "titans/titan_shots.hpp"
#include "world/interfaces/i_teleportable.hpp"

class ClockMan : public TitanBase {
public:
    static constexpr float kGatherSeconds = 0.5f;
    static constexpr float kPairGapSeconds = 0.2f;
    static constexpr float kPairPauseSeconds = 2.2f;

    bool attacking() const { return attackStateInLastFrame; }

protected:
    void InitComponents() override;
    void StartMove() override;
    void AttackWithJoystick() override;
    void StartAttack() override;
    void StopAttack() override;
    void TitanVoice() override;

private:
    eng::Routine FireAuto();
    void CreateBulletInSpawnPos();
    // Turns the muzzle so that shells leave along the stick.
    void AimMuzzle(eng::Vec2 stick);

    eng::Handle<eng::Transform> handMove, Up_Arm2, bulletSpawn;
    eng::Handle<eng::ParticleSystem> spawnBulletEffect, GatheringForceEf;
    bool attackStateInLastFrame = false;
};

class ClockManBullet : public TitanBombBase, public ITeleportable {
public:
    static constexpr float acceleration = 25000;
    static constexpr float lifeTime = 5;
    static constexpr float kTeleportAhead = 5;
    static constexpr int kTrailCheckFrames = 3;

    bool waitingForTrail() const { return wailForTrailClear; }

    void InitComponents() override;
    void OnActive() override;
    void PlayExplodeSound() override;
    void disableThis() override;
    void onDisableEvent() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const eng::Collision2D& c) override;
    void ITeleport(eng::Vec2 exitPoint) override;

private:
    eng::Routine ActiveBulletAuto();
    eng::Routine WailForSmokeClear();
    void CreateRemainSmoke();
    bool wailForTrailClear = false;
    eng::Handle<eng::ParticleSystem> vfx, trail;
};
