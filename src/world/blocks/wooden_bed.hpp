#pragma once
// Beds: crack and break with the catalogue's look.
#include "world/blocks/crack_keeping_block.hpp"

class WoodenBed : public CrackKeepingBlock<> {
};
