#pragma once
// The flying saucer: glides in from the right to above the touched x, fires a thick beam
// straight down that melts a hole into the ground and drives down and melts what is under it,
// sweeps the area with a volley of small laser shots from its side guns, and flies off left.
// Weapons cannot hurt it.
#include <vector>

#include "engine/core/routine.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/particle_system.hpp"

class AUFO : public eng::Component {
public:
    static constexpr eng::Vec2 miniLaserDamager{30, 80};
    static constexpr float mainCannonAttackForce = 22.5f;
    static constexpr float meltDuration = 3;
    static constexpr float speed = 45;
    static constexpr float miniLaserTimeLimit = 6;
    static constexpr float miniLaserCountDown = 0.2f;
    static constexpr float miniLaserMaxDistance = 100;
    static constexpr float kMainRay = 150;
    static constexpr float kBeamBox = 6;
    static constexpr float kBeamThinPerSecond = 15;
    static inline int laserHitLayer = -1;
    static inline int ufoIndex = 0;
    static inline float laserEffectWidth = -1;

    eng::Transform* axis = nullptr;
    eng::Transform* mainCannonPos = nullptr;
    std::vector<eng::Transform*> miniLaserPos;
    std::vector<eng::LineRenderer*> miniLaserEffect;
    eng::LineRenderer* LaserEffect = nullptr;
    eng::ParticleSystem* LaserEffectParticle = nullptr;
    eng::ParticleSystem* LaserEffectParticle2 = nullptr;
    // This visit: whether the main beam met ground, and small shots fired and landed.
    bool mainBeamHit = false;
    int miniShots = 0;
    int miniHits = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void SetStart();
    void FireMainCannon();
    void DigGroundByMainCannon(eng::Vec2 point);
    void AddForceByMainCannon(eng::Vec2 end);
    void MeltByMainCannon(eng::Vec2 end, float delay);
    void MiniLaserHit(eng::Vec2 point, float radius, float force, int count, eng::Vec2 damageRange);
    // The volley's shot count: 0.2 s steps summed in single precision stay below 6 for one
    // more shot than a decimal count suggests.
    static int VolleyShotCount();

private:
    eng::Routine StartAttackAuto();
    eng::Routine FireMiniLaser();
    eng::Routine ShootMiniLaser(int i);
    void Bob();
};
