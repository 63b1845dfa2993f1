// The game's folders are floors: each includes only the engine and the floors below it, never a
// higher one nor another folder of its own floor. This reads every include under src/ and names
// each one that goes up or sideways, so a call that should have been an event or a hook is
// caught when it is written, not when the floors have knotted again.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Bottom to top; folders of the same rank share a floor and may not include each other.
const std::map<std::string, int>& FloorRanks() {
    static const std::map<std::string, int> ranks{
        {"engine", 0}, {"frame", 1},     {"services", 2}, {"world", 3},    {"weapons", 4},
        {"titans", 5}, {"creatures", 5}, {"skills", 6},   {"frontend", 7}, {"game", 8},
    };
    return ranks;
}

// Includes that are known to go the wrong way and are being undone elsewhere, exactly as
// "file -> included path". Keep this empty: an entry is a debt with a name on it.
const std::set<std::string>& KnownExceptions() {
    static const std::set<std::string> known{
    };
    return known;
}

std::optional<std::string> FloorOf(const fs::path& relToSrc) {
    if (relToSrc.empty()) return std::nullopt;
    const std::string top = relToSrc.begin()->string();
    if (!FloorRanks().count(top)) return std::nullopt;
    return top;
}

struct Crossing {
    std::string file;  // relative to src/
    int line = 0;
    std::string included;
    std::string from, to;  // floors
};

// Every include in the floors under `src` that names a higher floor or a sibling of the same
// floor. An include is read as a path from src/ first, then from the including file's folder
// (so a library header, <vector> or <nlohmann/json.hpp>, lands on the file's own floor).
std::vector<Crossing> UpwardIncludes(const fs::path& src, int* filesRead = nullptr) {
    static const std::regex include(R"(^\s*#\s*include\s*["<]([^">]+)[">])");
    std::vector<Crossing> out;
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        if (!entry.is_regular_file()) continue;
        const std::string ext = entry.path().extension().string();
        if (ext != ".hpp" && ext != ".cpp" && ext != ".h" && ext != ".inc") continue;
        const fs::path rel = fs::relative(entry.path(), src);
        const std::optional<std::string> own = FloorOf(rel);
        if (!own) continue;
        ++files;
        std::ifstream in(entry.path());
        std::string text;
        int lineNo = 0;
        while (std::getline(in, text)) {
            ++lineNo;
            std::smatch m;
            if (!std::regex_search(text, m, include)) continue;
            const std::string path = m[1].str();
            std::optional<std::string> target = FloorOf(fs::path(path).lexically_normal());
            if (!target) {
                // A path from the file's own folder ("../frontend/x.hpp", "x.hpp").
                const fs::path resolved = (entry.path().parent_path() / path).lexically_normal();
                const fs::path fromSrc = resolved.lexically_relative(src.lexically_normal());
                if (!fromSrc.empty() && *fromSrc.begin() != "..") target = FloorOf(fromSrc);
            }
            if (!target || *target == *own) continue;
            if (FloorRanks().at(*target) < FloorRanks().at(*own)) continue;
            out.push_back({rel.generic_string(), lineNo, path, *own, *target});
        }
    }
    if (filesRead) *filesRead = files;
    return out;
}

std::string Describe(const Crossing& c) {
    const bool sideways = FloorRanks().at(c.to) == FloorRanks().at(c.from);
    return c.file + ":" + std::to_string(c.line) + " includes \"" + c.included + "\": " + c.from +
           (sideways ? " may not include its neighbour " : " may not include the higher floor ") + c.to +
           " (announce on the event bus, or declare a hook the game floor fills in)\n";
}

fs::path SourceDir() { return (fs::path(DEMOLISH_CONTENT_DIR) / ".." / "src").lexically_normal(); }

}  // namespace

TEST(Floors, NoIncludeUnderSrcGoesUpOrSideways) {
    int files = 0;
    std::string report;
    for (const Crossing& c : UpwardIncludes(SourceDir(), &files)) {
        const std::string key = c.file + " -> " + c.included;
        if (!KnownExceptions().count(key)) report += Describe(c);
    }
    // Read the floors at all: a wrong source path must not pass as a clean house.
    EXPECT_GT(files, 500) << "the sources under " << SourceDir() << " were not found";
    EXPECT_TRUE(report.empty()) << report;
}

// The reader itself, on a small tree: each kind of crossing is named, every allowed include
// passes, and a path from the file's own folder counts as what it resolves to.
TEST(Floors, TheReaderNamesUpwardSidewaysAndRelativeIncludes) {
    const fs::path root = fs::temp_directory_path() / ("floors_test_" + std::to_string(::getpid()));
    fs::remove_all(root);
    struct Case {
        const char* file;
        const char* include;
        bool crossing;
    };
    const Case cases[] = {
        {"frame/a.cpp", "frontend/ui_main.hpp", true},         // up several floors
        {"world/b.hpp", "weapons/bomb_base.hpp", true},        // up one
        {"titans/c.cpp", "creatures/d.hpp", true},             // sideways on one floor
        {"engine/core/e.cpp", "frame/pool_mgr.hpp", true},     // the engine knows no game
        {"skills/f.cpp", "../frontend/tutorial.hpp", true},    // relative, still up
        {"services/m.cpp", "<frontend/ui_main.hpp>", true},    // in angle brackets
        {"skills/g.cpp", "weapons/tank.hpp", false},           // down
        {"game/h.cpp", "frontend/ui_main.hpp", false},         // down
        {"world/i/j.cpp", "k.hpp", false},                     // its own folder
        {"world/l.cpp", "world/explosive/explode_info.hpp", false},
    };
    for (const Case& c : cases) {
        const fs::path p = root / c.file;
        fs::create_directories(p.parent_path());
        const std::string inc = c.include[0] == '<' ? std::string(c.include) : "\"" + std::string(c.include) + "\"";
        std::ofstream(p, std::ios::app) << "// a fixture\n#include <vector>\n#include " << inc << "\n";
    }
    std::ofstream(root / "main.cpp") << "#include \"frontend/ui_main.hpp\"\n";  // not on a floor
    const std::vector<Crossing> found = UpwardIncludes(root);
    std::set<std::string> named;
    for (const Crossing& c : found) {
        named.insert(c.file + " " + c.included);
        EXPECT_EQ(c.line, 3) << c.file;
    }
    for (const Case& c : cases) {
        std::string inc = c.include;
        if (inc[0] == '<') inc = inc.substr(1, inc.size() - 2);
        EXPECT_EQ(named.count(std::string(c.file) + " " + inc), c.crossing ? 1u : 0u) << c.file << " -> " << c.include;
    }
    EXPECT_EQ(found.size(), 6u);
    fs::remove_all(root);
}
