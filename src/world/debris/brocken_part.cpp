/*
 * Runs a debris piece's life: each enable may switch its dust on and starts a timer that ends in
 * the pool.
 */
#include "world/debris/brocken_part.hpp"

#include "engine/core/random.hpp"
#include "frame/pool_mgr.hpp"
#include "frame/tolve_function.hpp"

using namespace eng;

void BrockenPart::Awake() {
    if (Transform* t = TolveFunction::FindFirstChildWithName(transform(), "duskTrail")) {
        duskTrail = t->gameObject()->GetComponent<ParticleSystem>();
        // Off until a draw in OnEnable turns it on.
        if (duskTrail) duskTrail->emission.enabled = false;
    }
}

void BrockenPart::OnEnable() {
    // Once switched on, a trail stays on in the piece's later lives.
    if (duskTrail && Random::Range(0, 3) == 0) duskTrail->emission.enabled = true;
    StartHidePartCoroutine();
}

void BrockenPart::OnDisable() { StopAllRoutines(); }

void BrockenPart::StartHidePartCoroutine() {
    // Without this an earlier timer would keep running and take a re-used piece away too soon.
    StopAllRoutines();
    StartRoutine(HidePart());
}

Routine BrockenPart::HidePart() {
    co_await Wait(Random::Range(kHideAfterMin, kHideAfterMax));
    PoolMgr::Despawn(gameObject());
}
