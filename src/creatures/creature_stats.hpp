#pragma once
// Tallies of the creatures in this run, for the run report's "creatures": the ambient walkers of
// every map and the ones a skill summons, each counted under its kind's name.
#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

class CreatureStats {
public:
    // A creature of this kind appeared on the map (taken from its pool or made).
    static void RecordSpawned(std::string_view kind);
    // It died (once per life).
    static void RecordDead(std::string_view kind);
    // It left the map, dead or not (back to its pool, destroyed, or cleared with the map).
    static void RecordGone(std::string_view kind);

    static int alive() { return alive_; }
    static int spawned() { return spawned_; }
    static int dead() { return dead_; }
    static int aliveOf(std::string_view kind);
    static int spawnedOf(std::string_view kind);

    static void Reset();
    // Adds "creatures": alive, spawned, dead and, per kind, alive, spawned and dead.
    static void AddReport(nlohmann::json& report);

private:
    struct Kind {
        int alive = 0, spawned = 0, dead = 0;
    };
    static inline int alive_ = 0, spawned_ = 0, dead_ = 0;
    static inline std::map<std::string, Kind, std::less<>> kinds_;
};
