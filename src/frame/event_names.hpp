#pragma once
// The names put on the event bus: the ad and remote-configuration services' states, and what a
// lower floor announces for a higher one to act on (the floors never include upward).
#include <string_view>

struct EventNames {
    static constexpr std::string_view AOA_LOADED = "AOA_LOADED";
    static constexpr std::string_view INTER_LOADED = "INTER_LOADED";
    static constexpr std::string_view INTER_OPEN = "INTER_OPEN";
    static constexpr std::string_view INTER_CLOSED = "INTER_CLOSED";
    static constexpr std::string_view REWARD_LOADED = "REWARD_LOADED";
    static constexpr std::string_view REWARD_OPEN = "REWARD_OPEN";
    static constexpr std::string_view REWARD_CLOSED = "REWARD_CLOSED";
    static constexpr std::string_view REMOTE_FEATCHED = "REMOTE_FEATCHED";

    // A map's blocks and people stand (the ambient creatures start on it).
    static constexpr std::string_view MAP_LOADED = "MAP_LOADED";
    // The in-game display (palette, reset, home, build) is to show (E_Bool true) or hide.
    static constexpr std::string_view SET_MAIN_UI_IN_GAME = "SET_MAIN_UI_IN_GAME";
    // The skill switch object is to be active (E_Bool true) or not.
    static constexpr std::string_view SET_SKILLS_TOGGLE_ACTIVE = "SET_SKILLS_TOGGLE_ACTIVE";
    // The open palette category closes and the active skill is switched off.
    static constexpr std::string_view CLOSE_SELECTING_SKILL = "CLOSE_SELECTING_SKILL";
    // The display is to show this skill's name (E_String) in its banner.
    static constexpr std::string_view SHOW_SKILL_NAME = "SHOW_SKILL_NAME";
    // The native-ad panel is to open (when an ad can fill it).
    static constexpr std::string_view SHOW_NATIVE_OPEN = "SHOW_NATIVE_OPEN";
};
