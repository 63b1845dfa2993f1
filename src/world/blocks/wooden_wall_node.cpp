/*
 * A hit of 7 is silent, while one of 7.5 thuds.
 */
#include "world/blocks/wooden_wall_node.hpp"

void WoodenWallNode::SoundGetDamage(float damage) {
    if (damage > kThudDamage) PlayBlockSound(audioEnum::WoodFalling);
}
