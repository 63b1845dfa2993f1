/*
 * Maps a clip name to the numbers a synthesizer needs to generate its sound. SoundRecipes::For
 * tries three stages in turn: the exact name in kRecipes, then the first word of kGuesses found
 * inside the name, and last kFallback, so even an empty name gets a recipe. Find offers the exact
 * stage alone, and All exposes the named table. The tables are compile-time constants built by the
 * small constructors of the recipe namespace, so no set-up has to run before a lookup and no
 * lookup changes anything for the next.
 */
#include "frame/sounds/sound_recipes.hpp"

#include <algorithm>
#include <array>

using namespace recipe;
using F = SoundFamily;
using M = SoundMaterial;

namespace {
// clang-format off
constexpr NamedSoundRecipe kRecipes[] = {
    // ---- interface ----
    {"ClickButton",                       Click(0.06f, 1800)},
    {"Click",                             Click(0.05f, 2400)},
    {"BlackBoxClick",                     Click(0.08f, 1100)},

    // ---- explosions, smallest to largest ----
    {"LightingBallEnd",                   Boom(0.5f, 0.10f)},
    {"CaelionTitanv2BulletHit",           Boom(0.5f, 0.15f)},
    {"BrainrotDead1",                     Boom(0.6f, 0.18f)},
    {"BrainrotDead2",                     Boom(0.7f, 0.22f)},
    {"BrainrotDead3",                     Boom(0.8f, 0.26f)},
    {"Krampuselv2TurkeyHit",              Boom(0.7f, 0.25f)},
    {"PizzaGrenadeBlockExplode",          Boom(0.8f, 0.30f)},
    {"ClusterExplode",                    Boom(1.0f, 0.35f)},
    {"LoudSpeakerExplode",                Boom(1.0f, 0.40f)},
    {"LightBallExplode",                  Boom(1.1f, 0.40f)},
    {"spearkerManExplode",                Boom(1.2f, 0.45f)},
    {"MediumExplosion",                   Boom(1.5f, 0.50f)},
    {"PetrolExplode",                     Boom(1.8f, 0.55f)},
    {"HardExplosion",                     Boom(2.0f, 0.65f)},
    {"GbuExplode",                        Boom(2.2f, 0.70f)},
    {"MeteorExplode",                     Boom(2.6f, 0.78f)},
    {"AtomBombDetruction",                Boom(3.5f, 0.90f)},
    {"AtomBombExplode",                   Boom(4.0f, 1.00f)},

    // ---- guns and launchers ----
    {"ClickGun",                          Shot(0.25f, 1400, 0.15f)},
    {"AstroGToiletOutBullet1",            Shot(0.40f, 700, 0.35f)},
    {"AstroGToiletOutBullet2",            Shot(0.60f, 400, 0.55f)},
    {"Krampuselv2GunFire",                Shot(0.50f, 500, 0.45f)},
    {"Krampuselv2TurkeyFire",             Shot(0.60f, 350, 0.40f)},
    {"CaelionTitanv2GunFire",             Shot(0.50f, 650, 0.45f)},
    {"NovaStrikerMkXv2GunFire",           Shot(0.50f, 800, 0.35f, 3)},
    {"MachineGunFire",                    Shot(1.00f, 900, 0.40f, 8)},
    {"A10Fire",                           Shot(1.20f, 500, 0.60f, 14)},
    {"RPGShoot",                          Shot(0.90f, 300, 0.70f)},
    {"MostlySirenTitanSpawnRocket",       Shot(0.90f, 320, 0.65f)},
    {"RocketArtillery",                   Shot(1.20f, 250, 0.80f)},
    {"TankShoot",                         Shot(1.20f, 120, 0.90f)},

    // ---- lasers and beams ----
    {"UFOSecondgun",                      Zap(0.25f, 1800, 0.35f)},
    {"OptiTitanv2GunFire",                Zap(0.30f, 1600, 0.25f)},
    {"ToiletShootLaser",                  Zap(0.35f, 1500, 0.27f)},
    {"ChronoMagev2GunFire",               Zap(0.35f, 1000, 0.5f)},
    {"ClockManShoot",                     Zap(0.30f, 1400, 0.5f, 2)},
    {"AstroToiletShoot",                  Zap(0.40f, 1200, 0.25f)},
    {"UFOMainGun",                        Zap(0.50f, 900, 0.22f)},
    {"TitanPCShoot",                      Zap(0.50f, 2000, 0.15f)},
    {"ToiletEmperorShoot",                Zap(0.60f, 800, 0.25f)},
    {"TitanRadioShoot",                   Zap(0.60f, 600, 3.3f)},
    {"LightBallShoot",                    Zap(0.40f, 600, 2.0f)},
    {"spearkerManFire",                   Zap(0.45f, 300, 0.5f, 3)},
    {"LaserSword",                        Zap(0.60f, 150, 1.5f)},
    {"ToiletLaser",                       Beam(1.20f, 400)},
    {"MostlySirenTitanLaserLoop",         Beam(2.00f, 500)},

    // ---- engines ----
    {"DroneBombFly",                      Drone(2.0f, 180, 0.3f)},
    {"TankMove",                          Drone(2.5f, 45, 0.7f)},
    {"AH64ApacheFly",                     Drone(3.0f, 60, 0.6f, 12)},
    {"DinomotoPropellinoCrank",           Drone(1.5f, 70, 0.4f, 8)},
    {"AstroToiletFlyEngine",              Drone(2.0f, 110, 0.5f)},
    {"AstroGToiletEngine",                Drone(2.5f, 90, 0.6f)},
    {"K300PBastionTruckFirstTimeArrival", Drone(3.0f, 55, 0.7f)},
    {"ToiletMotherShipFirstTimeArrival",  Drone(3.5f, 40, 0.8f)},
    {"Hwasong12FirstTimeArrival",         Drone(3.5f, 50, 1.0f)},

    // ---- things flying past or falling ----
    {"FireworkFly",                       Pass(1.2f, 1200, 2.0f, 0.3f)},
    {"BombFalling",                       Pass(2.0f, 1600, 0.33f, 0.1f)},
    {"ClusterFalling",                    Pass(1.2f, 1400, 0.5f, 0.15f)},
    {"MissileFly",                        Pass(1.5f, 400, 0.6f, 0.7f)},
    {"BiologicalRocketApproach",          Pass(2.0f, 500, 0.4f, 0.6f)},
    {"DragonDanceFly",                    Pass(1.5f, 300, 0.65f, 0.5f)},
    {"MeteorFly",                         Pass(2.5f, 200, 0.45f, 0.9f)},

    // ---- material hits ----
    {"WoodFalling",                       Hit(M::Wood, 1.0f, 210, 0.5f, 4)},
    {"WukongStaffHit",                    Hit(M::Wood, 0.5f, 260, 0.8f)},
    {"MonsterPlantAttack",                Hit(M::Wood, 0.5f, 160, 0.7f, 2)},
    {"GlassHit",                          Hit(M::Glass, 0.9f, 3000, 0.7f)},
    {"IceBroken",                         Hit(M::Glass, 1.0f, 2200, 0.8f)},
    {"IceRise",                           Hit(M::Ice, 1.2f, 1800, 0.6f)},
    {"SteelHit1",                         Hit(M::Metal, 1.2f, 310, 0.6f)},
    {"SteelHit2",                         Hit(M::Metal, 0.9f, 470, 0.4f)},
    {"metalImpact",                       Hit(M::Metal, 1.2f, 240, 0.7f)},
    {"LoudSpeakerCollision",              Hit(M::Metal, 0.8f, 180, 0.5f)},
    {"OptiTitanv2HammerHit",              Hit(M::Metal, 1.5f, 150, 0.9f)},
    {"AstroGToiletSmash",                 Hit(M::Concrete, 0.9f, 90, 0.8f)},
    {"BricksBrokenHit",                   Hit(M::Brick, 1.0f, 110, 0.5f)},
    {"BricksBrokenHit1",                  Hit(M::Brick, 1.2f, 95, 0.7f)},
    {"BricksBrokenHit2",                  Hit(M::Brick, 1.4f, 85, 0.9f)},

    // ---- nature ----
    {"AcidRain1",                         Nature(F::Rain, 3.0f, 3000, 0.5f)},
    {"AcidRain2",                         Nature(F::Rain, 2.5f, 3500, 0.3f)},
    {"AcidRain3",                         Nature(F::Rain, 3.0f, 2600, 0.7f)},
    {"Tornado",                           Nature(F::Wind, 3.0f, 300, 0.9f, 2.5f)},
    {"TvmanSlash",                        Nature(F::Wind, 0.4f, 600, 0.4f, 3.0f)},
    {"spray",                             Nature(F::Wind, 0.8f, 5000, 0.2f, 1.1f)},
    {"spray2",                            Nature(F::Wind, 1.2f, 4200, 0.3f, 0.9f)},
    {"Thunder",                           Nature(F::Thunder, 3.0f, 80, 0.9f)},
    {"AcidRainThunder1",                  Nature(F::Thunder, 2.5f, 90, 0.6f)},
    {"AcidRainThunder2",                  Nature(F::Thunder, 3.0f, 75, 0.8f)},
    {"AcidRainThunder3",                  Nature(F::Thunder, 2.8f, 85, 0.7f)},
    {"AcidRainThunder4",                  Nature(F::Thunder, 3.5f, 70, 1.0f)},
    {"AcidRainThunder5",                  Nature(F::Thunder, 2.2f, 95, 0.5f)},
    {"FireBurn",                          Nature(F::Fire, 2.0f, 500, 0.4f)},
    {"FireSpear",                         Nature(F::Fire, 1.5f, 600, 0.3f)},
    {"DragonBreath",                      Nature(F::Fire, 1.8f, 700, 0.9f)},
    {"TitanAlienFlamethrowers",           Nature(F::Fire, 2.0f, 800, 0.8f)},
    {"SplashInWater1",                    Nature(F::Splash, 0.8f, 300, 0.3f)},
    {"SplashInWater2",                    Nature(F::Splash, 1.0f, 260, 0.5f)},
    {"SplashInWater3",                    Nature(F::Splash, 1.3f, 220, 0.7f)},
    {"SplashInWater4",                    Nature(F::Splash, 1.5f, 180, 0.9f)},
    {"SplashInWater5",                    Nature(F::Splash, 0.7f, 380, 0.2f)},
    {"SplashInWater6",                    Nature(F::Splash, 0.9f, 330, 0.4f)},
    {"SplashInWater7",                    Nature(F::Splash, 1.4f, 200, 0.8f)},
    {"SplashInWater8",                    Nature(F::Splash, 1.1f, 240, 0.6f)},
    {"Geysers",                           Nature(F::Lava, 2.5f, 120, 0.8f, 1, 10)},
    {"QuakeVocalo",                       Nature(F::Quake, 3.5f, 32, 1.0f)},
    {"WormQuake",                         Nature(F::Quake, 2.5f, 38, 0.8f)},
    {"Worm",                              Nature(F::Quake, 2.0f, 45, 0.5f)},

    // ---- voices ----
    {"SpeakerManVoice",                   Say(1.0f, 180, 3, 0.8f, 0.3f)},
    {"CameraManVoice",                    Say(1.0f, 160, 3, 1.2f, 0.2f)},
    {"TitanAlienVoice",                   Say(1.4f, 90, 2, 0.7f, 0.8f)},
    {"TiviManVoice",                      Say(0.9f, 150, 3, 0.9f, 0.3f)},
    {"AstroToiletVoice",                  Say(1.2f, 130, 2, 0.8f, 0.5f)},
    {"ToiletEmperorVoice",                Say(1.5f, 85, 2, 0.75f, 0.7f)},
    {"TiviWomenVoice",                    Say(1.0f, 300, 3, 1.15f, 0.1f)},
    {"ClockManVoice",                     Say(1.0f, 200, 4, 0.9f, 0.2f)},
    {"AstroGToiletVoice",                 Say(1.3f, 100, 2, 0.7f, 0.6f)},
    {"AstroDuchessVoice",                 Say(1.2f, 280, 3, 1.2f, 0.2f)},
    {"MostlySirenTitanVoice",             Say(1.6f, 500, 2, 1.8f, 0.3f)},
    {"WukongVoice",                       Say(0.9f, 220, 2, 1.3f, 0.3f)},
    {"ErlangShenVoice",                   Say(0.9f, 170, 2, 0.85f, 0.4f)},
    {"MetalonTitanv2Voice",               Say(1.3f, 75, 2, 0.8f, 0.9f)},
    {"Krampuselv2Voice",                  Say(1.2f, 95, 3, 0.7f, 0.8f)},
    {"Krampuselv2BurpingSound",           Say(0.8f, 85, 1, 0.7f, 1.0f)},
    {"MonsterPlant",                      Say(1.2f, 120, 2, 0.8f, 0.7f)},
    {"EagleSound",                        Say(1.2f, 1800, 1, 0.6f, 0.2f)},
    {"TrulimeroTankinoMeoMeo",            Say(0.8f, 600, 2, 0.7f, 0.1f)},
    {"BrrBrrPatapimVoice",                Say(1.5f, 140, 5, 0.9f, 0.5f)},
    {"LiriliLarilaVoice",                 Say(1.6f, 260, 6, 1.1f, 0.1f)},
    {"TralaleroTralalaVoice",             Say(2.0f, 230, 7, 1.1f, 0.2f)},
    {"TriptronTropaTripaVoice",           Say(1.6f, 170, 6, 0.9f, 0.3f)},
    {"TungTungTungSahurVoice",            Say(1.5f, 120, 5, 0.8f, 0.4f)},
    {"ElephactusSandalinoVoice",          Say(1.5f, 110, 5, 1.4f, 0.6f)},
    {"CamelcinoGusiniVoice",              Say(1.4f, 190, 5, 1.0f, 0.3f)},
    {"DinomotoPropellinoVoice",           Say(1.5f, 150, 6, 0.9f, 0.4f)},

    // ---- magic, gravity, light ----
    {"TeleportGate",                      Shimmer(1.2f, 300, 4.0f)},
    {"GravityEffect",                     Shimmer(1.5f, 120, 0.5f)},
    {"BlackHole",                         Shimmer(3.0f, 200, 0.2f)},
    {"FrozenStart",                       Shimmer(1.0f, 800, 2.5f)},
    {"LightBallBounce",                   Shimmer(0.3f, 400, 2.2f)},
    {"DragonDanceOpen",                   Shimmer(1.5f, 200, 4.0f)},
    {"DragonRoar",                        Say(1.6f, 70, 1, 0.7f, 1.0f)},
    {"AstroDuchessRelease",               Shimmer(1.2f, 800, 0.25f)},
    {"OptiTitanv2CyberGunPower",          Shimmer(1.2f, 200, 8.0f)},
    {"TungTungTungSahurProtectiveRing",   Shimmer(1.0f, 600, 1.5f)},
    {"TungmurinoSahulombreHalo",          Shimmer(1.5f, 900, 1.0f)},
    {"UFOFirstTimeArrival",               Shimmer(3.0f, 300, 0.7f)},

    // ---- electricity ----
    {"Magnet",                            Sparks(1.5f, 0.3f)},
    {"BallLightningAttack",               Sparks(1.2f, 0.8f)},
    {"AstroToiletShortCircuit",           Sparks(1.0f, 0.6f)},
    {"AstroDuchessChaos",                 Sparks(1.5f, 0.7f)},
    {"TvmanAction",                       Sparks(0.8f, 0.4f)},

    // ---- clocks ----
    {"TimeBomb",                          Ticks(2.0f, 1200, 2)},
};
// clang-format on

bool Has(std::string_view name, std::string_view word) {
    // Only A to Z are changed, whatever the locale: 'G' is 71, and 71 - 65 + 97 gives 103, 'g'.
    // Digits, underscores and bytes above ASCII pass as they are, which also avoids std::tolower,
    // whose behaviour is undefined for negative char values.
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    // Both sides are lowered during the comparison, so the words in kGuesses can keep their
    // capitals and no lowered copy of the name is built. "bigexplosion" therefore contains
    // "Explo".
    auto it = std::search(name.begin(), name.end(), word.begin(), word.end(),
                          [&](char a, char b) { return lower(a) == lower(b); });
    // An empty word would be found at the start of any name that is not empty, so an empty entry
    // in kGuesses would hide all the rows after it.
    return it != name.end();
}

// First matching word wins; the order puts the more telling words first.
struct GuessRule {
    // Matched anywhere in the name, not just at word boundaries: "Rain" is also found in "Train"
    // and "Hit" in "White". Short words need care for that reason.
    std::string_view word;
    // Returned as it stands, with nothing adjusted to the name. Two unlisted clips that match the
    // same word share all these numbers; what still differs is the seed MakeGameSound takes from
    // each path.
    SoundRecipe recipe;
};
// The row order decides names that hold several words. "LaserShoot" contains both "Laser" and
// "Shoot" and gets the 0.4 second Zap, because "Laser" stands higher. "AcidRainThunder6" gets the
// 2.5 second Thunder recipe at 85 Hz, since "Thunder" stands above "Rain"; swapping the two rows
// would turn it into rain. A new word that contains an existing one, such as "Gunner" beside
// "Gun", has to go above it, or it is never reached.
constexpr GuessRule kGuesses[] = {
    {"Explo",   Boom(1.2f, 0.45f)},
    {"Voice",   Say(1.2f, 160, 3, 0.9f, 0.3f)},
    {"Laser",   Zap(0.4f, 1200, 0.3f)},
    {"Shoot",   Shot(0.6f, 500, 0.5f)},
    {"Gun",     Shot(0.5f, 600, 0.45f)},
    {"Fire",    Shot(0.5f, 600, 0.45f)},
    {"Fly",     Pass(1.5f, 400, 0.6f, 0.6f)},
    {"Engine",  Drone(2.0f, 90, 0.5f)},
    {"Arrival", Drone(3.0f, 55, 0.7f)},
    {"Hit",     Hit(SoundMaterial::Concrete, 0.6f, 100, 0.5f)},
    {"Splash",  Nature(SoundFamily::Splash, 1.0f, 260, 0.5f)},
    {"Thunder", Nature(SoundFamily::Thunder, 2.5f, 85, 0.7f)},
    {"Rain",    Nature(SoundFamily::Rain, 2.5f, 3000, 0.4f)},
};
// A short neutral sound for names that tell nothing: it starts at 600 Hz and ends at 600 * 1.6 =
// 960 Hz within 0.15 seconds. The sweep differs from 1, which in the Ui family means a pop and not
// a click.
constexpr SoundRecipe kFallback = Pop(0.15f, 600, 1.6f);
}  // namespace

// The span borrows the static table, so it stays valid for the whole run and its length follows
// the rows. Guess words and the fallback are not part of it.
std::span<const NamedSoundRecipe> SoundRecipes::All() { return kRecipes; }

// The name must come without its folder and in the table's own letter case: neither
// "AudioClip/Click" nor "click" finds the row "Click". The pointer leads into the static table, so
// the caller neither frees it nor has to worry about its lifetime. A null result means the clip
// has no row of its own, which the result of For does not reveal.
const SoundRecipe* SoundRecipes::Find(std::string_view name) {
    // Whole names are compared, so "Click" does not stop at "ClickButton". If a name were listed
    // twice, the upper row would win and the lower one would never be returned.
    for (const NamedSoundRecipe& r : kRecipes)
        if (r.name == name) return &r.recipe;
    return nullptr;
}

// Returns a copy, so a caller may change the numbers without touching the tables. For example,
// "RocketHit" has no row; the guesses from "Explo" to "Arrival" do not occur in it, then "Hit"
// does, and the result is a concrete hit of 0.6 seconds at 100 Hz.
SoundRecipe SoundRecipes::For(std::string_view name) {
    // The exact row has to come before the guesses, because many listed names also contain a guess
    // word. Without this step "FireBurn" would match "Fire" and sound like a gunshot, and
    // "GlassHit" would match "Hit" and sound like concrete.
    if (const SoundRecipe* r = Find(name)) return *r;
    // This stage ignores letter case, unlike Find: "icehit" has no row but still matches "Hit".
    for (const GuessRule& g : kGuesses)
        if (Has(name, g.word)) return g.recipe;
    // Reached by names such as "Bell" that contain no guess word, and by the empty name.
    return kFallback;
}
