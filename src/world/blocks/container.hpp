#pragma once
// Shipping containers clang under heavy hits.
#include "world/blocks/crack_keeping_block.hpp"

class Container : public CrackKeepingBlock<> {
public:
    static constexpr float kClangDamage = 20.0f;
    void SoundGetDamage(float damage) override;
};
