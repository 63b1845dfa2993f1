/*
 * Holds a compile-time table that maps effect ids to their looks, and hands it out read-only. The
 * colour constants are shared between rows, so changing one recolours each effect that names it,
 * often across several families. The table sits in an unnamed namespace, so other code reaches it
 * only through All, which exposes the whole of it, and Find, which picks one row. Nothing here
 * builds an effect or changes at run time, so no setup call is needed first and both functions can
 * be called from several threads at once.
 */
#include "frame/effects/effect_presets.hpp"

#include <array>

using eng::Color;
using F = EffectFamily;
using E = PrefabsEffectName;

namespace {
// Fire and smoke.
constexpr Color kFlame{1.0f, 0.55f, 0.15f};
// Main colour of many Explosion rows, but also of the Sparks rows DrillDamagerEffect and
// CaelionTitanv2BulletHit, so a change here recolours hits as well as blasts.
constexpr Color kFlameYellow{1.0f, 0.78f, 0.3f};
// Works in both roles: it is the main colour of DragonDancePortal with kGold as accent, and the
// two swap places in DragonDancePortalColapse.
constexpr Color kFlameRed{1.0f, 0.35f, 0.1f};
// Used by PetrolDetructionEffect alone, so it can be tuned without touching other fires. Less
// green and blue than kFlame makes it a deeper orange.
constexpr Color kPetrol{1.0f, 0.45f, 0.05f};
// Mostly an accent, yet it is the main colour of BlackSmokeRemain, with kSmokeGrey as the accent.
// Keep the two apart in brightness or that cloud loses its contrast.
constexpr Color kSmokeDark{0.16f, 0.15f, 0.14f};
// Also the main colour of TrulimeroTankinoDead, where the other Puff rows use kDustLight.
constexpr Color kSmokeGrey{0.32f, 0.3f, 0.28f};
// Used only as an accent. The falling channels, 0.36, 0.30, 0.24, keep it visibly warmer than
// kSmokeGrey.
constexpr Color kSmokeBrown{0.36f, 0.3f, 0.24f};
// Dust and ground.
constexpr Color kDust{0.62f, 0.55f, 0.46f};
// Shared by Dust rows and by five of the Puff rows, so a change for building dust also shows when
// those creatures vanish.
constexpr Color kDustLight{0.72f, 0.67f, 0.6f};
// Main colour of GroundBreak and accent of DirtFromBuildingBreak3.
constexpr Color kEarth{0.45f, 0.34f, 0.24f};
// Used only as the accent of Dust rows.
constexpr Color kRock{0.35f, 0.3f, 0.27f};
// Water, ice, lava.
constexpr Color kWater{0.92f, 0.97f, 1.0f};
// Accent of the two water Splash rows. AtomBombEffectInWater takes kWater but pairs it with
// kSteel, so a change here leaves it alone.
constexpr Color kWaterDeep{0.25f, 0.5f, 0.85f};
constexpr Color kIce{0.65f, 1.0f, 1.0f};
// Written as byte fractions: 124 / 255 is about 0.486 and 193 / 255 about 0.757. The divisor must
// stay a float, because 124 / 255 in integers is 0.
constexpr Color kFrost{124 / 255.0f, 193 / 255.0f, 1.0f};
// Serves two families, the splash of VolcanoLavaEffect and the drops of GroundMelt, both with
// kSmokeDark as accent.
constexpr Color kLava{1.0f, 0.5f, 0.1f};
// Blood.
constexpr Color kBlood{0.72f, 0.03f, 0.03f};
// The three Blood rows share this pair of colours and differ only in their numbers, so one edit
// keeps them matching.
constexpr Color kBloodDark{0.45f, 0.0f, 0.02f};
// Energy.
constexpr Color kElectric{0.6f, 0.8f, 1.0f};
// OptiTitanv2RemainLighting has the same numbers as RemainLighting (3.0, 0.9, 3) and the same
// white accent; this colour is what tells the two apart.
constexpr Color kElectricRed{1.0f, 0.35f, 0.45f};
constexpr Color kPlasma{0.45f, 0.9f, 1.0f};
constexpr Color kLaserGreen{0.45f, 1.0f, 0.45f};
// Kept apart from kFwGold, so fireworks can be tuned without changing the portal, staff hit and
// glyph rows that use this one.
constexpr Color kGold{1.0f, 0.8f, 0.3f};
constexpr Color kWhiteHot{1.0f, 0.97f, 0.85f};
// Accent of AtomBombEffectInWater and AstroToiletBulletExplode, in the place where fire rows carry
// a smoke colour.
constexpr Color kSteel{0.75f, 0.8f, 0.85f};
// Also reaches outside this group, as the accent of FireWorkExplode5.
constexpr Color kMagenta{1.0f, 0.35f, 0.85f};
constexpr Color kViolet{0.6f, 0.35f, 1.0f};
constexpr Color kToxic{0.55f, 0.95f, 0.25f};
// Pairs with kToxic in MetalonTitanv2BiologicalExplode, which gets its green look from the
// ordinary Explosion family through colours alone.
constexpr Color kToxicSmoke{0.3f, 0.42f, 0.2f};
// Plants.
constexpr Color kLeaf{0.3f, 0.72f, 0.2f};
// Used by VinesEffect only, while kLeaf also colours ElephactusSandalinoSpike.
constexpr Color kLeafDark{0.16f, 0.45f, 0.12f};
// Fireworks.
constexpr Color kFwRed{1.0f, 0.25f, 0.25f};
constexpr Color kFwGreen{0.3f, 1.0f, 0.4f};
constexpr Color kFwBlue{0.35f, 0.55f, 1.0f};
// FireWorkExplode1 and FireWorkExplode4 use this and kFwRed in opposite roles.
constexpr Color kFwGold{1.0f, 0.85f, 0.35f};
constexpr Color kFwPurple{0.8f, 0.4f, 1.0f};
// The integer literals are allowed inside braces because they are constants that a float holds
// exactly. In the table white is only ever an accent.
constexpr Color kWhite{1, 1, 1};

// Rows in id order (the table check in the tests keeps it that way).
//  id                                   family          main          accent       scale  life count extras
constexpr std::array kPresets{
    EffectPreset{E::RandomExplode1,        F::Explosion, kFlame,       kSmokeGrey,   3.2f, 0.7f, 12, kSparks},
    EffectPreset{E::RandomExplode2,        F::Explosion, kFlameYellow, kSmokeGrey,   3.6f, 0.8f, 12, kRing},
    EffectPreset{E::RandomExplode3,        F::Explosion, kFlameRed,    kSmokeDark,   3.0f, 0.7f, 11, kDebris},
    EffectPreset{E::RandomExplode4,        F::Explosion, kFlame,       kSmokeBrown,  3.8f, 0.9f, 13, kSparks | kRing},
    EffectPreset{E::RandomExplode5,        F::Explosion, kFlameYellow, kSmokeDark,   3.3f, 0.7f, 12, kDebris},
    EffectPreset{E::RandomExplode6,        F::Explosion, kFlameRed,    kSmokeGrey,   3.5f, 0.8f, 12, kSparks},
    EffectPreset{E::RandomExplode7,        F::Explosion, kFlame,       kSmokeDark,   3.1f, 0.6f, 11, kRing | kDebris},
    EffectPreset{E::RandomExplode8,        F::Explosion, kFlameYellow, kSmokeBrown,  3.7f, 0.9f, 13, kSparks | kDebris},
    EffectPreset{E::RandomGreateExplode1,  F::Explosion, kFlame,       kSmokeDark,   7.0f, 1.1f, 18, kRing | kSparks | kDebris},
    EffectPreset{E::RandomGreateExplode2,  F::Explosion, kFlameYellow, kSmokeGrey,   7.5f, 1.2f, 18, kRing | kSparks},
    EffectPreset{E::RandomGreateExplode3,  F::Explosion, kFlameRed,    kSmokeDark,   6.5f, 1.0f, 17, kRing | kDebris},
    EffectPreset{E::RandomGreateExplode4,  F::Explosion, kFlame,       kSmokeBrown,  8.0f, 1.2f, 18, kRing | kSparks | kDebris},
    EffectPreset{E::VolcanoLavaEffect,     F::Splash,    kLava,        kSmokeDark,   2.5f, 1.0f, 16, kSmoke | kFlash},
    EffectPreset{E::ClusterBombEffect,     F::Explosion, kFlame,       kSmokeGrey,   2.6f, 0.6f, 10, kSparks},
    EffectPreset{E::GBUHitGround,          F::Explosion, kFlameYellow, kSmokeBrown,  8.5f, 1.2f, 18, kRing | kDebris | kGroundDust},
    EffectPreset{E::PizzaGrenadeBlockExplode, F::Explosion, kFlameYellow, kFwRed,    3.0f, 0.7f, 11, kDebris},
    EffectPreset{E::AtomBombEffect,        F::Nuke,      kFlame,       kSmokeBrown, 24.0f, 2.2f, 18, kDebris},
    EffectPreset{E::AtomBombEffectInWater, F::Nuke,      kWater,       kSteel,      24.0f, 2.2f, 18, kNoExtra},
    EffectPreset{E::TankHitEffect,         F::Explosion, kFlame,       kSmokeDark,   1.8f, 0.5f,  8, kSparks},
    EffectPreset{E::TankBulletHit,         F::Explosion, kFlameYellow, kSmokeGrey,   1.5f, 0.45f, 7, kSparks},
    EffectPreset{E::ToiletLaserBurning,    F::Burn,      kFlameRed,    kSmokeDark,   1.0f, 0.6f,  8, kNoExtra},
    EffectPreset{E::ToiletLaserExplode,    F::Explosion, kFlameRed,    kSmokeDark,   3.0f, 0.7f, 11, kSparks | kRing},
    EffectPreset{E::K300PHitEffect,        F::Explosion, kFlame,       kSmokeDark,   4.5f, 0.9f, 14, kSparks | kDebris},
    EffectPreset{E::IceSpark,              F::Shards,    kIce,         kWhite,       1.5f, 0.9f, 12, kNoExtra},
    EffectPreset{E::MeteoParentExplodeEffect, F::Explosion, kFlameRed, kSmokeBrown,  6.0f, 1.0f, 16, kRing | kDebris | kGroundDust},
    EffectPreset{E::HumanBloodEffect,      F::Blood,     kBlood,       kBloodDark,   1.0f, 0.8f, 10, kNoExtra},
    EffectPreset{E::FireWorkExplode1,      F::Firework,  kFwRed,       kFwGold,      7.0f, 1.6f, 60, kNoExtra},
    EffectPreset{E::FireWorkExplode2,      F::Firework,  kFwGreen,     kWhite,       7.0f, 1.6f, 60, kNoExtra},
    EffectPreset{E::FireWorkExplode3,      F::Firework,  kFwBlue,      kFwPurple,    7.0f, 1.6f, 60, kNoExtra},
    EffectPreset{E::FireWorkExplode4,      F::Firework,  kFwGold,      kFwRed,       7.5f, 1.8f, 64, kNoExtra},
    EffectPreset{E::FireWorkExplode5,      F::Firework,  kFwPurple,    kMagenta,     7.0f, 1.6f, 60, kNoExtra},
    EffectPreset{E::GroundBreak,           F::Dust,      kEarth,       kRock,        3.5f, 1.4f, 10, kDebris},
    EffectPreset{E::GroundMelt,            F::Melt,      kLava,        kSmokeDark,   3.0f, 1.0f, 14, kNoExtra},
    EffectPreset{E::UFOMiniLaserExplode,   F::Sparks,    kLaserGreen,  kWhite,       1.6f, 0.5f, 12, kRing},
    EffectPreset{E::SpeakerManBulletExplode, F::Explosion, kFlame,     kSmokeGrey,   2.5f, 0.6f, 10, kSparks},
    EffectPreset{E::SpeakerManBlood,       F::Blood,     kBlood,       kBloodDark,   2.2f, 0.9f, 14, kNoExtra},
    EffectPreset{E::ArtilleryTruckDetruction, F::Explosion, kFlame,    kSmokeDark,   6.0f, 1.1f, 16, kRing | kDebris | kSparks},
    EffectPreset{E::TankDetruction,        F::Explosion, kFlameRed,    kSmokeDark,   6.0f, 1.1f, 16, kRing | kDebris | kSparks},
    EffectPreset{E::MiniLoudSpeakerBombExplosion, F::Explosion, kFlameYellow, kSmokeGrey, 2.5f, 0.6f, 10, kSparks},
    EffectPreset{E::CameraManHammerHit,    F::Sparks,    kWhiteHot,    kDust,        2.0f, 0.6f, 14, kRing | kGroundDust},
    EffectPreset{E::Hwasong12MissileExplosion, F::Explosion, kFlame,   kSmokeDark,   7.0f, 1.2f, 18, kRing | kDebris | kSparks},
    EffectPreset{E::KamikazeSkibidiExplode, F::Explosion, kFlame,      kSmokeGrey,   4.0f, 0.9f, 13, kDebris | kSparks},
    EffectPreset{E::KamikazeSkibidiSonExplode, F::Explosion, kFlameYellow, kSmokeGrey, 2.5f, 0.6f, 10, kSparks},
    EffectPreset{E::RemainLighting,        F::Lightning, kElectric,    kWhite,       3.0f, 0.9f,  3, kNoExtra},
    EffectPreset{E::LightingBallEnd,       F::Lightning, kElectric,    kPlasma,      4.5f, 0.45f, 5, kRing | kFlash},
    EffectPreset{E::ClockManBulletExplode, F::Sparks,    kGold,        kSmokeGrey,   2.2f, 0.7f, 16, kRing | kSmoke},
    EffectPreset{E::DrillDamagerEffect,    F::Sparks,    kFlameYellow, kDust,        1.2f, 0.5f, 10, kGroundDust},
    EffectPreset{E::AstroToiletBlood,      F::Blood,     kBlood,       kBloodDark,   2.0f, 0.9f, 14, kNoExtra},
    EffectPreset{E::AstroToiletBulletExplode, F::Explosion, kPlasma,   kSteel,       3.0f, 0.7f, 11, kRing | kSparks},
    EffectPreset{E::ToiletEmperorBulletExplode, F::Explosion, kGold,   kViolet,      3.5f, 0.8f, 12, kRing | kSparks},
    EffectPreset{E::LightGunBulletExplode, F::Sparks,    kWhiteHot,    kGold,        2.5f, 0.6f, 16, kRing | kFlash},
    EffectPreset{E::LightGunBulletIncreaseSize, F::Sparks, kWhiteHot,  kWhite,       1.0f, 0.4f,  8, kNoExtra},
    EffectPreset{E::DragonDancePortal,     F::Portal,    kFlameRed,    kGold,        6.0f, 3.0f, 10, kNoExtra},
    EffectPreset{E::DragonDancePortalColapse, F::Ring,   kGold,        kFlameRed,    6.0f, 0.7f, 20, kFlash},
    EffectPreset{E::TitanPcSwordHit,       F::Sparks,    kPlasma,      kWhite,       2.0f, 0.5f, 14, kFlash},
    EffectPreset{E::TitanRadioBulletExplode, F::Explosion, kFlame,     kSmokeGrey,   3.0f, 0.7f, 11, kSparks},
    EffectPreset{E::DestroyedTitansDuoBulletExplode, F::Explosion, kFlameRed, kSmokeDark, 3.2f, 0.7f, 11, kRing},
    EffectPreset{E::DirtFromBuildingBreak1, F::Dust,     kDust,        kRock,        1.6f, 1.2f,  6, kDebris},
    EffectPreset{E::DirtFromBuildingBreak2, F::Dust,     kDustLight,   kRock,        1.1f, 1.0f,  4, kNoExtra},
    EffectPreset{E::DirtFromBuildingBreak3, F::Dust,     kDust,        kEarth,       2.6f, 1.5f,  8, kNoExtra},
    EffectPreset{E::DirtThroughBuilding,   F::Dust,      kDust,        kRock,        2.2f, 1.2f,  8, kDebris},
    EffectPreset{E::DirtByBulletHitBuilding, F::Dust,    kDustLight,   kRock,        0.7f, 0.7f,  4, kSparks},
    EffectPreset{E::FireBurnBuilding,      F::Fire,      kFlame,       kSmokeDark,   1.6f, 0.9f, 14, kNoExtra},
    EffectPreset{E::PetrolDetructionEffect, F::Explosion, kPetrol,     kSmokeDark,   7.0f, 1.3f, 18, kRing | kSparks},
    EffectPreset{E::VinesEffect,           F::Leaves,    kLeaf,        kLeafDark,    1.5f, 1.3f,  8, kNoExtra},
    EffectPreset{E::BlackSmokeRemain,      F::Smoke,     kSmokeDark,   kSmokeGrey,   3.2f, 2.6f, 14, kNoExtra},
    EffectPreset{E::WaterSparkEffect,      F::Splash,    kWater,       kWaterDeep,   2.5f, 1.0f, 18, kRing},
    EffectPreset{E::MostlySirenTitanFallingBombExplode, F::Explosion, kFlame, kSmokeGrey, 4.0f, 0.9f, 13, kRing | kSparks},
    EffectPreset{E::WukongStaffHit,        F::Sparks,    kGold,        kWhite,       2.5f, 0.6f, 16, kRing},
    EffectPreset{E::AH64ApacheMissileNuke, F::Explosion, kFlame,       kSmokeDark,   6.0f, 1.1f, 16, kRing | kSparks | kDebris},
    EffectPreset{E::DragonArrivalChinaLetter, F::Glyph,  kGold,        kFlameRed,    6.0f, 1.6f, 14, kNoExtra},
    EffectPreset{E::MetalonTitanv2BulletExplode, F::Explosion, kFlame, kSmokeGrey,   3.0f, 0.7f, 11, kSparks},
    EffectPreset{E::MetalonTitanv2BiologicalExplode, F::Explosion, kToxic, kToxicSmoke, 9.0f, 1.3f, 18, kRing},
    EffectPreset{E::MetalonTitanv2RoboSetupCompleteEffect, F::Ring, kPlasma, kWhite, 6.0f, 0.8f, 20, kFlash},
    EffectPreset{E::CaelionTitanv2BulletHit, F::Sparks,  kFlameYellow, kWhite,       3.0f, 0.6f, 16, kFlash | kRing},
    EffectPreset{E::novaStrikerMkXv2Disappear, F::Ring,  kElectric,    kWhite,      10.0f, 1.0f, 30, kFlash | kSparks},
    EffectPreset{E::ScreenlordTitanv2SwordHit, F::Sparks, kMagenta,    kWhite,       3.0f, 0.6f, 16, kFlash},
    EffectPreset{E::NovaStrikerMkXv2BulletHit, F::Sparks, kElectric,   kWhite,       2.5f, 0.5f, 14, kFlash | kRing},
    EffectPreset{E::ChronoMagev2HitGround, F::Dust,      kDust,        kViolet,      4.0f, 1.2f, 10, kRing | kDebris},
    EffectPreset{E::OptiTitanv2RemainLighting, F::Lightning, kElectricRed, kWhite,   3.0f, 0.9f,  3, kNoExtra},
    EffectPreset{E::Krampuselv2TurkeyBulletExplode, F::Explosion, kFlameYellow, kSmokeBrown, 3.0f, 0.7f, 11, kDebris},
    EffectPreset{E::Krampuselv2FrozenBulletHit, F::Shards, kFrost,     kWhite,       2.0f, 0.9f, 14, kRing},
    EffectPreset{E::CamelcinoGusiniHitEffect, F::Splash, kWater,       kWaterDeep,   1.8f, 0.9f, 12, kNoExtra},
    EffectPreset{E::CamelcinoGusiniDead,   F::Puff,      kDustLight,   Color{0.85f, 0.7f, 0.45f}, 4.0f, 1.0f, 10, kNoExtra},
    EffectPreset{E::DinomotoPropellinoDead, F::Puff,     kDustLight,   Color{1.0f, 0.55f, 0.2f},  4.0f, 1.0f, 10, kNoExtra},
    EffectPreset{E::ElephactusSandalinoDead, F::Puff,    kDustLight,   Color{0.35f, 0.8f, 0.3f},  4.5f, 1.0f, 10, kNoExtra},
    EffectPreset{E::TrulimeroTankinoDead,  F::Puff,      kSmokeGrey,   Color{0.55f, 0.6f, 0.65f}, 4.5f, 1.0f, 10, kSparks},
    EffectPreset{E::TralaleroVitrallinoDead, F::Puff,    kDustLight,   Color{0.55f, 0.85f, 1.0f}, 4.0f, 1.0f, 10, kNoExtra},
    EffectPreset{E::TungmurinoSahulombreDead, F::Puff,   kDustLight,   Color{0.6f, 0.42f, 0.25f}, 4.0f, 1.0f, 10, kNoExtra},
    EffectPreset{E::TungTungTungProtectiveRing, F::Ring, kGold,        kWhite,       5.0f, 0.9f, 16, kNoExtra},
    EffectPreset{E::TungmurinoSahulombreHalo, F::Ring,   kViolet,      kMagenta,     4.0f, 0.8f, 14, kNoExtra},
    EffectPreset{E::ElephactusSandalinoSpike, F::Spikes, kLeaf,        kDust,        2.0f, 0.9f,  5, kNoExtra},
    EffectPreset{E::OptiTitanv2BulletHit,  F::Sparks,    kElectricRed, kWhite,       2.0f, 0.5f, 14, kFlash},
};
}  // namespace

// The span is a pointer and a length over the static table: nothing is copied and it stays valid
// for the whole run. The length is deduced from the rows, so adding one needs no count changed.
// Look rows up by their id field and not by index, since some ids have no row.
std::span<const EffectPreset> EffectPresets::All() { return kPresets; }

// Returns a pointer into the table itself, so two calls with the same id give the same address and
// the caller must not delete it. For GBUHitGround the row found has extras kRing | kDebris |
// kGroundDust, which is 1 + 2 + 32 = 35; masking that with kGroundDust gives 32, and with kSmoke
// gives 0.
const EffectPreset* EffectPresets::Find(PrefabsEffectName id) {
    // A linear scan that compares ids, so it works whatever the row order. If two rows shared an
    // id, the first would win and the second would never be returned. The loop variable must stay
    // a reference: with a copy, the address returned would dangle.
    for (const EffectPreset& p : kPresets)
        if (p.id == id) return &p;
    // Reached when the whole table has been passed without a match, so callers have to test the
    // result before reading a field.
    return nullptr;
}
