#include "engine/ui/font_library.hpp"

#include <SDL2/SDL_ttf.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/math.hpp"

namespace eng {

namespace {
struct State {
    std::string regular = FontLibrary::kRegularPath;
    std::string bold = FontLibrary::kBoldPath;
    bool ttfReady = false;
    bool ttfFailed = false;
    bool warnedRegular = false;
    bool warnedBold = false;
    std::map<std::pair<bool, int>, TTF_Font*> open;
    std::map<std::pair<bool, int>, bool> missing;
    // Each face's file, read once: every size opens from these bytes, so a panel that fits its
    // captions to several sizes in one frame reads no file and makes no system call for them.
    std::map<std::string, std::vector<char>> files;
};
State& S() {
    static State s;
    return s;
}

bool EnsureTtf() {
    State& s = S();
    if (s.ttfReady) return true;
    if (s.ttfFailed) return false;
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        s.ttfFailed = true;
        Log::Warning(Log::Format("UI text disabled: the font library did not start ({0})", TTF_GetError()));
        return false;
    }
    s.ttfReady = true;
    // Text can be drawn by anything that outlives the app's own shutdown (tests, tools): the
    // fonts are closed at exit whoever opened them, not left to leak.
    static const bool closesAtExit = (std::atexit([] { FontLibrary::Shutdown(); }) == 0);
    (void)closesAtExit;
    return true;
}

void CloseAll() {
    for (auto& [k, f] : S().open)
        if (f) TTF_CloseFont(f);
    S().open.clear();
    S().missing.clear();
    S().files.clear();  // after the fonts: they read from these bytes
}

TTF_Font* Open(const std::string& path, int pixelSize) {
    auto [it, added] = S().files.try_emplace(path);
    if (added) {
        std::ifstream in(path, std::ios::binary | std::ios::ate);
        const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : 0;
        if (size > 0) {
            it->second.resize(static_cast<size_t>(size));
            in.seekg(0);
            if (!in.read(it->second.data(), size)) it->second.clear();
        }
    }
    const std::vector<char>& bytes = it->second;
    if (bytes.empty()) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    return rw ? TTF_OpenFontRW(rw, 1, pixelSize) : nullptr;
}
}  // namespace

TTF_Font* FontLibrary::Get(bool bold, int pixelSize) {
    if (!EnsureTtf()) return nullptr;
    State& s = S();
    pixelSize = Mathf::Clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
    auto key = std::make_pair(bold, pixelSize);
    if (auto it = s.open.find(key); it != s.open.end()) return it->second;
    if (s.missing.count(key)) return nullptr;
    TTF_Font* f = nullptr;
    if (bold) {
        f = Open(s.bold, pixelSize);
        if (!f) {
            if (!s.warnedBold) {
                s.warnedBold = true;
                Log::Warning(Log::Format("Bold font '{0}' is missing; bold text uses the regular face", s.bold));
            }
            // Synthesised bold from the regular face keeps <b> visible.
            f = Open(s.regular, pixelSize);
            if (f) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
        }
    } else {
        f = Open(s.regular, pixelSize);
    }
    if (!f) {
        if (!s.warnedRegular) {
            s.warnedRegular = true;
            Log::Warning(Log::Format("Font '{0}' is missing; UI text will not be drawn", s.regular));
        }
        s.missing[key] = true;
        return nullptr;
    }
    s.open[key] = f;
    return f;
}

bool FontLibrary::available() { return Get(false, 14) != nullptr; }

void FontLibrary::SetFontPaths(std::string regular, std::string bold) {
    CloseAll();
    State& s = S();
    s.regular = std::move(regular);
    s.bold = std::move(bold);
    s.warnedRegular = s.warnedBold = false;
}

void FontLibrary::Shutdown() {
    CloseAll();
    if (S().ttfReady) TTF_Quit();
    S().ttfReady = false;
}

}  // namespace eng
