#pragma once
// The ring the force-field giver sends out: it grows, spins once while shrinking, and goes
// back to its pool. Only a picture; nothing collides with it.
#include "engine/core/game_object.hpp"

class TungmurinoSahulombreGlitch : public eng::Component {
public:
    static constexpr float kGrowScale = 55.0f, kGrowTime = 0.82f;
    static constexpr float kSpinTime = 0.62f, kEndScale = 0.25f;

    void OnEnable() override;
    void OnDisable() override;
};
