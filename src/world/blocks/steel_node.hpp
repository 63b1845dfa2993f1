#pragma once
// Steel never loses health: hits only clang (all steel together at most once per 5 s), and
// fire shows on it and tints it without hurting it. When its weld snaps, half the time the
// piece fades away.
#include <limits>

#include "world/block_base.hpp"

class SteelNode : public BlockBase {
public:
    static constexpr float kClangDamage = 20.0f;
    static constexpr float kClangInterval = 5.0f;
    static constexpr int kMeltOnJointBreakPercent = 50;
    static constexpr float kMeltSeconds = 4.0f;
    // Class-wide: the last hit of any steel block, loud or not.
    static inline float lastTimePlaySoundDamager = std::numeric_limits<float>::lowest();

    void InitCrackSprite() override {}
    void OnCrackedEvent() override {}
    void IDamage(float damage, eng::Vec2 hitPoint) override;
    void IDamageByFire(float damage) override { (void)damage; }
    void SoundGetDamage(float damage) override;
    bool IsMetal() override { return true; }
    bool IsCantBrokenSteel() override { return true; }
    void OnJointBreak2D(eng::Joint2D* joint) override;
    // Melts away half of the steel blocks it is called on.
    void HideRandomSteelKindBlocks();
};
