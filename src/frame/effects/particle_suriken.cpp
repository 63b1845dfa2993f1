#include "frame/effects/particle_suriken.hpp"

#include "engine/core/scene.hpp"
#include "engine/render/particle_system.hpp"

using namespace eng;

void ParticleSuriken::OnEnable() { StartRoutine(WaitLifetimeThenFinish()); }

void ParticleSuriken::OnDisable() { StopAllRoutines(); }

Routine ParticleSuriken::WaitLifetimeThenFinish() {
    const auto* ps = GetComponent<ParticleSystem>();
    // The upper constant of the start lifetime, whatever the curve's mode: the last particle
    // of a burst can live that long.
    const float wait = ps ? ps->main.startLifetime.constantMax : 0.0f;
    co_await Wait(Mathf::IsFinite(wait) && wait > 0 ? wait : 0.0f);
    if (isDestroy) Destroy(gameObject());
    else gameObject()->SetActive(false);
}
