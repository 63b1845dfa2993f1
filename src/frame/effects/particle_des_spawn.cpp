#include "frame/effects/particle_des_spawn.hpp"

#include "frame/pool_mgr.hpp"

using namespace eng;

void ParticleDesSpawn::Awake() {
    ps = GetComponent<ParticleSystem>();
    if (!ps) Log::Warning("ParticleDesSpawn: no particle system on " + name() + "; it returns after the first wait");
}

void ParticleDesSpawn::OnEnable() { CheckParticleDeadCorou = StartRoutine(CheckParticleDead()); }

void ParticleDesSpawn::OnDisable() {
    // A copy returned early (a map reset) must wait the full delay again when it is reused.
    if (CheckParticleDeadCorou) StopRoutine(CheckParticleDeadCorou);
    CheckParticleDeadCorou.Clear();
}

bool ParticleDesSpawn::StillPlaying() const {
    const ParticleSystem* p = ps.get();
    return p && (p->IsAlive(true) || p->isEmitting());
}

Routine ParticleDesSpawn::CheckParticleDead() {
    co_await Wait(kFirstCheckDelay);
    while (StillPlaying()) co_await Wait(kCheckInterval);
    // Cleared first: the return below disables this component, which must not stop a routine
    // that is already finishing.
    CheckParticleDeadCorou.Clear();
    PoolMgr::Despawn(gameObject());
}
