#pragma once
// Metal cans: crack and break with the catalogue's look.
#include "world/blocks/crack_keeping_block.hpp"

class Can : public CrackKeepingBlock<> {
};
