#pragma once
// Propellers: keep their look and leave no debris.
#include "world/block_base.hpp"

class PropellerNode : public BlockBase {
public:
    // No cracked picture: the look stays until the block breaks.
    void InitCrackSprite() override {}
    void OnCrackedEvent() override {}
    void InitBrokenParts() override { partsPref.clear(); }
};
