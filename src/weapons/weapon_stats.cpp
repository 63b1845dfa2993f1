/*
 * Tallies weapon events between resets and copies the totals into a JSON report, with explosions
 * counted per bomb class name.
 */
#include "weapons/weapon_stats.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <nlohmann/json.hpp>

namespace {
std::string ShortClassName(const std::type_info& t) {
    int status = 0;
    char* d = abi::__cxa_demangle(t.name(), nullptr, nullptr, &status);
    std::string s = (status == 0 && d) ? d : t.name();
    // The demangled buffer is malloc'd, so it is freed here, after s has copied it; a null is
    // harmless.
    std::free(d);
    const size_t colon = s.rfind("::");
    // "a::b::C" becomes "C".
    return colon == std::string::npos ? s : s.substr(colon + 2);
}
}  // namespace

void WeaponStats::RecordExplosion(const std::type_info& bombClass) { ++explosions_[ShortClassName(bombClass)]; }

void WeaponStats::RecordPushed(int count) {
    // Keeps the peak, not a sum: 3, 7, 5 leaves 7.
    if (count > maxPushed_) maxPushed_ = count;
}

void WeaponStats::Reset() {
    explosions_.clear();
    craters_ = 0;
    teleports_ = 0;
    maxPushed_ = 0;
}

void WeaponStats::AddReport(nlohmann::json& report) {
    // Makes an empty tally {} rather than null.
    nlohmann::json ex = nlohmann::json::object();
    for (const auto& [name, n] : explosions_) ex[name] = n;
    report["explosions"] = ex;
    report["craters"] = craters_;
    report["teleports"] = teleports_;
    report["max_pushed"] = maxPushed_;
}
