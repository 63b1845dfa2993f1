#pragma once
// The loudspeaker: it throbs for 5 s, then breaks up into eight small loudspeakers that fly
// off, bounce about hurting what they meet, and explode 4 to 5 s later. Destroyed earlier (fire
// does it almost at once) it breaks up at that moment, and only once.
#include <limits>
#include <vector>

#include "engine/core/routine.hpp"
#include "weapons/bomb_base.hpp"
#include "weapons/party/party_prop.hpp"

class LoudspeakerBomb : public PartyProp {
public:
    static constexpr int musicalNoteSll = 8;
    static constexpr float dameRadius = 5;
    static constexpr float dameForce = 40;
    static constexpr int blockAffectCount = 3;
    static constexpr eng::Vec2 dameToBlock{20, 30};
    static constexpr float kFuse = 5;
    static constexpr float kThrobScaleY = 0.7f;
    static constexpr float kThrobSeconds = 0.3f;
    static constexpr float kBurstEffectScale = 1.4f;
    static inline int explodeLayer = 0;

    eng::Handle<eng::Transform> axis;

    void InitInAwake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Dead() override;
    // Its break-up has no blast of its own.
    void IExplodePhysics() override {}
    void IExplodeEffect() override { FireworkBurstEffect(kBurstEffectScale); }

    void SetStart();
    void Explode();
    void SpawnMusicalNote();
    bool hasExploded() const { return exploded_; }

private:
    eng::Routine ExplodeAuto();
    bool exploded_ = false;
};

class MiniLoudSpeakerBomb : public BombBase {
public:
    static constexpr float collisionDamager = 30;
    static constexpr float startForce = 250;
    static constexpr float kRadius = 1.5f;
    static constexpr float kForce = 70;
    static constexpr int kMaxObjectsDamaged = 4;
    static constexpr eng::Vec2 kDameRandom{40, 60};
    static constexpr float kScaleMin = 0.85f, kScaleMax = 1.15f;
    static constexpr float kFuseMin = 4, kFuseMax = 5;
    static constexpr float kSpin = 100;
    static constexpr float kWobbleInterval = 0.5f;
    static constexpr float kWobbleMinSpeed = 3;
    static constexpr float kHitInterval = 0.1f;

    eng::Handle<eng::Transform> mainSpriteHolder;
    std::vector<eng::Handle<eng::GameObject>> mainSpriteList;
    float lastTimeBounceEffect = std::numeric_limits<float>::lowest();
    float lastTimeCollisionDamager = std::numeric_limits<float>::lowest();

    void InitComponents() override;
    void PlayExplodeSound() override;
    void onDisableEvent() override;
    void OnCollisionEnter2D(const eng::Collision2D& c) override;

    void SetStart();
    void RandomMainSprite();
    void BounceEffect();
    void CollisionDamager(const eng::Collision2D& c);
    // Contacts this life that wobbled the speaker (for tests).
    int wobbles() const { return wobbles_; }

private:
    eng::Routine ExplodeAuto();
    int wobbles_ = 0;
};
