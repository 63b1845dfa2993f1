#pragma once
// Chairs: crack and break with the catalogue's look.
#include "world/blocks/crack_keeping_block.hpp"

class WoodenChairs : public CrackKeepingBlock<> {
};
