#pragma once
// Concrete pillars: crack and break with the catalogue's look.
#include "world/blocks/crack_keeping_block.hpp"

class ConcretePillarNode : public CrackKeepingBlock<> {
};
