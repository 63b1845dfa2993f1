/*
 * Paints a label into a cached texture and places it in the rect as one quad. PopulateMesh calls
 * Rebuild, which compares a Key of the painting inputs with the last one and, on a change, picks
 * the font size and renders. Sizes are canvas units outside and pixels inside the rasterizer, so
 * the scale is multiplied in before layout and divided out afterwards.
 */
#include "engine/ui/text.hpp"

#include <cmath>

#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"

namespace eng {

// The cached texture and its key are not copied, so the copy paints its own on its first Rebuild.
Text::Text(const Text& o)
    : Cloneable<Text, Graphic>(o),
      fontSize(o.fontSize),
      fontStyle(o.fontStyle),
      alignment(o.alignment),
      wrap(o.wrap),
      supportRichText(o.supportRichText),
      lineSpacing(o.lineSpacing),
      resizeTextForBestFit(o.resizeTextForBestFit),
      resizeTextMinSize(o.resizeTextMinSize),
      resizeTextMaxSize(o.resizeTextMaxSize),
      text_(o.text_) {}

namespace {
// Column and Row rely on TextAnchor listing three columns per row: LowerCenter is 7, so column 1
// and row 2.
int Column(TextAnchor a) { return static_cast<int>(a) % 3; }
int Row(TextAnchor a) { return static_cast<int>(a) / 3; }  // 0 upper, 1 middle, 2 lower
}  // namespace

Text::Key Text::MakeKey(float scale) const {
    Rect r = rectTransform()->rect();
    Key k{text_, fontSize, fontStyle, alignment, wrap, supportRichText, resizeTextForBestFit,
          resizeTextMinSize, resizeTextMaxSize, lineSpacing, 0, 0, scale};
    // The rect only matters when it wraps the text or bounds a best fit.
    if (wrap || resizeTextForBestFit) k.width = r.width;
    if (resizeTextForBestFit) k.height = r.height;
    return k;
}

std::vector<TextRun> Text::Runs(int size, float scale) const {
    TextStyle base;
    base.bold = fontStyle == FontStyle::Bold;
    base.size = std::max(1, static_cast<int>(std::lround(size * scale)));
    std::vector<TextRun> runs = RichText::Parse(text_, base, supportRichText);
    if (supportRichText && scale != 1) {
        // Tag sizes are canvas units like fontSize.
        for (TextRun& r : runs)
            if (r.style.size != base.size) r.style.size = std::max(1, static_cast<int>(std::lround(r.style.size * scale)));
    }
    return runs;
}

TextLayoutSettings Text::Settings(float scale) const {
    TextLayoutSettings s;
    s.wrapWidth = wrap ? rectTransform()->rect().width * scale : -1;
    s.lineSpacing = lineSpacing;
    // Works because TextHAlign lists left, center and right in the same order as the columns.
    s.align = static_cast<TextHAlign>(Column(alignment));
    return s;
}

int Text::FitSize(float scale) const {
    if (!resizeTextForBestFit) return fontSize;
    Rect r = rectTransform()->rect();
    int lo = std::max(1, std::min(resizeTextMinSize, resizeTextMaxSize));
    int hi = std::max(lo, resizeTextMaxSize);
    TextLayoutSettings s = Settings(scale);
    auto fits = [&](int size) {
        Vec2 m = TextRasterizer::Measure(Runs(size, scale), s);
        // Wrapping breaks only between words: one word wider than the rect still overflows it.
        return m.y <= r.height * scale + 0.5f && m.x <= r.width * scale + 0.5f;
    };
    // Sizes fit monotonically, so the largest fitting one is found by halving.
    if (!fits(lo)) return lo;
    while (lo < hi) {
        // Rounding up is what ends the loop: with lo 10 and hi 11, a mid of 10 that fits would
        // leave lo unchanged forever, while 11 either becomes lo or lowers hi to 10.
        int mid = (lo + hi + 1) / 2;
        if (fits(mid)) lo = mid;
        else hi = mid - 1;
    }
    return lo;
}

const TexturePtr& Text::Rebuild(float scale) {
    if (scale <= 0) {
        Canvas* c = canvas();
        scale = c ? c->scaleFactor() : 1;
    }
    Key k = MakeKey(scale);
    // The key is stored even when the result is null, so an empty label is not retried at each
    // draw. keyValid_ forces the first pass.
    if (keyValid_ && k == key_) return texture_;
    key_ = k;
    keyValid_ = true;
    ++rebuilds_;
    renderedSize_ = FitSize(scale);
    texture_ = text_.empty() ? nullptr : TextRasterizer::Render(Runs(renderedSize_, scale), Settings(scale));
    textureScale_ = scale;
    return texture_;
}

void Text::PopulateMesh(UIMesh& mesh, float scale) {
    const TexturePtr& tex = Rebuild(scale);
    mesh.texture = tex.get();
    if (!tex) return;
    Rect r = rectTransform()->rect();
    // Back to canvas units: a texture 200 pixels wide at scale 2 covers 100 units.
    float w = tex->width() / textureScale_, h = tex->height() / textureScale_;
    float x = r.xMin(), y = r.yMax() - h;
    int col = Column(alignment), row = Row(alignment);
    if (col == 1) x = r.xMin() + (r.width - w) / 2;
    else if (col == 2) x = r.xMax() - w;
    if (row == 1) y = r.yMin() + (r.height - h) / 2;
    else if (row == 2) y = r.yMin();
    // Whole pixels keep glyphs sharp.
    x = std::round(x * scale) / scale;
    // At scale 2, 10.3 units is 20.6 pixels, which snaps to 21 and so to 10.5 units.
    y = std::round(y * scale) / scale;
    mesh.AddQuad({x, y, w, h}, {0, 0, 1, 1}, drawColor());
}

Vec2 Text::preferredSize() const {
    Canvas* c = canvas();
    float scale = c ? c->scaleFactor() : 1;
    TextLayoutSettings s = Settings(scale);
    // Wrapping is off here, so the width is that of the longest line between explicit breaks, at
    // fontSize rather than the best fit size.
    s.wrapWidth = -1;
    Vec2 m = TextRasterizer::Measure(Runs(fontSize, scale), s);
    return {m.x / scale, m.y / scale};
}

}  // namespace eng
