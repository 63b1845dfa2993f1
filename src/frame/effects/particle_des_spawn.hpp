#pragma once
// Sits on pooled effect templates: once the effect's particles (its children's included) have
// died and nothing is emitting any more, the effect goes back to its pool by itself, so whoever
// spawned it never has to.
#include "engine/core/game_object.hpp"
#include "engine/core/routine.hpp"
#include "engine/render/particle_system.hpp"

class ParticleDesSpawn final : public eng::Cloneable<ParticleDesSpawn> {
public:
    // Every effect shows for at least this long, so a burst that dies at once is not returned
    // in the frame it was spawned.
    static constexpr float kFirstCheckDelay = 3.0f;
    static constexpr float kCheckInterval = 0.1f;

    eng::Handle<eng::ParticleSystem> ps;
    eng::RoutineHandle CheckParticleDeadCorou;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    eng::Routine CheckParticleDead();
    bool StillPlaying() const;
};
