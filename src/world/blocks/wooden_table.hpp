#pragma once
// Tables: crack and break with the catalogue's look.
#include "world/blocks/crack_keeping_block.hpp"

class WoodenTable : public CrackKeepingBlock<> {
};
