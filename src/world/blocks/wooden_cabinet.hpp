#pragma once
// Cabinets and wardrobes: crack with their own picture and thud when hit.
#include "world/blocks/crack_keeping_block.hpp"
#include "world/blocks/wooden_object.hpp"

class WoodenCabinet : public CrackKeepingBlock<WoodenObject> {
public:
    static constexpr float kThudDamage = 3.0f;
    void SoundGetDamage(float damage) override;
};
