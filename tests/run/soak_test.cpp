// Random play, as a restless player would: every skill, taps, drags and drawn lines over the
// city, resets, going home and changing maps, over all five maps. The run must end clean (no
// sanitizer report, no error line) and its pools must stop growing once every skill has been
// used: the same kind of play again creates (almost) nothing new.
//
// DEMOLISH_SOAK_PASSES sets how many rounds of the five maps a run plays (three by default, some
// six minutes of game time; fifteen make the half-hour soak of the README).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <set>

#include <nlohmann/json.hpp>

#include "run/run_child.hpp"
#include "skills/lock_skill_data.hpp"
#include "skills/skill_id.hpp"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr double kMapSeconds = 24;  // one map's share of a round (covers included)
// The first round uses every skill once, titans with their visits among them: its maps last longer.
constexpr double kFirstRoundMapSeconds = 56;
// The start-up covers (loading screen, then the menu's transition) take touches this long.
constexpr double kStartUpSeconds = 4.5;
// Map starts, reset and home run under a cover that takes touches for about 2.3 s.
constexpr double kCoverSeconds = 2.4;
constexpr int kMaps = 5;
// A titan's visit: a push of the stick while it falls and lands (at most 4 s), then the close button.
constexpr double kTitanSeconds = 5.0;
constexpr double kFlyerDepartSeconds = 3.5;
// The titans that have their bodies (the others' skills drop nothing and say so) and whose skill
// is open at start (a locked one is not picked). A titan added to the game is added here, or its
// visit would leave the display hidden.
// A titan with its template in the game. One opened by rewarded ads is picked once per ad the
// first time (headless, each pick watches one); one locked otherwise is left out.
bool TitanInGame(SkillID id) {
    using S = SkillID;
    // The piloted flyers take the panel as a titan does.
    const bool piloted = id == S::AstroToilet || id == S::AstroDuchess;
    static const std::set<S> built{S::TitanRadio, S::ClockMan, S::AstroGToilet, S::TitanCameraMan,
                                   S::DestroyedTitansDuo, S::TitanDrillMan, S::ErlangShen, S::MostlySirenTitan,
                                   S::TitanSonar, S::TitanSpeakerMan, S::TitanAlien, S::TitanPC, S::TitanTVMan,
                                   S::TVWomen, S::ToiletEmperor, S::Wukong, S::AstroToilet, S::AstroDuchess};
    if (!built.count(id)) return false;
    const ButtonSkill* lock = LockSkillData::Shared().Row(id);
    // A flyer behind any lock is opened the way a titan is (see PicksToOpen) and then closed.
    if (piloted) return true;
    // A titan behind several ads is picked once per ad the first time (each pick watches one).
    return !lock || lock->lockType == NewLockType::none || lock->lockType == NewLockType::LockByMultiAds;
}

int PicksToOpen(SkillID id) {
    const ButtonSkill* lock = LockSkillData::Shared().Row(id);
    return lock && lock->lockType == NewLockType::LockByMultiAds ? std::max(1, lock->adsWatchUnlockMax) : 1;
}

// The part of the screen clear of the palette, its panel and the buttons (pixels, origin at
// the bottom-left).
struct Area {
    double x0 = 500, x1 = 1150, y0 = 120, y1 = 600;
};

class ScriptMaker {
public:
    explicit ScriptMaker(uint64_t seed) : rng_(seed) {
        for (int i = 0; i < SkillIDs::kCount; ++i) unused_.push_back(SkillIDs::At(i));
        for (size_t i = unused_.size(); i > 1; --i) std::swap(unused_[i - 1], unused_[Below(i)]);
    }

    // One round: each map played in turn (in a shuffled order after the first round), with a
    // reset somewhere in it, then home.
    void Round(int round) {
        std::vector<int> maps = {1, 2, 3, 4, 5};
        if (round > 0)
            for (size_t i = maps.size(); i > 1; --i) std::swap(maps[i - 1], maps[Below(i)]);
        for (int map : maps) {
            const double t0 = start_;
            const double mapSeconds = round == 0 ? kFirstRoundMapSeconds : kMapSeconds;
            // After the cover of the home press before it.
            const double startAt = t0 + kCoverSeconds - 0.5;
            Add(startAt, {{"press", "StartMap" + std::to_string(map)}});
            double t = startAt + kCoverSeconds;  // the map loads under its cover
            // Every touch ends before home is pressed: the press is finger 0 too.
            const double end = t0 + mapSeconds - 2.2;
            const double resetAt = t0 + 4 + Unit() * (mapSeconds - 8);
            bool reset = false;
            while (t < end) {
                if (!reset && t >= resetAt) {
                    reset = true;
                    Add(t, {{"press", "ResetMapButton"}});
                    t += kCoverSeconds + 0.1;
                    continue;
                }
                // Skills not used yet come first, so every one is used in the first round.
                const unsigned kind = unused_.empty() ? static_cast<unsigned>(Below(10)) : 0;
                if (kind < 4) {
                    SkillID id;
                    if (!unused_.empty()) {
                        id = unused_.back();
                        unused_.pop_back();
                    } else {
                        id = SkillIDs::At(static_cast<int>(Below(SkillIDs::kCount)));
                    }
                    // A titan takes the display away until it is sent off: it is dropped with a
                    // tap, steered a little and closed before anything else happens, so the
                    // reset and home buttons are there when their turn comes.
                    // The transforming titan holds the screen as the others do (a close press
                    // while its skill is still locked does nothing).
                    const bool flyer = id == SkillID::AstroToilet || id == SkillID::AstroDuchess;
                    const bool titan = ((SkillIDs::Family(id) == SkillFamily::titan || flyer) && TitanInGame(id)) ||
                                       id == SkillID::MetalonTitanv2 || id == SkillID::NovaStrikerMkXv2 ||
                                       id == SkillID::XF00Valkyriev2 || id == SkillID::Krampuselv2 ||
                                       id == SkillID::OptiTitanv2 || id == SkillID::ScreenlordTitanv2 ||
                                       id == SkillID::SonarSentinelv2 || id == SkillID::ChronoMageTitanv2 ||
                                       id == SkillID::CaelionTitanv2 || id == SkillID::TRexBerserkerXv2;
                    // A piloted flyer gives the display back only at the end of its climb.
                    const double away = flyer ? kFlyerDepartSeconds : 0.0;
                    if (titan && t + kTitanSeconds + away + 1 > end) id = SkillID::C4;
                    // A locked titan the soak cannot open would be dropped by a random touch once
                    // opened and never sent off: the soak leaves those out.
                    if (SkillIDs::Family(id) == SkillFamily::titan && !TitanInGame(id)) id = SkillID::C4;
                    const bool opens = titan && id != SkillID::C4 && (SkillIDs::Family(id) == SkillFamily::titan || flyer);
                    const int picks = opens && !opened_.count(id) ? PicksToOpen(id) : 1;
                    if (opens) opened_.insert(id);
                    for (int i = 0; i < picks; ++i) {
                        Add(t, {{"skill", std::string(SkillIDs::Name(id))}});
                        t += 0.1;
                    }
                    if (titan && id != SkillID::C4) {
                        t = Touch(t, 0);
                        Add(t + 0.5, {{"stick", {{"name", "moveJoystick"}, {"dir", {Unit() * 2 - 1, Unit()}}, {"duration", 4.0}}}});
                        Add(t + kTitanSeconds, {{"press", "CloseControlTitanUI"}});
                        // A striker fades out for 1.2 s before it gives the screen back.
                        t += kTitanSeconds + away + (id == SkillID::NovaStrikerMkXv2 ? 1.5 : 0.2);
                        continue;
                    }
                    // Mostly released as its touch mode says (always, the first time), else
                    // any touch at all.
                    const bool asMeant = round == 0 || Below(4) != 0;
                    const unsigned touch = !asMeant ? static_cast<unsigned>(Below(4))
                                           : SkillIDs::Mode(id) == SkillMode::drag ? 1 + static_cast<unsigned>(Below(2))
                                                                                   : 0;
                    t = Touch(t, touch) + 0.3;
                } else {
                    t = Touch(t, kind - 4);
                }
                t += 0.15 + Unit() * 0.5;
            }
            Add(t0 + mapSeconds - 0.5, {{"press", "HomeButton"}});
            start_ = t0 + mapSeconds;
        }
    }

    bool everySkillUsed() const { return unused_.empty(); }
    double seconds() const { return start_; }
    std::string Text() const { return events_.dump(1); }

private:
    // A tap, a drag, a drawn line, or a finger put down, moved and lifted; returns when it ends.
    double Touch(double t, unsigned kind) {
        switch (kind % 6) {
            case 0:
            case 4: Add(t, {{"tap", Point()}}); return t + 0.05;
            case 1:
            case 5: {
                const double d = 0.1 + Unit() * 0.6;
                Add(t, {{"drag", {{"from", Point()}, {"to", Point()}, {"duration", d}}}});
                return t + d + 0.05;
            }
            case 2: {
                json pts = json::array();
                for (size_t i = 0, n = 3 + Below(3); i < n; ++i) pts.push_back(Point());
                const double d = 0.2 + Unit() * 0.8;
                Add(t, {{"path", {{"points", pts}, {"duration", d}}}});
                return t + d + 0.05;
            }
            default: {
                Add(t, {{"down", Point()}});
                Add(t + 0.1, {{"move", Point()}});
                const json at = Point();
                Add(t + 0.2, {{"move", at}});
                Add(t + 0.3, {{"up", at}});
                return t + 0.35;
            }
        }
    }
    json Point() { return {area_.x0 + Unit() * (area_.x1 - area_.x0), area_.y0 + Unit() * (area_.y1 - area_.y0)}; }
    void Add(double t, json e) {
        t = std::max(t, last_);  // sorted, as the reader wants
        last_ = t;
        e["t"] = std::round(t * 1000) / 1000;
        events_.push_back(std::move(e));
    }
    // The generator's own arithmetic on the raw engine, so the script is the same on every
    // standard library.
    size_t Below(size_t n) { return static_cast<size_t>(rng_() % n); }
    double Unit() { return static_cast<double>(rng_() >> 11) / 9007199254740992.0; }

    std::mt19937_64 rng_;
    std::vector<SkillID> unused_;
    std::set<SkillID> opened_;
    json events_ = json::array();
    double start_ = kStartUpSeconds, last_ = 0;
    Area area_;
};

struct RunResult {
    int rc = -1;
    std::string output;
    json report;
};

RunResult Play(const fs::path& dir, const std::string& name, const fs::path& script, double seconds, uint64_t seed) {
    const fs::path data = dir / (name + "-data"), report = dir / (name + ".json"), out = dir / (name + ".txt");
    fs::create_directories(data);
    RunResult r;
    r.rc = runchild::Run({"--headless", "--skip-draw", "--seed", std::to_string(seed), "--frames",
                          std::to_string(static_cast<int>(seconds * 60)), "--script", script.string(), "--data-dir",
                          data.string(), "--report", report.string()},
                         out.string());
    r.output = runchild::ReadAll(out);
    if (fs::exists(report)) r.report = json::parse(runchild::ReadAll(report), nullptr, false);
    return r;
}

void ExpectClean(const RunResult& r, const std::string& what) {
    SCOPED_TRACE(what);
    EXPECT_EQ(r.rc, 0) << r.output.substr(0, 4000);
    for (const char* sign : {"AddressSanitizer", "LeakSanitizer", "runtime error:", "UndefinedBehaviorSanitizer"})
        EXPECT_EQ(r.output.find(sign), std::string::npos) << sign << "\n" << r.output.substr(0, 4000);
    ASSERT_TRUE(r.report.is_object()) << "no report";
    EXPECT_EQ(r.report["log"]["errors"], 0) << r.report["log"]["messages"].dump(1);
    // The run ends at the menu: every pooled object must be back in its pool.
    for (auto& [pool, s] : r.report["pools"].items()) {
        EXPECT_EQ(s["active"], 0) << pool;
        EXPECT_EQ(s["created"].get<int>(), s["active"].get<int>() + s["waiting"].get<int>()) << pool;
    }
}

class Soak : public ::testing::TestWithParam<uint64_t> {};

}  // namespace

TEST_P(Soak, RandomPlayOverEveryMapEndsCleanWithBoundedPools) {
    const uint64_t seed = GetParam();
    int rounds = 3;
    if (const char* p = std::getenv("DEMOLISH_SOAK_PASSES")) rounds = std::max(2, std::atoi(p));
    const fs::path dir = fs::temp_directory_path() / ("demolish-soak-" + std::to_string(getpid()) + "-" + std::to_string(seed));
    fs::remove_all(dir);
    fs::create_directories(dir);

    ScriptMaker maker(seed);
    maker.Round(0);
    ASSERT_TRUE(maker.everySkillUsed()) << "the first round is too short for every skill";
    const double warm = maker.seconds();
    for (int i = 1; i < rounds; ++i) maker.Round(i);
    const fs::path script = dir / "script.json";
    std::ofstream(script) << maker.Text();

    // The same seed and script replay the same game, so the first run is the second one's
    // state at the end of the first round: the pools as every skill has left them.
    const RunResult first = Play(dir, "first-round", script, warm, seed);
    ExpectClean(first, "first round");
    const RunResult all = Play(dir, "all-rounds", script, maker.seconds(), seed);
    ExpectClean(all, "all rounds");
    if (!first.report.is_object() || !all.report.is_object()) return;
    EXPECT_NEAR(all.report["sim_seconds"].get<double>(), maker.seconds(), 0.1);

    // A map holds the same blocks every time it loads, so once all five have been played their
    // pools are as large as they will get. Weapons, debris and effects peak with the busiest
    // moment of play, which another round may beat, but not by creating anew on every use.
    int grownPools = 0, createdFirst = 0, createdLater = 0;
    for (auto& [pool, s] : all.report["pools"].items()) {
        const int before = first.report["pools"].contains(pool) ? first.report["pools"][pool]["created"].get<int>() : 0;
        const int after = s["created"].get<int>();
        if (pool.rfind("Blocks/", 0) == 0) {
            EXPECT_EQ(after, before) << pool;
        } else {
            EXPECT_LE(after, 2 * before + 64) << pool << ": " << before << " after the first round";
        }
        if (after > before) ++grownPools;
        createdFirst += before;
        createdLater += std::max(0, after - before);
    }
    // Two more rounds of the same kind of play make some copies for busier moments (most of
    // them debris of a bigger wreck); pools that made one per use would make twice the first
    // round's count again.
    EXPECT_LE(createdLater, createdFirst / 4) << "copies made after the first round";
    std::printf("soak seed %llu: %.0f s of play, %zu pools, %d grew after the first round: %d copies made then, %d after\n",
                static_cast<unsigned long long>(seed), maker.seconds(), all.report["pools"].size(), grownPools, createdFirst,
                createdLater);
    if (!HasFailure()) fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Seeds, Soak, ::testing::Values(11u, 29u));
