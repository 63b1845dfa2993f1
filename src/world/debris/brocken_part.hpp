#pragma once
// A piece of a broken block: it may trail dust, and it goes back to its pool a few seconds
// after it was spawned.
#include "engine/core/game_object.hpp"
#include "engine/core/routine.hpp"
#include "engine/render/particle_system.hpp"

class BrockenPart : public eng::Component {
public:
    static constexpr float kHideAfterMin = 4.5f;
    static constexpr float kHideAfterMax = 6.0f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Starts the return to the pool again (for weapons that re-use a piece).
    void StartHidePartCoroutine();

protected:
    eng::Routine HidePart();
    eng::ParticleSystem* duskTrail = nullptr;
};
