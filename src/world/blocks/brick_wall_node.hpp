#pragma once
// Brick walls crumble audibly when they crack and when they break.
#include "world/blocks/crack_keeping_block.hpp"

class BrickWallNode : public CrackKeepingBlock<> {
public:
    void OnCrackedEvent() override;
    void OnBrokenEvent() override;
};
