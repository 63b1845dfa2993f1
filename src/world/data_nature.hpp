#pragma once
// Damage of one tick of the two "nature" effects.
class DataNature {
public:
    static constexpr float fireDame = 40;   // one fire-loop tick
    static constexpr float vinesDame = 40;  // one vine tick
};
