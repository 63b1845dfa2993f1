#pragma once
// The anti-aircraft gun block: keeps its look and leaves no debris.
#include "world/block_base.hpp"

class AntiAircraftGunsNode : public BlockBase {
public:
    // No cracked picture: the look stays until the block breaks.
    void InitCrackSprite() override {}
    void OnCrackedEvent() override {}
    void InitBrokenParts() override { partsPref.clear(); }
};
