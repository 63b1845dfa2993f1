/*
 * Expands each list twice, once into one enumerator per row and once into one PoolIdRow per row,
 * so an enumerator's value is also the index of its row. PoolIdTraits ties each enumeration to its
 * row array and its holder, which lets one set of function templates serve all three by type. A
 * lookup goes from PoolIdName or PoolIdPath to PoolIdRowOf, which checks the range and reads the
 * array through the traits. The tables are compile-time data over string literals, so no set-up
 * call is needed and the views handed out stay valid for the whole run.
 */
#pragma once
// The three pool id tables: every pooled skill object, effect and break part by id, with the
// resource path its template loads from. Each table is one list below; the enums, the name
// lookups and the path lookups are all generated from it, so a row is edited in one place.
// Ids are consecutive from 0 in list order.
#include <array>
#include <cstddef>
#include <string_view>

// X(name, resource path)
#define DEMOLISH_SKILL_IDS(X) \
    X(ClusterBomb, "Object/ClusterBomb") \
    X(ClusterMiniBombs, "Object/ClusterMiniBombs") \
    X(AtomBomb, "Object/AtomBomb") \
    X(C4, "Object/C4") \
    X(C4Drop, "Object/C4Drop") \
    X(RpgGun, "Object/RpgGun") \
    X(RpgBullet, "Object/RpgBullet") \
    X(CruiseMissile, "Object/CruiseMissile") \
    X(ArtilleryTruck, "Object/ArtilleryTruck") \
    X(ArtilleryRocket, "Object/ArtilleryRocket") \
    X(GBU_57Bomb, "Object/GBU_57Bomb") \
    X(Tornado, "Object/Tornado") \
    X(Volcano, "Object/Volcano") \
    X(VolcanoLava, "Object/VolcanoLava") \
    X(LavaBlockHitEffect, "Effects/LavaBlockHitEffect") \
    X(ThunderEffect, "Effects/ThunderEffect") \
    X(ThunderExplodeYellow, "Effects/ThunderExplodeYellow") \
    X(ThunderExplodeBlue, "Effects/ThunderExplodeBlue") \
    X(ThunderExplodeRed, "Effects/ThunderExplodeRed") \
    X(IceColumn, "Object/IceColumn") \
    X(Dragon, "Object/Dragon") \
    X(Worm, "Object/Worm") \
    X(ToiletMotherShip, "Object/ToiletMotherShip") \
    X(BlackHole, "Object/BlackHole") \
    X(BlackHoleSuck, "Effects/BlackHoleSuck") \
    X(TeleportGate, "Object/TeleportGate") \
    X(MeteoriteBlock, "Object/MeteoriteBlock") \
    X(MeteoriteBlockChildren, "Object/MeteoriteBlockChildren") \
    X(GravityWeapon, "Object/GravityWeapon") \
    X(Vines, "Object/Vines") \
    X(NutOfVines, "Object/NutOfVines") \
    X(LaserSwordSlash, "Object/LaserSwordSlash") \
    X(LaserSwordSpark, "Effects/LaserSwordSpark") \
    X(BlackHoleExplodeEffect, "Effects/BlackHoleExplodeEffect") \
    X(MeteoriteBlockExplodeEffect, "Effects/MeteoriteBlockExplodeEffect") \
    X(MeteoriteBlockChildrenExplodeEffect, "Effects/MeteoriteBlockChildrenExplodeEffect") \
    X(a10Warthog, "Object/a10Warthog") \
    X(a10WarthogBullet, "Object/a10WarthogBullet") \
    X(C130Hercules, "Object/C130Hercules") \
    X(C130HerculesBomb, "Object/C130HerculesBomb") \
    X(DroneBomb, "Object/DroneBomb") \
    X(Tank, "Object/Tank") \
    X(TankDeadBody, "Object/TankDeadBody") \
    X(TankBullet, "Object/TankBullet") \
    X(tankMachineGunBullet, "Object/tankMachineGunBullet") \
    X(AH64Apache, "Object/AH64Apache") \
    X(AH64ApacheMissile, "Object/AH64ApacheMissile") \
    X(K300PBastionTruck, "Object/K300PBastionTruck") \
    X(K300PBastionMissile, "Object/K300PBastionMissile") \
    X(K300PBastionLid, "Object/K300PBastionLid") \
    X(FireWorkBox, "Object/FireWorkBox") \
    X(FireWork, "Object/FireWork") \
    X(UFO, "Object/UFO") \
    X(speakMan, "Object/speakMan") \
    X(speakerManBullet, "Object/speakerManBullet") \
    X(AcidRain, "Object/AcidRain") \
    X(AcidTexture, "Object/AcidTexture") \
    X(ShockWaveExplode, "Object/ShockWaveExplode") \
    X(LoudSpeakerBomb, "Object/LoudspeakerBomb") \
    X(MiniLoudSpeakerBomb, "Object/MiniLoudSpeakerBomb") \
    X(ClickGun, "Object/ClickGun") \
    X(ClickGunBullet, "Object/ClickGunBullet") \
    X(ClickGunBulletContactWater, "Object/ClickGunBulletContactWater") \
    X(Magnet, "Object/Magnet") \
    X(PizzaGrenade, "Object/PizzaGrenade") \
    X(PizzaGrenadeBlock, "Object/PizzaGrenadeBlock") \
    X(KamikazeSkibidi, "Object/KamikazeSkibidi") \
    X(KamikazeSkibidiSon, "Object/KamikazeSkibidiSon") \
    X(Hwasong12, "Object/Hwasong12") \
    X(Hwasong12Missile, "Object/Hwasong12Missile") \
    X(Yo_Yo, "Object/Yo_Yo") \
    X(LightingBall, "Object/LightingBall") \
    X(Geysers, "Object/Geysers") \
    X(MonsterPlant, "Object/MonsterPlant") \
    X(clockManBullet, "Object/clockManBullet") \
    X(TiviManSlashAttack, "Object/TiviManSlashAttack") \
    X(SonaManBullet, "Object/SonaManBullet") \
    X(SonaManBulletExplode, "Object/SonaManBulletExplode") \
    X(FireDrag, "Object/FireDrag") \
    X(ToiletEmperorBullet, "Object/ToiletEmperorBullet") \
    X(AstroToiletBullet, "Object/AstroToiletBullet") \
    X(LightGun, "Object/LightGun") \
    X(LightGunBullet, "Object/LightGunBullet") \
    X(DragonDance, "Object/DragonDance") \
    X(TitanPcSwordsGroup, "Object/TitanPcSwordsGroup") \
    X(TitanPcSwords, "Object/TitanPcSwords") \
    X(TitanRadioBullet, "Object/TitanRadioBullet") \
    X(TitanRadioAim, "Object/TitanRadioAim") \
    X(DestroyedTitansDuoBullet, "Object/DestroyedTitansDuoBullet") \
    X(AstroGToiletRocket, "Object/AstroGToiletRocket") \
    X(MostlySirenTitanSpawnBomb, "Object/MostlySirenTitanSpawnBomb") \
    X(MostlySirenTitanFallingBomb, "Object/MostlySirenTitanFallingBomb") \
    X(SomersaultCloud, "Object/SomersaultCloud") \
    X(MetalonTitanv2Bullet, "Object/MetalonTitanv2Bullet") \
    X(MetalonTitanv2BulletMini, "Object/MetalonTitanv2BulletMini") \
    X(MetalonTitanv2BiologicalRocket, "Object/MetalonTitanv2BiologicalRocket") \
    X(CaelionTitanv2Bullet, "Object/CaelionTitanv2Bullet") \
    X(NovaStrikerMkXv2Bullet, "Object/NovaStrikerMkXv2Bullet") \
    X(SonarSentinelTitanv2Bullet, "Object/SonarSentinelTitanv2Bullet") \
    X(ChronoMageTitanv2Bullet, "Object/ChronoMageTitanv2Bullet") \
    X(ChronoMageTitanv2Suriken, "Object/ChronoMageTitanv2Suriken") \
    X(OptiTitanv2Bullet, "Object/OptiTitanv2Bullet") \
    X(Krampuselv2FrozenBullet, "Object/Krampuselv2FrozenBullet") \
    X(Krampuselv2TurkeyBullet, "Object/Krampuselv2TurkeyBullet") \
    X(FrozenTexture, "Object/FrozenTexture") \
    X(CamelcinoGusini, "Object/CamelcinoGusini") \
    X(ElephactusSandalino, "Object/ElephactusSandalino") \
    X(DinomotoPropellino, "Object/DinomotoPropellino") \
    X(TralaleroVitrallino, "Object/TralaleroVitrallino") \
    X(TrulimeroTankino, "Object/TrulimeroTankino") \
    X(TungmurinoSahulombre, "Object/TungmurinoSahulombre") \
    X(TungmurinoSahulombreGlitch, "Object/TungmurinoSahulombreGlitch")

// Position alone sets the id, so a row inserted or moved renumbers the rows after it: one more row
// ahead of RemainLighting would turn its 45 into 46. A row added at the end leaves the existing
// numbers as they are. The first two rows, none (0) and randomExplode (1), have an empty path, so
// RegisterAll skips them and RandomExplode1, id 2, is the first id it looks up a preset for.
#define DEMOLISH_EFFECT_IDS(X) \
    X(none, "") \
    X(randomExplode, "") \
    X(RandomExplode1, "Effects/RandomExplode1") \
    X(RandomExplode2, "Effects/RandomExplode2") \
    X(RandomExplode3, "Effects/RandomExplode3") \
    X(RandomExplode4, "Effects/RandomExplode4") \
    X(RandomExplode5, "Effects/RandomExplode5") \
    X(RandomExplode6, "Effects/RandomExplode6") \
    X(RandomExplode7, "Effects/RandomExplode7") \
    X(RandomExplode8, "Effects/RandomExplode8") \
    X(RandomGreateExplode1, "Effects/RandomGreateExplode1") \
    X(RandomGreateExplode2, "Effects/RandomGreateExplode2") \
    X(RandomGreateExplode3, "Effects/RandomGreateExplode3") \
    X(RandomGreateExplode4, "Effects/RandomGreateExplode4") \
    X(VolcanoLavaEffect, "Effects/VolcanoLavaEffect") \
    X(ClusterBombEffect, "Effects/ClusterBombEffect") \
    X(GBUHitGround, "Effects/GBUHitGround") \
    X(PizzaGrenadeBlockExplode, "Effects/PizzaGrenadeBlockExplode") \
    X(AtomBombEffect, "Effects/AtomBombEffect") \
    X(AtomBombEffectInWater, "Effects/AtomBombEffectInWater") \
    X(TankHitEffect, "Effects/TankHitEffect") \
    X(TankBulletHit, "Effects/TankBulletHit") \
    X(ToiletLaserBurning, "Effects/ToiletLaserBurning") \
    X(ToiletLaserExplode, "Effects/ToiletLaserExplode") \
    X(K300PHitEffect, "Effects/K300PHitEffect") \
    X(IceSpark, "Effects/IceSpark") \
    X(MeteoParentExplodeEffect, "Effects/MeteoParentExplodeEffect") \
    X(HumanBloodEffect, "Effects/HumanBloodEffect") \
    X(FireWorkExplode1, "Effects/FireWorkExplode1") \
    X(FireWorkExplode2, "Effects/FireWorkExplode2") \
    X(FireWorkExplode3, "Effects/FireWorkExplode3") \
    X(FireWorkExplode4, "Effects/FireWorkExplode4") \
    X(FireWorkExplode5, "Effects/FireWorkExplode5") \
    X(GroundBreak, "Effects/GroundBreak") \
    X(GroundMelt, "Effects/GroundMelt") \
    X(UFOMiniLaserExplode, "Effects/UFOMiniLaserExplode") \
    X(SpeakerManBulletExplode, "Effects/SpeakerManBulletExplode") \
    X(SpeakerManBlood, "Effects/SpeakerManBlood") \
    X(ArtilleryTruckDetruction, "Effects/ArtilleryTruckDetruction") \
    X(TankDetruction, "Effects/TankDetruction") \
    X(MiniLoudSpeakerBombExplosion, "Effects/MiniLoudSpeakerBombExplosion") \
    X(CameraManHammerHit, "Effects/CameraManHammerHit") \
    X(Hwasong12MissileExplosion, "Effects/Hwasong12MissileExplosion") \
    X(KamikazeSkibidiExplode, "Effects/KamikazeSkibidiExplode") \
    X(KamikazeSkibidiSonExplode, "Effects/KamikazeSkibidiSonExplode") \
    X(RemainLighting, "Effects/remainLighting") \
    X(LightingBallEnd, "Effects/LightingBallEnd") \
    X(ClockManBulletExplode, "Effects/ClockManBulletExplode") \
    X(DrillDamagerEffect, "Effects/DrillDamagerEffect") \
    X(AstroToiletBlood, "Effects/AstroToiletBlood") \
    X(AstroToiletBulletExplode, "Effects/AstroToiletBulletExplode") \
    X(ToiletEmperorBulletExplode, "Effects/ToiletEmperorBulletExplode") \
    X(LightGunBulletExplode, "Effects/LightGunBulletExplode") \
    X(LightGunBulletIncreaseSize, "Effects/LightGunBulletIncreaseSize") \
    X(DragonDancePortal, "Effects/DragonDancePortal") \
    X(DragonDancePortalColapse, "Effects/DragonDancePortalColapse") \
    X(TitanPcSwordHit, "Effects/TitanPcSwordHit") \
    X(TitanRadioBulletExplode, "Effects/TitanRadioBulletExplode") \
    X(DestroyedTitansDuoBulletExplode, "Effects/DestroyedTitansDuoBulletExplode") \
    X(DirtFromBuildingBreak1, "Effects/DirtFromBuildingBreak1") \
    X(DirtFromBuildingBreak2, "Effects/DirtFromBuildingBreak2") \
    X(DirtFromBuildingBreak3, "Effects/DirtFromBuildingBreak3") \
    X(DirtThroughBuilding, "Effects/DirtThroughBuilding") \
    X(DirtByBulletHitBuilding, "Effects/DirtByBulletHitBuilding") \
    X(FireBurnBuilding, "Effects/FireBurnBuilding") \
    X(PetrolDetructionEffect, "Effects/PetrolDetructionEffect") \
    X(VinesEffect, "Effects/VinesEffect") \
    X(BlackSmokeRemain, "Effects/BlackSmokeRemain") \
    X(WaterSparkEffect, "Effects/WaterSparkEffect") \
    X(MostlySirenTitanFallingBombExplode, "Effects/MostlySirenTitanFallingBombExplode") \
    X(WukongStaffHit, "Effects/WukongStaffHit") \
    X(AH64ApacheMissileNuke, "Effects/AH64ApacheMissileNuke") \
    X(DragonArrivalChinaLetter, "Effects/DragonArrivalChinaLetter") \
    X(MetalonTitanv2BulletExplode, "Effects/MetalonTitanv2BulletExplode") \
    X(MetalonTitanv2BiologicalExplode, "Effects/MetalonTitanv2BiologicalExplode") \
    X(MetalonTitanv2RoboSetupCompleteEffect, "Effects/MetalonTitanv2RoboSetupCompleteEffect") \
    X(CaelionTitanv2BulletHit, "Effects/CaelionTitanv2BulletHit") \
    X(novaStrikerMkXv2Disappear, "Effects/novaStrikerMkXv2Disappear") \
    X(ScreenlordTitanv2SwordHit, "Effects/ScreenlordTitanv2SwordHit") \
    X(NovaStrikerMkXv2BulletHit, "Effects/NovaStrikerMkXv2BulletHit") \
    X(ChronoMagev2HitGround, "Effects/ChronoMagev2HitGround") \
    X(OptiTitanv2RemainLighting, "Effects/OptiTitanv2RemainLighting") \
    X(Krampuselv2TurkeyBulletExplode, "Effects/Krampuselv2TurkeyBulletExplode") \
    X(Krampuselv2FrozenBulletHit, "Effects/Krampuselv2FrozenBulletHit") \
    X(CamelcinoGusiniHitEffect, "Effects/CamelcinoGusiniHitEffect") \
    X(CamelcinoGusiniDead, "Effects/CamelcinoGusiniDead") \
    X(DinomotoPropellinoDead, "Effects/DinomotoPropellinoDead") \
    X(ElephactusSandalinoDead, "Effects/ElephactusSandalinoDead") \
    X(TrulimeroTankinoDead, "Effects/TrulimeroTankinoDead") \
    X(TralaleroVitrallinoDead, "Effects/TralaleroVitrallinoDead") \
    X(TungmurinoSahulombreDead, "Effects/TungmurinoSahulombreDead") \
    X(TungTungTungProtectiveRing, "Effects/TungTungTungProtectiveRing") \
    X(TungmurinoSahulombreHalo, "Effects/TungmurinoSahulombreHalo") \
    X(ElephactusSandalinoSpike, "Effects/ElephactusSandalinoSpike") \
    X(OptiTitanv2BulletHit, "Effects/OptiTitanv2BulletHit")

// The folder cannot be worked out from the name or the id: WoodenCabinetPart1 to
// WoodenCabinetPart3 (ids 22 to 24) lie in BrokenParts2, while GasPart1 right after them (id 25)
// is back in BrokenParts1. Each row but the last ends with a backslash. A row without one ends the
// macro early, and a // comment inside the list would swallow the rows after it, because lines are
// joined before comments are removed.
#define DEMOLISH_BREAK_PART_IDS(X) \
    X(BrickPart1, "BuildingObject/BrokenParts1/BrickPart1") \
    X(BrickPart2, "BuildingObject/BrokenParts1/BrickPart2") \
    X(StoneWallPart1, "BuildingObject/BrokenParts1/StoneWallPart1") \
    X(StoneWallPart2, "BuildingObject/BrokenParts1/StoneWallPart2") \
    X(WoodenPolesPart1, "BuildingObject/BrokenParts1/WoodenPolesPart1") \
    X(WoodenWallPart1, "BuildingObject/BrokenParts1/WoodenWallPart1") \
    X(ConcretePillarPart1, "BuildingObject/BrokenParts1/ConcretePillarPart1") \
    X(GlassPart1, "BuildingObject/BrokenParts1/GlassPart1") \
    X(GlassPart2, "BuildingObject/BrokenParts1/GlassPart2") \
    X(TemperedGlassPart1, "BuildingObject/BrokenParts1/TemperedGlassPart1") \
    X(TemperedGlassPart2, "BuildingObject/BrokenParts1/TemperedGlassPart2") \
    X(BrickBlockPart1, "BuildingObject/BrokenParts1/BrickBlockPart1") \
    X(BrickBlockPart2, "BuildingObject/BrokenParts1/BrickBlockPart2") \
    X(WoodenChairsPart1, "BuildingObject/BrokenParts1/WoodenChairsPart1") \
    X(WoodenTablePart1, "BuildingObject/BrokenParts1/WoodenTablePart1") \
    X(WoodenBoxPart1, "BuildingObject/BrokenParts1/WoodenBoxPart1") \
    X(WoodenBedPart1, "BuildingObject/BrokenParts1/WoodenBedPart1") \
    X(WoodenBedPart2, "BuildingObject/BrokenParts1/WoodenBedPart2") \
    X(WoodenDoorPart1, "BuildingObject/BrokenParts1/WoodenDoorPart1") \
    X(CanPart1, "BuildingObject/BrokenParts1/CanPart1") \
    X(WoodenStairPart1, "BuildingObject/BrokenParts1/WoodenStairPart1") \
    X(WoodenStairPart2, "BuildingObject/BrokenParts1/WoodenStairPart2") \
    X(WoodenCabinetPart1, "BuildingObject/BrokenParts2/WoodenCabinetPart1") \
    X(WoodenCabinetPart2, "BuildingObject/BrokenParts2/WoodenCabinetPart2") \
    X(WoodenCabinetPart3, "BuildingObject/BrokenParts2/WoodenCabinetPart3") \
    X(GasPart1, "BuildingObject/BrokenParts1/GasPart1") \
    X(WashingMachinePart1, "BuildingObject/BrokenParts2/WashingMachinePart1") \
    X(WashingMachinePart2, "BuildingObject/BrokenParts2/WashingMachinePart2") \
    X(OvenPart1, "BuildingObject/BrokenParts2/OvenPart1") \
    X(OvenPart2, "BuildingObject/BrokenParts2/OvenPart2") \
    X(RefrigeratorPart1, "BuildingObject/BrokenParts2/RefrigeratorPart1") \
    X(WallPaintingsPart1, "BuildingObject/BrokenParts2/WallPaintingsPart1") \
    X(FilingCabinetPart1, "BuildingObject/BrokenParts2/FilingCabinetPart1") \
    X(FlowerBasketPart1, "BuildingObject/BrokenParts2/FlowerBasketPart1") \
    X(ClothesBasketPart1, "BuildingObject/BrokenParts2/ClothesBasketPart1") \
    X(TurquoiseContainerPart1, "BuildingObject/BrokenParts3/TurquoiseContainerPart1") \
    X(TurquoiseContainerPart2, "BuildingObject/BrokenParts3/TurquoiseContainerPart2") \
    X(TurquoiseContainerPart3, "BuildingObject/BrokenParts3/TurquoiseContainerPart3") \
    X(TurquoiseContainerPart4, "BuildingObject/BrokenParts3/TurquoiseContainerPart4") \
    X(GreenContainerPart1, "BuildingObject/BrokenParts3/GreenContainerPart1") \
    X(GreenContainerPart2, "BuildingObject/BrokenParts3/GreenContainerPart2") \
    X(GreenContainerPart3, "BuildingObject/BrokenParts3/GreenContainerPart3") \
    X(GreenContainerPart4, "BuildingObject/BrokenParts3/GreenContainerPart4") \
    X(RedContainerPart1, "BuildingObject/BrokenParts3/RedContainerPart1") \
    X(RedContainerPart2, "BuildingObject/BrokenParts3/RedContainerPart2") \
    X(RedContainerPart3, "BuildingObject/BrokenParts3/RedContainerPart3") \
    X(RedContainerPart4, "BuildingObject/BrokenParts3/RedContainerPart4") \
    X(SenselessPart1, "BuildingObject/BrokenParts3/SenselessPart1") \
    X(SenselessPart2, "BuildingObject/BrokenParts3/SenselessPart2") \
    X(ConveyorPart1, "BuildingObject/BrokenParts3/ConveyorPart1") \
    X(ElevatorMotorPart1, "BuildingObject/BrokenParts3/ElevatorMotorPart1") \
    X(IndustrialGasCylindersPart1, "BuildingObject/BrokenParts3/IndustrialGasCylindersPart1") \
    X(RocketEnginePart1, "BuildingObject/BrokenParts3/RocketEnginePart1")

// Both views point at string literals, which live as long as the program, so a row can be copied
// and its views kept without anything owning the text.
struct PoolIdRow {
    // The enumerator's spelling, taken from the list by the preprocessor, so it follows a rename
    // by itself. The path is separate text and has to be edited by hand. Neither can be derived
    // from the other: RemainLighting has the path "Effects/remainLighting", and LoudSpeakerBomb
    // has "Object/LoudspeakerBomb".
    std::string_view name;
    std::string_view path;  // empty: the id has no template
};

// Drops the path and keeps a trailing comma. The comma after the last row is legal before the
// closing brace, both in an enumerator list and in an array initialiser, so the last row needs no
// special form.
#define DEMOLISH_POOL_ID_ENUM(n, p) n,
// Quotes the name as it is spelled in the list: the row for C4 becomes PoolIdRow{"C4",
// "Object/C4"}. The # operator takes its argument unexpanded, so a macro that happened to share a
// row's name would change the enumerator but not this text.
#define DEMOLISH_POOL_ID_ROW(n, p) PoolIdRow{#n, p},

// No enumerator is given a value, so the first is 0 and each one after it is one higher: C4 is 3,
// and its row is kSkillIdRows[3]. The fixed underlying type makes every int a legal value of the
// enumeration, even one that has no row, which is why PoolIdRowOf checks the range.
enum class PrefabsSkillName : int { DEMOLISH_SKILL_IDS(DEMOLISH_POOL_ID_ENUM) };
// The same number means something else in each enumeration: 3 is C4 as a skill, RandomExplode2 as
// an effect and StoneWallPart2 as a break part. Scoped enumerations do not convert into one
// another, so the id's type is enough to pick the right table, and a bare number needs a cast that
// states which table it belongs to.
enum class PrefabsEffectName : int { DEMOLISH_EFFECT_IDS(DEMOLISH_POOL_ID_ENUM) };
enum class PrefabsBreakPartName : int { DEMOLISH_BREAK_PART_IDS(DEMOLISH_POOL_ID_ENUM) };

// Length and order match the enumeration because both expand the same list, and the array size is
// counted from the rows. Being inline, each table is one object in the whole program, however many
// source files include this header.
inline constexpr PoolIdRow kSkillIdRows[] = {DEMOLISH_SKILL_IDS(DEMOLISH_POOL_ID_ROW)};
inline constexpr PoolIdRow kEffectIdRows[] = {DEMOLISH_EFFECT_IDS(DEMOLISH_POOL_ID_ROW)};
inline constexpr PoolIdRow kBreakPartIdRows[] = {DEMOLISH_BREAK_PART_IDS(DEMOLISH_POOL_ID_ROW)};

#undef DEMOLISH_POOL_ID_ENUM
#undef DEMOLISH_POOL_ID_ROW

// Table, size and holder of each id enumeration.
enum class PoolHolderKind { SkillObj, Effect, BreakPart, BuildingBlock };

// The fallback for types that are not pool ids. It has no rows and no holder, so generic code can
// test valid at compile time before touching those, and PoolIdCount or a lookup on such a type
// does not compile. A further id enumeration needs its own specialisation with all three members.
template <class T> struct PoolIdTraits { static constexpr bool valid = false; };
template <> struct PoolIdTraits<PrefabsSkillName> {
    static constexpr bool valid = true;
    // Has to be a reference: plain auto would turn the array into a pointer and lose the length
    // that std::size reads in PoolIdCount.
    static constexpr auto& rows = kSkillIdRows;
    // The holder follows the enumeration, not the path. LavaBlockHitEffect and ThunderEffect have
    // paths under "Effects/" but are skill ids, so their holder is SkillObj. For the same reason
    // RegisterAll, which walks only PrefabsEffectName, does not register their paths.
    static constexpr PoolHolderKind holder = PoolHolderKind::SkillObj;
};
template <> struct PoolIdTraits<PrefabsEffectName> {
    static constexpr bool valid = true;
    // RegisterAll passes both the path and the name of a row to Resources::RegisterPrefab, so
    // editing a path here also changes the path its template is registered under. Text elsewhere
    // that spells out the old path does not follow.
    static constexpr auto& rows = kEffectIdRows;
    static constexpr PoolHolderKind holder = PoolHolderKind::Effect;
};
// Break parts hang under the block holder so clearing a map returns them with the blocks.
template <> struct PoolIdTraits<PrefabsBreakPartName> {
    static constexpr bool valid = true;
    static constexpr auto& rows = kBreakPartIdRows;
    static constexpr PoolHolderKind holder = PoolHolderKind::BuildingBlock;
};

// One past the last id, known at compile time. The effect table has 95 rows, so its ids run from 0
// to 94, and a loop that starts at 0 and stops below the count meets each id once, as RegisterAll
// does.
template <class T>
constexpr size_t PoolIdCount() { return std::size(PoolIdTraits<T>::rows); }

// Gives null for an id outside the table, which sets an unknown id apart from one that merely has
// no template: effect id 0 yields a row with an empty path, effect id 95 yields null. The pointer
// leads into the static table, so the caller must not free it and may keep it.
template <class T>
constexpr const PoolIdRow* PoolIdRowOf(T id) {
    // The unsigned cast lets one comparison catch both ends of the range: an id of -1 becomes the
    // largest size_t and fails the test below just as an id past the end does, so no negative
    // index reaches the array.
    auto i = static_cast<size_t>(id);
    return i < PoolIdCount<T>() ? &PoolIdTraits<T>::rows[i] : nullptr;
}
// An unknown id gives a default view, whose data() is null. Building a std::string from it yields
// an empty string, but data() must not be handed on as a C string without a check. For an id with
// a row the view covers a whole literal, so its data() ends in a zero byte.
template <class T>
constexpr std::string_view PoolIdName(T id) {
    const PoolIdRow* r = PoolIdRowOf(id);
    return r ? r->name : std::string_view{};
}
// An empty result has two causes, a row without a template and an id outside the table;
// PoolIdRowOf tells them apart. RemainLighting is 45, below the count of 95, so row 45 is read and
// "Effects/remainLighting" comes back, while none is 0 and returns its own empty text. Callers
// should test empty() before using the path as a key, as RegisterAll does.
template <class T>
constexpr std::string_view PoolIdPath(T id) {
    const PoolIdRow* r = PoolIdRowOf(id);
    return r ? r->path : std::string_view{};
}
