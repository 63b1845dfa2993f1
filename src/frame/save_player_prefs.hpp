#pragma once
// The settings keys, the first-run defaults and the ad-unlock times of skills in the
// persistent key-value store.
#include <cstdint>
#include <string>
#include <string_view>

class SavePlayerPrefs {
public:
    static constexpr std::string_view FirstTimePlayGame = "SetFirstTimePlayGame";
    static constexpr std::string_view sound_volume = "sound_volume";
    static constexpr std::string_view camera_zoom = "camera_zoom";
    static constexpr std::string_view kUnlockSuffix = "_UnlockAtTotalSeconds";

    static constexpr int kFirstTimeMarker = 1;
    static constexpr float kDefaultSoundVolume = 60.0f;
    static constexpr float kDefaultCameraZoom = 100.0f;

    // Writes the defaults once per installation; later starts keep the player's values.
    static void EvenFirstTimePlayGame();
    // Stores the current Unix seconds as the moment the skill's ad unlock was earned.
    static void SetTimeUnlockTitan(std::string_view id);
    // The stored seconds, or -1 when missing or not a whole decimal number.
    static int64_t GetTimeUnlockTitan(std::string_view id);

private:
    static std::string UnlockKey(std::string_view id) { return std::string(id) + std::string(kUnlockSuffix); }
};
