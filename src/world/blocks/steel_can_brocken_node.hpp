#pragma once
// Steel that may give way: each block is breakable with the template's percent chance,
// decided once when the block is first created; otherwise it ignores damage. Fire never hurts
// it.
#include "world/block_base.hpp"

class SteelCanBrockenNode : public BlockBase {
public:
    static constexpr float kClangDamage = 20.0f;
    // Template setting, percent.
    int ratioCanDetruction = 50;
    bool canDetruction() const { return canDetruction_; }

    void InitInAwake() override;
    void InitCrackSprite() override {}
    void OnCrackedEvent() override {}
    void IDamage(float damage, eng::Vec2 hitPoint) override;
    void IDamageByFire(float damage) override { (void)damage; }
    void SoundGetDamage(float damage) override;

private:
    bool canDetruction_ = false;
};
