#pragma once
// The firework box and its rockets. A moment after it lands the box launches fifty rockets
// about 0.2 s apart, kicking and spinning with each; one box in twelve is a dud. Destroyed (fire
// does it almost at once) it blows up in a short chain of firework bursts, throws a few
// rockets about, leaves black smoke and goes back to its pool. A rocket climbs on a slightly
// curved path and bursts high above the city, on its first contact, or after 5 to 6.5 s.
#include <vector>

#include "engine/core/routine.hpp"
#include "engine/render/particle_system.hpp"
#include "weapons/bomb_base.hpp"
#include "weapons/party/party_prop.hpp"

class FireWorkBox : public PartyProp {
public:
    static constexpr float dameRadius = 5;
    static constexpr float dameForce = 40;
    static constexpr int blockAffectCount = 3;
    static constexpr eng::Vec2 dameToBlock{20, 30};
    static constexpr int fireWorkInATurn = 50;
    static constexpr float delayEachLauchTime = 0.2f;
    static constexpr int kDudChancePercent = 8;
    static constexpr int kDecideEveryFrames = 10;
    static constexpr int kDeathRoundsMax = 8;
    static constexpr float kDeathDelay = 0.15f;
    static constexpr float kDeathRoundGap = 0.22f;
    static constexpr float kDeathBurnSpread = 2;
    static constexpr float kBurstEffectScale = 1.4f;
    static inline int explodeLayer = 0;
    static inline int explodeBurnLayer = 0;

    eng::Handle<eng::Transform> spawnFireWork;
    eng::Handle<eng::ParticleSystem> spawnEffect;
    std::vector<eng::Handle<eng::GameObject>> fireWorksFake;
    bool triggerFireWork = false;
    int remainFireWork = fireWorkInATurn;
    int frameCount = -1;

    void InitInAwake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Dead() override;
    void IExplodePhysics() override;
    void IExplodeEffect() override;

    void SetStart();
    void HideSomeFireWorkFake();
    void SpawnFireWork(bool randomRotation);
    void BurnAround(eng::Vec2 point);
    void CreateRemainSmoke();

    // Rockets launched and death rounds run in this life (for tests and the run report).
    int launched() const { return launched_; }
    int deathRounds() const { return deathRounds_; }
    bool isDud() const { return dud_; }

private:
    eng::Routine TriggerFireWork();
    eng::Routine ExplodeWhenDead();
    int launched_ = 0;
    int deathRounds_ = 0;
    bool dud_ = false;
};

class FireWork : public BombBase {
public:
    static constexpr float kRadius = 3.75f;
    static constexpr float kForce = 10;
    static constexpr int kMaxObjectsDamaged = 3;
    static constexpr eng::Vec2 kDameRandom{20, 30};
    static constexpr float kSpeed = 80;
    static constexpr float kTurnSeconds = 1;
    static constexpr float kFlyDelay = 0.15f;
    static constexpr int kBurnChancePercent = 35;
    static inline int burnableLayer = 0;

    bool wailForExplode = false;
    float maxHeight = 0;
    float activeTime = 0;
    eng::Handle<eng::Transform> addVelocityPos;
    eng::Handle<eng::Transform> axis;
    eng::Handle<eng::ParticleSystem> fireTail;

    // One of the five firework bursts at equal chances.
    static PrefabsEffectName GetRandomExplodeEffect();

    void InitComponents() override;
    void OnActive() override;
    void Explode() override;
    void disableThis() override;
    void onDisableEvent() override;
    void OnCollisionEnter2D(const eng::Collision2D& c) override;

    void SetStart();
    void BurnAround();
    // The box this rocket leaves (set before it wakes): the rocket never collides with it.
    void IgnoreBox(eng::Collider2D* boxCollider);

private:
    eng::Routine ExplodeAuto();
    eng::Routine ActiveAuto();
    eng::Routine FlyAuto();
    eng::Handle<eng::Collider2D> ignoredBox_;
};
