#pragma once
// The names the ad and remote-configuration services put on the event bus.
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
};
