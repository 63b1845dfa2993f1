#pragma once
// The UI's two faces (regular and bold), opened lazily at each pixel size asked for. The TTF
// library starts on first use and needs no window, so headless runs draw text too. A missing
// font file is reported once; text then draws nothing.
#include <string>

struct _TTF_Font;

namespace eng {

class FontLibrary {
public:
    static constexpr const char* kRegularPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kBoldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    static constexpr int kMinPixelSize = 1;
    static constexpr int kMaxPixelSize = 512;

    // Null when no usable font exists. Sizes are clamped to the range above.
    static _TTF_Font* Get(bool bold, int pixelSize);
    static bool available();
    // Replaces the font files (tests, or another face); closes every open size.
    static void SetFontPaths(std::string regular, std::string bold);
    // Closes every font and the TTF library.
    static void Shutdown();
};

}  // namespace eng
