/*
 * Resolves the save folder from the override or else the environment, and creates it on demand.
 * Nothing is cached: each Path() call checks the disk again, so a changed override applies from
 * the next call.
 */
#include "engine/storage/data_dir.hpp"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/core/log.hpp"

namespace eng {
namespace {
std::string& Override() {
    static std::string dir;
    return dir;
}
}  // namespace

void DataDir::SetOverride(std::string dir) { Override() = std::move(dir); }

std::string DataDir::DefaultPath() {
    // The XDG rules ignore a relative XDG_DATA_HOME.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') return std::string(xdg) + "/demolish";
    const char* home = std::getenv("HOME");
    // An empty HOME counts as unset; otherwise the path would become "/.local/share/demolish" at
    // the filesystem root.
    if (home && home[0]) return std::string(home) + "/.local/share/demolish";
    return {};
}

std::string DataDir::Path() {
    std::string dir = Override().empty() ? DefaultPath() : Override();
    if (dir.empty()) {
        Log::Warning("DataDir: neither XDG_DATA_HOME nor HOME is set; nothing will be saved");
        return {};
    }
    std::error_code ec;
    if (std::filesystem::exists(dir, ec) && !std::filesystem::is_directory(dir, ec)) {
        Log::Warning(Log::Format("DataDir: {0} is a file, not a folder; settings stay in memory", dir));
        return {};
    }
    // Missing parents are made too, and a folder that already exists is no error, so repeated
    // calls succeed.
    std::filesystem::create_directories(dir, ec);
    if (ec || !std::filesystem::is_directory(dir, ec)) {
        Log::Warning(Log::Format("DataDir: cannot create {0}: {1}; nothing will be saved", dir,
                                 ec ? ec.message() : "not a folder"));
        return {};
    }
    return dir;
}

}  // namespace eng
