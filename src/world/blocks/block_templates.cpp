/*
 * Builds the prefab of every block kind in the catalogue and registers it under its path. Each
 * registered builder calls Build, which hands whole cars over to the car templates and otherwise
 * combines the numbers from SetupOf with the catalogue size into a body, colliders, a weld, a
 * sprite, holders and debris positions. The block class goes on last, when the parts it works with
 * are in place. Registration ends by reloading the catalogue and installing the lookups that the
 * pool manager and the game config use.
 */
#include "world/blocks/block_templates.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/layers.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/fixed_joint2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/resources/resources.hpp"
#include "frame/game_config2.hpp"
#include "frame/pool_mgr.hpp"
#include "frame/tag_and_layer.hpp"
#include "world/blocks/anti_aircraft_guns_node.hpp"
#include "world/blocks/brick_block_node.hpp"
#include "world/blocks/brick_wall_node.hpp"
#include "world/blocks/can.hpp"
#include "world/blocks/clothes_basket_node.hpp"
#include "world/blocks/concrete_pillar_node.hpp"
#include "world/blocks/container.hpp"
#include "world/blocks/crack_keeping_block.hpp"
#include "world/blocks/filing_cabinet_node.hpp"
#include "world/blocks/glass_node.hpp"
#include "world/blocks/not_crack_and_brocken_no_parts_node.hpp"
#include "world/blocks/oven_node.hpp"
#include "world/blocks/propeller_node.hpp"
#include "world/blocks/refrigerator_node.hpp"
#include "world/blocks/rubber_node.hpp"
#include "world/blocks/steel_can_brocken_node.hpp"
#include "world/blocks/steel_node.hpp"
#include "world/blocks/stone_wall_node.hpp"
#include "world/blocks/tank_wheel_node.hpp"
#include "world/blocks/tv_node.hpp"
#include "world/blocks/wall_paintings_node.hpp"
#include "world/blocks/washing_machine_node.hpp"
#include "world/blocks/wooden_bed.hpp"
#include "world/blocks/wooden_cabinet.hpp"
#include "world/blocks/wooden_chairs.hpp"
#include "world/blocks/wooden_door.hpp"
#include "world/blocks/wooden_object.hpp"
#include "world/blocks/wooden_poles_node.hpp"
#include "world/blocks/wooden_stair.hpp"
#include "world/blocks/wooden_table.hpp"
#include "world/blocks/wooden_wall_node.hpp"
#include "world/explosive/gas.hpp"
#include "world/explosive/industrial_gas_cylinders_node.hpp"
#include "world/explosive/petrol.hpp"
#include "world/explosive/petrol_jelly.hpp"
#include "world/frost/frozen_texture.hpp"
#include "world/overlays/block_overlay_templates.hpp"
#include "world/rubblon_data.hpp"
#include "world/devices/device_templates.hpp"
#include "world/vehicle/car_part.hpp"
#include "world/vehicle/car_templates.hpp"

using namespace eng;
using N = NodeID;
using M = BlockTemplates::Material;
using T = TagAndLayer;

namespace {
// Used to turn a block's mass into the weight its weld must carry.
constexpr float kGravity = 9.81f;

// Picks the class by kind and always returns a component. The device templates are asked first, so
// a kind they claim never reaches the switch.
BlockBase* AddBlockClass(NodeID kind, GameObject& root) {
    if (BlockBase* device = DeviceTemplates::AddClass(kind, root)) return device;
    switch (kind) {
        case N::Gas: return root.AddComponent<Gas>();
        case N::Petro: return root.AddComponent<Petrol>();
        case N::BrickWall: return root.AddComponent<BrickWallNode>();
        case N::StoneWall: return root.AddComponent<StoneWallNode>();
        case N::WoodenPoles: return root.AddComponent<WoodenPolesNode>();
        case N::WoodenWall: return root.AddComponent<WoodenWallNode>();
        case N::ConcretePillar: return root.AddComponent<ConcretePillarNode>();
        case N::RedIronPillar:
        case N::GrayIronPillar:
        case N::SteelBlock:
        case N::EliteRedIron: return root.AddComponent<SteelNode>();
        // These kinds share the steel numbers of the pillars in SetupOf but get a class of their
        // own, so a change to SteelNode does not reach them.
        case N::HardString:
        case N::Cable:
        case N::RedCable: return root.AddComponent<SteelCanBrockenNode>();
        case N::Glass:
        case N::TemperedGlass: return root.AddComponent<GlassNode>();
        case N::BrickBlock: return root.AddComponent<BrickBlockNode>();
        case N::WoodenTable: return root.AddComponent<WoodenTable>();
        case N::WoodenChairs: return root.AddComponent<WoodenChairs>();
        case N::WoodenDoor: return root.AddComponent<WoodenDoor>();
        case N::WoodenBed: return root.AddComponent<WoodenBed>();
        case N::TV: return root.AddComponent<TVNode>();
        case N::Can: return root.AddComponent<Can>();
        // Its row has a cracked picture: a wooden object that keeps it.
        case N::WoodenBox: return root.AddComponent<CrackKeepingBlock<WoodenObject>>();
        case N::WoodenStairShort:
        case N::WoodenStairNormal:
        case N::WoodenStairLong: return root.AddComponent<WoodenStair>();
        case N::WoodenCabinet1:
        case N::WoodenCabinet2:
        case N::WoodenCabinet3:
        case N::WoodenCabinet4:
        case N::WoodenCabinet5:
        case N::WoodenCabinet6:
        case N::WoodenCabinet7: return root.AddComponent<WoodenCabinet>();
        case N::WashingMachine: return root.AddComponent<WashingMachineNode>();
        case N::Oven: return root.AddComponent<OvenNode>();
        case N::Refrigerator: return root.AddComponent<RefrigeratorNode>();
        case N::WallPaintings: return root.AddComponent<WallPaintingsNode>();
        case N::FilingCabinet: return root.AddComponent<FilingCabinetNode>();
        case N::ClothesBasket: return root.AddComponent<ClothesBasketNode>();
        case N::Bottle1: case N::Bottle2: case N::Bottle3: case N::Bottle4: case N::Bottle5:
        case N::Bottle6: case N::Bottle7: case N::Bottle8: case N::Bottle9:
        case N::CactusPots1: case N::CactusPots2: case N::CactusPots3: case N::FlowerBasket:
        case N::FlowerVase1: case N::FlowerVase2: case N::FlowerVase3: case N::FlowerVase4:
        case N::MagnifyingGlass: return root.AddComponent<NotCrackAndBrockenNoPartsNode>();
        case N::TurquoiseContainer:
        case N::GreenContainer:
        case N::PurpleContainer: return root.AddComponent<Container>();
        case N::SedanTire: return root.AddComponent<Wheel>();
        case N::YellowSedanFront: case N::YellowSedanBack: case N::YellowSedanFrontDoor: case N::YellowSedanBackDoor:
        case N::YellowSedanFrame: case N::TruckEngine: return root.AddComponent<CarPart>();
        case N::TankWheel: return root.AddComponent<TankWheelNode>();
        case N::Propeller: return root.AddComponent<PropellerNode>();
        case N::AntiAircraftGuns: return root.AddComponent<AntiAircraftGunsNode>();
        // Kinds without a case leave the switch here, and the catalogue's cracked picture decides
        // between the two general classes below.
        default: break;
    }
    // Fuel, devices and car pieces: ordinary blocks until their own classes exist; those
    // with a cracked picture show it.
    if (!RubblonData::CrackSpritePath(kind).empty()) return root.AddComponent<CrackKeepingBlock<>>();
    return root.AddComponent<BlockBase>();
}

// The child takes the layer its parent has at this moment, so the root's layer must be set before
// the first child is made.
GameObject* Child(GameObject& root, const char* name, Vec2 localPos = {}) {
    GameObject* go = GameObject::Create(name, &root.transform());
    go->transform().setLocalPosition(Vec3(localPos));
    go->setLayer(root.layer());
    return go;
}
}  // namespace

// Each row gives material, layer, full health, density and sorting order. Named kinds are answered
// by the switch, the rest by their number or by the furniture row at the end. The sorting order
// rises from walls (0) over containers, machines, furniture and small decoration to vehicles (5),
// so smaller things are drawn in front of the wall behind them.
BlockTemplates::KindSetup BlockTemplates::SetupOf(NodeID kind) {
    switch (kind) {
        case N::BrickWall: case N::BrickBlock: return {M::Brick, T::buildingLayerMask, 100, 2.0f, 0};
        case N::StoneWall: return {M::Stone, T::buildingLayerMask, 120, 2.2f, 0};
        case N::ConcretePillar: return {M::Concrete, T::buildingLayerMask, 150, 2.4f, 0};
        case N::WoodenPoles: case N::WoodenWall: case N::WoodenDoor: case N::WoodenBox:
        case N::WoodenStairShort: case N::WoodenStairNormal: case N::WoodenStairLong:
            return {M::Wood, T::buildingLayerMask, 70, 0.6f, 0};
        case N::Glass: return {M::Glass, T::buildingLayerMask, 30, 1.2f, 0};
        // Twice the health of plain glass at the same density, so a pane of the same size weighs
        // the same and its weld is no stronger.
        case N::TemperedGlass: return {M::Glass, T::buildingLayerMask, 60, 1.2f, 0};
        case N::RedIronPillar: case N::GrayIronPillar: case N::SteelBlock: case N::EliteRedIron:
        case N::HardString: case N::Cable: case N::RedCable:
            // Density also sets the weld strength in Build: at 4.0 against 2.0 for brick, a steel
            // block of equal size gets a weld twice as strong, as long as both are above the
            // minimum.
            return {M::Steel, T::buildingIronLayerMask, 200, 4.0f, 0};
        case N::TurquoiseContainer: case N::GreenContainer: case N::PurpleContainer:
            return {M::Steel, T::buildingIronLayerMask, 300, 0.5f, 1};
        case N::Sedan: case N::RedPickupTruck: case N::GreenPickupTruck: case N::YellowPickupTruck:
        case N::TurquoiseTruck: case N::GreenTruck: case N::RedTruck: case N::PoliceCar:
        case N::TurquoiseSedan: case N::YellowSedan: case N::SedanTire: case N::YellowSedanFront:
        case N::YellowSedanBack: case N::YellowSedanFrontDoor: case N::YellowSedanBackDoor:
        case N::YellowSedanFrame: case N::TruckEngine:
            return {M::Vehicle, T::vehicleLayerMask, 200, 0.8f, 5};
        case N::Bottle1: case N::Bottle2: case N::Bottle3: case N::Bottle4: case N::Bottle5:
        case N::Bottle6: case N::Bottle7: case N::Bottle8: case N::Bottle9:
        case N::CactusPots1: case N::CactusPots2: case N::CactusPots3: case N::FlowerVase1:
        case N::FlowerVase2: case N::FlowerVase3: case N::FlowerVase4: case N::MagnifyingGlass:
            return {M::Decor, T::decorateLayerMask, 15, 0.8f, 4};
        // Lamps answer taps like the machines.
        case N::LEDLight: case N::Light: return {M::Machine, T::buildingIronLayerMask, 60, 0.8f, 3};
        default: break;
    }
    // The machine group is a range of enum values, so renumbering kinds or inserting one in the
    // middle can move a kind between the machine and the furniture row, and with that change its
    // layer, health and weight.
    const int v = static_cast<int>(kind);
    if (v >= 78 && v <= 104 && kind != N::EliteRedIron && kind != N::Cable && kind != N::RedCable)
        return {M::Machine, T::buildingIronLayerMask, 100, 1.5f, 2};
    // Furniture, household machines, fuel and the rest of the decoration.
    return {M::Decor, T::decorateLayerMask, 60, 0.8f, 3};
}

// The count grows with the area of the block and is held between the two limits, so even a tiny
// block has some debris positions and a huge one does not flood the scene.
int BlockTemplates::BreakPositionCount(NodeID kind) {
    Vec2 s = RubblonData::BlockSize(kind);
    int n = static_cast<int>(std::lround(s.x * s.y * kBreakPositionsPerArea));
    return std::clamp(n, kMinBreakPositions, kMaxBreakPositions);
}

void BlockTemplates::Build(NodeID kind, GameObject& root) {
    // Whole cars leave before anything is added to the root, so nothing below applies to them and
    // the car templates must set up everything themselves.
    if (CarTemplates::IsCar(kind)) {
        CarTemplates::Build(kind, root);
        return;
    }
    const KindSetup setup = SetupOf(kind);
    const Vec2 size = RubblonData::BlockSize(kind);
    root.setName(std::string(NodeIDName(kind)));
    root.setTag(std::string(TagAndLayer::nodeTag));
    // Must come before the children, which copy this layer.
    root.setLayer(Layers::NameToLayer(setup.layer));

    // A loaded city is still until something hits it.
    auto* rb = root.AddComponent<Rigidbody2D>();
    rb->setBodyType(RigidbodyType2D::Dynamic);
    rb->setSleepMode(RigidbodySleepMode2D::StartAsleep);
    // The body's mass comes from the area and density of its colliders, so each collider added
    // here needs its density set.
    rb->setUseAutoMass(true);
    auto* box = root.AddComponent<BoxCollider2D>();
    box->setSize(size);
    box->setDensity(setup.density);
    if (kind == N::WoodenChairs) {
        // A seat and a back, so someone can sit on it.
        box->setSize({size.x, kChairSeatHeight});
        // The seat lies along the bottom edge. With a height of 2 and a seat of 0.5 its centre is
        // at -1 + 0.25 = -0.75, so it covers -1 to -0.5.
        box->setOffset({0, -size.y / 2 + kChairSeatHeight / 2});
        auto* back = root.AddComponent<BoxCollider2D>();
        back->setSize({kChairBackWidth, size.y - kChairSeatHeight});
        // The back stands on the right edge and starts where the seat ends. In the same example it
        // is 1.5 high with its centre at 0.25, so it covers -0.5 to 1 and the two boxes do not
        // overlap.
        back->setOffset({size.x / 2 - kChairBackWidth / 2, kChairSeatHeight / 2});
        back->setDensity(setup.density);
    }

    // An estimate for the weld only, from the full rectangle; the chairs' two boxes cover less
    // than that.
    const float mass = setup.density * size.x * size.y;
    auto* joint = root.AddComponent<FixedJoint2D>();
    // The middle of the bottom edge, where the block meets what it stands on.
    joint->setAnchor({0, -size.y / 2});
    // The weld holds a fixed number of the block's own weights. A brick of 1 by 1 has mass 2 and
    // weighs 19.62, which is multiplied by that number; the minimum keeps very light blocks from
    // falling off at a touch.
    const float breakForce = std::max(kMinJointBreakForce, mass * kGravity * kJointHoldsWeights);
    joint->setBreakForce(breakForce);
    // The lever arm is half the longer side, so a block of 1 by 4 stands twice its break force as
    // torque.
    joint->setBreakTorque(breakForce * std::max(size.x, size.y) * 0.5f);

    GameObject* sprite = Child(root, "mainSprite");
    auto* sr = sprite->AddComponent<SpriteRenderer>();
    sr->setSprite(Resources::LoadSprite(RubblonData::IconPath(kind)));
    sr->setSortingLayerName(TagAndLayer::BuildingSortingLayer);
    sr->setSortingOrder(setup.sortingOrder);

    // The holders sit at the block's centre, so the offsets of overlays laid under them count from
    // there.
    Child(root, "burnEffectPos");
    Child(root, "acidHolderPos");
    Child(root, "vinesHolderPos");
    Child(root, "frozenHolder");
    GameObject* breakHolder = Child(root, "breakHolderPos");
    // Debris positions on a grid over the block, each turned a little (the same every copy).
    const int n = BreakPositionCount(kind);
    // The positions form a single line along the longer side: a wide or square block gets n
    // columns, a tall one n rows.
    const int cols = size.x >= size.y ? n : 1, rows = size.x >= size.y ? 1 : n;
    for (int i = 0; i < n; ++i) {
        const int cx = cols > 1 ? i : 0, cy = rows > 1 ? i : 0;
        // Each position is the middle of its cell, measured from the block's centre. A block of 4
        // by 1 with four positions gets x = -1.5, -0.5, 0.5 and 1.5, all at y = 0.
        Vec2 p{(cx + 0.5f) / cols * size.x - size.x / 2, (cy + 0.5f) / rows * size.y - size.y / 2};
        GameObject* at = Child(*breakHolder, "breakPos", p);
        // The angle depends only on index and kind, and runs from -45 to 44 degrees. For a kind
        // whose number is 0 the first three are -45, 8 and -29.
        at->transform().setLocalEulerAngles({0, 0, float((i * 53 + static_cast<int>(kind) * 17) % 90) - 45});
    }

    if (kind == N::IndustrialGasCylinders) IndustrialGasCylindersNode::BuildFireEffect(root, size);
    // Extra children are added before the block class, so they exist when its component is
    // created.
    DeviceTemplates::AddChildren(kind, root);
    BlockBase* block = AddBlockClass(kind, root);
    // Kind and health are written after the component is added, so code that runs during
    // AddComponent does not see these values yet.
    block->ID = kind;
    block->maxHealth = setup.maxHealth;
}

// Order matters here: templates and art are registered first, then the catalogue is reloaded so
// that its rows can find them.
void RegisterBlockTemplates() {
    for (const auto& [kind, path] : RubblonData::blocksPrefabsPath()) {
        // The builder runs after this loop has moved on, so it holds its own copy of the kind.
        NodeID k = kind;
        Resources::RegisterPrefab(path, [k](GameObject& root) { BlockTemplates::Build(k, root); },
                                  std::string(NodeIDName(k)));
    }
    RegisterFrozenTextureTemplate();
    RegisterBlockOverlayTemplates();
    CarTemplates::RegisterArt();
    DeviceTemplates::RegisterArt();
    // The catalogue may have looked for templates and sprites before they were registered.
    RubblonData::ReloadResources();
    // The table is built from the catalogue on each call, with kinds as plain numbers, so the pool
    // manager gets the paths without using the catalogue directly.
    PoolMgr::buildingBlockPathTable = [] {
        std::vector<std::pair<int, std::string>> rows;
        for (const auto& [kind, path] : RubblonData::blocksPrefabsPath()) rows.emplace_back(static_cast<int>(kind), path);
        return rows;
    };
    // Gives null both for a name that is no kind and for a kind without a row, so the caller has
    // to expect a missing icon.
    GameConfig2::blockIconLookup = [](std::string_view name) -> SpritePtr {
        auto kind = ParseNodeID(name);
        const blockData* row = kind ? RubblonData::TryGetRow(*kind) : nullptr;
        return row ? row->icon : nullptr;
    };
}
