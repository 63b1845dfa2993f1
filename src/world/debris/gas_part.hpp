#pragma once
// A burning fragment of a gas canister: debris like any other, which also sets alight the
// first thing near it that is not burning yet, a few times over its short life.
#include "engine/core/routine.hpp"
#include "world/debris/brocken_part.hpp"

class GasPart : public BrockenPart {
public:
    static constexpr float burnRadius = 0.4f;
    static constexpr int blockAffectedByFire = 3;
    static constexpr float kFirstBurnDelay = 0.5f;
    static constexpr int kBurnPasses = 6;
    static constexpr float kBurnGapMin = 1.0f;
    static constexpr float kBurnGapMax = 5.0f;

    // Template setting: what the fragment can set alight.
    int canBurnLayer = 0;

    // Creation and disable steps are the base's (the disable step ends the burn too).
    void OnEnable() override;
    // One pass: the first of the nearest few objects in reach that is not burning catches fire.
    void BurnAround();

private:
    eng::Routine Burn();
};
