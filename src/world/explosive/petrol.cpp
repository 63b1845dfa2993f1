/*
 * Bursts like the gas canister, with sound, blast and effect before the base break handling, but
 * takes its numbers from a virtual BlastInfo, so a derived canister can change both blast and
 * effect by overriding one method.
 */
#include "world/explosive/petrol.hpp"

#include "engine/core/random.hpp"
#include "frame/audio.hpp"
#include "frame/tag_and_layer.hpp"
#include "world/explosive/fuel_blast.hpp"

using namespace eng;

void Petrol::InitData() {
    // Static, so it is looked up once for all canisters; later calls change nothing.
    if (canApplyForceLayer == -1) canApplyForceLayer = TagAndLayer::GetPetrolCanHitLayers();
}

ExplodeInfo Petrol::BlastInfo() {
    return ExplodeInfo(transform(), damageRadius, force, blocksAffectedCount, damage,
                       PrefabsEffectName::PetrolDetructionEffect, Vec3{1, 1, 1});
}

void Petrol::IDamageByFire(float dmg) {
    (void)dmg;
    // The passed damage is ignored. At 1.2 to 2 times full health, each draw exceeds a full bar.
    BlockBase::IDamageByFire(maxHealth * Random::Range(kFireFactorMin, kFireFactorMax));
}

void Petrol::PlayExplodeSound() {
    if (Audio* audio = Audio::instance()) audio->PlaySound(audioEnum::PetrolExplode);
}

void Petrol::OnBrokenEvent() {
    PlayExplodeSound();
    IExplodePhysics();
    IExplodeEffect();
    BlockBase::OnBrokenEvent();
}

void Petrol::IExplodePhysics() {
    InitData();
    FuelBlast::Apply(this, BlastInfo(), canApplyForceLayer);
}

void Petrol::IExplodeEffect() { FuelBlast::Effect(this, BlastInfo()); }
