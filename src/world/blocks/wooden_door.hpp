#pragma once
// Doors thud when hit hard enough. They answer the trigger calls of door-opening weapons
// without doing anything yet.
#include "world/blocks/crack_keeping_block.hpp"
#include "world/interfaces/i_trigger.hpp"

class WoodenDoor : public CrackKeepingBlock<>, public ITrigger {
public:
    static constexpr float kThudDamage = 3.0f;
    void IDamage(float damage, eng::Vec2 hitPoint) override;
    void ITriggerOn() override {}
    void IBlockTrigger() override {}
    void IReleaseTrigger() override {}
};
