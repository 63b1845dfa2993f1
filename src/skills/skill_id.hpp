/*
 * Holds one macro table of skills and expands it several times with different row macros, so the
 * enum, the count and the lookup rows can't drift apart. Each expansion defines a five-argument
 * macro, passes it to the list and undefines it. Callers hold a skill as an enum value and ask the
 * static lookups for its text, touch mode or family; values outside the list get neutral answers
 * instead of reading past the table. Text goes the other way through the name search, which may
 * find nothing.
 */
#pragma once
// The skill list. One table drives the enum, the names (shown in the banner and used in stored
// keys), the touch mode each manager is written for and how the switch reaches the manager.
//
// Columns: value, id, manager class, touch mode, family.
//   own      a manager of this folder (managers/)
//   bomb     a bomb or missile manager of managers/bomb_managers.hpp
//   titan    a first-generation titan drop manager
//   titanv2  a second-generation titan drop manager
//   none     no manager: selecting it switches nothing on
#include <cstdint>
#include <optional>
#include <string_view>

// A new skill goes at the end with the next free value, 74, and the count check at the bottom of
// this header must be raised with it. Inserting or reordering rows would renumber skills or fail
// the order check. The id is both the enumerator and the text Name() returns, so renaming one also
// changes stored keys built from that text. The manager column is only turned into text here, so a
// misspelled class still compiles in these expansions. It can't be derived from the id either:
// Dragon pairs with FireDragonManager, BallLighting with LightingBallManager.
#define DEMOLISH_SKILL_LIST(X)                                          \
    X(0, none, NoManager, click, none)                                  \
    X(1, rpg, RPGManager, drag, own)                                    \
    X(2, AtomBomb, DropAtomBombManager, click, bomb)                    \
    X(3, C4, C4Manager, click, own)                                     \
    X(4, CruiseMissile, CruiseMissileManager, other, own)               \
    X(5, RocketArtillery, RocketArtilleryManager, click, own)           \
    X(6, GBU_57, GBU_57Manager, click, bomb)                            \
    X(7, ClusterBomb, DropClusterBombManager, click, bomb)              \
    X(8, Tornado, TornadoManager, click, own)                           \
    X(9, Quake, QuakeManager, click, own)                               \
    X(10, Volcano, VolcanoManager, click, own)                          \
    X(11, Thunder, ThunderManager, click, own)                          \
    X(12, Ice, IceManager, click, own)                                  \
    X(13, Fire, FireManager, drag, own)                                 \
    X(14, BlackHole, BlackHoleManager, click, own)                      \
    X(15, Meteorite, MeteoriteManager, drag, own)                       \
    X(16, TeleportGate, TeleportGateManager, click, own)                \
    X(17, GravityWeapon, GravityWeaponManager, click, own)              \
    X(18, NutOfVines, NutOfVinesManager, click, own)                    \
    X(19, LaserSword, LaserSwordManager, drag, own)                     \
    X(20, Dragon, FireDragonManager, click, own)                        \
    X(21, Gozilla, NoManager, click, none)                              \
    X(22, Worm, WormManager, click, own)                                \
    X(23, SkibidiMotherShip, ToiletMotherShipManager, click, own)       \
    X(24, A10Warthog, A10WarthogManager, drag, own)                     \
    X(25, C130Hercules, C130HerculesManager, click, own)                \
    X(26, Tank, TankManager, click, own)                                \
    X(27, DroneBomb, DroneBombManager, click, bomb)                     \
    X(28, AH64Apache, AH64ApacheManager, click, own)                    \
    X(29, K300PBastion, K300PBastionManager, click, own)                \
    X(30, FireWorkBox, FireWorkBoxManager, click, own)                  \
    X(31, TitanSpeakerMan, TitanSpeakerManManager, click, titan)        \
    X(32, UFO, UFOManager, click, own)                                  \
    X(33, AcidRain, AcidRainManager, click, own)                        \
    X(34, ShockWave, ShockWaveManager, click, own)                      \
    X(35, ClickGun, ClickGunManager, drag, own)                         \
    X(36, Loudspeaker, LoudspeakerManager, click, own)                  \
    X(37, Magnet, MagnetManager, click, own)                            \
    X(38, TitanCameraMan, CameraManManager, click, titan)               \
    X(39, PizzaGrenade, PizzaGrenadeManager, click, bomb)               \
    X(40, KamikazeSkibidi, KamikazeSkibidiManager, drag, own)           \
    X(41, Hwasong12, Hwasong12Manager, click, own)                      \
    X(42, Yo_Yo, Yo_YoManager, click, own)                              \
    X(43, MonsterPlant, MonsterPlantManager, click, own)                \
    X(44, Geysers, GeysersManager, click, own)                          \
    X(45, BallLighting, LightingBallManager, click, own)                \
    X(46, TitanTVMan, TitanTVManManager, click, titan)                  \
    X(47, ClockMan, ClockManManager, click, titan)                      \
    X(48, TitanSonar, TitanSonarManager, click, titan)                  \
    X(49, TitanAlien, TitanAlienManager, click, titan)                  \
    X(50, TitanDrillMan, TitanDrillManManager, click, titan)            \
    X(51, TVWomen, TVWomenManager, click, titan)                        \
    X(52, ToiletEmperor, ToiletEmperorManager, click, titan)            \
    X(53, AstroToilet, AstroToiletManager, click, own)                  \
    X(54, LightGun, LightGunManager, drag, own)                         \
    X(55, DragonDance, DragonDanceManager, other, own)                  \
    X(56, TitanPC, TitanPCManager, click, titan)                        \
    X(57, DestroyedTitansDuo, DestroyedTitansDuoManager, click, titan)  \
    X(58, TitanRadio, TitanRadioManager, click, titan)                  \
    X(59, AstroGToilet, AstroGToiletManager, click, titan)              \
    X(60, AstroDuchess, AstroDuchessManager, click, own)                \
    X(61, MostlySirenTitan, MostlySirenTitanManager, click, titan)      \
    X(62, ErlangShen, ErlangShenManager, click, titan)                  \
    X(63, Wukong, WukongManager, click, titan)                          \
    X(64, MetalonTitanv2, MetalonTitanv2Manager, click, titanv2)        \
    X(65, CaelionTitanv2, CaelionTitanv2Manager, click, titanv2)        \
    X(66, NovaStrikerMkXv2, NovaStrikerMkXv2Manager, click, titanv2)    \
    X(67, XF00Valkyriev2, XF00Valkyriev2Manager, click, titanv2)        \
    X(68, TRexBerserkerXv2, TRexBerserkerXv2Manager, click, titanv2)    \
    X(69, SonarSentinelv2, SonarSentinelv2Manager, click, titanv2)      \
    X(70, ScreenlordTitanv2, ScreenlordTitanv2Manager, click, titanv2)  \
    X(71, ChronoMageTitanv2, ChronoMagev2Manager, click, titanv2)       \
    X(72, OptiTitanv2, OptiTitanv2Manager, click, titanv2)              \
    X(73, Krampuselv2, Krampuselv2Manager, click, titanv2)

// The fixed 32-bit underlying type lets any int32_t be cast to SkillID without undefined
// behaviour, even one that names no skill. Such a value is possible, so check it with IsValid
// before using it as an index.
enum class SkillID : int32_t {
// The row X(8, Tornado, ...) becomes "Tornado = 8,"; the last three columns are dropped.
#define DEMOLISH_SKILL_ENUM(v, id, mgr, mode, family) id = v,
    DEMOLISH_SKILL_LIST(DEMOLISH_SKILL_ENUM)
#undef DEMOLISH_SKILL_ENUM
};

// The touch mode a manager's code expects (the base's SkillType has the same values).
enum class SkillMode : int32_t { click = 0, drag = 1, other = 2 };
// How the switch reaches a skill's manager.
enum class SkillFamily { none, own, bomb, titan, titanv2 };

// Static functions only, with no state to set up, so they can be called at any time. The returned
// views point at string literals or are empty, so they never dangle.
class SkillIDs {
public:
    // Each row adds "+1" to the leading 0, giving 0 +1 +1 ... = 74. Rows without a manager, none
    // and Gozilla, count too, so valid values are 0 to 73.
    static constexpr int kCount = 0
#define DEMOLISH_SKILL_COUNT(v, id, mgr, mode, family) +1
        DEMOLISH_SKILL_LIST(DEMOLISH_SKILL_COUNT)
#undef DEMOLISH_SKILL_COUNT
        ;

    // The value's name exactly as the table spells it; "" for a value outside the list.
    static std::string_view Name(SkillID id);
    // The manager class name ("" when the skill has none).
    static std::string_view ManagerName(SkillID id);
    // A value outside the list gives click, the same answer as for none, so the mode alone can't
    // tell a bad value from a real skill.
    static SkillMode Mode(SkillID id);
    // Gives none for a value outside the list as well as for the rows without a manager; call
    // IsValid to tell the two apart.
    static SkillFamily Family(SkillID id);
    // Inverse of Name() for listed values: "Tornado" gives value 8. Text that matches no row,
    // including "" or different letter case, gives nullopt, so test the result before using it.
    static std::optional<SkillID> FromName(std::string_view name);
    // Accepts 0 to 73 and rejects -1 and 74. SkillID::none is 0 and therefore valid: this tests
    // membership in the list, not whether a skill is selected.
    static bool IsValid(SkillID id) { return static_cast<int>(id) >= 0 && static_cast<int>(id) < kCount; }
    // Casts without a range check; meant for indices from 0 to kCount - 1. At(74) still returns a
    // value, one that IsValid rejects and for which Name() gives "".
    static SkillID At(int index) { return static_cast<SkillID>(index); }
};
// Complements the order check in the source file: deleting the last row leaves values 0 to 72
// without a gap, which that check accepts, but the count falls to 73 and stops the build here.
static_assert(SkillIDs::kCount == 74, "the skill list has 74 values");
