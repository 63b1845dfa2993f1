/*
 * Stores the ring's built local height once in Awake and offsets from that on each enable, so
 * repeated showings stay within 8 of it instead of drifting away.
 */
#include "weapons/bombs/atom_bomb_effect.hpp"

#include "engine/core/random.hpp"
#include "frame/tolve_function.hpp"

using namespace eng;

void AtomBombEffect::Awake() {
    shockWaveParticle = TolveFunction::FindFirstChildWithName(transform(), "shockWaveParticle");
    if (shockWaveParticle) shockWaveParticleOriginalYPos = shockWaveParticle->localPosition().y;
}

void AtomBombEffect::OnEnable() {
    if (!shockWaveParticle) return;
    Vec3 p = shockWaveParticle->localPosition();
    p.y = shockWaveParticleOriginalYPos + Random::Range(-kRingHeightSpread, kRingHeightSpread);
    shockWaveParticle->setLocalPosition(p);
}
