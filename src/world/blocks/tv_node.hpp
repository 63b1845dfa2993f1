#pragma once
// A TV cracks but never falls apart: at 0 health it stays where it is, a dead cracked set
// that can still be pushed, burned and melted.
#include "world/blocks/crack_keeping_block.hpp"

class TVNode : public CrackKeepingBlock<> {
public:
    void InitBrokenParts() override { partsPref.clear(); }
    void OnBrokenEvent() override {}
};
