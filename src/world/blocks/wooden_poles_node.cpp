/*
 * Damage has to exceed kThudDamage; a hit equal to it is silent.
 */
#include "world/blocks/wooden_poles_node.hpp"

void WoodenPolesNode::SoundGetDamage(float damage) {
    if (damage > kThudDamage) PlayBlockSound(audioEnum::WoodFalling);
}
