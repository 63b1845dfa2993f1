/*
 * Makes a breaking canister play its sound, blast its surroundings through FuelBlast and show the
 * effect, all from one set of constants.
 */
#include "world/explosive/gas.hpp"

#include "engine/core/random.hpp"
#include "frame/audio.hpp"
#include "frame/tag_and_layer.hpp"
#include "world/explosive/fuel_blast.hpp"

using namespace eng;

namespace {
ExplodeInfo GasInfo(Transform* at) {
    return ExplodeInfo(at, Gas::damageRadius, Gas::force, Gas::blocksAffectedCount, Gas::dameToBlock,
                       PrefabsEffectName::PetrolDetructionEffect, Vec3{1, 1, 1});
}
}  // namespace

void Gas::InitData() {
    if (canApplyForceLayer == 0) canApplyForceLayer = TagAndLayer::GetPetrolCanHitLayers();
}

void Gas::IDamageByFire(float damage) {
    (void)damage;
    // The incoming damage is ignored. The draw is 0.9 to 1.5 times full health, so only one below
    // 1 is less than a full bar.
    BlockBase::IDamageByFire(maxHealth * Random::Range(kFireFactorMin, kFireFactorMax));
}

void Gas::OnBrokenEvent() {
    if (Audio* audio = Audio::instance()) audio->PlaySound(audioEnum::PetrolExplode);
    IExplodePhysics();
    IExplodeEffect();
    // Comes last, since the blast and effect both read this object's transform.
    BlockBase::OnBrokenEvent();
}

void Gas::IExplodePhysics() {
    // Covers a canister that breaks before its layers were set.
    if (canApplyForceLayer == 0) InitData();
    FuelBlast::Apply(this, GasInfo(transform()), canApplyForceLayer);
}

void Gas::IExplodeEffect() { FuelBlast::Effect(this, GasInfo(transform())); }
