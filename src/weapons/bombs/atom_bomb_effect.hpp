#pragma once
// On the atom bomb's explosion effect: each showing puts the shock-wave ring at another height.
#include "engine/core/game_object.hpp"

class AtomBombEffect : public eng::Component {
public:
    static constexpr float kRingHeightSpread = 8;

    eng::Transform* shockWaveParticle = nullptr;
    float shockWaveParticleOriginalYPos = 0;

    void Awake() override;
    void OnEnable() override;
};
