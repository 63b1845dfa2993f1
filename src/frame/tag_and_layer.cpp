/*
 * Registers the game's layer names with the engine and builds the bit masks that say which layers
 * an effect or tool may touch. Registration has to come first: each getter hands its list of names
 * to Mask, which looks the numbers up in the engine's table at that moment. Nothing is cached
 * here, so the getters depend only on that table. Many sets differ by just one or two layers, so
 * compare them closely before merging or editing any.
 */
#include "frame/tag_and_layer.hpp"

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/layers.hpp"
#include "engine/render/renderer.hpp"

using T = TagAndLayer;

namespace {
// Sets one bit per name, so neither the order of the names nor a repeated name changes the result.
// With the registered slots 7, 8 and 20, the building, buildingIron and decorate layers give 128 +
// 256 + 1048576 = 1048960.
int Mask(std::initializer_list<std::string_view> names) {
    int m = 0;
    for (std::string_view n : names) m |= eng::Layers::Bit(eng::Layers::NameToLayer(n));
    return m;
}
}  // namespace

void TagAndLayer::RegisterLayersAndSortingLayers() {
    for (const LayerSlot& s : kLayerSlots) eng::Layers::SetName(s.number, std::string(s.name));
    // The position in this list decides what is drawn over what, so moving an entry changes the
    // picture even though no name changes.
    eng::SortingLayers::Set(std::vector<std::string>(kSortingLayerOrder.begin(), kSortingLayerOrder.end()));
}

// Every set below lists its layers in the order they were first written down.
int TagAndLayer::GetBuildingBlockLayer() {
    return Mask({T::buildingLayerMask, T::buildingIronLayerMask, T::decorateLayerMask});
}
// Holds the same three layers as GetBuildingBlockLayer but is written out separately, so a change
// to one does not reach the other.
int TagAndLayer::GetConnectBlockLayer() {
    return Mask({T::buildingLayerMask, T::buildingIronLayerMask, T::decorateLayerMask});
}
// Includes loose weapons, which the bullet and petrol sets leave out.
int TagAndLayer::GetBombCanApplyLayers() {
    return Mask({T::buildingLayerMask, T::buildingIronLayerMask, T::vehicleLayerMask, T::humanLayerMask,
                 T::decorateLayerMask, T::humanInCage, T::weapon, T::vehicleInCageLayerMask,
                 T::brainrotCreature});
}
// Takes in shards, so broken pieces are affected along with whole objects.
int TagAndLayer::GetPointEffector2DBlackHoleLayers() {
    return Mask({T::buildingLayerMask, T::buildingIronLayerMask, T::shardsLayerMask, T::vehicleLayerMask,
                 T::humanLayerMask, T::decorateLayerMask, T::humanInCage, T::vehicleInCageLayerMask,
                 T::brainrotCreature});
}
// The same as the smashable set below except for shards, which can be smashed but not pulled.
int TagAndLayer::GetPullableGravityWeaponLayers() {
    return Mask({T::buildingLayerMask, T::buildingIronLayerMask, T::vehicleLayerMask, T::humanLayerMask,
                 T::decorateLayerMask, T::humanInCage, T::vehicleInCageLayerMask, T::brainrotCreature});
}
int TagAndLayer::GetSmashableGravityWeaponLayers() {
    return Mask({T::buildingLayerMask, T::buildingIronLayerMask, T::shardsLayerMask, T::vehicleLayerMask,
                 T::humanLayerMask, T::decorateLayerMask, T::humanInCage, T::vehicleInCageLayerMask,
                 T::brainrotCreature});
}
// Leaves out both human layers, free and caged, but keeps caged vehicles.
int TagAndLayer::GetC4CanSetLayers() {
    return Mask({T::buildingLayerMask, T::buildingIronLayerMask, T::vehicleLayerMask, T::decorateLayerMask,
                 T::vehicleInCageLayerMask, T::brainrotCreature});
}
// Adds the ground to the usual targets, so a query with this mask can also stop at the terrain.
int TagAndLayer::GetThunderCanHitLayers() {
    return Mask({T::buildingLayerMask, T::buildingIronLayerMask, T::vehicleLayerMask, T::humanLayerMask,
                 T::decorateLayerMask, T::humanInCage, T::groundLayerMask, T::vehicleInCageLayerMask,
                 T::brainrotCreature});
}
int TagAndLayer::GetFireCanHitLayers() {
    return Mask({T::buildingLayerMask, T::buildingIronLayerMask, T::vehicleLayerMask, T::humanLayerMask,
                 T::decorateLayerMask, T::humanInCage, T::weapon, T::vehicleInCageLayerMask,
                 T::brainrotCreature});
}
int TagAndLayer::GetPetrolCanHitLayers() {
    return Mask({T::buildingLayerMask, T::buildingIronLayerMask, T::vehicleLayerMask, T::humanLayerMask,
                 T::decorateLayerMask, T::humanInCage, T::vehicleInCageLayerMask, T::brainrotCreature});
}
int TagAndLayer::GetBulletHitLayer() {
    return Mask({T::buildingLayerMask, T::buildingIronLayerMask, T::vehicleLayerMask, T::humanLayerMask,
                 T::decorateLayerMask, T::humanInCage, T::vehicleInCageLayerMask, T::brainrotCreature});
}
int TagAndLayer::GetToiletLaserHitLayer() {
    return Mask({T::buildingLayerMask, T::buildingIronLayerMask, T::vehicleLayerMask, T::humanLayerMask,
                 T::decorateLayerMask, T::humanInCage, T::groundLayerMask, T::vehicleInCageLayerMask,
                 T::brainrotCreature});
}
int TagAndLayer::GetObjectBaseSpearFireLayers() {
    return Mask({T::buildingLayerMask, T::buildingIronLayerMask, T::vehicleLayerMask, T::humanLayerMask,
                 T::decorateLayerMask, T::humanInCage, T::vehicleInCageLayerMask, T::brainrotCreature});
}
int TagAndLayer::GetLimitLayer() { return Mask({T::limitColliderLayerMask}); }
// The widest set here: besides the usual targets it takes bombs, bullets, weapons and the
// contactWithGround layer.
int TagAndLayer::GetClickToMoveLayer() {
    return Mask({T::buildingLayerMask, T::buildingIronLayerMask, T::vehicleLayerMask, T::humanLayerMask,
                 T::decorateLayerMask, T::humanInCage, T::bombLayerMask, T::contactWithGroundLayerMask,
                 T::bulletLayerMask, T::vehicleInCageLayerMask, T::weapon, T::brainrotCreature});
}
// The only set with the water layer. It also has the ground, and it takes caged vehicles but not
// caged humans.
int TagAndLayer::GetCorrosiveByAcidRainLayer() {
    return Mask({T::buildingLayerMask, T::buildingIronLayerMask, T::vehicleLayerMask, T::vehicleInCageLayerMask,
                 T::decorateLayerMask, T::humanLayerMask, T::groundLayerMask, T::waterLayerMask,
                 T::brainrotCreature});
}
int TagAndLayer::GetSpearByAcidRainLayer() {
    return Mask({T::buildingLayerMask, T::buildingIronLayerMask, T::decorateLayerMask});
}
// Building parts, vehicles and creatures, with no human layer, free or caged.
int TagAndLayer::GetClingingByVinesLayer() {
    return Mask({T::buildingLayerMask, T::buildingIronLayerMask, T::decorateLayerMask, T::vehicleLayerMask,
                 T::vehicleInCageLayerMask, T::brainrotCreature});
}
// Leaves out both caged layers, so caged humans and caged vehicles do not match, while free ones
// do.
int TagAndLayer::GetImpactWithWaterLayer() {
    return Mask({T::buildingLayerMask, T::buildingIronLayerMask, T::decorateLayerMask, T::vehicleLayerMask,
                 T::humanLayerMask, T::brainrotCreature});
}
int TagAndLayer::GetCameraManHammerDamagerLayer() {
    return Mask({T::buildingLayerMask, T::buildingIronLayerMask, T::vehicleLayerMask, T::humanLayerMask,
                 T::decorateLayerMask, T::humanInCage, T::weapon, T::vehicleInCageLayerMask,
                 T::brainrotCreature});
}
// Plain building blocks are left out; only iron and decorate parts match.
int TagAndLayer::GetDeviceNodeLayer() { return Mask({T::buildingIronLayerMask, T::decorateLayerMask}); }
// Includes the limit colliders, so the level's bounds count as a hit. Caged objects and
// brainrotCreature are not in the set.
int TagAndLayer::GetMeteoRaycastLayer() {
    return Mask({T::buildingLayerMask, T::buildingIronLayerMask, T::groundLayerMask, T::limitColliderLayerMask,
                 T::vehicleLayerMask, T::humanLayerMask, T::decorateLayerMask});
}
// Differs from the meteo set in two places: humans are left out and brainrotCreature is added.
int TagAndLayer::GetLaserHitLayer() {
    return Mask({T::buildingLayerMask, T::buildingIronLayerMask, T::groundLayerMask, T::limitColliderLayerMask,
                 T::vehicleLayerMask, T::decorateLayerMask, T::brainrotCreature});
}
