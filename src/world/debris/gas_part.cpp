/*
 * Adds a burn routine to the debris life, lighting at most one object per pass.
 */
#include "world/debris/gas_part.hpp"

#include <vector>

#include "engine/core/random.hpp"
#include "engine/physics/physics2d.hpp"
#include "world/obj_base.hpp"

using namespace eng;

void GasPart::OnEnable() {
    // The base restarts its routines, so the burn starts after it.
    BrockenPart::OnEnable();
    StartRoutine(Burn());
}

Routine GasPart::Burn() {
    co_await Wait(kFirstBurnDelay);
    // Passes start at 0.5 seconds and come at least 1 second apart, so the sixth needs 5.5
    // seconds; a piece despawned sooner makes fewer.
    for (int i = 0; i < kBurnPasses; ++i) {
        BurnAround();
        co_await Wait(Random::Range(kBurnGapMin, kBurnGapMax));
    }
}

void GasPart::BurnAround() {
    const Vec3 p = transform()->position();
    const std::vector<Collider2D*> near = Physics2D::OverlapCircleAll({p.x, p.y}, burnRadius, canBurnLayer);
    // Skipped hits count towards the three as well.
    for (size_t i = 0; i < near.size() && i < static_cast<size_t>(blockAffectedByFire); ++i) {
        ObjBase* o = near[i] ? near[i]->gameObject()->GetComponent<ObjBase>() : nullptr;
        if (!o || o->isBurning) continue;
        o->IStartBurn();
        return;
    }
}
