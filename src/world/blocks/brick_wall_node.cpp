/*
 * Cracking and breaking each run the inherited handling first, then play the same brick sound.
 */
#include "world/blocks/brick_wall_node.hpp"

void BrickWallNode::OnCrackedEvent() {
    CrackKeepingBlock<>::OnCrackedEvent();
    PlayBlockSound(audioEnum::BricksBrokenHit);
}

void BrickWallNode::OnBrokenEvent() {
    CrackKeepingBlock<>::OnBrokenEvent();
    PlayBlockSound(audioEnum::BricksBrokenHit);
}
