#pragma once
// Lays styled runs out in lines (word wrap, explicit line breaks, per-line alignment) and
// paints them into an RGBA texture. Everything here is in screen pixels.
#include <memory>
#include <vector>

#include "engine/render/texture.hpp"
#include "engine/ui/rich_text.hpp"

namespace eng {

enum class TextHAlign { Left, Center, Right };

struct TextLayoutSettings {
    float wrapWidth = -1;  // pixels; negative = no wrapping
    float lineSpacing = 1;
    TextHAlign align = TextHAlign::Left;
};

class TextRasterizer {
public:
    // Textures are capped at this many pixels a side; what falls outside is cut.
    static constexpr int kMaxTextureSide = 4096;

    // The size in pixels the runs need. (0, 0) when nothing can be drawn.
    static Vec2 Measure(const std::vector<TextRun>& runs, const TextLayoutSettings& s);
    // The painted text (white where runs have no colour of their own), or null when there is
    // nothing to draw or no font.
    static TexturePtr Render(const std::vector<TextRun>& runs, const TextLayoutSettings& s);
};

}  // namespace eng
