#pragma once
// The canisters' blast: the first `count` damageable objects in reach (the canister itself
// left out) are hurt, set on fire and flung outward; the rest are not touched at all.
#include "engine/core/math.hpp"
#include "world/explosive/explode_info.hpp"

class ObjBase;

class FuelBlast {
public:
    // Returns how many objects it treated.
    static int Apply(ObjBase* self, const ExplodeInfo& info, int layerMask);
    // The pooled effect at the canister with the record's scale.
    static void Effect(ObjBase* self, const ExplodeInfo& info);
};
