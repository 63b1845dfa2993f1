#pragma once
// The three stairs: each kind cracks into its own picture.
#include "world/blocks/crack_keeping_block.hpp"

class WoodenStair : public CrackKeepingBlock<> {
};
