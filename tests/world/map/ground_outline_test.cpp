// Outlines traced from dug ground: every shape of hole gives simple polygons that cover exactly
// the solid cells, with no cell claimed twice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/texture.hpp"
#include "world/ground/ground_outline.hpp"

using namespace eng;

namespace {

constexpr int kCellPx = 2;
constexpr float kPpu = 8.0f;
// 2 pixels at 8 pixels per unit make a cell 0.25 units wide.
constexpr float kCell = kCellPx / kPpu;

// A picture drawn as rows of cells, top row first: '#' is ground, anything else dug out.
Texture Picture(const std::vector<std::string>& rows) {
    // The first row sets the width, so there must be at least one row and none may be shorter than
    // the first.
    const int h = static_cast<int>(rows.size()), w = static_cast<int>(rows.front().size());
    Texture t(w * kCellPx, h * kCellPx);
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c) {
            // Solid and dug cells differ in alpha alone. Rows are flipped on writing because pixel
            // y grows upwards here: with three rows, row 0 fills pixel rows 4 and 5.
            const bool solid = rows[static_cast<size_t>(r)][static_cast<size_t>(c)] == '#';
            for (int y = 0; y < kCellPx; ++y)
                for (int x = 0; x < kCellPx; ++x)
                    t.SetPixel32(c * kCellPx + x, (h - 1 - r) * kCellPx + y, Color32{90, 60, 30, solid ? uint8_t(255) : uint8_t(0)});
        }
    return t;
}

// Casts a ray from p towards greater x and flips the answer at each edge it meets. An edge counts
// only if exactly one end is above p.y, so a corner on the ray is not counted twice and a level
// edge never reaches the division.
bool Inside(const std::vector<Vec2>& poly, Vec2 p) {
    bool in = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++)
        if ((poly[i].y > p.y) != (poly[j].y > p.y) &&
            p.x < poly[j].x + (p.y - poly[j].y) * (poly[i].x - poly[j].x) / (poly[i].y - poly[j].y))
            in = !in;
    return in;
}

// Positive when b lies to the left of the line from o to a, negative to the right, zero on it.
float Cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Proper crossings of two edges that share no end point.
bool SegmentsCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    // Each edge's ends must fall strictly on opposite sides of the other edge's line. A zero fails
    // the test, so edges that merely touch or overlap along one line do not count.
    const float d1 = Cross(c, d, a), d2 = Cross(c, d, b), d3 = Cross(a, b, c), d4 = Cross(a, b, d);
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

// Compares each edge with those at least two further on, since neighbours share a corner.
bool Simple(const std::vector<Vec2>& poly) {
    const size_t n = poly.size();
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 2; j < n; ++j) {
            // The last edge ends where the first begins, so these two are neighbours as well.
            if (i == 0 && j == n - 1) continue;
            if (SegmentsCross(poly[i], poly[(i + 1) % n], poly[j], poly[(j + 1) % n])) return false;
        }
    return true;
}

float Area(const std::vector<Vec2>& poly) {
    float a = 0;
    // Shoelace sum, positive for a counter-clockwise outline: the unit square (0,0), (1,0), (1,1),
    // (0,1) sums to 2 and gives area 1.
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) a += poly[j].x * poly[i].y - poly[i].x * poly[j].y;
    return a / 2;
}

TEST(GroundOutline, EveryHolePatternTracesToSimpleOutlinesOfTheSolidCells) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {"intact", {"########", "########", "########"}},
        {"dug empty", {"........", "........", "........"}},
        {"crater", {"##....##", "###..###", "########", "########"}},
        {"cave", {"########", "##....##", "##....##", "########"}},
        {"two caves side by side", {"##########", "#..##..###", "#..##..###", "##########"}},
        {"caves stacked", {"########", "#....###", "########", "##....##", "########"}},
        {"holes that meet", {"#..###..##", "#...#...##", "##.....###", "##########"}},
        {"cave that opens to the sky", {"###..###", "##....##", "#......#", "########"}},
        {"hole at the left edge", {"...#####", "....####", "...#####", "########"}},
        {"hole at the right edge", {"#####...", "####....", "#####...", "########"}},
        {"cave at the left edge", {"########", "....####", "....####", "########"}},
        {"cave at the right edge", {"########", "####....", "####....", "########"}},
        {"floating islands", {"........", ".##..##.", "........", "#......#"}},
        {"comb", {"#.#.#.#.", "########", ".#.#.#.#", "########"}},
        {"fork and merge many", {"########", "#.#.#.##", "########", "#.#.#.##", "########"}},
        {"single cell", {"....", ".#..", "...."}},
        {"one column", {"#", ".", "#", "#"}},
        {"diagonal", {"#...", ".#..", "..#.", "...#"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Texture tex = Picture(c.rows);
        // Away from zero on both axes, so an outline built without the offset would miss the
        // cells.
        const Vec2 origin{3, -2};
        const auto polys = GroundOutline::Build(tex, kCellPx, kPpu, origin);
        // With no polygons this loop checks nothing, and the cell count below decides alone.
        for (const auto& p : polys) {
            ASSERT_GE(p.size(), 3u);
            EXPECT_TRUE(Simple(p));
            EXPECT_GT(Area(p), 0) << "outlines run counter-clockwise";
        }
        const int h = static_cast<int>(c.rows.size()), w = static_cast<int>(c.rows.front().size());
        for (int r = 0; r < h; ++r)
            for (int col = 0; col < w; ++col) {
                // The centre is half a cell from every cell border. In a three-row picture, row 0
                // column 0 is sampled at (3.125, -1.375).
                const Vec2 centre{origin.x + (col + 0.5f) * kCell, origin.y + (h - 1 - r + 0.5f) * kCell};
                // A count rather than a flag, so two polygons over one cell show up as 2. Dug
                // cells need 0, so an outer outline alone cannot pass for a cave: it would cover
                // the hole too.
                int covering = 0;
                for (const auto& p : polys) covering += Inside(p, centre) ? 1 : 0;
                const int want = c.rows[static_cast<size_t>(r)][static_cast<size_t>(col)] == '#' ? 1 : 0;
                EXPECT_EQ(covering, want) << "cell row " << r << " column " << col;
            }
    }
}

}  // namespace
