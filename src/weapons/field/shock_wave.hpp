#pragma once
// A single ring-shaped blast: one circle pass that tears the joints of the blocks it reaches
// and damages and throws a limited number of objects outward, drawn as a smoke ring that grows
// and fades.
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/routine.hpp"
#include "engine/render/sprite_renderer.hpp"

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
