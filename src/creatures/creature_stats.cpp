/*
 * Keeps the run's creature counts in static members, both as totals and per kind, and writes them
 * out as JSON.
 */
#include "creatures/creature_stats.hpp"

#include <nlohmann/json.hpp>

void CreatureStats::RecordSpawned(std::string_view kind) {
    ++spawned_;
    ++alive_;
    Kind& k = kinds_[std::string(kind)];
    ++k.spawned;
    ++k.alive;
}

void CreatureStats::RecordDead(std::string_view kind) {
    // Leaves the alive count alone, since RecordGone lowers it: after three spawns and one death
    // that has left, alive is 2, spawned 3 and dead 1.
    ++dead_;
    ++kinds_[std::string(kind)].dead;
}

void CreatureStats::RecordGone(std::string_view kind) {
    // Stops at zero, so a creature leaving after Reset cannot make the count negative.
    if (alive_ > 0) --alive_;
    // A lookup with find adds no entry for an unknown kind.
    auto it = kinds_.find(kind);
    if (it != kinds_.end() && it->second.alive > 0) --it->second.alive;
}

int CreatureStats::aliveOf(std::string_view kind) {
    auto it = kinds_.find(kind);
    return it == kinds_.end() ? 0 : it->second.alive;
}

int CreatureStats::spawnedOf(std::string_view kind) {
    auto it = kinds_.find(kind);
    return it == kinds_.end() ? 0 : it->second.spawned;
}

void CreatureStats::Reset() {
    alive_ = spawned_ = dead_ = 0;
    kinds_.clear();
}

void CreatureStats::AddReport(nlohmann::json& report) {
    nlohmann::json kinds = nlohmann::json::object();
    for (const auto& [name, k] : kinds_) kinds[name] = {{"alive", k.alive}, {"spawned", k.spawned}, {"dead", k.dead}};
    report["creatures"] = {{"alive", alive_}, {"spawned", spawned_}, {"dead", dead_}, {"kinds", kinds}};
}
