/*
 * Counts in static members, overall and per kind, and writes the totals into the run report. A
 * drop raises both the dropped and the alive counts and a departure lowers only the alive ones, so
 * dropped keeps growing until Reset.
 */
#include "weapons/titan_stats.hpp"

#include <nlohmann/json.hpp>

void TitanStats::RecordDropped(std::string_view kind) {
    ++dropped_;
    ++alive_;
    ++droppedByKind_[std::string(kind)];
    ++aliveByKind_[std::string(kind)];
}

void TitanStats::RecordGone(std::string_view kind) {
    // Held at 0, because a titan that outlives a Reset can still report its departure afterwards.
    if (alive_ > 0) --alive_;
    auto it = aliveByKind_.find(kind);
    if (it != aliveByKind_.end() && it->second > 0) --it->second;
}

int TitanStats::aliveOf(std::string_view kind) {
    // The map's std::less<> lets find take the view directly, and an unknown kind reads as 0
    // without being added.
    auto it = aliveByKind_.find(kind);
    return it == aliveByKind_.end() ? 0 : it->second;
}

void TitanStats::Reset() {
    dropped_ = alive_ = landed_ = walking_ = flying_ = shortCircuited_ = left_ = shots_ = formChanges_ = 0;
    droppedByKind_.clear();
    aliveByKind_.clear();
}

void TitanStats::AddReport(nlohmann::json& report) {
    nlohmann::json kinds = nlohmann::json::object();
    // Goes through the dropped kinds, so a kind with none left alive is still listed.
    for (const auto& [name, n] : droppedByKind_) kinds[name] = {{"dropped", n}, {"alive", aliveOf(name)}};
    report["titans"] = {{"dropped", dropped_},   {"alive", alive_},
                        {"landed", landed_},     {"walking", walking_},
                        {"flying", flying_},     {"short_circuited", shortCircuited_},
                        {"left", left_},         {"shots", shots_},
                        {"form_changes", formChanges_}, {"kinds", kinds}};
}
