/*
 * Judges the generated game sounds by measuring their samples. Each clip path in kSoundRows is
 * loaded through Resources and checked for length, level, loop seam and brightness, while other
 * tests call MakeGameSound directly and so skip Resources. The recipe list and the table are
 * compared in both directions, and names in neither must still give an audible clip. One test also
 * writes WAV files, so a run leaves files on disk.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/synth.hpp"
#include "engine/core/log.hpp"
#include "engine/resources/resources.hpp"
#include "frame/audio_enum.hpp"
#include "frame/sounds/game_sounds.hpp"
#include "frame/sounds/sound_recipes.hpp"

using namespace eng;

namespace {
std::vector<std::string> TablePaths() {
    // Several rows may share a clip. The set drops the repeats while the vector keeps table order.
    std::set<std::string> seen;
    std::vector<std::string> out;
    for (const SoundRow& r : kSoundRows)
        if (seen.insert(std::string(r.clipPath)).second) out.emplace_back(r.clipPath);
    return out;
}

bool Loops(const std::string& path) {
    // One looping row is enough: a clip that is looped anywhere has to meet the loop rules, even
    // if other rows play it once.
    for (const SoundRow& r : kSoundRows)
        if (r.clipPath == path && r.loop) return true;
    return false;
}

float Rms(const AudioClip& c) { return Synth::Rms(c.data()); }

// Share of the energy above roughly 3 kHz.
float HighShare(const AudioClip& c) {
    // A copy, because the filter changes the buffer in place and the unfiltered level is still
    // needed afterwards.
    Synth::Buffer hi = c.data();
    Synth::Biquad(hi, FilterType::HighPass, 3000);
    float all = Synth::Rms(c.data());
    // Energy goes with the square of the level: a filtered RMS at half the full one means a share
    // of 0.25. A silent clip returns 0, which avoids dividing by zero.
    return all > 0 ? std::pow(Synth::Rms(hi) / all, 2.0f) : 0;
}

AudioClipPtr Load(std::string_view name) { return Resources::LoadClip(std::string(kClipFolder) + std::string(name)); }

struct GameSoundsTest : ::testing::Test {
    void SetUp() override {
        Resources::UnloadUnused();
        RegisterGameSounds();
    }
};

// Writes mono 16-bit PCM behind a 44-byte header. The integers go out in memory order, which is
// what the format expects on a little-endian machine.
void WriteWav(const std::string& file, const AudioClip& c) {
    std::ofstream f(file, std::ios::binary);
    auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    const uint32_t bytes = static_cast<uint32_t>(c.data().size() * 2);
    // The RIFF size leaves out its own first 8 bytes, so it is the remaining 36 bytes of header
    // plus the samples.
    f.write("RIFF", 4), u32(36 + bytes), f.write("WAVEfmt ", 8);
    u32(16), u16(1), u16(1), u32(AudioClip::kFrequency), u32(AudioClip::kFrequency * 2), u16(2), u16(16);
    f.write("data", 4), u32(bytes);
    // Maps -1..1 to -32767..32767. Samples must already lie in that range, since a larger one
    // would wrap in the cast to 16 bits and be heard as a loud click.
    for (float s : c.data()) u16(static_cast<uint16_t>(static_cast<int16_t>(std::lround(s * 32767.0f))));
}
}  // namespace

TEST_F(GameSoundsTest, EveryTablePathMakesASaneClip) {
    const std::vector<std::string> paths = TablePaths();
    ASSERT_EQ(paths.size(), 154u);
    // Cleared here so that the warning and error count at the end covers only this test's loading.
    Log::Clear();
    auto t0 = std::chrono::steady_clock::now();
    std::vector<AudioClipPtr> clips;
    // The clips are kept and measured after the timer has stopped, so the printed time covers
    // loading alone. It is only a report; no limit is tested.
    for (const std::string& p : paths) clips.push_back(Resources::LoadClip(p));
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    std::printf("[ sounds ] generated %zu clips in %.0f ms\n", paths.size(), ms);

    for (size_t i = 0; i < paths.size(); ++i) {
        const std::string& p = paths[i];
        ASSERT_TRUE(clips[i]) << p;
        const AudioClip& c = *clips[i];
        if (Loops(p)) {
            EXPECT_GE(c.length(), 1.0f) << p;
            EXPECT_LE(c.length(), 3.0f) << p;
        } else {
            EXPECT_GE(c.length(), 0.05f) << p;
            EXPECT_LE(c.length(), 4.0f) << p;
        }
        // One flag per clip, so a broken clip gives one failure and not one for each bad sample.
        bool sane = true;
        for (float s : c.data()) sane = sane && std::isfinite(s) && std::fabs(s) <= 1.0f;
        EXPECT_TRUE(sane) << p;
        // Silence would pass the range check above; this lower bound is what catches it.
        EXPECT_GT(Rms(c), 0.01f) << p;
    }
    EXPECT_EQ(Log::Count(LogLevel::Warning) + Log::Count(LogLevel::Error), 0);
}

// A name in the table without its own recipe, or a recipe no row loads, is a typo somewhere.
TEST(SoundRecipesTest, RecipesAndTableNameTheSameClips) {
    std::set<std::string> table;
    // Recipes are named without the folder, so it is cut off here. This assumes that each table
    // path starts with kClipFolder.
    for (const std::string& p : TablePaths()) table.insert(p.substr(kClipFolder.size()));
    std::set<std::string> listed;
    for (const NamedSoundRecipe& r : SoundRecipes::All()) {
        EXPECT_TRUE(listed.insert(std::string(r.name)).second) << "listed twice: " << r.name;
        EXPECT_TRUE(table.count(std::string(r.name))) << "no row loads " << r.name;
    }
    for (const std::string& name : table) EXPECT_TRUE(listed.count(name)) << "no recipe for " << name;
}

TEST(SoundRecipesTest, UnlistedNamesGetAFamilyFromTheirWords) {
    struct Case {
        const char* name;
        SoundFamily family;
    };
    const Case cases[] = {
        {"MegaTitanExplode", SoundFamily::Explosion}, {"RobotVoice", SoundFamily::Voice},
        {"PlasmaLaserBeam", SoundFamily::Laser},      {"CannonShoot", SoundFamily::Gunshot},
        {"JetFly", SoundFamily::Flyby},               {"RockHit", SoundFamily::Impact},
        {"Zzz", SoundFamily::Ui},
    };
    // The family comes from words inside the name; "Zzz" contains none that is known and ends up
    // in Ui.
    for (const Case& c : cases) EXPECT_EQ(SoundRecipes::For(c.name).family, c.family) << c.name;

    Log::Clear();
    AudioClipPtr clip = MakeGameSound("AudioClip/SomethingNew");
    ASSERT_TRUE(clip);
    EXPECT_GT(Synth::Rms(clip->data()), 0.01f);
    // Falling back to a family is normal behaviour and must not be logged.
    EXPECT_TRUE(Log::Entries().empty());
}

TEST_F(GameSoundsTest, LoopsJoinWithoutAJump) {
    int loops = 0;
    for (const std::string& p : TablePaths()) {
        if (!Loops(p)) continue;
        ++loops;
        const std::vector<float>& d = Resources::LoadClip(p)->data();
        double meanStep = 0;
        // The average step between neighbouring samples shows how fast this wave normally moves,
        // so the seam is judged against the clip itself. With an average of 0.005 the jump may be
        // 0.02; for a very smooth wave the floor of 0.01 applies.
        for (size_t i = 1; i < d.size(); ++i) meanStep += std::fabs(d[i] - d[i - 1]);
        meanStep /= static_cast<double>(d.size() - 1);
        // The seam should look like any other step of the wave.
        EXPECT_LE(std::fabs(d.front() - d.back()), std::max(0.01, 4 * meanStep)) << p;
    }
    // Without this count the test would also pass if no row were marked as a loop.
    EXPECT_EQ(loops, 2);
}

TEST_F(GameSoundsTest, BiggerExplosionsAreLouderAndLonger) {
    auto small = Load("PizzaGrenadeBlockExplode"), medium = Load("MediumExplosion"), atom = Load("AtomBombExplode");
    EXPECT_GT(Rms(*medium), Rms(*small));
    EXPECT_GT(Rms(*atom), Rms(*medium));
    EXPECT_GT(medium->length(), small->length());
    EXPECT_GT(atom->length(), medium->length());
    // Loudness is in the clips: a click is far quieter than a bomb.
    EXPECT_LT(Synth::Peak(Load("ClickButton")->data()), 0.5f * Synth::Peak(atom->data()));
}

TEST_F(GameSoundsTest, FamiliesDifferInSpectrum) {
    struct Pair {
        const char* brighter;
        const char* darker;
    };
    const Pair pairs[] = {
        {"GlassHit", "AstroGToiletSmash"},     // glass against concrete
        {"GlassHit", "WoodFalling"},           // glass against wood
        {"SteelHit1", "AstroGToiletSmash"},    // metal against concrete
        {"SteelHit1", "WoodFalling"},          // metal against wood
        {"AcidRain1", "QuakeVocalo"},          // rain hiss against earthquake rumble
        {"PizzaGrenadeBlockExplode", "AtomBombExplode"},  // a pop is brighter than a rumble
    };
    for (const Pair& p : pairs) {
        float hi = HighShare(*Load(p.brighter)), lo = HighShare(*Load(p.darker));
        // The factor demands a clear gap: if the darker clip has a share of 0.2, the brighter one
        // needs more than 0.3.
        EXPECT_GT(hi, 1.5f * lo) << p.brighter << " " << hi << " vs " << p.darker << " " << lo;
    }
}

TEST(GameSoundsDeterminism, SamePathSameSamplesOtherPathOtherNoise) {
    // Both clips are generated from scratch, so the noise in them may depend on the path but not
    // on the time or on how many sounds were made before.
    auto a = MakeGameSound("AudioClip/SplashInWater1"), b = MakeGameSound("AudioClip/SplashInWater1");
    EXPECT_EQ(a->data(), b->data());
    // Same-family neighbours must not be copies of each other.
    EXPECT_NE(MakeGameSound("AudioClip/AcidRainThunder1")->data(), MakeGameSound("AudioClip/AcidRainThunder2")->data());
}

// Writes a few clips out for listening and for outside tools (sox) to inspect.
TEST_F(GameSoundsTest, WritesRepresentativeWavFiles) {
    const char* names[] = {"AtomBombExplode", "PizzaGrenadeBlockExplode", "GlassHit", "SteelHit1", "TimeBomb",
                           "MostlySirenTitanLaserLoop", "TiviWomenVoice", "AH64ApacheFly"};
    const std::filesystem::path dir = "/tmp/demolish_sounds";
    std::filesystem::create_directories(dir);
    for (const char* n : names) {
        auto clip = Load(n);
        ASSERT_TRUE(clip) << n;
        const std::filesystem::path file = dir / (std::string(n) + ".wav");
        WriteWav(file.string(), *clip);
        // The stream closes when WriteWav returns, so the size on disk is final: the header plus
        // two bytes per sample.
        EXPECT_EQ(std::filesystem::file_size(file), 44u + clip->data().size() * 2) << n;
    }
    std::printf("[ sounds ] wrote %zu clips to %s\n", std::size(names), dir.c_str());
}
