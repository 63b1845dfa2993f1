/*
 * A hit of exactly 3 is silent; anything above it thuds.
 */
#include "world/blocks/wooden_cabinet.hpp"

void WoodenCabinet::SoundGetDamage(float damage) {
    if (damage > kThudDamage) PlayBlockSound(audioEnum::WoodFalling);
}
