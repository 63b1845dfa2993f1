/*
 * Starts an endless ritual at the first landing and lets it reach the other creatures through the
 * spawner's event rather than by looking for them. A missing pool manager or spawner only skips
 * its own step; the cycle goes on.
 */
#include "creatures/tungmurino_sahulombre_brainrot_controller.hpp"

#include "creatures/spawn_brainrot_creatures.hpp"
#include "engine/core/random.hpp"
#include "frame/pool_mgr.hpp"

using namespace eng;

void TungmurinoSahulombreBrainrotController::ActualyFirstTimeFeetTouchSomething() {
    BrainrotCreatureControllerBase::ActualyFirstTimeFeetTouchSomething();
    // The base call runs first, and the routine is started only if the object is still active
    // after it.
    if (gameObject()->activeInHierarchy()) StartRoutine(AddForceFieldForAllBrainrot());
}

void TungmurinoSahulombreBrainrotController::StartVoiceSound() { Play(audioEnum::TungTungTungSahurVoice, 0.12f); }

void TungmurinoSahulombreBrainrotController::DeadEffect() {
    PlayAt(PrefabsEffectName::TungmurinoSahulombreDead, rootPos());
}

// From one halo to the next takes 11.85 to 23.85 s: 1.35 until the grant, 10 to 22 of rest, then
// 0.5 again.
Routine TungmurinoSahulombreBrainrotController::AddForceFieldForAllBrainrot() {
    for (;;) {
        co_await Wait(kRitualWait);
        PlayAt(PrefabsEffectName::TungmurinoSahulombreHalo, rootPos());
        for (float delay : {0.0f, 0.3f, 0.6f}) Play(audioEnum::TungmurinoSahulombreHalo, delay);
        if (PoolMgr* pools = PoolMgr::instance()) pools->SpawnObject(PrefabsSkillName::TungmurinoSahulombreGlitch, rootPos());
        co_await Wait(kGrantWait);
        if (SpawnBrainrotCreatures* s = SpawnBrainrotCreatures::instance()) s->onAddTungTungTungForceFieldAction.Invoke();
        co_await Wait(Random::Range(kNextMinWait, kNextMaxWait));
    }
}
