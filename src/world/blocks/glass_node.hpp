#pragma once
// Glass keeps its look until it shatters. Acid neither hurts nor marks it (it still puts fire
// out) and the biology weapon cannot eat it.
#include "world/block_base.hpp"

class GlassNode : public BlockBase {
public:
    // Template setting: the pane rings when it cracks and when it breaks.
    bool brokenSound = true;

    void InitCrackSprite() override {}
    void OnCrackedEvent() override;
    void OnBrokenEvent() override;
    bool CheckCanAffectByAcid() override { return false; }
    void HitBiologyMelt(eng::Vec2 point, float radius) override {
        (void)point;
        (void)radius;
    }
};
