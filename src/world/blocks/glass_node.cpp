/*
 * Breaking runs the base handling before the sound; cracking only rings, with no base call.
 */
#include "world/blocks/glass_node.hpp"

void GlassNode::OnCrackedEvent() {
    if (brokenSound) PlayBlockSound(audioEnum::GlassBrokenHit);
}

void GlassNode::OnBrokenEvent() {
    BlockBase::OnBrokenEvent();
    if (brokenSound) PlayBlockSound(audioEnum::GlassBrokenHit);
}
