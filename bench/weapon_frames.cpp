// Every weapon's frames on the densest built-in map (map 2), with drawing on (software,
// headless, 1280x720). The tour plays each skill that releases something on a fresh city: it
// picks the skill in the palette at 2 s and uses it as its touch mode says (a click skill taps
// the city twice, a drag skill drags across it, a drawn skill draws a bent line over it), then
// times every frame of the next `--seconds` (10 by default), split into physics (the fixed
// steps), logic (the rest of the frame) and drawing.
//
// Prints, per skill, the median, 99th percentile and worst frame (the median and worst frames
// split into physics, logic and drawing), the pool copies made after
// its first use (from 4 s after the pick on: 0 when its pools are bounded), and at the end the five
// worst frames of the whole tour with their split and the skill that was running, plus the
// peak resident memory. Skills whose manager still releases nothing are listed as pending and
// left out of the figures.
//
//   build/bench_weapon_frames                         the whole tour
//   build/bench_weapon_frames --skills=C4,GBU_57      only these (any family, titans included)
//   build/bench_weapon_frames --seconds=4             shorter slots
//   build/bench_weapon_frames --again                 then reset the city and use each skill again
//   build/bench_weapon_frames --again=3               three more times, each on a fresh city
//   build/bench_weapon_frames --mode=random           random play instead of the tour
//
// Random play: on each built-in map in turn, a script drawn from a seeded generator (--seed=N,
// 1 by default) picks random skills of the tour and uses them with random taps, drags and
// drawn paths over the city, and now and then resets the map or changes to another one from
// the map change panel; every frame of `--seconds` (30 a map by default) is timed. Prints per
// map the median, 99th percentile, worst frame and the frames over 16.7 and 33 ms, then the
// five worst frames of all with their split, map and the skill last picked, and the peak
// resident memory.
//
// With --again, each skill's slot ends with a press of the reset button; once the city is back
// the skill is picked and used again the same way for as long, and the pool copies made during
// that second use are printed too ("again+"): a pool that keeps what its first use returned
// makes none. With --again=N the reset and the use repeat N times and "again+" lists the copies
// of each repeat in turn, so a pool still growing shows as a tail that does not reach 0. Only the
// first use is timed; the releases and explosions printed count every use.
//
// A skill that needs another input than its touch mode's default gets one line in kSpecial:
// events with "t" counted from the moment the skill is picked (world points follow the camera).
// A titan's line drops it and steers it with {"stick": {"name": ..., "dir": [x, y], "duration": s}}.
#include "game_frames.hpp"
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/app/app.hpp"
#include "engine/app/engine_systems.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_backend.hpp"
#include "engine/render/render_system.hpp"
#include "engine/storage/player_prefs.hpp"
#include "frame/pool_mgr.hpp"
#include "game/game_scene.hpp"
#include "skills/skill_id.hpp"
#include "skills/skill_manager_core.hpp"
#include "weapons/weapon_stats.hpp"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kWidth = 1280, kHeight = 720;
constexpr float kDt = 1.0f / 60.0f;
constexpr float kPickTime = 2.0f;
constexpr int kMap = 2;

double Ms(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

// Skills whose default input for their touch mode does not show them at work.
struct Special {
    const char* skill;
    const char* events;
};
const Special kSpecial[] = {
    {"none", "[]"},
    {"LaserSword", R"([{"t": 0.5, "path": {"points": [[560, 420], [850, 250], [1150, 420]], "duration": 0.15}}])"},
    {"C4", R"([{"t": 0.5, "tap": [800, 300]}, {"t": 0.8, "tap": [650, 320]}, {"t": 1.1, "tap": [900, 280]}, {"t": 1.6, "press": "TriggerC4Button"}])"},
    // The jet breaks its run off 25 units above the ground: the drag ends high, over the roofs.
    {"A10Warthog", R"([{"t": 0.5, "drag": {"from": [700, 640], "to": [1150, 520], "duration": 0.6}}])"},
    {"rpg", R"([{"t": 0.5, "path": {"points": [[500, 300], [800, 330]], "duration": 0.6}}])"},
    {"ClickGun", R"([{"t": 0.5, "path": {"points": [[500, 300], [800, 330]], "duration": 0.6}}])"},
    {"LightGun", R"([{"t": 0.5, "path": {"points": [[500, 300], [800, 330]], "duration": 0.6}}])"},
    // Both forms: the robot builds at the tap, slides, flies and fires both lasers; the form
    // button builds the car, which drives and fires a rocket; the form button again, and the
    // robot's laser once more (a 12 s slot shows the second change through).
    {"MetalonTitanv2", R"([{"t": 0.3, "tap": [800, 300]}, {"t": 1.2, "stick": {"name": "attackJoystick", "dir": [0.6, -0.8], "duration": 2.0}}, {"t": 1.2, "stick": {"name": "moveJoystick", "dir": [1, 0], "duration": 0.8}}, {"t": 2.0, "stick": {"name": "moveJoystick", "dir": [0, 1], "duration": 1.2}}, {"t": 3.2, "stick": {"name": "attackJoystick", "dir": [-0.7, -0.7], "duration": 0.6}}, {"t": 3.9, "press": "ChangerFormButton"}, {"t": 6.0, "stick": {"name": "moveJoystick", "dir": [1, 0], "duration": 1.2}}, {"t": 6.2, "press": "SpecialSkillButton"}, {"t": 7.3, "stick": {"name": "moveJoystick", "dir": [-1, 0], "duration": 0.6}}, {"t": 8.0, "press": "ChangerFormButton"}, {"t": 10.6, "stick": {"name": "attackJoystick", "dir": [0.9, -0.3], "duration": 1.2}}])"},
    {"TeleportGate", R"([{"t": 0.5, "tap": [1000, 500]}, {"t": 0.9, "tap": [560, 300]}])"},
    // The kamikaze dives: a drag from high over the city down into it.
    {"KamikazeSkibidi", R"([{"t": 0.5, "drag": {"from": [760, 560], "to": [950, 300], "duration": 0.6}}])"},
    // Titans: dropped with a tap, landed, then walked and fired with the panel's sticks (the
    // radio titan aims and fires with the move stick, and flies with it pushed up).
    {"TitanRadio", R"([{"t": 0.5, "tap": [800, 300]},
                      {"t": 4.6, "stick": {"name": "moveJoystick", "dir": [0.9, 0.2], "duration": 2.6}},
                      {"t": 7.3, "stick": {"name": "moveJoystick", "dir": [0.4, 0.9], "duration": 2.6}}])"},
    // The clock titan's skill opens after three rewarded ads (headless, each pick watches one).
    {"ClockMan", R"([{"t": 0.1, "skill": "ClockMan"}, {"t": 0.2, "skill": "ClockMan"}, {"t": 0.3, "skill": "ClockMan"},
                    {"t": 0.5, "tap": [800, 300]},
                    {"t": 4.6, "stick": {"name": "moveJoystick", "dir": [1, 0], "duration": 5.3}},
                    {"t": 4.8, "stick": {"name": "attackJoystick", "dir": [0.9, -0.3], "duration": 5.1}}])"},
    // The piloted flyers: summoned with a tap, flown with the move stick while the attack stick
    // fires (the duchess opens her hole and throws what it took), then sent away.
    {"AstroToilet", R"([{"t": 0.5, "tap": [800, 300]},
                       {"t": 1.0, "stick": {"name": "moveJoystick", "dir": [0.8, -0.3], "duration": 2.5}},
                       {"t": 1.2, "stick": {"name": "attackJoystick", "dir": [1, -0.5], "duration": 6}},
                       {"t": 8.0, "press": "CloseControlTitanUI"}])"},
    {"AstroDuchess", R"([{"t": 0.5, "tap": [800, 300]},
                        {"t": 1.0, "stick": {"name": "moveJoystick", "dir": [0.8, -0.4], "duration": 2.5}},
                        {"t": 1.2, "stick": {"name": "attackJoystick", "dir": [1, -0.3], "duration": 5}},
                        {"t": 8.0, "press": "CloseControlTitanUI"}])"},
    // The nine titans of the toilet, camera, duo, drill, three-eyed, siren, sonar, speaker and
    // alien kinds: each dropped, landed, then steered and fired with the stick its weapon is on.
    {"AstroGToilet", R"([{"t": 0.5, "tap": [800, 300]},
                        {"t": 4.6, "stick": {"name": "attackJoystick", "dir": [0.9, 0.1], "duration": 0.1}},
                        {"t": 4.7, "stick": {"name": "attackJoystick", "dir": [0.9, 0.2], "duration": 5.2}},
                        {"t": 6.0, "stick": {"name": "moveJoystick", "dir": [0.8, 0], "duration": 2.0}}])"},
    {"TitanCameraMan", R"([{"t": 0.1, "skill": "TitanCameraMan"}, {"t": 0.5, "tap": [800, 300]},
                          {"t": 4.6, "stick": {"name": "moveJoystick", "dir": [0.9, -0.4], "duration": 1.2}},
                          {"t": 5.8, "stick": {"name": "moveJoystick", "dir": [-0.9, 0.8], "duration": 1.2}},
                          {"t": 7.0, "stick": {"name": "moveJoystick", "dir": [0.9, -0.6], "duration": 1.2}},
                          {"t": 8.2, "stick": {"name": "moveJoystick", "dir": [0.5, 0.9], "duration": 1.6}}])"},
    {"DestroyedTitansDuo", R"([{"t": 0.5, "tap": [500, 300]},
                              {"t": 4.6, "stick": {"name": "moveJoystick", "dir": [0.5, -0.1], "duration": 5.3}}])"},
    {"TitanDrillMan", R"([{"t": 0.1, "skill": "TitanDrillMan"}, {"t": 0.2, "skill": "TitanDrillMan"}, {"t": 0.5, "tap": [700, 300]},
                         {"t": 4.6, "stick": {"name": "moveJoystick", "dir": [0.9, -0.3], "duration": 5.3}}])"},
    {"ErlangShen", R"([{"t": 0.1, "skill": "ErlangShen"}, {"t": 0.2, "skill": "ErlangShen"}, {"t": 0.3, "skill": "ErlangShen"}, {"t": 0.5, "tap": [600, 300]},
                      {"t": 4.6, "stick": {"name": "attackJoystick", "dir": [0.9, -0.3], "duration": 5.3}},
                      {"t": 4.6, "stick": {"name": "moveJoystick", "dir": [0.3, 0.9], "duration": 5.3}}])"},
    {"MostlySirenTitan", R"([{"t": 0.5, "tap": [500, 300]},
                            {"t": 4.6, "stick": {"name": "moveJoystick", "dir": [0.9, -0.3], "duration": 5.3}}])"},
    {"TitanSonar", R"([{"t": 0.1, "skill": "TitanSonar"}, {"t": 0.2, "skill": "TitanSonar"}, {"t": 0.3, "skill": "TitanSonar"}, {"t": 0.5, "tap": [600, 300]},
                      {"t": 4.6, "stick": {"name": "attackJoystick", "dir": [0.9, -0.3], "duration": 5.3}}])"},
    {"TitanSpeakerMan", R"([{"t": 0.5, "tap": [600, 300]},
                           {"t": 4.6, "stick": {"name": "moveJoystick", "dir": [0.9, -0.2], "duration": 5.3}}])"},
    {"TitanAlien", R"([{"t": 0.1, "skill": "TitanAlien"}, {"t": 0.2, "skill": "TitanAlien"}, {"t": 0.5, "tap": [650, 300]},
                      {"t": 4.6, "stick": {"name": "attackJoystick", "dir": [0.8, -0.5], "duration": 0.1}},
                      {"t": 4.7, "stick": {"name": "attackJoystick", "dir": [0.8, -0.55], "duration": 5.2}}])"},
    // The sword ring, the blade monitor and the toilet fire with the move stick; the screens and
    // the staff with the attack stick. Each pick watches an ad, so a locked one opens too.
    {"TitanPC", R"([{"t": 0.1, "skill": "TitanPC"}, {"t": 0.2, "skill": "TitanPC"}, {"t": 0.3, "skill": "TitanPC"},
                   {"t": 0.5, "tap": [800, 300]},
                   {"t": 4.6, "stick": {"name": "moveJoystick", "dir": [0.9, -0.2], "duration": 5.3}}])"},
    {"TitanTVMan", R"([{"t": 0.1, "skill": "TitanTVMan"}, {"t": 0.2, "skill": "TitanTVMan"}, {"t": 0.3, "skill": "TitanTVMan"},
                      {"t": 0.5, "tap": [800, 300]},
                      {"t": 4.6, "stick": {"name": "moveJoystick", "dir": [0.9, -0.2], "duration": 5.3}}])"},
    {"TVWomen", R"([{"t": 0.1, "skill": "TVWomen"}, {"t": 0.2, "skill": "TVWomen"}, {"t": 0.3, "skill": "TVWomen"},
                   {"t": 0.5, "tap": [800, 300]},
                   {"t": 4.6, "stick": {"name": "moveJoystick", "dir": [1, 0], "duration": 5.3}},
                   {"t": 4.8, "stick": {"name": "attackJoystick", "dir": [0.9, -0.3], "duration": 5.1}}])"},
    {"ToiletEmperor", R"([{"t": 0.1, "skill": "ToiletEmperor"}, {"t": 0.2, "skill": "ToiletEmperor"}, {"t": 0.3, "skill": "ToiletEmperor"},
                         {"t": 0.5, "tap": [800, 300]},
                         {"t": 4.6, "stick": {"name": "moveJoystick", "dir": [0.9, -0.2], "duration": 5.3}}])"},
    {"Wukong", R"([{"t": 0.1, "skill": "Wukong"}, {"t": 0.2, "skill": "Wukong"}, {"t": 0.3, "skill": "Wukong"},
                  {"t": 0.5, "tap": [800, 300]},
                  {"t": 4.6, "stick": {"name": "moveJoystick", "dir": [0.5, 0.9], "duration": 3}},
                  {"t": 4.8, "stick": {"name": "attackJoystick", "dir": [0.9, -0.3], "duration": 5.1}}])"},
    // The winged striker (one ad opens it): lands, rakes the city with the rapid gun, takes off
    // with its wings beating and fires from the air.
    {"NovaStrikerMkXv2", R"([{"t": 0.1, "skill": "NovaStrikerMkXv2"}, {"t": 0.5, "tap": [800, 300]},
                    {"t": 4.8, "stick": {"name": "attackJoystick", "dir": [-0.9, -0.3], "duration": 2.5}},
                    {"t": 7.4, "stick": {"name": "moveJoystick", "dir": [0, 1], "duration": 2.5}},
                    {"t": 8.0, "stick": {"name": "attackJoystick", "dir": [-0.8, -0.6], "duration": 1.9}}])"},
    // The winged valkyrie (the striker's rapid gun on its first arm): lands, rakes the city, takes
    // off with its wings beating and fires from the air.
    {"XF00Valkyriev2", R"([{"t": 0.1, "skill": "XF00Valkyriev2"}, {"t": 0.5, "tap": [800, 300]},
                    {"t": 4.8, "stick": {"name": "attackJoystick", "dir": [-0.9, -0.3], "duration": 2.5}},
                    {"t": 7.4, "stick": {"name": "moveJoystick", "dir": [0, 1], "duration": 2.5}},
                    {"t": 8.0, "stick": {"name": "attackJoystick", "dir": [-0.8, -0.6], "duration": 1.9}}])"},
    // The winter goblin: lands, freezes the city with its ice gun, lobs turkeys with the other
    // arm, then takes off with its wings beating.
    {"Krampuselv2", R"([{"t": 0.1, "skill": "Krampuselv2"}, {"t": 0.5, "tap": [800, 300]},
                    {"t": 4.8, "stick": {"name": "attackJoystick", "dir": [-0.9, -0.3], "duration": 2.5}},
                    {"t": 7.4, "stick": {"name": "attackJoystick", "dir": [0.9, -0.3], "duration": 3.0}},
                    {"t": 8.0, "stick": {"name": "moveJoystick", "dir": [0, 1], "duration": 2.0}}])"},
    // The hammer titan: swings its hammer through the city to the left, then charges the cyber
    // gun and lets two balls roll through it to the right.
    {"OptiTitanv2", R"([{"t": 0.1, "skill": "OptiTitanv2"}, {"t": 0.5, "tap": [800, 300]},
                    {"t": 4.8, "stick": {"name": "attackJoystick", "dir": [-0.9, -0.2], "duration": 2.5}},
                    {"t": 7.4, "stick": {"name": "attackJoystick", "dir": [0.9, -0.3], "duration": 4.5}}])"},
    // The screen-headed lord: cuts to the left with its sword, then pulses the city to the right.
    {"ScreenlordTitanv2", R"([{"t": 0.1, "skill": "ScreenlordTitanv2"}, {"t": 0.5, "tap": [800, 300]},
                    {"t": 4.8, "stick": {"name": "attackJoystick", "dir": [-0.9, -0.2], "duration": 2.5}},
                    {"t": 7.4, "stick": {"name": "attackJoystick", "dir": [0.9, -0.3], "duration": 4.5}}])"},
    // The sonar sentinel: walks into the city with both dart guns spraying volleys down and ahead.
    {"SonarSentinelv2", R"([{"t": 0.1, "skill": "SonarSentinelv2"}, {"t": 0.5, "tap": [800, 300]},
                    {"t": 4.6, "stick": {"name": "moveJoystick", "dir": [-0.9, 0], "duration": 5.3}},
                    {"t": 4.8, "stick": {"name": "attackJoystick", "dir": [-0.9, -0.3], "duration": 5.1}}])"},
    // The chrono mage: energy fans into the city on the left, then shurikens thrown to the right.
    {"ChronoMageTitanv2", R"([{"t": 0.1, "skill": "ChronoMageTitanv2"}, {"t": 0.5, "tap": [800, 300]},
                    {"t": 4.6, "stick": {"name": "attackJoystick", "dir": [-0.9, -0.3], "duration": 3.0}},
                    {"t": 7.8, "stick": {"name": "attackJoystick", "dir": [0.9, 0.2], "duration": 2.1}}])"},
    // The winged sentinel: lands, fires the spinning gun into the city, saws on the other arm,
    // then takes off with its wings beating.
    {"CaelionTitanv2", R"([{"t": 0.1, "skill": "CaelionTitanv2"}, {"t": 0.5, "tap": [800, 300]},
                    {"t": 4.8, "stick": {"name": "attackJoystick", "dir": [-0.9, -0.3], "duration": 2.5}},
                    {"t": 7.4, "stick": {"name": "moveJoystick", "dir": [0, 1], "duration": 2.5}},
                    {"t": 7.6, "stick": {"name": "attackJoystick", "dir": [0.8, -0.6], "duration": 2.3}}])"},
    // The berserker: lands, walks into the city drilling with one arm, then the other.
    {"TRexBerserkerXv2", R"([{"t": 0.1, "skill": "TRexBerserkerXv2"}, {"t": 0.5, "tap": [800, 300]},
                    {"t": 4.8, "stick": {"name": "moveJoystick", "dir": [-1, 0], "duration": 5.0}},
                    {"t": 4.8, "stick": {"name": "attackJoystick", "dir": [-0.9, -0.3], "duration": 2.5}},
                    {"t": 7.5, "stick": {"name": "attackJoystick", "dir": [0.8, -0.4], "duration": 2.3}}])"},
};

// The default input of each touch mode, on the city's middle right of the open palette.
const char* DefaultEvents(SkillMode mode) {
    switch (mode) {
        case SkillMode::click:
            return R"([{"t": 0.5, "tap": [800, 300]}, {"t": 3.5, "tap": [650, 320]}])";
        case SkillMode::drag:
            return R"([{"t": 0.5, "drag": {"from": [500, 320], "to": [1000, 300], "duration": 1.0}}])";
        case SkillMode::other:
            return R"([{"t": 0.5, "path": {"points": [[500, 420], [700, 260], [900, 300], [1050, 420]], "duration": 1.2}}])";
    }
    return "[]";
}

struct Frame {
    int index = 0;
    double physics = 0, logic = 0, draw = 0, total = 0;
    std::string skill;
};

struct SkillRun {
    std::string skill;
    std::vector<Frame> frames;
    int releases = 0;
    bool pending = false;
    int explosions = 0;
    int copiesAfterFirstUse = 0;  // pool copies made from 4 s after the pick to the end
    std::vector<int> copiesAgain;  // pool copies made by each later use (--again), in turn
};

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t i = std::min(v.size() - 1, static_cast<size_t>(p * (v.size() - 1) + 0.5));
    return v[i];
}

// The reset's cover takes about a second; the second use starts once the city is back.
constexpr double kAfterReset = 2.0;

// When later use number `n` (1 for the second use) is picked, in seconds after start.
double AgainPickTime(double seconds, int n) { return kPickTime + n * (seconds + kAfterReset); }

std::string WriteScript(SkillID id, double seconds, int again) {
    const std::string name(SkillIDs::Name(id));
    std::string events = DefaultEvents(SkillIDs::Mode(id));
    for (const Special& s : kSpecial)
        if (name == s.skill) events = s.events;
    nlohmann::json list = nlohmann::json::array();
    auto use = [&](double at) {
        list.push_back({{"t", at}, {"skill", name}});
        for (nlohmann::json e : nlohmann::json::parse(events)) {
            e["t"] = at + e["t"].get<double>();
            list.push_back(e);
        }
    };
    use(kPickTime);
    for (int n = 1; n <= again; ++n) {
        list.push_back({{"t", AgainPickTime(seconds, n) - kAfterReset}, {"press", "ResetMapButton"}});
        use(AgainPickTime(seconds, n));
    }
    const std::string path = bench::ScratchPath("tour_" + name + ".json");
    std::ofstream(path, std::ios::trunc) << list.dump();
    return path;
}

// Copies every pool has made so far: once each weapon has been used, this should stop growing.
int PoolCopiesMade() {
    int n = 0;
    if (PoolMgr* pools = PoolMgr::instance())
        for (const auto& [name, st] : pools->PoolStats()) n += st.created;
    return n;
}

SkillRun Run(SkillID id, double seconds, int again) {
    SkillRun run;
    run.skill = std::string(SkillIDs::Name(id));
    eng::Log::SetEcho(false, false);
    eng::Log::Clear();
    eng::Random::InitState(1);
    eng::Time::Reset();
    eng::PlayerPrefs::OpenInMemory();
    WeaponStats::Reset();
    {
        eng::Scene scene;
        eng::Scene::SetCurrent(&scene);
        eng::RenderSystem& render =
            scene.AddSystem<eng::RenderSystem>(eng::RenderBackend::CreateHeadless(kWidth, kHeight));
        eng::Camera::SetScreenSize(kWidth, kHeight);
        eng::AppOptions o;
        o.headless = true;
        o.map = kMap;
        o.script = WriteScript(id, seconds, again);
        std::string err;
        const bool installed = eng::EngineSystems::Install(scene, o, err);
        std::error_code gone;
        std::filesystem::remove(o.script, gone);  // read whole by the install
        if (!installed) {
            std::fprintf(stderr, "bench: %s\n", err.c_str());
            return run;
        }
        GameScene::Build(kMap);
        const int warm = static_cast<int>(kPickTime / kDt);
        const int measured = static_cast<int>(seconds / kDt);
        const int firstUseDone = warm + static_cast<int>(4.0 / kDt);
        // Frames at which each later use is picked, then the frame the last one ends.
        std::vector<int> marks;
        for (int n = 1; n <= again; ++n) marks.push_back(static_cast<int>(AgainPickTime(seconds, n) / kDt));
        const int total = again > 0 ? marks.back() + measured : warm + measured;
        marks.push_back(total);
        int copiesThen = -1;
        std::vector<int> copiesAt;
        for (int f = 0; f < total; ++f) {
            if (f == firstUseDone) copiesThen = PoolCopiesMade();
            if (again > 0 && f == marks[copiesAt.size()]) copiesAt.push_back(PoolCopiesMade());
            eng::EngineSystems::BeforeFrame(scene);
            auto t0 = Clock::now();
            scene.BeginFrame(kDt);
            auto t1 = Clock::now();
            scene.RunFixedSteps();
            auto t2 = Clock::now();
            scene.RunUpdate();
            scene.RunLateUpdate();
            scene.EndFrame();
            auto t3 = Clock::now();
            render.Render();
            render.Present();
            auto t4 = Clock::now();
            if (f + 1 == warm + measured && copiesThen >= 0) run.copiesAfterFirstUse = PoolCopiesMade() - copiesThen;
            if (f < warm || f >= warm + measured) continue;
            run.frames.push_back({f, Ms(t1, t2), Ms(t0, t1) + Ms(t2, t3), Ms(t3, t4), Ms(t0, t4), run.skill});
        }
        copiesAt.push_back(PoolCopiesMade());
        for (size_t i = 0; i + 1 < copiesAt.size(); ++i) run.copiesAgain.push_back(copiesAt[i + 1] - copiesAt[i]);
        run.releases = SkillManagerCore::ReleaseCount(id);
        run.pending = eng::Log::Contains(run.skill + ": not available yet");
        for (auto& [name, n] : WeaponStats::explosions()) run.explosions += n;
        scene.Clear();
        eng::Scene::SetCurrent(nullptr);
    }
    eng::EngineSystems::Shutdown();
    return run;
}

struct Options {
    std::vector<std::string> skills;  // empty: every bomb and own-family skill
    double seconds = 10;
    bool random = false;
    bool secondsGiven = false;
    int again = 0;  // later uses after the first, each after a reset
    unsigned seed = 1;
};

std::vector<SkillID> TourSkills(const Options& o) {
    std::vector<SkillID> out;
    if (!o.skills.empty()) {
        for (const std::string& n : o.skills) {
            if (auto id = SkillIDs::FromName(n)) out.push_back(*id);
            else std::fprintf(stderr, "bench: no skill named \"%s\"\n", n.c_str());
        }
        return out;
    }
    for (int i = 0; i < SkillIDs::kCount; ++i) {
        const SkillID id = SkillIDs::At(i);
        const SkillFamily f = SkillIDs::Family(id);
        if (f == SkillFamily::own || f == SkillFamily::bomb) out.push_back(id);
    }
    return out;
}

Options g_options;

void PrintFrame(const Frame& f) {
    std::printf("  %-18s frame %5d (t=%6.2f s)  total %7.2f ms = physics %6.2f + logic %6.2f + draw %6.2f\n",
                f.skill.c_str(), f.index, f.index * kDt, f.total, f.physics, f.logic, f.draw);
}

void BM_WeaponTour(benchmark::State& state) {
    std::vector<SkillRun> runs;
    for (auto _ : state) {
        runs.clear();
        for (SkillID id : TourSkills(g_options)) runs.push_back(Run(id, g_options.seconds, g_options.again));
    }
    std::printf("\nWeapon tour on map %d, %.0f s a skill (1280x720, software drawing):\n", kMap, g_options.seconds);
    std::printf("  %-18s %8s %8s %8s %8s %-20s %-20s %6s %7s%s\n", "skill", "releases", "median", "p99", "worst",
                "median phys/log/draw", "worst phys/log/draw", "booms", "copies+", g_options.again ? "  again+" : "");
    std::vector<Frame> all;
    std::vector<std::string> pending;
    std::vector<int> copiesAgain(static_cast<size_t>(g_options.again), 0);
    for (const SkillRun& r : runs) {
        if (r.pending || r.releases == 0) {
            pending.push_back(r.skill);
            continue;
        }
        std::vector<double> totals;
        for (const Frame& f : r.frames) totals.push_back(f.total);
        // The median frame itself (not the median of each part), so its split adds up.
        std::vector<Frame> byTotal = r.frames;
        std::sort(byTotal.begin(), byTotal.end(), [](const Frame& a, const Frame& b) { return a.total < b.total; });
        const Frame none;
        const Frame& median = byTotal.empty() ? none : byTotal[byTotal.size() / 2];
        const Frame& worst = byTotal.empty() ? none : byTotal.back();
        char medianSplit[32], worstSplit[32];
        std::snprintf(medianSplit, sizeof medianSplit, "%.1f/%.1f/%.1f", median.physics, median.logic, median.draw);
        std::snprintf(worstSplit, sizeof worstSplit, "%.1f/%.1f/%.1f", worst.physics, worst.logic, worst.draw);
        std::printf("  %-18s %8d %8.2f %8.2f %8.2f %-20s %-20s %6d %7d", r.skill.c_str(), r.releases,
                    Percentile(totals, 0.5), Percentile(totals, 0.99), worst.total, medianSplit, worstSplit, r.explosions,
                    r.copiesAfterFirstUse);
        for (size_t i = 0; i < r.copiesAgain.size() && i < copiesAgain.size(); ++i) {
            std::printf(i == 0 ? " %8d" : "/%d", r.copiesAgain[i]);
            copiesAgain[i] += r.copiesAgain[i];
        }
        std::printf("\n");
        all.insert(all.end(), r.frames.begin(), r.frames.end());
    }
    std::sort(all.begin(), all.end(), [](const Frame& a, const Frame& b) { return a.total > b.total; });
    std::vector<double> totals;
    for (const Frame& f : all) totals.push_back(f.total);
    std::printf("Whole tour: %zu frames, p99 %.2f ms, worst %.2f ms. The five worst:\n", all.size(),
                Percentile(totals, 0.99), all.empty() ? 0.0 : all.front().total);
    for (size_t i = 0; i < std::min<size_t>(5, all.size()); ++i) PrintFrame(all[i]);
    if (g_options.again > 0) {
        std::printf("Pool copies made by the later uses, all skills, use by use:");
        for (int n : copiesAgain) std::printf(" %d", n);
        std::printf("\n");
    }
    if (!pending.empty()) {
        std::printf("Pending (release nothing yet):");
        for (const std::string& p : pending) std::printf(" %s", p.c_str());
        std::printf("\n");
    }
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    std::printf("Peak resident memory: %.1f MB\n", ru.ru_maxrss / 1024.0);
    state.counters["tour_worst_ms"] = all.empty() ? 0.0 : all.front().total;
    state.counters["tour_p99_ms"] = Percentile(totals, 0.99);
    state.counters["peak_rss_mb"] = ru.ru_maxrss / 1024.0;
}

// ---- random play ----

struct RandomEvent {
    double t;
    std::string skill;  // set on a skill pick: what runs from t on
    int map = 0;        // set on a map change: the map from t on
    nlohmann::json json;
};

// A seeded script of random play from the start of map `map` for `seconds`.
std::vector<RandomEvent> RandomScript(unsigned seed, int map, double seconds) {
    std::mt19937 rng(seed * 7919u + static_cast<unsigned>(map));
    auto uni = [&rng](double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng); };
    auto pick = [&rng](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    // Screen points over the city, clear of the palette (left) and the top buttons.
    auto point = [&] { return nlohmann::json::array({std::round(uni(360, 1220)), std::round(uni(170, 520))}); };
    const std::vector<SkillID> skills = TourSkills(Options{});
    std::vector<RandomEvent> out;
    double t = kPickTime;
    SkillMode mode = SkillMode::click;
    while (t < seconds) {
        const int roll = pick(100);
        if (roll < 40 || out.empty()) {
            const SkillID id = skills[static_cast<size_t>(pick(static_cast<int>(skills.size())))];
            mode = SkillIDs::Mode(id);
            const std::string name(SkillIDs::Name(id));
            out.push_back({t, name, 0, {{"t", t}, {"skill", name}}});
            t += uni(0.3, 0.6);
            continue;
        }
        double hold = 0;
        if (roll < 92) {
            // Used as its touch mode says, mostly; now and then the other gestures.
            const int gesture = roll < 75 ? (mode == SkillMode::click ? 0 : mode == SkillMode::drag ? 1 : 2) : pick(3);
            if (gesture == 0) {
                out.push_back({t, "", 0, {{"t", t}, {"tap", point()}}});
            } else if (gesture == 1) {
                hold = uni(0.3, 1.2);
                out.push_back({t, "", 0, {{"t", t}, {"drag", {{"from", point()}, {"to", point()}, {"duration", hold}}}}});
            } else {
                hold = uni(0.5, 1.5);
                nlohmann::json pts = nlohmann::json::array();
                for (int i = 0, n = 3 + pick(3); i < n; ++i) pts.push_back(point());
                out.push_back({t, "", 0, {{"t", t}, {"path", {{"points", pts}, {"duration", hold}}}}});
            }
        } else if (roll < 96) {
            out.push_back({t, "none", 0, {{"t", t}, {"press", "ResetMapButton"}}});
            hold = 1.0;  // the city comes back before the next touch
        } else {
            const int next = 1 + pick(5);
            out.push_back({t, "", 0, {{"t", t}, {"press", "ChangerMapButton"}}});
            out.push_back({t + 0.3, "none", next, {{"t", t + 0.3}, {"press", "InGameMap" + std::to_string(next)}}});
            hold = 1.3;
        }
        t += hold + uni(0.3, 1.8);
    }
    return out;
}

struct RandomFrame {
    Frame frame;
    int map = 0;
};

void BM_RandomPlay(benchmark::State& state) {
    const double seconds = g_options.secondsGiven ? g_options.seconds : 30.0;
    std::vector<std::vector<RandomFrame>> perMap(5);
    std::vector<std::vector<int>> copies(5);
    for (auto _ : state) {
        for (int map = 1; map <= 5; ++map) {
            std::vector<RandomEvent> events = RandomScript(g_options.seed, map, seconds);
            nlohmann::json list = nlohmann::json::array();
            for (const RandomEvent& e : events) list.push_back(e.json);
            const std::string path = bench::ScratchPath("random_" + std::to_string(map) + ".json");
            std::ofstream(path, std::ios::trunc) << list.dump();
            bench::GameRun run(map, path, g_options.seed);
            std::error_code gone;
            std::filesystem::remove(path, gone);  // read whole at the start of the run
            if (!run.ok()) continue;
            std::string skill = "none";
            int onMap = map;
            size_t next = 0;
            const int frames = static_cast<int>(seconds / kDt);
            perMap[map - 1].clear();
            copies[map - 1].clear();
            const int base = PoolCopiesMade();
            for (int f = 0; f < frames; ++f) {
                if ((f + 1) % (frames / 4) == 0) copies[map - 1].push_back(PoolCopiesMade() - base);
                const double now = f * kDt;
                for (; next < events.size() && events[next].t <= now + 1e-9; ++next) {
                    if (!events[next].skill.empty()) skill = events[next].skill;
                    if (events[next].map) onMap = events[next].map;
                }
                const bench::Split s = run.Frame();
                if (now < kPickTime) continue;  // the start-up and the first load
                perMap[map - 1].push_back({{f, s.physics, s.logic, s.draw, s.total, skill}, onMap});
            }
        }
    }
    std::printf("\nRandom play, seed %u, %.0f s a map (1280x720, software drawing):\n", g_options.seed, seconds);
    std::printf("  %-6s %7s %8s %8s %8s %7s %7s\n", "start", "frames", "median", "p99", "worst", ">16.7", ">33");
    std::vector<RandomFrame> all;
    for (int m = 0; m < 5; ++m) {
        std::vector<double> totals;
        int over16 = 0, over33 = 0;
        for (const RandomFrame& f : perMap[m]) {
            totals.push_back(f.frame.total);
            over16 += f.frame.total > 16.7;
            over33 += f.frame.total > 33.0;
        }
        const double worst = totals.empty() ? 0.0 : *std::max_element(totals.begin(), totals.end());
        std::printf("  map %-2d %7zu %8.2f %8.2f %8.2f %7d %7d   pool copies made by each quarter:", m + 1, totals.size(),
                    Percentile(totals, 0.5), Percentile(totals, 0.99), worst, over16, over33);
        for (int c : copies[m]) std::printf(" %d", c);
        std::printf("\n");
        all.insert(all.end(), perMap[m].begin(), perMap[m].end());
    }
    std::sort(all.begin(), all.end(), [](const RandomFrame& a, const RandomFrame& b) { return a.frame.total > b.frame.total; });
    std::vector<double> totals;
    for (const RandomFrame& f : all) totals.push_back(f.frame.total);
    std::printf("All maps: %zu frames, p99 %.2f ms, worst %.2f ms. The five worst:\n", all.size(), Percentile(totals, 0.99),
                all.empty() ? 0.0 : all.front().frame.total);
    for (size_t i = 0; i < std::min<size_t>(5, all.size()); ++i) {
        std::printf("  map %d ", all[i].map);
        PrintFrame(all[i].frame);
    }
    std::printf("Peak resident memory: %.1f MB\n", bench::PeakRssMb());
    state.counters["random_worst_ms"] = all.empty() ? 0.0 : all.front().frame.total;
    state.counters["random_p99_ms"] = Percentile(totals, 0.99);
    state.counters["peak_rss_mb"] = bench::PeakRssMb();
}

// Takes this program's own flags out of argv before Google Benchmark reads the rest.
void ReadOwnFlags(int& argc, char** argv) {
    int w = 1;
    for (int r = 1; r < argc; ++r) {
        const char* a = argv[r];
        if (std::strncmp(a, "--skills=", 9) == 0) {
            std::string list = a + 9;
            size_t start = 0;
            while (start <= list.size()) {
                const size_t comma = list.find(',', start);
                const std::string name = list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
                if (!name.empty()) g_options.skills.push_back(name);
                if (comma == std::string::npos) break;
                start = comma + 1;
            }
        } else if (std::strncmp(a, "--seconds=", 10) == 0) {
            g_options.seconds = std::max(0.5, std::atof(a + 10));
            g_options.secondsGiven = true;
        } else if (std::strcmp(a, "--again") == 0) {
            g_options.again = 1;
        } else if (std::strncmp(a, "--again=", 8) == 0) {
            g_options.again = std::clamp(std::atoi(a + 8), 0, 20);
        } else if (std::strcmp(a, "--mode=random") == 0) {
            g_options.random = true;
        } else if (std::strcmp(a, "--mode=tour") == 0) {
            g_options.random = false;
        } else if (std::strncmp(a, "--seed=", 7) == 0) {
            g_options.seed = static_cast<unsigned>(std::strtoul(a + 7, nullptr, 10));
        } else {
            argv[w++] = argv[r];
        }
    }
    argc = w;
}

}  // namespace

int main(int argc, char** argv) {
    ReadOwnFlags(argc, argv);
    RegisterGame();  // the script's "skill" action and the game's registrations
    if (g_options.random) benchmark::RegisterBenchmark("BM_RandomPlay", BM_RandomPlay)->Iterations(1)->Unit(benchmark::kSecond);
    else benchmark::RegisterBenchmark("BM_WeaponTour", BM_WeaponTour)->Iterations(1)->Unit(benchmark::kSecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
