/*
 * Replaces the base damage path with sound alone, so a hit never reaches BlockBase::IDamage, and
 * gives steel a chance to melt.
 */
#include "world/blocks/steel_node.hpp"

#include "engine/core/time.hpp"
#include "frame/tolve_function.hpp"

void SteelNode::IDamage(float damage, eng::Vec2 hitPoint) {
    (void)hitPoint;
    SoundGetDamage(damage);
}

void SteelNode::SoundGetDamage(float damage) {
    const float now = eng::Time::time();
    // A hit of 10 at second 100 silences a hit of 50 at 103; from 105 on steel can clang again.
    if (now < lastTimePlaySoundDamager + kClangInterval) return;
    // A small hit uses up the window too.
    lastTimePlaySoundDamager = now;
    if (damage > kClangDamage)
        PlayBlockSound(TolveFunction::TrueOrFasle() ? audioEnum::SteelHit1 : audioEnum::SteelHit2);
}

void SteelNode::OnJointBreak2D(eng::Joint2D* joint) {
    BlockBase::OnJointBreak2D(joint);
    if (TolveFunction::GetRandom(kMeltOnJointBreakPercent)) IStartMelt(kMeltSeconds, 0);
}

void SteelNode::HideRandomSteelKindBlocks() {
    if (TolveFunction::GetRandom(kMeltOnJointBreakPercent)) IStartMelt(kMeltSeconds, 0);
}
