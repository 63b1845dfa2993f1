#include "engine/storage/player_prefs.hpp"

#include "engine/core/log.hpp"
#include "engine/storage/data_dir.hpp"

namespace eng {

KeyValueStore& PlayerPrefs::store() {
    // The store commits when it is torn down at exit and may log then; touching the log
    // first makes it outlive the store.
    static const bool logReady = (Log::Count(LogLevel::Debug), true);
    (void)logReady;
    static KeyValueStore s;
    return s;
}

bool PlayerPrefs::Open(const std::string& path) { return store().Open(path); }

bool PlayerPrefs::OpenDefault(const std::string& dir) {
    if (!dir.empty()) DataDir::SetOverride(dir);
    std::string d = DataDir::Path();
    if (d.empty()) {
        store().OpenInMemory();
        return false;
    }
    return store().Open(d + "/" + kFileName);
}

void PlayerPrefs::OpenInMemory() { store().OpenInMemory(); }

}  // namespace eng
