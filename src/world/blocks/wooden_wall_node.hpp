#pragma once
// Wooden walls: no cracked picture; they thud under real blows only.
#include "world/block_base.hpp"

class WoodenWallNode : public BlockBase {
public:
    static constexpr float kThudDamage = 7.0f;
    void InitCrackSprite() override {}
    void OnCrackedEvent() override {}
    void SoundGetDamage(float damage) override;
};
