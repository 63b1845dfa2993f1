/*
 * Expands one macro list twice, first into enumerators and then into constant rows, so an id's
 * number is also the index of its row. Audio relies on that match when it fills and reads its own
 * array with the same index. The lookups at the end turn an id back into its row or name and check
 * the range first. A new sound therefore needs a single new X line, with a trailing backslash on
 * every line of the list but the last. Inserting or reordering lines renumbers the ids after them,
 * which matters to anything that keeps an id as a plain number.
 */
#pragma once
// The sound table: every sound id with its clip, volume factor, cooldown (the shortest time
// between two accepted starts, seconds of game time) and loop flag. The enum and the name
// lookup are generated from this one list; ids are consecutive from 0 in list order. Ids that
// share a clip keep their own cooldown and sources.
#include <cstddef>
#include <iterator>
#include <string_view>

// X(name, clip path, volume, cooldown, loops)
#define DEMOLISH_SOUND_TABLE(X) \
    /*  id name                           clip path                          volume  cooldown s  loops */ \
    X(ClickButton,                       "AudioClip/ClickButton",                         3.0f,    0.05f,    false) \
    X(Click,                             "AudioClip/Click",                               3.0f,    0.05f,    false) \
    X(MissileFly,                        "AudioClip/MissileFly",                          1.5f,    0.05f,    false) \
    X(AtomBombDetruction,                "AudioClip/AtomBombDetruction",                  3.0f,    1.0f,     false) \
    X(AtomBombExplode,                   "AudioClip/AtomBombExplode",                     3.0f,    0.1f,     false) \
    X(RPGShoot,                          "AudioClip/RPGShoot",                            2.0f,    1.0f,     false) \
    X(RPGAutoShoot,                      "AudioClip/RPGShoot",                            2.0f,    0.0f,     false) \
    X(RocketArtillery,                   "AudioClip/RocketArtillery",                     1.0f,    0.02f,    false) \
    X(PizzaGrenadeBlockExplode,          "AudioClip/PizzaGrenadeBlockExplode",            3.44f,   0.02f,    false) \
    X(Tornado,                           "AudioClip/Tornado",                             2.0f,    0.0f,     false) \
    X(QuakeVocalo,                       "AudioClip/QuakeVocalo",                         3.0f,    3.0f,     false) \
    X(MeteorFly,                         "AudioClip/MeteorFly",                           1.5f,    1.0f,     false) \
    X(MeteorExplode,                     "AudioClip/MeteorExplode",                       1.5f,    0.1f,     false) \
    X(Thunder,                           "AudioClip/Thunder",                             2.0f,    0.1f,     false) \
    X(FireBurn,                          "AudioClip/FireBurn",                            1.0f,    0.1f,     false) \
    X(TeleportGate,                      "AudioClip/TeleportGate",                        1.5f,    0.3f,     false) \
    X(GravityEffect,                     "AudioClip/GravityEffect",                       1.5f,    0.3f,     false) \
    X(Worm,                              "AudioClip/Worm",                                1.5f,    0.1f,     false) \
    X(BombFalling,                       "AudioClip/BombFalling",                         0.4f,    0.1f,     false) \
    X(TankShoot,                         "AudioClip/TankShoot",                           0.6f,    0.1f,     false) \
    X(TankMove,                          "AudioClip/TankMove",                            0.8f,    0.1f,     false) \
    X(DroneBombFly,                      "AudioClip/DroneBombFly",                        0.5f,    0.02f,    false) \
    X(AH64ApacheFly,                     "AudioClip/AH64ApacheFly",                       0.7f,    2.0f,     false) \
    X(GbuExplode,                        "AudioClip/GbuExplode",                          1.0f,    0.02f,    false) \
    X(ClusterFalling,                    "AudioClip/ClusterFalling",                      1.0f,    0.02f,    false) \
    X(ClusterExplode,                    "AudioClip/ClusterExplode",                      1.0f,    0.02f,    false) \
    X(WormQuake,                         "AudioClip/WormQuake",                           3.0f,    0.05f,    false) \
    X(TimeBomb,                          "AudioClip/TimeBomb",                            1.5f,    0.02f,    true) \
    X(BlackHole,                         "AudioClip/BlackHole",                           3.0f,    0.02f,    false) \
    X(ToiletLaser,                       "AudioClip/ToiletLaser",                         1.0f,    0.5f,     false) \
    X(ToiletShootLaser,                  "AudioClip/ToiletShootLaser",                    1.0f,    0.02f,    false) \
    X(IceRise,                           "AudioClip/IceRise",                             3.0f,    0.01f,    false) \
    X(IceIceBroken,                      "AudioClip/IceBroken",                           3.0f,    0.01f,    false) \
    X(LaserSword,                        "AudioClip/LaserSword",                          2.0f,    0.17f,    false) \
    X(DragonBreath,                      "AudioClip/DragonBreath",                        3.0f,    0.17f,    false) \
    X(DragonRoar,                        "AudioClip/DragonRoar",                          3.0f,    0.17f,    false) \
    X(A10Fire,                           "AudioClip/A10Fire",                             3.0f,    0.01f,    false) \
    X(MediumExplosion,                   "AudioClip/MediumExplosion",                     0.3f,    0.05f,    false) \
    X(HardExplosion,                     "AudioClip/HardExplosion",                       0.3f,    0.05f,    false) \
    X(FireSpear,                         "AudioClip/FireSpear",                           1.0f,    0.0f,     false) \
    X(SteelHit1,                         "AudioClip/SteelHit1",                           0.5f,    1.0f,     false) \
    X(SteelHit2,                         "AudioClip/SteelHit2",                           0.35f,   0.7f,     false) \
    X(WoodFalling,                       "AudioClip/WoodFalling",                         0.5f,    0.65f,    false) \
    X(GlassBrokenHit,                    "AudioClip/GlassHit",                            3.0f,    0.1f,     false) \
    X(BricksBrokenHit,                   "AudioClip/BricksBrokenHit",                     0.15f,   3.0f,     false) \
    X(BricksBrokenHit1,                  "AudioClip/BricksBrokenHit1",                    3.0f,    3.0f,     false) \
    X(BricksBrokenHit2,                  "AudioClip/BricksBrokenHit2",                    3.0f,    3.0f,     false) \
    X(PetrolExplode,                     "AudioClip/PetrolExplode",                       0.4f,    0.1f,     false) \
    X(UFOMainGun,                        "AudioClip/UFOMainGun",                          0.65f,   0.01f,    false) \
    X(UFOSecondgun,                      "AudioClip/UFOSecondgun",                        1.0f,    0.01f,    false) \
    X(FireworkFly,                       "AudioClip/FireworkFly",                         0.24f,   0.01f,    false) \
    X(spearkerManFire,                   "AudioClip/spearkerManFire",                     1.0f,    0.01f,    false) \
    X(spearkerManExplode,                "AudioClip/spearkerManExplode",                  2.8f,    0.1f,     false) \
    X(LoudSpeakerCollision,              "AudioClip/LoudSpeakerCollision",                4.0f,    0.01f,    false) \
    X(LoudSpeakerExplode,                "AudioClip/LoudSpeakerExplode",                  1.0f,    0.0f,     false) \
    X(Magnet,                            "AudioClip/Magnet",                              2.0f,    0.01f,    false) \
    X(ClickGun,                          "AudioClip/ClickGun",                            2.0f,    0.01f,    false) \
    X(BallLightningAttack,               "AudioClip/BallLightningAttack",                 3.0f,    0.01f,    false) \
    X(LightingBallEnd,                   "AudioClip/LightingBallEnd",                     0.4f,    0.0f,     false) \
    X(ClockManShoot,                     "AudioClip/ClockManShoot",                       1.0f,    0.01f,    false) \
    X(Geysers,                           "AudioClip/Geysers",                             1.0f,    0.05f,    false) \
    X(MonsterPlant,                      "AudioClip/MonsterPlant",                        2.5f,    0.01f,    false) \
    X(MonsterPlantAttack,                "AudioClip/MonsterPlantAttack",                  2.0f,    0.01f,    false) \
    X(TvmanAction,                       "AudioClip/TvmanAction",                         1.0f,    0.01f,    false) \
    X(TvmanSlash,                        "AudioClip/TvmanSlash",                          3.0f,    0.01f,    false) \
    X(AstroToiletFlyEngine,              "AudioClip/AstroToiletFlyEngine",                3.0f,    0.01f,    false) \
    X(AstroToiletShoot,                  "AudioClip/AstroToiletShoot",                    6.0f,    0.15f,    false) \
    X(ToiletEmperorShoot,                "AudioClip/ToiletEmperorShoot",                  6.0f,    0.15f,    false) \
    X(LightBallBounce,                   "AudioClip/LightBallBounce",                     3.5f,    0.15f,    false) \
    X(LightBallShoot,                    "AudioClip/LightBallShoot",                      6.0f,    0.15f,    false) \
    X(LightBallExplode,                  "AudioClip/LightBallExplode",                    6.0f,    0.15f,    false) \
    X(DragonDanceFly,                    "AudioClip/DragonDanceFly",                      6.0f,    0.15f,    false) \
    X(DragonDanceOpen,                   "AudioClip/DragonDanceOpen",                     6.0f,    0.15f,    false) \
    X(BlackBoxClick,                     "AudioClip/BlackBoxClick",                       1.0f,    0.5f,     false) \
    X(TitanAlienFlamethrowers,           "AudioClip/TitanAlienFlamethrowers",             2.2f,    0.5f,     false) \
    X(SpeakerManVoice,                   "AudioClip/SpeakerManVoice",                     1.0f,    1.0f,     false) \
    X(CameraManVoice,                    "AudioClip/CameraManVoice",                      1.0f,    1.0f,     false) \
    X(TitanAlienVoice,                   "AudioClip/TitanAlienVoice",                     1.0f,    1.0f,     false) \
    X(TiviManVoice,                      "AudioClip/TiviManVoice",                        1.0f,    1.0f,     false) \
    X(AstroToiletVoice,                  "AudioClip/AstroToiletVoice",                    3.0f,    1.0f,     false) \
    X(ToiletEmperorVoice,                "AudioClip/ToiletEmperorVoice",                  1.0f,    1.0f,     false) \
    X(TiviWomenVoice,                    "AudioClip/TiviWomenVoice",                      1.0f,    1.0f,     false) \
    X(ClockManVoice,                     "AudioClip/ClockManVoice",                       1.0f,    1.0f,     false) \
    X(SplashInWater1,                    "AudioClip/SplashInWater1",                      0.5f,    6.0f,     false) \
    X(SplashInWater2,                    "AudioClip/SplashInWater2",                      0.5f,    8.0f,     false) \
    X(SplashInWater3,                    "AudioClip/SplashInWater3",                      0.5f,    12.0f,    false) \
    X(SplashInWater4,                    "AudioClip/SplashInWater4",                      0.5f,    14.0f,    false) \
    X(SplashInWater5,                    "AudioClip/SplashInWater5",                      0.5f,    5.0f,     false) \
    X(SplashInWater6,                    "AudioClip/SplashInWater6",                      0.5f,    3.0f,     false) \
    X(SplashInWater7,                    "AudioClip/SplashInWater7",                      0.5f,    15.0f,    false) \
    X(SplashInWater8,                    "AudioClip/SplashInWater8",                      0.5f,    5.0f,     false) \
    X(AcidRain1,                         "AudioClip/AcidRain1",                           2.0f,    3.0f,     false) \
    X(AcidRain2,                         "AudioClip/AcidRain2",                           1.0f,    3.0f,     false) \
    X(AcidRain3,                         "AudioClip/AcidRain3",                           2.0f,    3.0f,     false) \
    X(AcidRainThunder1,                  "AudioClip/AcidRainThunder1",                    1.0f,    0.1f,     false) \
    X(AcidRainThunder2,                  "AudioClip/AcidRainThunder2",                    1.0f,    0.1f,     false) \
    X(AcidRainThunder3,                  "AudioClip/AcidRainThunder3",                    1.0f,    0.1f,     false) \
    X(AcidRainThunder4,                  "AudioClip/AcidRainThunder4",                    1.0f,    0.1f,     false) \
    X(AcidRainThunder5,                  "AudioClip/AcidRainThunder5",                    1.0f,    0.1f,     false) \
    X(TitanRadioShoot,                   "AudioClip/TitanRadioShoot",                     7.0f,    0.1f,     false) \
    X(TitanPCShoot,                      "AudioClip/TitanPCShoot",                        10.0f,   0.1f,     false) \
    X(DestroyedTitansDuoShoot,           "AudioClip/RPGShoot",                            4.0f,    0.1f,     false) \
    X(MachineGunFire,                    "AudioClip/MachineGunFire",                      0.4f,    1.3f,     false) \
    X(AstroGToiletVoice,                 "AudioClip/AstroGToiletVoice",                   2.0f,    0.0f,     false) \
    X(AstroGToiletEngine,                "AudioClip/AstroGToiletEngine",                  2.5f,    0.0f,     false) \
    X(AstroGToiletSmash,                 "AudioClip/AstroGToiletSmash",                   2.0f,    0.01f,    false) \
    X(AstroGToiletOutBullet1,            "AudioClip/AstroGToiletOutBullet1",              0.22f,   0.7f,     false) \
    X(AstroGToiletOutBullet2,            "AudioClip/AstroGToiletOutBullet2",              5.3f,    0.7f,     false) \
    X(AstroDuchessVoice,                 "AudioClip/AstroDuchessVoice",                   2.0f,    0.01f,    false) \
    X(AstroDuchessChaos,                 "AudioClip/AstroDuchessChaos",                   2.0f,    0.35f,    false) \
    X(AstroDuchessRelease,               "AudioClip/AstroDuchessRelease",                 2.0f,    0.35f,    false) \
    X(MostlySirenTitanSpawnRocket,       "AudioClip/MostlySirenTitanSpawnRocket",         2.0f,    0.35f,    false) \
    X(MostlySirenTitanVoice,             "AudioClip/MostlySirenTitanVoice",               2.0f,    0.35f,    false) \
    X(MostlySirenTitanLaserLoop,         "AudioClip/MostlySirenTitanLaserLoop",           2.0f,    0.35f,    true) \
    X(WukongVoice,                       "AudioClip/WukongVoice",                         1.25f,   1.0f,     false) \
    X(WukongStaffHit,                    "AudioClip/WukongStaffHit",                      0.7f,    0.13f,    false) \
    X(ErlangShenVoice,                   "AudioClip/ErlangShenVoice",                     1.0f,    0.13f,    false) \
    X(AstroToiletShortCircuit,           "AudioClip/AstroToiletShortCircuit",             2.0f,    0.13f,    false) \
    X(EagleSound,                        "AudioClip/EagleSound",                          2.45f,   4.0f,     false) \
    X(Hwasong12FirstTimeArrival,         "AudioClip/Hwasong12FirstTimeArrival",           20.85f,  2.0f,     false) \
    X(K300PBastionTruckFirstTimeArrival, "AudioClip/K300PBastionTruckFirstTimeArrival",   1.85f,   2.0f,     false) \
    X(UFOFirstTimeArrival,               "AudioClip/UFOFirstTimeArrival",                 0.45f,   120.0f,   false) \
    X(ToiletMotherShipFirstTimeArrival,  "AudioClip/ToiletMotherShipFirstTimeArrival",    1.0f,    120.0f,   false) \
    X(ChronoMagev2GunFire,               "AudioClip/ChronoMagev2GunFire",                 1.0f,    0.01f,    false) \
    X(MetalonTitanv2Voice,               "AudioClip/MetalonTitanv2Voice",                 0.8f,    0.01f,    false) \
    X(BiologicalRocketApproach,          "AudioClip/BiologicalRocketApproach",            1.85f,   0.1235f,  false) \
    X(SonarSentinelTitanv2Fire,          "AudioClip/spearkerManFire",                     0.4f,    0.01f,    false) \
    X(NovaStrikerMkXv2GunFire,           "AudioClip/NovaStrikerMkXv2GunFire",             0.35f,   0.05f,    false) \
    X(CaelionTitanv2GunFire,             "AudioClip/CaelionTitanv2GunFire",               1.9f,    0.05f,    false) \
    X(CaelionTitanv2BulletHit,           "AudioClip/CaelionTitanv2BulletHit",             1.3f,    0.05f,    false) \
    X(OptiTitanv2GunFire,                "AudioClip/OptiTitanv2GunFire",                  1.3f,    0.05f,    false) \
    X(OptiTitanv2CyberGunPower,          "AudioClip/OptiTitanv2CyberGunPower",            1.3f,    0.05f,    false) \
    X(OptiTitanv2HammerHit,              "AudioClip/OptiTitanv2HammerHit",                0.75f,   0.7f,     false) \
    X(Krampuselv2GunFire,                "AudioClip/Krampuselv2GunFire",                  1.3f,    0.0f,     false) \
    X(Krampuselv2Voice,                  "AudioClip/Krampuselv2Voice",                    1.3f,    0.2f,     false) \
    X(Krampuselv2TurkeyFire,             "AudioClip/Krampuselv2TurkeyFire",               1.3f,    0.2f,     false) \
    X(Krampuselv2TurkeyHit,              "AudioClip/Krampuselv2TurkeyHit",                1.3f,    0.4f,     false) \
    X(Krampuselv2BurpingSound,           "AudioClip/Krampuselv2BurpingSound",             5.0f,    0.4f,     false) \
    X(FrozenStart,                       "AudioClip/FrozenStart",                         1.75f,   0.4f,     false) \
    X(BrrBrrPatapimVoice,                "AudioClip/BrrBrrPatapimVoice",                  1.35f,   4.0f,     false) \
    X(LiriliLarilaVoice,                 "AudioClip/LiriliLarilaVoice",                   1.35f,   4.0f,     false) \
    X(TralaleroTralalaVoice,             "AudioClip/TralaleroTralalaVoice",               1.35f,   15.0f,    false) \
    X(TriptronTropaTripaVoice,           "AudioClip/TriptronTropaTripaVoice",             1.35f,   4.0f,     false) \
    X(TungTungTungSahurVoice,            "AudioClip/TungTungTungSahurVoice",              1.35f,   4.0f,     false) \
    X(ElephactusSandalinoVoice,          "AudioClip/ElephactusSandalinoVoice",            1.35f,   1.0f,     false) \
    X(CamelcinoGusiniVoice,              "AudioClip/CamelcinoGusiniVoice",                1.35f,   1.0f,     false) \
    X(DinomotoPropellinoVoice,           "AudioClip/DinomotoPropellinoVoice",             1.35f,   1.0f,     false) \
    X(BrainrotDead1,                     "AudioClip/BrainrotDead1",                       8.75f,   1.5f,     false) \
    X(BrainrotDead2,                     "AudioClip/BrainrotDead2",                       8.75f,   1.5f,     false) \
    X(BrainrotDead3,                     "AudioClip/BrainrotDead3",                       8.75f,   1.5f,     false) \
    X(DinomotoPropellinoCrank,           "AudioClip/DinomotoPropellinoCrank",             1.0f,    10.0f,    false) \
    X(TrulimeroTankinoMeoMeo,            "AudioClip/TrulimeroTankinoMeoMeo",              1.5f,    0.05f,    false) \
    X(TungTungTungSahurProtectiveRing,   "AudioClip/TungTungTungSahurProtectiveRing",     0.5f,    0.25f,    false) \
    X(TungmurinoSahulombreHalo,          "AudioClip/TungmurinoSahulombreHalo",            2.25f,   0.0f,     false) \
    X(spray,                             "AudioClip/spray",                               5.25f,   0.0f,     false) \
    X(spray2,                            "AudioClip/spray2",                              5.25f,   0.0f,     false) \
    X(metalImpact,                       "AudioClip/metalImpact",                         5.25f,   0.0f,     false)

// An aggregate filled by position from DEMOLISH_SOUND_ROW, so the field order here must match the
// order in that macro. Volume and cooldown are both floats: swapping the two on one side only
// would still compile, and would turn loudness into waiting time. The struct holds only views and
// plain values, which lets the whole table be a compile-time constant.
struct SoundRow {
    // The enumerator's exact spelling, upper and lower case included; Audio prints it when a sound
    // has no source. It need not match the clip: IceIceBroken plays "AudioClip/IceBroken" and
    // GlassBrokenHit plays "AudioClip/GlassHit", so look up the path instead of building it from
    // the name.
    std::string_view name;
    // The key handed to Resources when the table is built. It may repeat: RPGShoot, RPGAutoShoot
    // and DestroyedTitansDuoShoot all name "AudioClip/RPGShoot", with volumes 2, 2 and 4 and
    // cooldowns of 1, 0 and 0.1 seconds. Changing the path in one of these rows leaves the others
    // on the old clip.
    std::string_view clipPath;
    // A factor on the player's setting, not a final loudness, and it may exceed 1. BombFalling at
    // 0.4 with the setting at 50 gives 0.2. ClickButton at 3 with the same setting gives 1.5,
    // which the source limits to 1. A row with factor 3 thus stays at full volume until the
    // setting falls below about 33, and raising a factor that is already limited changes nothing
    // at high settings.
    float volume;
    // Compared as now >= last start + cooldown, so a start exactly at the limit passes: with 1.0,
    // a sound accepted at time 10 is refused at 10.5 and accepted again at 11. Zero lets several
    // starts through in the same frame, each needing a source of its own while the others play.
    // The value has no link to the clip's length; a cooldown shorter than the clip allows
    // overlapping plays.
    float cooldown;
    // Copied to each source, and also changes how starts are treated: while the first source of a
    // looping sound plays, further starts are refused whatever the cooldown says. Such a sound
    // goes on until it is stopped, so whoever starts it has to arrange the matching StopSound.
    // Only TimeBomb and MostlySirenTitanLaserLoop set it.
    bool loop;
};

// Keeps the name and drops the other four arguments, which must still be listed because every X
// line passes five. No values are assigned, so counting starts at 0: ClickButton is 0, Click is 1
// and MissileFly is 2. The comma left after the last name is allowed in an enumerator list.
#define DEMOLISH_SOUND_ENUM(n, path, vol, cd, loop) n,
// The # operator turns the name into a string literal, so the text cannot drift from the
// enumerator. The first line of the list becomes SoundRow{"ClickButton", "AudioClip/ClickButton",
// 3.0f, 0.05f, false}. A further column would need a new argument in each X line, a parameter in
// both of these macros and a field in SoundRow.
#define DEMOLISH_SOUND_ROW(n, path, vol, cd, loop) SoundRow{#n, path, vol, cd, loop},
// Scoped, so short names such as Click, Worm or Magnet stay out of the global namespace, and use
// as an index needs an explicit cast. With int fixed as the underlying type, any int can be cast
// to an audioEnum, even one that matches no row; that is why the lookups check the range. There is
// no closing count enumerator, so kSoundCount gives the limit.
enum class audioEnum : int { DEMOLISH_SOUND_TABLE(DEMOLISH_SOUND_ENUM) };
// Inline, so every source file that includes the header shares one array instead of having its own
// copy. Being constexpr, it is ready before any start-up code runs, and static objects may read it
// in their constructors. The views in it point at string literals, which live as long as the
// program. The array's length comes from the list and is written nowhere else.
inline constexpr SoundRow kSoundRows[] = {DEMOLISH_SOUND_TABLE(DEMOLISH_SOUND_ROW)};
#undef DEMOLISH_SOUND_ENUM
#undef DEMOLISH_SOUND_ROW

// Taken from the rows, so it follows the list by itself. It has to be a compile-time constant
// because it also sizes Audio's std::array of entries; a new X line makes that array and the loops
// over it grow without another edit. The last valid id is kSoundCount - 1.
inline constexpr size_t kSoundCount = std::size(kSoundRows);

// Returns a pointer into the constant table, valid for the whole run and not to be freed, or null
// when the id has no row. Callers that take ids from casts or stored numbers have to test for null
// before reading the row.
inline constexpr const SoundRow* SoundRowOf(audioEnum id) {
    // The unsigned type lets one comparison cover both ends of the range: an id of -1 turns into
    // the largest size_t value and fails the test below just as an id past the end does.
    auto i = static_cast<size_t>(id);
    // The range is tested before the element is touched. Click has the value 1 and gives the
    // second row; an id equal to kSoundCount is already one too far and gives null.
    return i < kSoundCount ? &kSoundRows[i] : nullptr;
}
// Gives the enumerator's own name, not its clip: for RPGAutoShoot the result is "RPGAutoShoot",
// although that row plays "AudioClip/RPGShoot". Nothing is allocated, and the view stays valid for
// the whole run because it refers to a literal.
inline constexpr std::string_view AudioEnumName(audioEnum id) {
    const SoundRow* r = SoundRowOf(id);
    // An unknown id gives an empty view, which cannot be mistaken for a sound because every row's
    // name is a non-empty identifier. The data pointer of that empty view is null, so test empty()
    // before passing it to anything that expects a C string.
    return r ? r->name : std::string_view{};
}
