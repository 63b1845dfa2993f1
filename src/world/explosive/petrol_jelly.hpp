#pragma once
// Petrol jelly bursts like a petrol canister; its blast numbers are its own, so a template
// may change them.
#include "world/explosive/petrol.hpp"

class PetrolJelly : public Petrol {
public:
    float jellyDamageRadius = Petrol::damageRadius;
    float jellyForce = Petrol::force;
    int jellyBlocksAffectedCount = Petrol::blocksAffectedCount;
    eng::Vec2 jellyDamage = Petrol::damage;

protected:
    ExplodeInfo BlastInfo() override {
        return ExplodeInfo(transform(), jellyDamageRadius, jellyForce, jellyBlocksAffectedCount, jellyDamage,
                           PrefabsEffectName::PetrolDetructionEffect, eng::Vec3{1, 1, 1});
    }
};
