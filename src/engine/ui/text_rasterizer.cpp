/*
 * Turns styled runs into lines and paints them with SDL_ttf. Layout cuts the runs into pieces with
 * Tokenize, measures them and gathers them into lines, which FinishLine trims and gives a height.
 * Measure and Render share Layout, so for equal input they agree on the size up to the texture
 * cap. Render then aligns the lines against the widest one and blends the glyphs in with Blit.
 */
#include "engine/ui/text_rasterizer.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/ui/font_library.hpp"

namespace eng {

namespace {

// A word, a run of spaces or a single "\n". The width stays 0 until Layout measures it, and a
// break counts as non-space.
struct Piece {
    std::string text;
    TextStyle style;
    float width = 0;
    bool space = false;
};

struct Line {
    std::vector<Piece> pieces;
    float width = 0;
    float ascent = 0;
    float height = 0;  // line advance
};

float Width(TTF_Font* f, const std::string& s) {
    int w = 0, h = 0;
    // TTF_SizeUTF8 returns 0 on success, so a missing font, an empty string and a failed call all
    // give width 0.
    if (!f || s.empty() || TTF_SizeUTF8(f, s.c_str(), &w, &h) != 0) return 0;
    return static_cast<float>(w);
}

// Words, runs of spaces and line breaks, each in one style.
std::vector<Piece> Tokenize(const std::vector<TextRun>& runs) {
    std::vector<Piece> out;
    for (const TextRun& r : runs) {
        size_t i = 0;
        const std::string& t = r.text;
        while (i < t.size()) {
            if (t[i] == '\n') {
                out.push_back({"\n", r.style, 0, false});
                ++i;
                continue;
            }
            bool sp = t[i] == ' ' || t[i] == '\t';
            size_t j = i;
            while (j < t.size() && t[j] != '\n' && ((t[j] == ' ' || t[j] == '\t') == sp)) ++j;
            // "ab  cd\ne" becomes "ab", two spaces, "cd", "\n" and "e". Comparing bytes cannot
            // split a UTF-8 character, since its multi-byte sequences hold no ASCII bytes.
            out.push_back({t.substr(i, j - i), r.style, 0, sp});
            i = j;
        }
    }
    return out;
}

void FinishLine(Line& l, float spacing, TTF_Font* fallback) {
    // Trailing spaces of a wrapped line take no room.
    while (!l.pieces.empty() && l.pieces.back().space) {
        l.width -= l.pieces.back().width;
        l.pieces.pop_back();
    }
    float asc = 0, skip = 0;
    for (const Piece& p : l.pieces) {
        TTF_Font* f = FontLibrary::Get(p.style.bold, p.style.size);
        if (!f) continue;
        asc = std::max(asc, static_cast<float>(TTF_FontAscent(f)));
        skip = std::max(skip, static_cast<float>(TTF_FontLineSkip(f)));
    }
    // A blank line has no piece to take metrics from, so it gets the height of the fallback font
    // instead of collapsing to zero.
    if (skip == 0 && fallback) {
        asc = static_cast<float>(TTF_FontAscent(fallback));
        skip = static_cast<float>(TTF_FontLineSkip(fallback));
    }
    l.ascent = asc;
    // Spacing stretches the advance to the next line and leaves the baseline within this one where
    // it was.
    l.height = skip * spacing;
}

std::vector<Line> Layout(const std::vector<TextRun>& runs, const TextLayoutSettings& s, bool& ok) {
    std::vector<Line> lines;
    ok = false;
    if (runs.empty()) return lines;
    // The first run's font doubles as the fallback for blank lines; without it the whole layout
    // fails through ok.
    TTF_Font* base = FontLibrary::Get(runs.front().style.bold, runs.front().style.size);
    if (!base) return lines;
    ok = true;
    std::vector<Piece> pieces = Tokenize(runs);
    Line cur;
    for (Piece& p : pieces) {
        if (p.text == "\n") {
            FinishLine(cur, s.lineSpacing, base);
            lines.push_back(std::move(cur));
            cur = Line{};
            continue;
        }
        p.width = Width(FontLibrary::Get(p.style.bold, p.style.size), p.text);
        bool hasWord = std::any_of(cur.pieces.begin(), cur.pieces.end(), [](const Piece& q) { return !q.space; });
        // A word wraps only if the line already holds one, so a word wider than the limit
        // overflows its line rather than leaving an empty line above. With a limit of 100, a word
        // of 60, a space of 5 and a word of 50 make 115, so the second word moves down and the
        // first line is trimmed back to 60.
        if (s.wrapWidth >= 0 && !p.space && hasWord && cur.width + p.width > s.wrapWidth + 0.5f) {
            FinishLine(cur, s.lineSpacing, base);
            lines.push_back(std::move(cur));
            cur = Line{};
        }
        if (p.space && cur.pieces.empty() && !lines.empty() && s.wrapWidth >= 0) continue;  // no leading gap after a wrap
        cur.width += p.width;
        cur.pieces.push_back(std::move(p));
    }
    // The last line is closed even when empty, so "a\n" counts as two lines.
    FinishLine(cur, s.lineSpacing, base);
    lines.push_back(std::move(cur));
    return lines;
}

float TotalHeight(const std::vector<Line>& lines) {
    float h = 0;
    for (const Line& l : lines) h += l.height;
    return h;
}

void Blit(Texture& tex, SDL_Surface* glyphs, int x0, int yTop, Color tint) {
    // RGBA32 fixes the byte order in memory as R, G, B, A on every platform, which is why the
    // alpha is read at offset 3 below.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return;
    SDL_LockSurface(rgba);
    auto& px = tex.mutablePixels();
    const int tw = tex.width(), th = tex.height();
    for (int y = 0; y < rgba->h; ++y) {
        // In a texture 20 rows high, the top glyph row at yTop 0 lands in row 19.
        int ty = th - 1 - (yTop + y);  // textures keep their bottom row first
        if (ty < 0 || ty >= th) continue;
        // Rows are stepped by pitch, as SDL may pad them beyond four bytes per pixel.
        const uint8_t* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            int tx = x0 + x;
            if (tx < 0 || tx >= tw) continue;
            // Only the glyph's coverage is used; its colour comes from the tint.
            float sa = row[x * 4 + 3] / 255.0f * tint.a;
            if (sa <= 0) continue;
            Color32& d = px[static_cast<size_t>(ty) * tw + tx];
            float da = d.a / 255.0f;
            // Source-over blending with straight alpha: 0.5 over 0.5 gives 0.75. The colours in
            // mix are divided by this result, and it is above zero because pixels with no source
            // alpha were skipped.
            float oa = sa + da * (1 - sa);
            auto mix = [&](float s, uint8_t dv) {
                float v = (s * sa + dv / 255.0f * da * (1 - sa)) / oa;
                return static_cast<uint8_t>(std::lround(Mathf::Clamp01(v) * 255));
            };
            d = {mix(tint.r, d.r), mix(tint.g, d.g), mix(tint.b, d.b),
                 static_cast<uint8_t>(std::lround(oa * 255))};
        }
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
}

}  // namespace

Vec2 TextRasterizer::Measure(const std::vector<TextRun>& runs, const TextLayoutSettings& s) {
    bool ok;
    std::vector<Line> lines = Layout(runs, s, ok);
    if (!ok) return {};
    float w = 0;
    for (const Line& l : lines) w = std::max(w, l.width);
    return {std::ceil(w), std::ceil(TotalHeight(lines))};
}

TexturePtr TextRasterizer::Render(const std::vector<TextRun>& runs, const TextLayoutSettings& s) {
    bool ok;
    std::vector<Line> lines = Layout(runs, s, ok);
    if (!ok) return nullptr;
    float maxW = 0;
    for (const Line& l : lines) maxW = std::max(maxW, l.width);
    int w = std::clamp(static_cast<int>(std::ceil(maxW)), 1, kMaxTextureSide);
    int h = std::clamp(static_cast<int>(std::ceil(TotalHeight(lines))), 1, kMaxTextureSide);
    // Text made only of spaces or breaks ends here, since FinishLine trims such lines to width 0,
    // though Measure still reports their height.
    if (maxW <= 0) return nullptr;
    auto tex = std::make_shared<Texture>(w, h, "UIText");
    tex->Fill({255, 255, 255, 0});
    float y = 0;
    for (const Line& l : lines) {
        float x = 0;
        // With the widest line at 100, a line of 60 starts at 20 when centered and at 40 when
        // right-aligned.
        if (s.align == TextHAlign::Center) x = (maxW - l.width) / 2;
        else if (s.align == TextHAlign::Right) x = maxW - l.width;
        // Pieces of one style are drawn together so kerning across words is kept.
        size_t i = 0;
        while (i < l.pieces.size()) {
            size_t j = i;
            std::string joined;
            float width = 0;
            while (j < l.pieces.size() && l.pieces[j].style == l.pieces[i].style) {
                joined += l.pieces[j].text;
                width += l.pieces[j].width;
                ++j;
            }
            const TextStyle& st = l.pieces[i].style;
            TTF_Font* f = FontLibrary::Get(st.bold, st.size);
            if (f && !joined.empty()) {
                SDL_Surface* surf = TTF_RenderUTF8_Blended(f, joined.c_str(), SDL_Color{255, 255, 255, 255});
                if (surf) {
                    // Puts mixed sizes on one baseline: with a line ascent of 30, a font whose
                    // ascent is 12 starts 18 pixels below the line's top.
                    int top = static_cast<int>(std::lround(y + l.ascent - TTF_FontAscent(f)));
                    Blit(*tex, surf, static_cast<int>(std::lround(x)), top, st.color);
                    SDL_FreeSurface(surf);
                }
            }
            // Advances by the measured piece widths, the same sums that gave the line its width,
            // even when a surface could not be made.
            x += width;
            i = j;
        }
        y += l.height;
    }
    tex->Apply();
    return tex;
}

}  // namespace eng
