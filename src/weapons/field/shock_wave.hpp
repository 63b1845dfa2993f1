#pragma once
// A single ring-shaped blast: one circle pass that tears the joints of the blocks it reaches
// and damages and throws a limited number of objects outward, drawn as a smoke ring that grows
// and fades. The shock-wave skill fires ShockWaveExplode; BlackHoleDistostion is the wide,
// heavy wave of a collapsing black hole, started by the object it sits on.
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/routine.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "world/explosive/explode_info.hpp"

class ShockWaveExplode : public eng::Component {
public:
    static constexpr int kDameMin = 30;
    static constexpr int kDameMaxExclusive = 50;
    static constexpr float kForceSpreadMin = 0.8f;
    static constexpr float kForceSpreadMax = 1.2f;
    static constexpr float kRingAlpha = 0.4f;
    static constexpr float kRingScale = 12.0f;
    static constexpr float kRingGrowSeconds = 0.45f;
    static constexpr float kRingFadeSeconds = 0.35f;
    static constexpr float kRingFadeDelay = 0.1f;
    static constexpr float kLifeSeconds = 2.0f;

    static inline int affectLayer = -1;

    eng::Handle<eng::SpriteRenderer> circle;
    // Template values.
    float radius = 8;
    float force = 45;
    int maxBlocksAffected = 25;

    void Awake() override;
    void OnDisable() override;

    void BeginShockWave();
    // The circle pass at the wave's position. Returns how many objects it damaged.
    int ShockWavePhysic();
    void ShowSmokeCircle();

private:
    eng::Routine StopAuto();
};

class BlackHoleDistostion : public eng::Component {
public:
    static constexpr float kRingAlpha = 0.4f;
    static constexpr float kRingScale = 2.5f;
    static constexpr float kRingGrowSeconds = 0.3f;
    static constexpr float kRingFadeSeconds = 0.2f;
    static constexpr float kRingFadeDelay = 0.1f;
    static constexpr float kLifeSeconds = 2.0f;

    static inline int affectLayer = -1;
    // Radius 25, force 110, up to 100 objects damaged by 30 to 50; no effect of its own.
    static inline ExplodeInfo explodeInfo;

    eng::Handle<eng::SpriteRenderer> smoke;
    // Template binding: the wave goes off each time its object is taken and shown.
    bool beginOnEnable = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // The whole wave: the circle pass runs inside it, between the timer and the ring.
    void BeginShockWave();
    // Returns how many objects it damaged.
    int ShockWavePhysic();
    void ShowSmokeCircle();

private:
    eng::Routine StopAuto();
};
