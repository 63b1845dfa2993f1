#pragma once
// The geyser: bursts out of the ground under the touch, throws the blocks above it, then a
// water column lifts bodies through an area force and keeps putting out fires over it until
// the water dies down.
#include "engine/core/game_object.hpp"
#include "engine/core/routine.hpp"
#include "engine/render/particle_system.hpp"

class Geysers : public eng::Component {
public:
    static constexpr float kCircleAbove = 6.5f;
    static constexpr float kCircleRadius = 14;
    static constexpr float kBlowUpDamage = 10;
    static constexpr float kExtinguishInterval = 0.4f;
    static constexpr float kLeaveSeconds = 2.5f;
    // The force works this much less than the water column lasts.
    static constexpr float kForceShorterThanWater = 2;

    static inline int hitLayer = -1;
    static inline float mainTainEffectLifeTime = -1;

    eng::Handle<eng::ParticleSystem> mainTainEffect;
    eng::Handle<eng::GameObject> pull;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    int BlowUpAbouveObj();
    int StopFireInObject();

    bool forceOn() const { return pull && pull->activeSelf(); }

private:
    eng::Routine StartAuto();
    eng::Vec2 CircleCentre() const;
};
