#pragma once
// Where the player's files live: $XDG_DATA_HOME/demolish, else ~/.local/share/demolish,
// unless the command line chose another folder.
#include <string>

namespace eng {

class DataDir {
public:
    // The folder, created if missing. Empty when no folder can be found or made (one warning);
    // callers then keep their data in memory.
    static std::string Path();
    // Replaces the default folder (e.g. --data-dir); empty restores the default.
    static void SetOverride(std::string dir);
    // The default folder from the environment, without creating it.
    static std::string DefaultPath();
};

}  // namespace eng
