/*
 * The inherited damage handling runs first, then damage above 3 thuds.
 */
#include "world/blocks/wooden_door.hpp"

void WoodenDoor::IDamage(float damage, eng::Vec2 hitPoint) {
    CrackKeepingBlock<>::IDamage(damage, hitPoint);
    if (damage > kThudDamage) PlayBlockSound(audioEnum::WoodFalling);
}
