/*
 * Rolls once in InitInAwake whether this block can be damaged, and lets that result gate IDamage
 * from then on.
 */
#include "world/blocks/steel_can_brocken_node.hpp"

#include "engine/core/random.hpp"
#include "frame/tolve_function.hpp"

void SteelCanBrockenNode::InitInAwake() {
    BlockBase::InitInAwake();
    // With the default of 50, a roll of 50 makes the block breakable and 51 does not.
    canDetruction_ = ratioCanDetruction >= eng::Random::Range(1, 101);
}

void SteelCanBrockenNode::IDamage(float damage, eng::Vec2 hitPoint) {
    if (canDetruction_) BlockBase::IDamage(damage, hitPoint);
}

void SteelCanBrockenNode::SoundGetDamage(float damage) {
    if (damage > kClangDamage)
        PlayBlockSound(TolveFunction::TrueOrFasle() ? audioEnum::SteelHit1 : audioEnum::SteelHit2);
}
