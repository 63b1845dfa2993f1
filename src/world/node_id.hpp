/*
 * Expands one list of block kinds into the NodeID enum and a table of names, and answers lookups
 * over that table in both directions. Map text goes through ParseNodeID to a NodeID,
 * IsMapBlockKind then tells whether that kind may stand in a map, and NodeIDName turns it back
 * into text. Enum and table come from the same rows, so they cannot drift apart; None is no row
 * and is written by hand in both. Everything here is constexpr and keeps no state, so the lookups
 * also work in constant expressions and need no set-up.
 */
#pragma once
// The block kinds and their catalogue columns, in one list. Everything that needs a kind's
// name, its sprites, its debris or its size expands this list, so a kind is added in one place.
#include <cstdint>
#include <optional>
#include <string_view>

// Sprite roots of the icon column: B, D and M are the three sliced sheets, S is a car's own
// sheet ("SingleResource/<Kind>"), T is a whole single-sprite path, N means no sprite at all.
enum class SpriteRoot : uint8_t { B, D, M, S, T, N };

// Columns:
//   id, name,
//   icon root, icon suffix ("" = ",<Kind>" for B/D/M and "/<Kind>,<Kind>Icon" for S),
//   crack ("" = none, "+" = the icon's root + ",cracked<Kind>", otherwise a suffix of root S),
//   dust on joint break, passes fire on,
//   overlay: has, width, height, x, y,
//   block size at scale 1 (0 x 0 = the overlay size),
//   debris kinds, space separated, in the order they are used.
// Kinds without an overlay still need a size so maps can stack them; those sizes are ours.
// Cars and trucks are taller than their overlay, which covers only the lower body.
#define DEMOLISH_NODE_KINDS(X)                                                                            \
    X(1, BrickWall, B, "", "+", true, true, true, 0.64f, 4.f, 0.f, 0.f, 0.f, 0.f, "BrickPart1 BrickPart2") \
    X(2, StoneWall, B, "", "+", true, true, true, 0.64f, 4.f, 0.f, 0.f, 0.f, 0.f, "StoneWallPart1 StoneWallPart2") \
    X(3, WoodenPoles, B, "", "", false, true, true, 0.3f, 4.3f, 0.f, 0.f, 0.f, 0.f, "WoodenPolesPart1")   \
    X(4, WoodenWall, B, "", "", true, true, true, 0.5f, 4.f, 0.f, 0.f, 0.f, 0.f, "WoodenWallPart1")       \
    X(5, ConcretePillar, B, "", "+", false, false, true, 0.36f, 4.f, 0.f, 0.f, 0.f, 0.f, "ConcretePillarPart1") \
    X(6, RedIronPillar, B, "", "", false, false, true, 0.4f, 8.f, 0.f, 0.f, 0.f, 0.f, "")                  \
    X(7, GrayIronPillar, B, "", "", false, false, true, 0.4f, 8.f, 0.f, 0.f, 0.f, 0.f, "")                 \
    X(8, Glass, B, "", "", false, true, true, 0.35f, 4.f, 0.f, 0.f, 0.f, 0.f, "GlassPart1 GlassPart2")    \
    X(9, TemperedGlass, B, "", "", false, true, true, 0.35f, 4.f, 0.f, 0.f, 0.f, 0.f, "TemperedGlassPart1 TemperedGlassPart2") \
    X(10, BrickBlock, B, "", "+", true, true, true, 1.7f, 1.7f, 0.f, 0.f, 0.f, 0.f, "BrickBlockPart1 BrickBlockPart2") \
    X(11, SteelBlock, B, "", "", false, false, true, 1.5f, 1.5f, 0.f, 0.f, 0.f, 0.f, "")                   \
    X(12, WoodenTable, D, "", "+", false, true, true, 3.6f, 2.f, 0.f, 0.f, 0.f, 0.f, "WoodenTablePart1")  \
    X(13, WoodenChairs, D, "", "+", false, true, true, 1.28f, 2.74f, 0.f, 0.f, 0.f, 0.f, "WoodenChairsPart1") \
    X(14, WoodenDoor, B, "", "+", false, true, true, 1.88f, 3.07f, 0.f, 0.f, 0.f, 0.f, "WoodenDoorPart1") \
    X(15, WoodenBed, D, "", "+", false, true, true, 4.69f, 2.04f, 0.f, 0.f, 0.f, 0.f, "WoodenBedPart1 WoodenBedPart2") \
    X(16, LEDLight, D, "", "+", false, true, true, 3.61f, 0.84f, 0.f, 0.f, 0.f, 0.f, "")                  \
    X(17, Light, D, "", "+", false, true, true, 1.73f, 1.62f, 0.f, 0.f, 0.f, 0.f, "")                     \
    X(18, Petro, D, ",Petrol", "", false, false, true, 2.67f, 3.79f, 0.f, 0.f, 0.f, 0.f, "")              \
    X(19, TV, D, "", "+", false, true, false, 0.f, 0.f, 0.f, 0.f, 2.4f, 1.8f, "")                         \
    X(20, Can, D, "", "+", false, true, true, 2.2f, 3.4f, 0.f, 0.f, 0.f, 0.f, "CanPart1")                 \
    X(21, Sedan, S, "", "", false, true, true, 8.03f, 2.3f, 0.f, -0.43f, 8.03f, 3.16f, "")                \
    X(22, WoodenBox, B, "", "+", false, true, true, 2.f, 2.f, 0.f, 0.f, 0.f, 0.f, "WoodenBoxPart1")       \
    X(23, WoodenStairShort, B, "", "+", false, true, false, 0.f, 0.f, 0.f, 0.f, 3.f, 2.f, "WoodenStairPart1") \
    X(24, WoodenStairNormal, B, "", "+", false, true, false, 0.f, 0.f, 0.f, 0.f, 4.5f, 3.f, "WoodenStairPart1") \
    X(25, WoodenStairLong, B, "", "+", false, true, false, 0.f, 0.f, 0.f, 0.f, 6.f, 4.f, "WoodenStairPart1 WoodenStairPart2") \
    X(26, Bottle1, D, "", "", false, false, false, 0.f, 0.f, 0.f, 0.f, 0.36f, 1.1f, "")                   \
    X(27, Bottle2, D, "", "", false, false, false, 0.f, 0.f, 0.f, 0.f, 0.42f, 1.2f, "")                   \
    X(28, Bottle3, D, "", "", false, false, false, 0.f, 0.f, 0.f, 0.f, 0.32f, 0.9f, "")                   \
    X(29, Bottle4, D, "", "", false, false, false, 0.f, 0.f, 0.f, 0.f, 0.46f, 1.3f, "")                   \
    X(30, Bottle5, D, "", "", false, false, false, 0.f, 0.f, 0.f, 0.f, 0.4f, 1.f, "")                     \
    X(31, Bottle6, D, "", "", false, false, false, 0.f, 0.f, 0.f, 0.f, 0.38f, 1.15f, "")                  \
    X(32, Bottle7, D, "", "", false, false, false, 0.f, 0.f, 0.f, 0.f, 0.5f, 1.05f, "")                   \
    X(33, Bottle8, D, "", "", false, false, false, 0.f, 0.f, 0.f, 0.f, 0.34f, 1.25f, "")                  \
    X(34, Bottle9, D, "", "", false, false, false, 0.f, 0.f, 0.f, 0.f, 0.44f, 0.95f, "")                  \
    X(35, WoodenCabinet1, D, "", "+", false, true, true, 2.8f, 3.f, 0.f, 0.f, 0.f, 0.f, "WoodenCabinetPart1") \
    X(36, WoodenCabinet2, D, "", "+", false, true, true, 1.9f, 3.4f, 0.f, 0.f, 0.f, 0.f, "WoodenCabinetPart1") \
    X(37, WoodenCabinet3, D, "", "+", false, true, true, 5.3f, 6.45f, 0.f, 0.f, 0.f, 0.f, "WoodenCabinetPart1") \
    X(38, WoodenCabinet4, D, "", "+", false, true, true, 2.68f, 1.59f, 0.f, 0.f, 0.f, 0.f, "WoodenCabinetPart1") \
    X(39, WoodenCabinet5, D, "", "+", false, true, true, 3.15f, 3.16f, 0.f, 0.f, 0.f, 0.f, "WoodenCabinetPart1") \
    X(40, WoodenCabinet6, D, "", "+", false, true, true, 3.57f, 4.55f, 0.f, 0.f, 0.f, 0.f, "WoodenCabinetPart1") \
    X(41, WoodenCabinet7, D, "", "+", false, true, true, 3.21f, 4.f, 0.f, 0.f, 0.f, 0.f, "WoodenCabinetPart1") \
    X(42, RedPickupTruck, S, "", "", false, true, true, 8.89f, 2.29f, 0.f, -0.67f, 8.89f, 3.63f, "")      \
    X(43, GreenPickupTruck, S, "", "", false, true, true, 8.89f, 2.29f, 0.f, -0.67f, 8.89f, 3.63f, "")    \
    X(44, YellowPickupTruck, S, "", "", false, true, true, 8.89f, 2.29f, 0.f, -0.67f, 8.89f, 3.63f, "")   \
    X(45, TurquoiseTruck, S, "", "", false, true, false, 0.f, 0.f, 0.f, 0.f, 17.f, 4.6f, "")              \
    X(46, GreenTruck, S, "", "", false, true, false, 0.f, 0.f, 0.f, 0.f, 17.f, 4.6f, "")                  \
    X(47, RedTruck, S, "", "", false, true, false, 0.f, 0.f, 0.f, 0.f, 17.f, 4.6f, "")                    \
    X(48, PoliceCar, S, "/PoliceCar,PoliceCar", "", false, true, false, 0.f, 0.f, 0.f, 0.f, 8.03f, 3.3f, "") \
    X(49, Gas, D, "", "", false, true, false, 0.f, 0.f, 0.f, 0.f, 1.1f, 2.4f, "GasPart1")                 \
    X(50, WashingMachine, D, "", "", false, true, true, 2.66f, 3.f, 0.f, 0.f, 0.f, 0.f, "WashingMachinePart1 WashingMachinePart2") \
    X(51, Oven, D, "", "", false, true, true, 2.3f, 2.3f, 0.f, 0.f, 0.f, 0.f, "OvenPart1 OvenPart2")      \
    X(52, Refrigerator, D, "", "", false, true, true, 1.91f, 3.84f, 0.f, 0.f, 0.f, 0.f, "RefrigeratorPart1") \
    X(53, WallPaintings, D, "", "", false, true, true, 0.64f, 4.f, 0.f, 0.f, 0.f, 0.f, "WallPaintingsPart1") \
    X(54, FilingCabinet, D, "", "", false, true, false, 0.f, 0.f, 0.f, 0.f, 1.6f, 3.2f, "FilingCabinetPart1") \
    X(55, CactusPots1, D, "", "", false, false, false, 0.f, 0.f, 0.f, 0.f, 0.8f, 1.3f, "")                \
    X(56, CactusPots2, D, "", "", false, false, false, 0.f, 0.f, 0.f, 0.f, 1.f, 1.7f, "")                 \
    X(57, CactusPots3, D, "", "", false, false, false, 0.f, 0.f, 0.f, 0.f, 1.3f, 1.1f, "")                \
    X(58, FlowerBasket, D, "", "", false, true, false, 0.f, 0.f, 0.f, 0.f, 1.6f, 1.3f, "FlowerBasketPart1") \
    X(59, ClothesBasket, D, "", "", false, true, false, 0.f, 0.f, 0.f, 0.f, 1.5f, 1.3f, "ClothesBasketPart1") \
    X(60, FlowerVase1, D, "", "", false, true, false, 0.f, 0.f, 0.f, 0.f, 0.6f, 1.4f, "")                 \
    X(61, FlowerVase2, D, "", "", false, true, false, 0.f, 0.f, 0.f, 0.f, 0.7f, 1.6f, "")                 \
    X(62, FlowerVase3, D, "", "", false, true, false, 0.f, 0.f, 0.f, 0.f, 0.8f, 1.2f, "")                 \
    X(63, FlowerVase4, D, "", "", false, true, false, 0.f, 0.f, 0.f, 0.f, 0.55f, 1.8f, "")                \
    X(64, TurquoiseSedan, S, "", "", false, true, true, 8.03f, 2.3f, 0.f, -0.43f, 8.03f, 3.16f, "")       \
    X(65, YellowSedan, S, "", "", false, true, true, 8.03f, 2.3f, 0.f, -0.43f, 8.03f, 3.16f, "")          \
    X(66, TurquoiseContainer, S, "/TurquoiseTruck,TurquoiseContainer", "/TurquoiseTruck,crackedTurquoiseContainer", false, false, true, 14.6f, 6.8f, 0.f, 0.f, 0.f, 0.f, "TurquoiseContainerPart1 TurquoiseContainerPart2 TurquoiseContainerPart3 TurquoiseContainerPart4") \
    X(67, GreenContainer, S, "/GreenTruck,GreenContainer", "/GreenTruck,crackedGreenContainer", false, false, true, 14.6f, 6.8f, 0.f, 0.f, 0.f, 0.f, "GreenContainerPart1 GreenContainerPart2 GreenContainerPart3 GreenContainerPart4") \
    X(68, PurpleContainer, S, "/RedTruck,RedContainer", "/RedTruck,crackedRedContainer", false, false, true, 14.6f, 6.8f, 0.f, 0.f, 0.f, 0.f, "RedContainerPart1 RedContainerPart2 RedContainerPart3 RedContainerPart4") \
    X(69, MagnifyingGlass, D, "", "", false, false, false, 0.f, 0.f, 0.f, 0.f, 1.2f, 1.7f, "")            \
    X(70, HardString, B, ",GrayIronPillar", "", false, false, true, 0.64f, 4.f, 0.f, 0.f, 0.f, 0.f, "")    \
    X(71, SedanTire, S, "/Sedan,Tire", "", false, true, true, 1.79f, 1.56f, 0.f, 0.f, 0.f, 0.f, "")        \
    X(72, YellowSedanFront, S, "/YellowSedan,YellowSedanFront", "", false, false, true, 3.15f, 1.83f, 0.f, 0.f, 0.f, 0.f, "") \
    X(73, YellowSedanBack, S, "/YellowSedan,YellowSedanBack", "", false, false, true, 2.2f, 2.f, 0.f, 0.f, 0.f, 0.f, "") \
    X(74, YellowSedanFrontDoor, S, "/YellowSedan,YellowSedanFrontDoor", "", false, false, true, 2.55f, 2.32f, 0.f, 0.f, 0.f, 0.f, "") \
    X(75, YellowSedanBackDoor, S, "/YellowSedan,YellowSedanBackDoor", "", false, false, true, 2.46f, 2.43f, 0.f, 0.f, 0.f, 0.f, "") \
    X(76, YellowSedanFrame, S, "/YellowSedan,YellowSedanFrame", "", false, false, true, 9.18f, 2.63f, 0.f, 0.f, 0.f, 0.f, "") \
    X(77, TruckEngine, S, "/GreenTruck,TruckEngine", "", false, true, true, 0.64f, 4.f, 0.f, 0.f, 0.f, 0.f, "") \
    X(78, AirConditioner, M, "", "", false, false, true, 2.31f, 1.21f, 0.f, 0.f, 0.f, 0.f, "")            \
    X(79, CentrifugalFurnace, M, "", "", false, true, true, 4.63f, 3.24f, 0.f, 0.f, 0.f, 0.f, "SenselessPart1") \
    X(80, ComputerTree, M, "", "", false, true, true, 2.2f, 3.24f, 0.f, 0.f, 0.f, 0.f, "")                \
    X(81, ElectricChargeRemover, M, "", "", false, true, true, 2.2f, 2.2f, 0.f, 0.f, 0.f, 0.f, "")        \
    X(82, ElectrictTower, M, "", "", false, true, true, 2.2f, 2.2f, 0.f, 0.f, 0.f, 0.f, "")               \
    X(83, TechnocomCompute, M, "", "", false, true, true, 2.6f, 2.f, 0.f, 0.f, 0.f, 0.f, "")              \
    X(84, Teleprompter, M, "", "", false, true, true, 2.6f, 4.62f, 0.f, 0.f, 0.f, 0.f, "")                \
    X(85, TelevisionWall, M, "", "", false, true, true, 2.87f, 2.3f, 0.f, 0.f, 0.f, 0.f, "")              \
    X(86, TeslaEmit, M, "", "", false, true, true, 1.8f, 6.9f, 0.f, 0.f, 0.f, 0.f, "SenselessPart1")      \
    X(87, VilaEngine, M, "", "", false, true, true, 5.72f, 2.7f, 0.f, 0.f, 0.f, 0.f, "SenselessPart1")    \
    X(88, WallDashboard, M, "", "", false, true, true, 2.f, 1.7f, 0.f, 0.f, 0.f, 0.f, "SenselessPart1")   \
    X(89, EliteRedIron, B, "", "", false, false, true, 1.05f, 8.37f, 0.f, 0.f, 0.f, 0.f, "")               \
    X(90, Conveyor, M, "", "", false, true, true, 4.13f, 1.24f, 0.f, 0.f, 0.f, 0.f, "ConveyorPart1")      \
    X(91, ElevatorMotor, M, "", "", false, true, true, 2.38f, 1.85f, 0.f, 0.f, 0.f, 0.f, "ElevatorMotorPart1") \
    X(92, IndustrialGasCylinders, M, "", "", false, true, true, 2.44f, 1.5f, 0.f, 0.f, 0.f, 0.f, "IndustrialGasCylindersPart1") \
    X(93, RocketEngine, M, "", "", false, true, true, 5.f, 8.69f, 0.f, 0.f, 0.f, 0.f, "RocketEnginePart1") \
    X(94, Cable, B, ",GrayIronPillar", "", false, false, true, 0.73f, 2.84f, 0.f, 0.f, 0.f, 0.f, "")       \
    X(95, RedCable, B, ",RedIronPillar", "", false, false, true, 0.73f, 2.84f, 0.f, 0.f, 0.f, 0.f, "")     \
    X(96, FusionReactor, M, "", "", false, true, true, 2.86f, 1.5f, 0.f, 0.f, 0.f, 0.f, "")               \
    X(97, MiniEngine, M, "", "", false, true, true, 1.94f, 1.3f, 0.f, 0.f, 0.f, 0.f, "")                  \
    X(98, TankWheel, M, "", "", false, true, true, 1.3f, 1.3f, 0.f, 0.f, 0.f, 0.f, "")                    \
    X(99, RocketEngineV2, M, "", "", false, true, true, 1.67f, 2.34f, 0.f, 0.f, 0.f, 0.f, "")             \
    X(100, SignalingDevice, M, "", "", false, true, true, 13.65f, 1.47f, 0.f, 0.f, 0.f, 0.f, "")          \
    X(101, ActivationSwitch, M, "", "", false, true, false, 0.f, 0.f, 0.f, 0.f, 0.9f, 1.3f, "")           \
    X(102, Propeller, M, "", "", false, true, true, 6.95f, 1.47f, 0.f, 0.f, 0.f, 0.f, "")                 \
    X(103, BlackBox, M, "", "", false, true, true, 1.45f, 0.59f, 0.f, 0.f, 0.f, 0.f, "")                  \
    X(104, AntiAircraftGuns, T, "Texture/AntiAircraftGuns", "", false, false, true, 4.78f, 2.08f, 0.f, 0.f, 0.f, 0.f, "") \
    X(1000, Magnet, N, "", "", false, false, true, 12.73f, 1.6f, 0.f, 0.f, 0.f, 0.f, "")

// The block kind: catalogue key, every block's ID and, by name, the kind written in map files.
enum class NodeID : int32_t {
    // Zero is kept for no kind, so a value-initialised NodeID is None. It stays out of the list
    // because it has no sprite, size or debris, and code expanding the list for such columns would
    // otherwise get an empty row. The underlying type is fixed, so any int32_t can be cast to
    // NodeID, even one without an enumerator, such as 105; code that receives an id from outside
    // has to allow for that.
    None = 0,
// Takes the first two columns and lets the ellipsis swallow the other thirteen, so a column added
// at the end of the list needs no change here. A change to the first two columns would. The macro
// is undefined right after use because it would otherwise leak into every file that includes this
// header.
#define DEMOLISH_NODE_ENUM(id, name, ...) name = id,
    // Each row becomes one enumerator with its number spelled out: the first gives BrickWall = 1,
    // the last Magnet = 1000. Since the numbers are explicit, rows can be reordered without
    // changing an id. A repeated name fails to compile, but a repeated number does not: both names
    // would then be the same kind, and NodeIDName would give the name of the earlier row for both.
    // Check a new row's number by hand.
    DEMOLISH_NODE_KINDS(DEMOLISH_NODE_ENUM)
#undef DEMOLISH_NODE_ENUM
};

namespace node_id_detail {
// One pairing of id and name. The entries are filled by position from braces, so the order of the
// two members has to match the order in which the table's macro writes them. The view does not own
// its text; it points at a string literal, which lives as long as the program, so a name taken
// from here may be kept.
struct NameEntry {
    NodeID id;
    std::string_view name;
};
// Holds None followed by the rows in list order, 106 entries in all. The text is the enumerator's
// own spelling turned into a string, so renaming a kind also changes the word that map files must
// use for it, and older maps with the former word would stop parsing. The name need not match the
// sprite: id 68 is PurpleContainer here, though its icon and debris columns say RedContainer.
// Being inline, the table is one object shared by all files that include the header.
inline constexpr NameEntry kNames[] = {
    {NodeID::None, "None"},
#define DEMOLISH_NODE_NAME(id, name, ...) {NodeID::name, #name},
    DEMOLISH_NODE_KINDS(DEMOLISH_NODE_NAME)
#undef DEMOLISH_NODE_NAME
};
}  // namespace node_id_detail

// The exact enum name ("Petro", "ElectrictTower"); empty for a value outside the enum.
constexpr std::string_view NodeIDName(NodeID id) {
    // Searches from the front and stops at the first match. Position in the table cannot replace
    // the search: ids run on to 104 and then jump, so Magnet with id 1000 sits at index 105. The
    // cost grows with the place in the list, at most 106 comparisons of integers, which matters
    // only if it is called for many blocks in a frame.
    for (const auto& e : node_id_detail::kNames)
        if (e.id == id) return e.name;
    // Reached for a number without an entry, for example 105 or -1. The result is a view of length
    // zero whose data pointer is null, so test it with empty() and do not hand data() to a
    // function that wants a C string. None is different: it has an entry and gives the four
    // letters of its name.
    return {};
}

// Exact, case-sensitive name lookup, "None" and "Magnet" included.
constexpr std::optional<NodeID> ParseNodeID(std::string_view name) {
    // Compares length and characters, with no trimming and no folding of case. "Petro" gives id
    // 18, while "petro", "Petro " with a trailing space and the number "18" all fail, so a caller
    // reading a file has to cut the word out cleanly first. "RedContainer" fails too, as it
    // appears only in sprite columns; the kind is called PurpleContainer. Names are unique because
    // they are enumerators, so at most one entry can match.
    for (const auto& e : node_id_detail::kNames)
        if (e.name == name) return e.id;
    // An unknown word gives an empty optional, not NodeID::None, so the two cases stay apart. The
    // text "None" parses successfully and gives an optional that holds None. A caller that only
    // checks whether the optional has a value therefore lets None through, and Magnet as well;
    // IsMapBlockKind is the test that turns both away.
    return std::nullopt;
}

// The kinds a map may hold: 1 to 104, each with its own template.
constexpr bool IsMapBlockKind(NodeID id) {
    // A scoped enum does not convert to an integer by itself, hence the cast. The target is the
    // enum's own underlying type, so no value is cut or changes sign, and a negative id stays
    // negative and fails the lower bound below.
    auto v = static_cast<int32_t>(id);
    // Both ends are included: BrickWall at 1 and AntiAircraftGuns at 104 pass, None at 0 and
    // Magnet at 1000 do not. The test covers the whole range without a table because the list
    // fills it with no gap. The upper bound is written by hand and does not follow the list: a new
    // row with id 105 would get an enumerator, a name and a successful parse, yet be refused here
    // until this number is raised as well.
    return v >= 1 && v <= 104;
}
