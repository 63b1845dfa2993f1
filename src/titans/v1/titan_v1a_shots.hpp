#pragma once
// What the rocket-pod, sky-cannon, drill, siren-bomber and speaker titans fire, each pooled and
// each kept off titan parts (TitanShots::Fired puts them in the titans' collision group and
// their blasts skip titan parts), returned to its pool when spent and on a map clear.
//
//   AstroGToiletRocket   a small rocket flying along its right axis (or left) at a per-second
//                        speed, spinning by its noise, exploding at its first contact or after
//                        5 s, then hidden until its trail fades.
//   DestroyedTitansDuoBullet  the shell called down from above the view; its blast digs a
//                        crater.
//   DrillPartBase / DrillOfTitan  a running drill damages every non-titan collider that enters
//                        it (no cooldown), the hit effect at most once per 0.05 s.
//   MostlySirenTitanSpawnBomb  the bomber at the top of the view: each run drops 34 bombs in
//                        4.95 s; started twice (68 bombs) and back to its pool once both end.
//   MostlySirenTitanFallingBomb  dives at 150 units/s, blasts, pushes what is below it down and
//                        digs a small hole.
//   SpeakerManBullet     a heavy shell along its -up axis at 360 units/s, set off by a non-titan
//                        collider entering its trigger or after 5 s.
#include <limits>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/routine.hpp"
#include "engine/render/particle_system.hpp"
#include "titans/titan_shots.hpp"
#include "world/interfaces/i_teleportable.hpp"

class AstroGToiletRocket : public TitanBombBase {
public:
    static constexpr float speed = 8000;
    // The flight's numbers were per frame at this rate; they are per second now.
    static constexpr float kReferenceFrame = 1.0f / 60.0f;
    static constexpr float kAutoExplodeSeconds = 5;
    float actualySpeed = speed;
    bool startFromLeft = true;
    float noise = 0.02f;
    bool wailForTrailClear = false;
    eng::Handle<eng::GameObject> mainSprite;
    eng::Handle<eng::ParticleSystem> fireTrail;
    static inline float fireTrailLifeTime = -1;

    void InitComponents() override;
    void OnActive() override;
    void disableThis() override;
    void onDisableEvent() override;
    void SetStart(bool fromLeft);
    void Update() override;
    void OnCollisionEnter2D(const eng::Collision2D& c) override;
    // The velocity this flight has, units per second, whatever the frame rate.
    eng::Vec2 FlightVelocity() const;
    int explosions() const { return explosions_; }

private:
    eng::Routine ExplodeAuto();
    eng::Routine WailForTrailClear();
    int explosions_ = 0;
};

class DestroyedTitansDuoBullet : public TitanBombBase {
public:
    static constexpr float kRadius = 20;
    static constexpr float kCraterLift = 0;
    void InitComponents() override;
    void Explode() override;
    void PlayExplodeSound() override;
    void OnCollisionEnter2D(const eng::Collision2D& c) override;
    // The crater's size for a blast of this radius: uniform(r - 1, r + 1) x 1.7 + 33.5.
    static float CraterSize(float radius);
    float lastCraterSize = 0;
};

class DrillPartBase : public eng::Component {
public:
    static constexpr float kEffectGap = 0.05f;
    eng::Handle<eng::ParticleSystem> drillEffect;
    eng::Transform* drillAxis = nullptr;
    bool isActiving = false;
    float lastTimeDrillEffect = std::numeric_limits<float>::lowest();

    void Awake() override { Init(); }
    virtual void Init();
    virtual void ActiveDrill(bool hard);
    virtual void StopDrill();
    void CreateEffect(eng::Vec2 at);
    void OnTriggerEnter2D(eng::Collider2D* other) override;
    int effects() const { return effects_; }

private:
    int effects_ = 0;
};

class DrillOfTitan : public DrillPartBase {
public:
    eng::Handle<eng::AudioSource> audioSource;
    void Init() override;
    void ActiveDrill(bool hard) override;
    void StopDrill() override;
};

class MostlySirenTitanSpawnBomb : public eng::Component {
public:
    static constexpr float radius = 10;
    static constexpr float kFirstDrop = 1;
    static constexpr float kRunSeconds = 5;
    static constexpr float kDropGap = 0.15f;
    eng::Transform* starAxis = nullptr;
    std::vector<eng::Transform*> starParticle;

    void Awake() override;
    void OnEnable() override { StartAttack(); }
    void OnDisable() override;
    void StartAttack();
    void AnimationParticle();
    int runsGoing() const { return runs_; }
    int dropped() const { return dropped_; }

private:
    eng::Routine SpawnFallingBombAuto();
    int runs_ = 0;
    int dropped_ = 0;
};

class MostlySirenTitanFallingBomb : public TitanBombBase {
public:
    static inline int hitLayer = -1;
    static constexpr float dipForce = 150;
    static constexpr float hitDistance = 4;
    static constexpr float forceToBlockDown = 200;
    static constexpr float kHoleSize = 7;
    static constexpr float kHoleBelow = 1.75f;
    static constexpr float kLostSeconds = 8;

    void InitComponents() override;
    void Explode() override;
    void onDisableEvent() override;
    void SetStartForMiniClusterBombs();
    void DipGround() { StartRoutine(DipAroundAuto()); }
    void ExplodeDownwards();
    void OnCollisionEnter2D(const eng::Collision2D& c) override;

private:
    eng::Routine DipAroundAuto();
};

class SpeakerManBullet : public TitanBombBase, public ITeleportable {
public:
    static inline float acceleration = 18000;
    static inline float lifeTime = 5;
    void InitComponents() override;
    void OnActive() override;
    void PlayExplodeSound() override;
    void onDisableEvent() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(eng::Collider2D* other) override;
    void ITeleport(eng::Vec2 exitPoint) override;
    void CreateRemainSmoke();

private:
    eng::Routine ExplodeAuto();
};

// The templates of these shots and their effects' looks.
class TitanV1aShotTemplates {
public:
    static void Register();
};
