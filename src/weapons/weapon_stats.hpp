#pragma once
// Tallies of what the weapons did in this run, for the run report: explosions by bomb class,
// craters dug, objects sent through a gate, and the most objects one blast pushed.
#include <map>
#include <string>
#include <typeinfo>

#include <nlohmann/json_fwd.hpp>

class WeaponStats {
public:
    static void RecordExplosion(const std::type_info& bombClass);
    static void RecordPushed(int count);
    static void RecordCrater() { ++craters_; }
    static void RecordTeleport() { ++teleports_; }

    static const std::map<std::string, int>& explosions() { return explosions_; }
    static int craters() { return craters_; }
    static int teleports() { return teleports_; }
    static int maxPushed() { return maxPushed_; }
    static void Reset();
    // Adds "explosions", "craters", "teleports" and "max_pushed".
    static void AddReport(nlohmann::json& report);

private:
    static inline std::map<std::string, int> explosions_;
    static inline int craters_ = 0;
    static inline int teleports_ = 0;
    static inline int maxPushed_ = 0;
};
