#pragma once
// Wooden boxes and the like. It keeps no cracked picture, so a cracked one keeps its intact
// look (the base only swaps to a picture that exists).
#include "world/block_base.hpp"

class WoodenObject : public BlockBase {
public:
    void SoundGetDamage(float damage) override { (void)damage; }
};
