#pragma once
// Ovens: keep their look until they break.
#include "world/block_base.hpp"

class OvenNode : public BlockBase {
public:
    // No cracked picture: the look stays until the block breaks.
    void InitCrackSprite() override {}
    void OnCrackedEvent() override {}
};
