#pragma once
// Tag, layer and sorting-layer names, and the layer-mask sets that decide which kind of weapon,
// effect or tool touches which kind of object. Masks are built from the names on every call,
// so a layer renamed at start-up is picked up everywhere.
#include <array>
#include <string_view>

class TagAndLayer {
public:
    // Tags.
    static constexpr std::string_view nodeTag = "node";
    static constexpr std::string_view bombTag = "bomb";
    static constexpr std::string_view groundTag = "ground";
    static constexpr std::string_view limitTag = "limit";
    static constexpr std::string_view teleportGateTag = "teleportGate";
    static constexpr std::string_view notTeleportTag = "notTeleport";
    static constexpr std::string_view waterTag = "water";
    static constexpr std::string_view playerTag = "Player";
    static constexpr std::string_view titanTag = "titan";
    static constexpr std::string_view brainrotCreatureTag = "brainrotCreature";

    // Physics layers (the water layer is "Water", unlike the tag "water").
    static constexpr std::string_view postProcessingLayerMask = "PostProcessing";
    static constexpr std::string_view backGroundBuildingLayerMask = "backGroundBuilding";
    static constexpr std::string_view buildingLayerMask = "building";
    static constexpr std::string_view buildingIronLayerMask = "buildingIron";
    static constexpr std::string_view shardsLayerMask = "shards";
    static constexpr std::string_view bulletLayerMask = "bullet";
    static constexpr std::string_view contactWithGroundLayerMask = "contactWithGround";
    static constexpr std::string_view groundLayerMask = "ground";
    static constexpr std::string_view gunLayerMask = "gun";
    static constexpr std::string_view bombLayerMask = "bomb";
    static constexpr std::string_view limitColliderLayerMask = "limitCollider";
    static constexpr std::string_view vehicleLayerMask = "vehicle";
    static constexpr std::string_view vehicleInCageLayerMask = "vehicleInCage";
    static constexpr std::string_view humanLayerMask = "human";
    static constexpr std::string_view wormLayerMask = "worm";
    static constexpr std::string_view decorateLayerMask = "decorate";
    static constexpr std::string_view humanInCage = "humanInCage";
    static constexpr std::string_view humanCage = "humanCage";
    static constexpr std::string_view weapon = "weapon";
    static constexpr std::string_view waterLayerMask = "Water";
    static constexpr std::string_view magneticLayerMask = "magnetic";
    static constexpr std::string_view brainrotCreature = "brainrotCreature";

    // Sorting layers, listed in draw order (first drawn first).
    static constexpr std::string_view DefaultSortingLayer = "Default";
    static constexpr std::string_view BuildingSortingLayer = "Building";
    static constexpr std::string_view HumanSortingLayer = "Human";
    static constexpr std::string_view WeapondSortingLayer = "Weapond";
    static constexpr std::string_view EffectOverlaySortingLayer = "EffectOverlay";
    static constexpr std::string_view GroundSortingLayer = "Ground";
    static constexpr std::array<std::string_view, 6> kSortingLayerOrder = {
        DefaultSortingLayer, BuildingSortingLayer, HumanSortingLayer,
        WeapondSortingLayer, EffectOverlaySortingLayer, GroundSortingLayer};

    // The layer number behind each game layer name. "Water" keeps the engine's built-in slot 4;
    // 0, 1, 2 and 5 stay the engine's own.
    struct LayerSlot {
        std::string_view name;
        int number;
    };
    static constexpr std::array<LayerSlot, 22> kLayerSlots = {{
        {postProcessingLayerMask, 3},   {backGroundBuildingLayerMask, 6}, {buildingLayerMask, 7},
        {buildingIronLayerMask, 8},     {shardsLayerMask, 9},             {bulletLayerMask, 10},
        {contactWithGroundLayerMask, 11}, {groundLayerMask, 12},          {gunLayerMask, 13},
        {bombLayerMask, 14},            {limitColliderLayerMask, 15},     {vehicleLayerMask, 16},
        {vehicleInCageLayerMask, 17},   {humanLayerMask, 18},             {wormLayerMask, 19},
        {decorateLayerMask, 20},        {humanInCage, 21},                {humanCage, 22},
        {weapon, 23},                   {waterLayerMask, 4},              {magneticLayerMask, 24},
        {brainrotCreature, 25},
    }};

    // Names the layers and sets the sorting-layer order; run once at start-up, before any
    // template is built.
    static void RegisterLayersAndSortingLayers();

    static int GetBuildingBlockLayer();
    static int GetConnectBlockLayer();
    static int GetBombCanApplyLayers();
    static int GetPointEffector2DBlackHoleLayers();
    static int GetPullableGravityWeaponLayers();
    static int GetSmashableGravityWeaponLayers();
    static int GetC4CanSetLayers();
    static int GetThunderCanHitLayers();
    static int GetFireCanHitLayers();
    static int GetPetrolCanHitLayers();
    static int GetBulletHitLayer();
    static int GetToiletLaserHitLayer();
    static int GetObjectBaseSpearFireLayers();
    static int GetLimitLayer();
    static int GetClickToMoveLayer();
    static int GetCorrosiveByAcidRainLayer();
    static int GetSpearByAcidRainLayer();
    static int GetClingingByVinesLayer();
    static int GetImpactWithWaterLayer();
    static int GetCameraManHammerDamagerLayer();
    static int GetDeviceNodeLayer();
    static int GetMeteoRaycastLayer();
    static int GetLaserHitLayer();
};
