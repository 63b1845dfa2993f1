/*
 * Writes first-run settings and per-id unlock times to PlayerPrefs, calling Save after each group
 * of writes. Unlock times travel as decimal text under the id plus a suffix, so SetTimeUnlockTitan
 * and GetTimeUnlockTitan must build the key the same way.
 */
#include "frame/save_player_prefs.hpp"

#include <charconv>

#include "engine/storage/player_prefs.hpp"
#include "frame/time_static_mgr.hpp"

using eng::PlayerPrefs;

void SavePlayerPrefs::EvenFirstTimePlayGame() {
    if (PlayerPrefs::HasKey(FirstTimePlayGame)) return;
    PlayerPrefs::SetInt(FirstTimePlayGame, kFirstTimeMarker);
    PlayerPrefs::SetFloat(sound_volume, kDefaultSoundVolume);
    PlayerPrefs::SetFloat(camera_zoom, kDefaultCameraZoom);
    PlayerPrefs::Save();
}

void SavePlayerPrefs::SetTimeUnlockTitan(std::string_view id) {
    PlayerPrefs::SetString(UnlockKey(id), std::to_string(TimeStaticMgr::GetTotalTimeInSeconds()));
    PlayerPrefs::Save();
}

int64_t SavePlayerPrefs::GetTimeUnlockTitan(std::string_view id) {
    const std::string key = UnlockKey(id);
    if (!PlayerPrefs::HasKey(key)) return -1;
    const std::string text = PlayerPrefs::GetString(key, "");
    // Strict: the whole text is an optionally signed decimal that fits; anything else is -1.
    int64_t v = 0;
    const char* b = text.data();
    const char* e = b + text.size();
    // from_chars accepts a leading minus but not a plus, so the plus is stepped over by hand.
    if (b != e && *b == '+') ++b;
    auto [p, ec] = std::from_chars(b, e, v);
    // "12a" stops before the end and an empty text fails to parse, so both give -1.
    if (ec != std::errc() || p != e || b == e) return -1;
    return v;
}
