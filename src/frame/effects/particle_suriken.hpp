#pragma once
// Sits on effects that no pool owns: after the longest start lifetime of the object's particle
// system it hides the object again, or destroys it when the template says so.
#include "engine/core/game_object.hpp"
#include "engine/core/routine.hpp"

class ParticleSuriken final : public eng::Cloneable<ParticleSuriken> {
public:
    bool isDestroy = false;  // template data

    void OnEnable() override;
    void OnDisable() override;

private:
    eng::Routine WaitLifetimeThenFinish();
};
