/*
 * Both overrides run the inherited crack or break handling first, then add the brick sound.
 */
#include "world/blocks/brick_block_node.hpp"

void BrickBlockNode::OnCrackedEvent() {
    CrackKeepingBlock<>::OnCrackedEvent();
    PlayBlockSound(audioEnum::BricksBrokenHit);
}

void BrickBlockNode::OnBrokenEvent() {
    CrackKeepingBlock<>::OnBrokenEvent();
    PlayBlockSound(audioEnum::BricksBrokenHit);
}
