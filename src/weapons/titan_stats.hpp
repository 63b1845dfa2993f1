#pragma once
// Tallies of what the player-steered giants did in this run, for the run report's "titans".
// Both titan generations and the piloted creatures (the flying toilet, the chaos duchess) count
// here, so it sits on the floor below both of them.
#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

class TitanStats {
public:
    // A titan (or piloted flyer) of this kind was made at its drop point.
    static void RecordDropped(std::string_view kind);
    // It is gone from the scene (left, destroyed by a reset, a map change or home).
    static void RecordGone(std::string_view kind);
    // It landed and took the control panel.
    static void RecordLanded() { ++landed_; }
    // A walk (or drive, or slide) began under the move stick.
    static void RecordWalkStart() { ++walking_; }
    // A flight began (take-off, or the departure of a flier).
    static void RecordFlyStart() { ++flying_; }
    static void RecordShortCircuit() { ++shortCircuited_; }
    // The close button sent it away.
    static void RecordLeft() { ++left_; }
    // Projectiles fired by titans (a bullet, a shell, a rocket, a blade).
    static void RecordShots(int n = 1) { shots_ += n; }
    // A titan that changes shape (the robot and its car form) changed it.
    static void RecordFormChange() { ++formChanges_; }

    static int dropped() { return dropped_; }
    static int alive() { return alive_; }
    static int landed() { return landed_; }
    static int walking() { return walking_; }
    static int flying() { return flying_; }
    static int shortCircuited() { return shortCircuited_; }
    static int left() { return left_; }
    static int shots() { return shots_; }
    static int formChanges() { return formChanges_; }
    static int aliveOf(std::string_view kind);

    static void Reset();
    // Adds "titans": the counts above and, per kind, how many were dropped.
    static void AddReport(nlohmann::json& report);

private:
    static inline int dropped_ = 0, alive_ = 0, landed_ = 0, walking_ = 0, flying_ = 0, shortCircuited_ = 0,
                      left_ = 0, shots_ = 0, formChanges_ = 0;
    static inline std::map<std::string, int, std::less<>> droppedByKind_, aliveByKind_;
};
