/*
 * Paints the picture of each block kind out of rectangles, ellipses, lines and shading passes.
 * PaintBlock picks a painter by kind; kinds without a case of their own go to the bottle range or
 * on to Machine, whose default is a plain metal box. Painters work back to front, so what is drawn
 * later covers what is below, and shading placed between two strokes affects just the first. Sizes
 * that scale with the block are fractions of w and h, the others are world units, and the canvas
 * clips what falls outside. Painters keep their state in the canvas or in locals, which lets
 * several pictures be painted at the same time.
 */
#include "world/art/block_painters.hpp"

#include <algorithm>
#include <cmath>

using eng::Color;
using eng::Vec2;

namespace {

Color C(int r, int g, int b, float a = 1) { return Color(r / 255.f, g / 255.f, b / 255.f, a); }
// A factor above 1 brightens instead. Alpha is kept, and the channels aren't clamped here.
Color Dark(Color c, float k) { return Color(c.r * k, c.g * k, c.b * k, c.a); }

// ---- materials ----

void Bricks(ArtCanvas& c, float x0, float y0, float x1, float y1, float bw, float bh, Color brick, Color mortar) {
    c.Rect(x0, y0, x1, y1, mortar);
    // The joint is 12% of the brick height but at least 0.03 wide: a height of 0.2 would give
    // 0.024 and takes 0.03, while 0.28 gives 0.0336.
    float m = std::max(0.03f, bh * 0.12f);
    int row = 0;
    // The small margin stops rounding in the repeated addition from starting an extra row at the
    // top edge.
    for (float y = y0; y < y1 - 1e-3f; y += bh, ++row) {
        // Odd rows begin half a brick to the left of x0, which gives the running bond. The
        // clipping below trims the first and last brick to the wall.
        float off = (row % 2) ? bw / 2 : 0;
        for (float x = x0 - off; x < x1; x += bw) {
            float k = c.Rand(0.82f, 1.12f);
            // Each brick gives up half a joint on each side, so the mortar painted first shows
            // through between them.
            c.Rect(std::max(x0, x + m / 2), y + m / 2, std::min(x1, x + bw - m / 2), std::min(y1, y + bh - m / 2), Dark(brick, k));
        }
    }
    // Comes last so that bricks and mortar get the same grain. It works on the whole canvas, not
    // just this rectangle.
    c.Noise(6, 0.12f);
}

void Stone(ArtCanvas& c, float x0, float y0, float x1, float y1) {
    c.Rect(x0, y0, x1, y1, C(70, 70, 74));
    // Halving the height gives a low wall at least two courses: 0.8 high makes rows of 0.4, while
    // 2 high keeps rows of 0.55 and a shorter one on top.
    float bh = std::min(0.55f, (y1 - y0) / 2);
    for (float y = y0; y < y1 - 1e-3f; y += bh) {
        // A random start to the left of the edge keeps the upright joints of neighbouring courses
        // from lining up.
        float x = x0 - c.Rand(0, 0.4f);
        while (x < x1) {
            float bw = c.Rand(0.35f, 0.8f);
            float g = c.Rand(0.8f, 1.05f);
            // The 0.03 inset on each side leaves joints of 0.06. When a last stone is so narrow
            // that its edges cross, RoundRect paints nothing.
            c.RoundRect(std::max(x0, x + 0.03f), y + 0.03f, std::min(x1, x + bw - 0.03f), std::min(y1, y + bh - 0.03f), 0.06f,
                        Dark(C(150, 150, 148), g));
            x += bw;
        }
    }
    c.Noise(5, 0.15f);
    c.Speckle(0.12f, 0.12f);
}

void Concrete(ArtCanvas& c, float x0, float y0, float x1, float y1) {
    c.Rect(x0, y0, x1, y1, C(168, 166, 158));
    c.Noise(3, 0.1f);
    c.Speckle(0.35f, 0.2f);
    // Drawn after the grain, so the border keeps one even colour.
    c.Outline(x0, y0, x1, y1, 0.03f, C(120, 118, 112));
}

// Splits the area into n equal boards, then lays grain and seams over them in that order, so
// streaks don't cover the seams. With n = 1 the seam loop doesn't run and the result is a single
// grained pole.
void Planks(ArtCanvas& c, float x0, float y0, float x1, float y1, bool vertical, int n, Color wood) {
    float span = vertical ? (x1 - x0) : (y1 - y0);
    float pw = span / n;
    for (int i = 0; i < n; ++i) {
        Color k = Dark(wood, c.Rand(0.85f, 1.1f));
        if (vertical) c.Rect(x0 + i * pw, y0, x0 + (i + 1) * pw, y1, k);
        else c.Rect(x0, y0 + i * pw, x1, y0 + (i + 1) * pw, k);
    }
    // grain: long thin darker streaks along the planks
    int lines = int(span * 10);
    for (int i = 0; i < lines; ++i) {
        float t = c.Rand(0, 1);
        if (vertical) {
            float x = x0 + t * (x1 - x0);
            // The far end is cut at the edge of the area, so a streak in a partial area doesn't
            // run far into what lies above it.
            float ya = c.Rand(y0, y1), yb = std::min(y1, ya + c.Rand(0.3f, 1.5f));
            c.Line({x, ya}, {x + c.Rand(-0.02f, 0.02f), yb}, 0.02f, Dark(wood, 0.7f) * Color(1, 1, 1, 0.5f));
        } else {
            float y = y0 + t * (y1 - y0);
            float xa = c.Rand(x0, x1), xb = std::min(x1, xa + c.Rand(0.3f, 1.5f));
            c.Line({xa, y}, {xb, y + c.Rand(-0.02f, 0.02f)}, 0.02f, Dark(wood, 0.7f) * Color(1, 1, 1, 0.5f));
        }
    }
    for (int i = 1; i < n; ++i) {
        if (vertical) c.Rect(x0 + i * pw - 0.015f, y0, x0 + i * pw + 0.015f, y1, Dark(wood, 0.5f));
        else c.Rect(x0, y0 + i * pw - 0.015f, x1, y0 + i * pw + 0.015f, Dark(wood, 0.5f));
    }
}

void Rivets(ArtCanvas& c, float x0, float y0, float x1, float y1, float inset, float step) {
    // Rivets grow with the short side but stay between 0.03 and 0.07, so they remain visible on
    // thin beams and modest on large plates.
    float r = std::clamp(std::min(x1 - x0, y1 - y0) * 0.06f, 0.03f, 0.07f);
    auto rivet = [&](float x, float y) {
        c.Ellipse(x, y, r, r, C(60, 60, 66));
        // The small bright spot sits up and to the left, so each rivet looks raised.
        c.Ellipse(x - r * 0.3f, y + r * 0.3f, r * 0.45f, r * 0.45f, C(235, 235, 240, 0.8f));
    };
    // The tolerance keeps a last rivet that lands on the limit. For a height of 2, an inset of 0.2
    // and a step of 0.8, the rows are at 0.2, 1.0 and 1.8.
    for (float y = y0 + inset; y <= y1 - inset + 1e-3f; y += step) {
        rivet(x0 + inset, y);
        rivet(x1 - inset, y);
    }
}

// Fills, shades, grains, outlines and then rivets, so the outline and rivets aren't darkened by
// the sheen. The grain pass covers the whole canvas, so a call for one part also alters opaque
// pixels painted earlier elsewhere.
void Metal(ArtCanvas& c, float x0, float y0, float x1, float y1, Color base, bool rivets = true) {
    c.Rect(x0, y0, x1, y1, base);
    // A cylinder-like sheen across the short side reads as polished metal.
    bool tall = (y1 - y0) > (x1 - x0);
    // A tall part is brightest at 35% of its width, and a wide or square one at 60% of its height.
    // The two shades meet at the same factor there, so the highlight has no step.
    if (tall) {
        float mx = x0 + (x1 - x0) * 0.35f;
        c.HorizontalShade(x0, y0, mx, y1, 0.65f, 1.3f);
        c.HorizontalShade(mx, y0, x1, y1, 1.3f, 0.6f);
    } else {
        float my = y0 + (y1 - y0) * 0.6f;
        c.VerticalShade(x0, y0, x1, my, 0.65f, 1.25f);
        c.VerticalShade(x0, my, x1, y1, 1.25f, 0.85f);
    }
    c.Noise(12, 0.04f);
    c.Outline(x0, y0, x1, y1, 0.03f, Dark(base, 0.45f));
    if (rivets) {
        float s = std::min(x1 - x0, y1 - y0);
        // The inset is 18% of the short side, at least 0.08. A pillar 0.5 by 3 gets 0.09 and rows
        // at 0.09, 0.89, 1.69 and 2.49; a plate 2 by 1 gets 0.18 and rows at 0.18 and 0.78.
        Rivets(c, x0, y0, x1, y1, std::max(s * 0.18f, 0.08f), tall ? 0.8f : std::max(s * 0.6f, 0.4f));
    }
}

void GlassPane(ArtCanvas& c, Color tint, Color frame) {
    c.Rect(0, 0, c.w(), c.h(), tint);
    // The frame is capped at 15% of the width so a narrow pane keeps some glass: 0.2 wide gives a
    // frame of 0.03.
    c.Outline(0, 0, c.w(), c.h(), std::min(0.05f, c.w() * 0.15f), frame);
    // highlight streaks
    c.Line({c.w() * 0.25f, c.h() * 0.15f}, {c.w() * 0.7f, c.h() * 0.45f}, c.w() * 0.12f, Color(1, 1, 1, 0.55f));
    c.Line({c.w() * 0.3f, c.h() * 0.55f}, {c.w() * 0.6f, c.h() * 0.7f}, c.w() * 0.07f, Color(1, 1, 1, 0.4f));
}

// ---- furniture ----

Color Wood() { return C(150, 98, 52); }
Color DarkWood() { return C(105, 65, 35); }

void Table(ArtCanvas& c) {
    float w = c.w(), h = c.h();
    c.Rect(0, h - 0.25f, w, h, Wood());
    c.Rect(0.05f, h - 0.32f, w - 0.05f, h - 0.25f, DarkWood());
    // The legs end at h - 0.3, inside the rail that spans h - 0.32 to h - 0.25, so no gap opens
    // between them. The cross bar overlaps the legs by 0.02 for the same reason.
    c.Rect(0.2f, 0, 0.42f, h - 0.3f, DarkWood());
    c.Rect(w - 0.42f, 0, w - 0.2f, h - 0.3f, DarkWood());
    c.Rect(0.4f, h * 0.4f, w - 0.4f, h * 0.4f + 0.1f, DarkWood());
    c.Noise(8, 0.1f);
}

// Seen from the side, with the back on the right. The seat height scales with the block but the
// slats use fixed steps.
void Chair(ArtCanvas& c) {
    float w = c.w(), h = c.h();
    float seat = h * 0.42f;
    c.Rect(0.05f, 0, 0.2f, seat, DarkWood());
    c.Rect(w - 0.2f, 0, w - 0.05f, seat, DarkWood());
    c.Rect(0, seat, w, seat + 0.15f, Wood());
    c.Rect(w - 0.2f, seat, w - 0.02f, h, DarkWood());
    // Slats start 0.35, 0.9 and 1.45 above the seat; those beyond the top of a low chair are
    // clipped away.
    for (int i = 0; i < 3; ++i) c.Rect(w * 0.45f, seat + 0.35f + i * 0.55f, w - 0.05f, seat + 0.5f + i * 0.55f, Wood());
    c.Noise(8, 0.1f);
}

void Door(ArtCanvas& c) {
    float w = c.w(), h = c.h();
    c.Rect(0, 0, w, h, DarkWood());
    c.Rect(0.1f, 0, w - 0.1f, h - 0.1f, Wood());
    // The two panels leave a band from 0.48 to 0.55 of the height, where the knob sits.
    c.Rect(0.3f, h * 0.55f, w - 0.3f, h - 0.3f, Dark(Wood(), 0.85f));
    c.Rect(0.3f, 0.25f, w - 0.3f, h * 0.48f, Dark(Wood(), 0.85f));
    c.Ellipse(w - 0.28f, h * 0.5f, 0.09f, 0.09f, C(220, 190, 60));
    c.Noise(6, 0.08f);
}

// Seen from the side with the headboard on the left. Bedding heights are fixed, up to 1.6, and the
// blanket comes last so that it lies over the mattress.
void Bed(ArtCanvas& c) {
    float w = c.w(), h = c.h();
    c.Rect(0, 0, 0.25f, h, DarkWood());                  // headboard
    c.Rect(w - 0.2f, 0, w, h * 0.6f, DarkWood());         // footboard
    c.Rect(0.15f, 0.25f, w - 0.15f, 0.7f, Wood());        // frame
    c.RoundRect(0.25f, 0.7f, w - 0.2f, 1.25f, 0.15f, C(235, 235, 240));  // mattress
    c.RoundRect(0.3f, 1.15f, w * 0.55f, 1.45f, 0.12f, C(90, 130, 200));  // blanket edge
    c.RoundRect(0.3f, 1.2f, 1.2f, 1.6f, 0.18f, C(250, 250, 250));        // pillow
    c.RoundRect(w * 0.4f, 1.1f, w - 0.25f, 1.45f, 0.15f, C(80, 120, 190));
}

// Body and feet are common to the styles: 0 adds drawers, 1 adds shelves with books, and other
// values add two doors.
void Cabinet(ArtCanvas& c, int style) {
    float w = c.w(), h = c.h();
    c.Rect(0, 0, w, h, DarkWood());
    c.Rect(0.08f, 0.15f, w - 0.08f, h - 0.08f, Wood());
    c.Rect(0.05f, 0, 0.2f, 0.15f, Dark(DarkWood(), 0.7f));
    c.Rect(w - 0.2f, 0, w - 0.05f, 0.15f, Dark(DarkWood(), 0.7f));
    if (style == 0) {  // drawers
        // One drawer per 0.8 of height, at least two. A height of 2.5 gives 3 drawers with a pitch
        // of 2.2 / 3, about 0.73.
        int n = std::max(2, int(h / 0.8f));
        float dh = (h - 0.3f) / n;
        for (int i = 0; i < n; ++i) {
            float y = 0.2f + i * dh;
            c.Rect(0.15f, y, w - 0.15f, y + dh - 0.08f, Dark(Wood(), 0.88f));
            c.Rect(w / 2 - 0.2f, y + dh / 2 - 0.07f, w / 2 + 0.2f, y + dh / 2 + 0.01f, C(200, 180, 90));
        }
    } else if (style == 1) {  // bookshelf
        // Shelves need more room than drawers: a height of 2.5 gives 2 of them, each 1.1 high.
        int n = std::max(2, int(h / 1.1f));
        float sh = (h - 0.3f) / n;
        Color books[] = {C(170, 40, 40), C(40, 80, 160), C(50, 130, 60), C(200, 160, 40), C(120, 60, 140), C(220, 220, 210)};
        for (int i = 0; i < n; ++i) {
            float y = 0.2f + i * sh;
            c.Rect(0.15f, y, w - 0.15f, y + sh - 0.08f, Dark(DarkWood(), 0.6f));
            // The step is the random width of the book just placed, so the loop header has none.
            // Starting before w - 0.3 leaves the last book at least 0.1 wide after it is cut at w
            // - 0.2.
            for (float x = 0.2f; x < w - 0.3f;) {
                float bw = c.Rand(0.1f, 0.22f);
                // At most 90% of the space under the board, so books don't reach the shelf above.
                float bh = c.Rand(0.55f, 0.9f) * (sh - 0.12f);
                // The limit of 5.99 truncates to indexes 0 to 5, the six entries of the table.
                c.Rect(x, y, std::min(x + bw, w - 0.2f), y + bh, books[int(c.Rand(0, 5.99f))]);
                x += bw + 0.02f;
            }
            c.Rect(0.1f, y + sh - 0.08f, w - 0.1f, y + sh, Wood());
        }
    } else {  // two doors
        // The doors stop 0.04 short of the middle on each side, so the body shows as a dark gap of
        // 0.08 between them.
        c.Rect(0.15f, 0.2f, w / 2 - 0.04f, h - 0.15f, Dark(Wood(), 0.9f));
        c.Rect(w / 2 + 0.04f, 0.2f, w - 0.15f, h - 0.15f, Dark(Wood(), 0.9f));
        c.Rect(w / 2 - 0.14f, h * 0.5f, w / 2 - 0.08f, h * 0.62f, C(200, 180, 90));
        c.Rect(w / 2 + 0.08f, h * 0.5f, w / 2 + 0.14f, h * 0.62f, C(200, 180, 90));
    }
    c.Noise(7, 0.07f);
}

void Stair(ArtCanvas& c, int steps) {
    float w = c.w(), h = c.h();
    float sw = w / steps, sh = h / steps;
    for (int i = 0; i < steps; ++i) {
        // Each step is a full column from the floor, rising to the right. With 5 steps on 2.5 by
        // 2, the third spans x 1.0 to 1.5 and is 1.2 high.
        c.Rect(i * sw, 0, (i + 1) * sw, (i + 1) * sh, Dark(Wood(), 0.85f + 0.03f * (i % 2)));
        c.Rect(i * sw, (i + 1) * sh - 0.1f, (i + 1) * sw + 0.05f, (i + 1) * sh, Wood());
    }
    c.Line({0, 0.1f}, {w - 0.1f, h}, 0.12f, DarkWood());
    c.Noise(8, 0.08f);
}

void Crate(ArtCanvas& c) {
    float w = c.w(), h = c.h();
    Planks(c, 0, 0, w, h, false, 5, C(185, 135, 75));
    // The frame and brace go over the planks and hide their ends; the brace starts inside the
    // frame so the corners look joined.
    c.Outline(0, 0, w, h, 0.18f, C(120, 80, 40));
    c.Line({0.15f, 0.15f}, {w - 0.15f, h - 0.15f}, 0.2f, C(130, 88, 45));
    c.Ellipse(0.12f, 0.12f, 0.04f, 0.04f, C(60, 60, 60));
    c.Ellipse(w - 0.12f, h - 0.12f, 0.04f, 0.04f, C(60, 60, 60));
}

// ---- appliances and household ----

void WhiteBox(ArtCanvas& c, Color body) {
    c.RoundRect(0, 0, c.w(), c.h(), 0.1f, body);
    c.HorizontalShade(0, 0, c.w(), c.h(), 1.05f, 0.85f);
    c.Outline(0, 0, c.w(), c.h(), 0.03f, Dark(body, 0.6f));
}

void Washer(ArtCanvas& c) {
    float w = c.w(), h = c.h();
    WhiteBox(c, C(236, 238, 240));
    c.Rect(0.05f, h - 0.55f, w - 0.05f, h - 0.5f, C(150, 150, 155));
    c.Ellipse(w * 0.7f, h - 0.27f, 0.12f, 0.12f, C(80, 80, 90));
    c.Rect(0.2f, h - 0.35f, w * 0.45f, h - 0.2f, C(60, 160, 210));
    // The door is sized by the smaller of the width and the space below the control strip, so it
    // stays round and inside the body. For 1.2 by 1.8 that is 1.2 * 0.38 = 0.456, centred 0.625
    // up.
    float r = std::min(w, h - 0.6f) * 0.38f;
    c.Ellipse(w / 2, (h - 0.55f) / 2, r, r, C(120, 120, 130));
    c.Ellipse(w / 2, (h - 0.55f) / 2, r * 0.8f, r * 0.8f, C(70, 110, 160));
    c.Ellipse(w / 2 - r * 0.3f, (h - 0.55f) / 2 + r * 0.3f, r * 0.25f, r * 0.18f, Color(1, 1, 1, 0.5f));
}

void Oven(ArtCanvas& c) {
    float w = c.w(), h = c.h();
    WhiteBox(c, C(200, 200, 205));
    c.Rect(0.05f, h - 0.45f, w - 0.05f, h - 0.05f, C(60, 60, 66));
    // Four knobs spread evenly from 0.35 to w - 0.35; a width of 1.6 puts them 0.3 apart.
    for (int i = 0; i < 4; ++i) c.Ellipse(0.35f + i * (w - 0.7f) / 3, h - 0.25f, 0.1f, 0.1f, C(220, 220, 225));
    c.RoundRect(0.25f, 0.3f, w - 0.25f, h - 0.7f, 0.08f, C(40, 40, 46));
    c.Rect(0.45f, 0.5f, w - 0.45f, h - 0.9f, C(230, 120, 40, 0.55f));
    c.Rect(0.3f, h - 0.65f, w - 0.3f, h - 0.58f, C(160, 160, 165));
}

void Fridge(ArtCanvas& c) {
    float w = c.w(), h = c.h();
    WhiteBox(c, C(240, 242, 245));
    // The seam at 62% of the height splits the two doors, and one handle lies on each side of it.
    c.Rect(0.05f, h * 0.62f, w - 0.05f, h * 0.62f + 0.05f, C(150, 150, 160));
    c.RoundRect(w - 0.3f, h * 0.68f, w - 0.18f, h * 0.9f, 0.05f, C(160, 160, 170));
    c.RoundRect(w - 0.3f, h * 0.3f, w - 0.18f, h * 0.56f, 0.05f, C(160, 160, 170));
    c.Rect(0.2f, 0, 0.4f, 0.1f, C(60, 60, 60));
    c.Rect(w - 0.4f, 0, w - 0.2f, 0.1f, C(60, 60, 60));
}

void TV(ArtCanvas& c) {
    float w = c.w(), h = c.h();
    c.Rect(w * 0.35f, 0, w * 0.65f, 0.12f, C(40, 40, 44));
    c.Rect(w * 0.46f, 0.1f, w * 0.54f, 0.3f, C(40, 40, 44));
    // The casing starts at 0.28, a little below the top of the stand's neck at 0.3, so the two
    // overlap.
    c.RoundRect(0, 0.28f, w, h, 0.08f, C(25, 25, 28));
    c.Rect(0.1f, 0.38f, w - 0.1f, h - 0.1f, C(30, 50, 80));
    // Shades the screen before the glare and the power light are drawn, which keeps those two at
    // their own brightness.
    c.VerticalShade(0.1f, 0.38f, w - 0.1f, h - 0.1f, 0.7f, 1.5f);
    c.Line({w * 0.2f, h * 0.5f}, {w * 0.45f, h * 0.85f}, 0.08f, Color(1, 1, 1, 0.25f));
    c.Ellipse(w - 0.2f, 0.33f, 0.03f, 0.03f, C(255, 60, 60));
}

void Painting(ArtCanvas& c) {
    float w = c.w(), h = c.h();
    c.Rect(0, 0, w, h, C(190, 150, 50));
    c.Rect(0.08f, 0.08f, w - 0.08f, h - 0.08f, C(120, 180, 230));
    c.Rect(0.08f, 0.08f, w - 0.08f, h * 0.4f, C(70, 140, 60));
    // Both radii come from the width, so the sun stays round whatever the shape of the picture.
    c.Ellipse(w / 2, h * 0.75f, w * 0.18f, w * 0.18f, C(255, 220, 80));
    // The hill's base is level with the top of the grass, so no sky shows between them.
    c.Polygon({{0.08f, h * 0.4f}, {w * 0.5f, h * 0.6f}, {w - 0.08f, h * 0.4f}}, C(90, 110, 120));
    c.Outline(0, 0, w, h, 0.05f, C(130, 95, 25));
}

void FilingCabinet(ArtCanvas& c) {
    float w = c.w(), h = c.h();
    Metal(c, 0, 0, w, h, C(130, 135, 140), false);
    for (int i = 0; i < 4; ++i) {
        // Four equal drawers share the height less 0.2. For a height of 2.2 the pitch is 0.5 and
        // they start at 0.1, 0.6, 1.1 and 1.6.
        float y = 0.1f + i * (h - 0.2f) / 4;
        c.Rect(0.1f, y + 0.05f, w - 0.1f, y + (h - 0.2f) / 4 - 0.05f, C(150, 155, 160));
        c.Rect(w / 2 - 0.2f, y + (h - 0.2f) / 8 - 0.04f, w / 2 + 0.2f, y + (h - 0.2f) / 8 + 0.04f, C(60, 60, 66));
        c.Rect(w / 2 - 0.12f, y + (h - 0.2f) / 8 + 0.1f, w / 2 + 0.12f, y + (h - 0.2f) / 8 + 0.2f, C(240, 240, 230));
    }
}

// Draw this after the plant: the rim reaches 0.02 above potH and hides where the stem begins.
void Pot(ArtCanvas& c, float potH) {
    float w = c.w();
    c.Polygon({{w * 0.2f, 0}, {w * 0.8f, 0}, {w * 0.92f, potH}, {w * 0.08f, potH}}, C(190, 95, 55));
    c.Rect(w * 0.04f, potH - 0.08f, w * 0.96f, potH + 0.02f, C(160, 75, 40));
}

// Style 0 has one arm, 1 has two and 2 is a ball. Each arm is an upright plus a short bar that
// joins it to the stem.
void Cactus(ArtCanvas& c, int style) {
    float w = c.w(), h = c.h();
    float potH = h * 0.35f;
    Color g = C(60, 140, 60);
    if (style == 2) {  // a round cactus
        c.Ellipse(w / 2, potH + (h - potH) / 2, w * 0.35f, (h - potH) / 2, g);
    } else {
        c.RoundRect(w * 0.38f, potH, w * 0.62f, h, w * 0.12f, g);
        c.RoundRect(w * 0.12f, potH + (h - potH) * 0.35f, w * 0.3f, h * (style ? 0.9f : 0.8f), w * 0.09f, g);
        c.Rect(w * 0.2f, potH + (h - potH) * 0.35f, w * 0.45f, potH + (h - potH) * 0.45f, g);
        if (style == 1) {
            c.RoundRect(w * 0.7f, potH + (h - potH) * 0.45f, w * 0.88f, h * 0.85f, w * 0.09f, g);
            c.Rect(w * 0.55f, potH + (h - potH) * 0.45f, w * 0.8f, potH + (h - potH) * 0.55f, g);
        }
    }
    // Placed before the pot, so just the plant gets the spiny texture.
    c.Speckle(0.15f, 0.25f);
    Pot(c, potH);
}

void Flowers(ArtCanvas& c, float baseH, int n) {
    float w = c.w(), h = c.h();
    Color petals[] = {C(230, 60, 80), C(250, 200, 60), C(200, 90, 220), C(255, 255, 255), C(255, 140, 40)};
    for (int i = 0; i < n; ++i) {
        // Heads are centred in n equal slots over the middle 60% of the width, then shifted a
        // little. Three flowers sit near 0.3, 0.5 and 0.7 of it, and the stems all start from one
        // point.
        float x = w * (0.2f + 0.6f * (i + 0.5f) / n) + c.Rand(-0.05f, 0.05f);
        // The 0.12 left at the top makes room for a head of radius 0.11.
        float top = c.Rand(h * 0.75f, h - 0.12f);
        c.Line({w / 2, baseH}, {x, top}, 0.035f, C(50, 120, 40));
        Color p = petals[int(c.Rand(0, 4.99f))];
        c.Ellipse(x, top, 0.11f, 0.11f, p);
        c.Ellipse(x, top, 0.04f, 0.04f, C(250, 220, 60));
    }
}

void Vase(ArtCanvas& c, int style) {
    float w = c.w(), h = c.h();
    // Styles 0 to 3 make the vase 45, 50, 55 and 60% of the height, and odd styles get a fourth
    // flower.
    float vh = h * (0.45f + 0.05f * style);
    Color cols[] = {C(40, 90, 170), C(200, 200, 210), C(180, 60, 50), C(40, 140, 120)};
    // Flowers go in first so that the vase covers the point where their stems meet.
    Flowers(c, vh, 3 + style % 2);
    c.Ellipse(w / 2, vh * 0.45f, w * 0.42f, vh * 0.45f, cols[style % 4]);
    c.Rect(w * 0.33f, vh * 0.7f, w * 0.67f, vh, cols[style % 4]);
    c.Line({w * 0.32f, vh * 0.3f}, {w * 0.36f, vh * 0.7f}, 0.04f, Color(1, 1, 1, 0.4f));
}

void Basket(ArtCanvas& c, bool clothes) {
    float w = c.w(), h = c.h();
    float bh = h * (clothes ? 0.7f : 0.5f);
    if (clothes) {
        // The heaps are centred near the basket's upper edge, and the basket painted later hides
        // their lower halves, so the clothes seem to lie inside.
        c.Ellipse(w * 0.35f, bh, w * 0.25f, h * 0.2f, C(80, 120, 200));
        c.Ellipse(w * 0.62f, bh + 0.05f, w * 0.22f, h * 0.18f, C(230, 80, 80));
        c.Ellipse(w * 0.5f, bh + 0.1f, w * 0.15f, h * 0.14f, C(240, 240, 230));
    } else {
        Flowers(c, bh, 5);
    }
    c.Polygon({{w * 0.12f, 0}, {w * 0.88f, 0}, {w, bh}, {0, bh}}, C(190, 150, 90));
    // Slanted uprights and then level strips give the weave; both loops step in world units, so a
    // larger basket gets more strands instead of wider ones.
    for (float x = 0.1f; x < w; x += 0.18f) c.Line({x, 0.05f}, {x + 0.05f, bh - 0.05f}, 0.03f, C(140, 100, 55));
    for (float y = 0.12f; y < bh; y += 0.15f) c.Line({0.05f, y}, {w - 0.05f, y}, 0.025f, C(150, 110, 60));
}

void Bottle(ArtCanvas& c, int style) {
    float w = c.w(), h = c.h();
    Color cols[] = {C(40, 130, 60, 0.8f), C(120, 70, 30, 0.85f), C(60, 110, 200, 0.75f), C(220, 220, 230, 0.6f)};
    Color col = cols[style % 4];
    // Neck height repeats every 3 styles and colour every 4, so a pair returns after 12. The nine
    // styles passed by PaintBlock therefore all differ.
    float neck = h * (0.55f + 0.04f * (style % 3));
    c.RoundRect(0, 0, w, neck, w * 0.25f, col);
    c.Polygon({{0.02f, neck - 0.05f}, {w - 0.02f, neck - 0.05f}, {w * 0.68f, neck + 0.15f}, {w * 0.32f, neck + 0.15f}}, col);
    c.Rect(w * 0.32f, neck, w * 0.68f, h - 0.06f, col);
    c.Rect(w * 0.28f, h - 0.08f, w * 0.72f, h, C(200, 170, 60));
    c.Rect(0.03f, neck * 0.25f, w - 0.03f, neck * 0.6f, C(240, 230, 200, 0.9f));
    c.Line({w * 0.22f, 0.1f}, {w * 0.22f, neck * 0.9f}, w * 0.12f, Color(1, 1, 1, 0.35f));
}

void Magnifier(ArtCanvas& c) {
    float w = c.w(), h = c.h();
    float r = w * 0.45f;
    // The handle ends at the lowest point of the lens, which has its centre one radius below the
    // top of the canvas.
    c.Line({w * 0.18f, 0.1f}, {w * 0.45f, h - 2 * r}, 0.16f, C(90, 50, 25));
    c.Ellipse(w / 2, h - r, r, r, C(170, 220, 240, 0.45f));
    // The rim grows inward from the lens radius, so it covers the edge of the glass and doesn't
    // widen the shape.
    c.Ring(w / 2, h - r, r, 0.1f, C(60, 60, 70));
    c.Line({w * 0.35f, h - r * 0.6f}, {w * 0.45f, h - r * 0.35f}, 0.06f, Color(1, 1, 1, 0.6f));
}

void Lamp(ArtCanvas& c, bool led) {
    float w = c.w(), h = c.h();
    // The LED version is a housing with a bright panel and a faint glow under it. The other hangs
    // from a cord and throws a translucent cone down to the bottom of the canvas.
    if (led) {
        c.RoundRect(0, h * 0.45f, w, h, 0.1f, C(190, 190, 200));
        c.RoundRect(0.1f, h * 0.1f, w - 0.1f, h * 0.5f, 0.12f, C(255, 250, 215));
        c.Rect(0.15f, 0, w - 0.15f, h * 0.12f, C(255, 245, 170, 0.45f));
    } else {
        c.Rect(w / 2 - 0.03f, h * 0.75f, w / 2 + 0.03f, h, C(60, 60, 60));
        c.Polygon({{w * 0.05f, h * 0.3f}, {w * 0.95f, h * 0.3f}, {w * 0.62f, h * 0.78f}, {w * 0.38f, h * 0.78f}}, C(60, 120, 90));
        c.Ellipse(w / 2, h * 0.28f, w * 0.16f, h * 0.14f, C(255, 245, 180));
        c.Polygon({{w * 0.1f, 0}, {w * 0.9f, 0}, {w * 0.62f, h * 0.28f}, {w * 0.38f, h * 0.28f}}, C(255, 240, 160, 0.35f));
    }
}

// ---- fuel ----

void Jerrycan(ArtCanvas& c) {
    float w = c.w(), h = c.h();
    c.RoundRect(0, 0, w, h * 0.86f, 0.2f, C(200, 30, 25));
    // Shading follows the body at once, so the cap, handle, warning stripes and flame drawn later
    // keep their full colours.
    c.VerticalShade(0, 0, w, h * 0.86f, 0.8f, 1.15f);
    c.Rect(w * 0.1f, h * 0.86f, w * 0.35f, h, C(40, 40, 40));
    c.RoundRect(w * 0.45f, h * 0.8f, w * 0.95f, h * 0.97f, 0.1f, C(170, 25, 20));
    c.Rect(w * 0.55f, h * 0.84f, w * 0.85f, h * 0.93f, Color(0, 0, 0, 0));
    c.Stripes(0.1f, h * 0.1f, w - 0.1f, h * 0.25f, 0.35f, C(250, 210, 0), C(30, 30, 30));
    c.Polygon({{w * 0.5f, h * 0.32f}, {w * 0.78f, h * 0.6f}, {w * 0.5f, h * 0.74f}, {w * 0.22f, h * 0.6f}}, C(250, 210, 0));
    c.Polygon({{w * 0.5f, h * 0.4f}, {w * 0.6f, h * 0.55f}, {w * 0.5f, h * 0.68f}, {w * 0.42f, h * 0.55f}}, C(220, 60, 20));
    c.Line({w * 0.15f, h * 0.3f}, {w * 0.15f, h * 0.75f}, 0.08f, Color(1, 1, 1, 0.35f));
}

void GasCylinder(ArtCanvas& c) {
    float w = c.w(), h = c.h();
    // A radius of 45% of the width rounds the ends almost into domes without reaching the
    // half-width limit.
    c.RoundRect(0, 0, w, h * 0.88f, w * 0.45f, C(210, 35, 30));
    // Spans the whole canvas, but at this point just the body is painted and empty pixels are
    // skipped.
    c.HorizontalShade(0, 0, w, h, 0.7f, 1.15f);
    c.Rect(w * 0.3f, h * 0.86f, w * 0.7f, h * 0.95f, C(120, 120, 125));
    c.Rect(w * 0.2f, h * 0.94f, w * 0.8f, h, C(70, 70, 75));
    c.Stripes(0, h * 0.45f, w, h * 0.6f, 0.3f, C(250, 210, 0), C(30, 30, 30));
    c.Ellipse(w / 2, h * 0.28f, w * 0.2f, w * 0.2f, C(250, 210, 0));
    c.Line({w * 0.22f, h * 0.1f}, {w * 0.22f, h * 0.8f}, w * 0.1f, Color(1, 1, 1, 0.3f));
}

void Barrel(ArtCanvas& c) {
    float w = c.w(), h = c.h();
    c.RoundRect(0, 0, w, h, 0.12f, C(40, 90, 160));
    c.HorizontalShade(0, 0, w, h, 0.7f, 1.2f);
    for (float y : {h * 0.2f, h * 0.5f, h * 0.8f}) c.Rect(0, y - 0.06f, w, y + 0.06f, C(25, 60, 110));
    // The warning band lies between the middle and upper hoops, whose centres are at 50% and 80%
    // of the height.
    c.Stripes(0.1f, h * 0.58f, w - 0.1f, h * 0.72f, 0.35f, C(250, 210, 0), C(30, 30, 30));
}

void CylinderRack(ArtCanvas& c) {
    float w = c.w(), h = c.h();
    int n = 3;
    // Three cylinders share the width less 0.1 at each end, and the middle one is yellow.
    float cw = (w - 0.2f) / n;
    for (int i = 0; i < n; ++i) {
        float x = 0.1f + i * cw;
        c.RoundRect(x + 0.04f, 0.1f, x + cw - 0.04f, h - 0.15f, cw * 0.4f, i == 1 ? C(240, 200, 20) : C(200, 40, 30));
        c.Rect(x + cw * 0.35f, h - 0.18f, x + cw * 0.65f, h, C(90, 90, 95));
    }
    // One shade across all three makes the light fall over the rack as a whole. The base rail and
    // stripes come later and aren't affected.
    c.HorizontalShade(0, 0, w, h, 0.85f, 1.1f);
    c.Rect(0, 0, w, 0.12f, C(70, 70, 75));
    c.Stripes(0, h * 0.45f, w, h * 0.6f, 0.3f, C(250, 210, 0, 0.9f), C(30, 30, 30, 0.9f));
}

// ---- vehicles ----

void Wheel(ArtCanvas& c, float cx, float cy, float r) {
    c.Ellipse(cx, cy, r, r, C(25, 25, 28));
    c.Ellipse(cx, cy, r * 0.55f, r * 0.55f, C(170, 170, 178));
    c.Ellipse(cx, cy, r * 0.2f, r * 0.2f, C(90, 90, 95));
}

// Seen from the side and facing right, so the headlight is on the right and the tail light on the
// left. Cabin and windows go first, the lower body then covers their base, and the wheels come
// last.
void Car(ArtCanvas& c, Color body, int kind) {  // 0 sedan, 1 pickup, 2 police
    float w = c.w(), h = c.h();
    float r = h * 0.2f;
    // The body begins at the height of the wheel centres, so the wheels show below it. A height of
    // 1.5 gives a radius of 0.3 and a belt line at 0.825.
    float sill = r * 1.0f, belt = h * 0.55f;
    if (kind == 1) {
        // The pickup's cab sits forward, from 45 to 90% of the width, which leaves the left side
        // free for the open bed and its rail.
        c.Polygon({{w * 0.45f, belt}, {w * 0.5f, h * 0.95f}, {w * 0.78f, h * 0.95f}, {w * 0.9f, belt}}, body);
        c.Polygon({{w * 0.52f, belt + 0.05f}, {w * 0.55f, h * 0.88f}, {w * 0.76f, h * 0.88f}, {w * 0.85f, belt + 0.05f}}, C(150, 200, 230));
        c.RoundRect(0, sill, w, belt, 0.2f, body);
        c.Rect(0.05f, belt, 0.15f, belt + 0.3f, Dark(body, 0.8f));
        c.Rect(0.05f, belt + 0.25f, w * 0.44f, belt + 0.33f, Dark(body, 0.8f));
    } else {
        c.Polygon({{w * 0.18f, belt}, {w * 0.3f, h * 0.95f}, {w * 0.68f, h * 0.95f}, {w * 0.82f, belt}}, body);
        c.Polygon({{w * 0.24f, belt + 0.05f}, {w * 0.33f, h * 0.88f}, {w * 0.48f, h * 0.88f}, {w * 0.48f, belt + 0.05f}}, C(150, 200, 230));
        c.Polygon({{w * 0.51f, belt + 0.05f}, {w * 0.51f, h * 0.88f}, {w * 0.66f, h * 0.88f}, {w * 0.76f, belt + 0.05f}}, C(150, 200, 230));
        c.RoundRect(0, sill, w, belt, 0.25f, body);
    }
    // White side panels, and a red and a blue roof light in the 5% of height left above the cabin.
    if (kind == 2) {
        c.Rect(w * 0.25f, sill + 0.1f, w * 0.75f, belt - 0.15f, C(245, 245, 245));
        c.Rect(w * 0.42f, h * 0.95f, w * 0.5f, h, C(230, 30, 30));
        c.Rect(w * 0.5f, h * 0.95f, w * 0.58f, h, C(30, 60, 230));
    }
    // Covers the band between sill and belt, so the roof and windows keep their flat colours.
    // Lamps and wheels are still to come.
    c.VerticalShade(0, sill, w, belt, 0.8f, 1.15f);
    c.Rect(w * 0.5f - 0.02f, sill + 0.1f, w * 0.5f + 0.02f, belt, Dark(body, 0.6f));
    c.Ellipse(w - 0.12f, belt - 0.25f, 0.1f, 0.12f, C(255, 240, 170));
    c.Ellipse(0.1f, belt - 0.25f, 0.08f, 0.12f, C(220, 40, 40));
    // A centre one radius up puts the bottom of the wheel on the lower edge of the canvas.
    Wheel(c, w * 0.2f, r, r);
    Wheel(c, w * 0.8f, r, r);
}

void Truck(ArtCanvas& c, Color cab) {
    float w = c.w(), h = c.h();
    float r = 0.6f, deck = r * 1.6f;
    // The cab takes a fixed 4.2 units on the right and the load bed gets what is left, so the
    // width has to be well above 4.2.
    float cabL = w - 4.2f;
    c.Rect(0.2f, r * 0.8f, cabL, deck, C(55, 55, 60));                       // chassis
    c.Rect(0.1f, deck, cabL - 0.1f, deck + 0.9f, Dark(cab, 0.8f));           // side boards
    for (float x = 0.6f; x < cabL - 0.4f; x += 1.2f) c.Rect(x, deck, x + 0.12f, deck + 0.9f, Dark(cab, 0.55f));
    c.RoundRect(cabL, r * 0.8f, w, h, 0.4f, cab);
    c.VerticalShade(cabL, r, w, h, 0.8f, 1.15f);
    c.RoundRect(w - 2.0f, h * 0.55f, w - 0.25f, h - 0.35f, 0.15f, C(150, 200, 230));
    c.Rect(cabL + 0.2f, h * 0.45f, w - 2.3f, h * 0.5f, Dark(cab, 0.6f));
    c.Rect(cabL - 0.25f, deck, cabL, h - 0.4f, C(160, 160, 165));            // exhaust stack
    c.Ellipse(w - 0.1f, r + 0.7f, 0.1f, 0.18f, C(255, 240, 170));
    // Two wheels are measured from the rear, one from the cab and one from the front. At a width
    // of 10 the cab starts at 5.8 and they stand at 1.3, 2.8, 3.8 and 8.2.
    for (float x : {1.3f, 2.8f, cabL - 2.0f, w - 1.8f}) Wheel(c, x, r, r);
}

void Container(ArtCanvas& c, Color body) {
    float w = c.w(), h = c.h();
    c.Rect(0, 0, w, h, body);
    // Each 0.45 holds a light strip of 0.18 and a dark edge of 0.06, which reads as corrugated
    // metal. The frame painted next covers the ribs near the sides.
    for (float x = 0.25f; x < w - 0.2f; x += 0.45f) {
        c.Rect(x, 0.3f, x + 0.18f, h - 0.3f, Dark(body, 1.15f));
        c.Rect(x + 0.18f, 0.3f, x + 0.24f, h - 0.3f, Dark(body, 0.7f));
    }
    c.Rect(0, 0, w, 0.3f, Dark(body, 0.6f));
    c.Rect(0, h - 0.3f, w, h, Dark(body, 0.6f));
    c.Rect(0, 0, 0.3f, h, Dark(body, 0.55f));
    c.Rect(w - 0.3f, 0, w, h, Dark(body, 0.55f));
    for (float x : {w - 1.5f, w - 1.1f}) c.Rect(x, 0.5f, x + 0.1f, h - 0.5f, C(60, 60, 60));
    c.Noise(2, 0.08f);
}

void CarPanel(ArtCanvas& c, Color body, int kind) {  // 0 front, 1 back, 2 door, 3 frame
    float w = c.w(), h = c.h();
    // The bare frame is a sill, two posts and a roof bar with open space between; the early return
    // keeps it free of the solid panel below.
    if (kind == 3) {
        c.Rect(0, 0, w, h * 0.25f, Dark(body, 0.75f));
        c.Rect(w * 0.2f, h * 0.25f, w * 0.26f, h, Dark(body, 0.75f));
        c.Rect(w * 0.7f, h * 0.25f, w * 0.76f, h, Dark(body, 0.75f));
        c.Rect(w * 0.2f, h - 0.15f, w * 0.76f, h, Dark(body, 0.75f));
        return;
    }
    c.RoundRect(0, 0, w, h, 0.25f, body);
    c.VerticalShade(0, 0, w, h, 0.8f, 1.15f);
    if (kind == 2) {
        c.RoundRect(0.2f, h * 0.55f, w - 0.2f, h - 0.15f, 0.15f, C(150, 200, 230));
        c.Rect(w * 0.7f, h * 0.42f, w * 0.85f, h * 0.47f, C(60, 60, 60));
    } else {
        // The front panel has a pale lamp on the right, the back panel a red one on the left, as
        // on the whole car.
        c.Ellipse(kind == 0 ? w - 0.2f : 0.2f, h * 0.55f, 0.12f, 0.15f, kind == 0 ? C(255, 240, 170) : C(220, 40, 40));
    }
}

// ---- machines ----

Color MachineGrey() { return C(95, 102, 112); }

void Screen(ArtCanvas& c, float x0, float y0, float x1, float y1, Color glow) {
    c.Rect(x0, y0, x1, y1, C(15, 20, 28));
    // One text line per 0.25 of height, at least two. A screen 1 high gets four, with their tops
    // 0.85, 0.65, 0.45 and 0.25 above its lower edge.
    int lines = std::max(2, int((y1 - y0) / 0.25f));
    for (int i = 0; i < lines; ++i) {
        float y = y1 - 0.15f - i * (y1 - y0 - 0.2f) / lines;
        // Random lengths from 40 to 95% of the inner width make the bars look like lines of text.
        c.Rect(x0 + 0.1f, y - 0.05f, x0 + 0.1f + (x1 - x0 - 0.2f) * c.Rand(0.4f, 0.95f), y, glow);
    }
}

// Centres n lamps in equal slots between x0 and x1 and cycles through four colours. Two lamps over
// one unit stand at 0.25 and 0.75, red and green.
void Lights(ArtCanvas& c, float x0, float x1, float y, int n, float r) {
    Color cols[] = {C(255, 60, 60), C(60, 230, 90), C(255, 200, 40), C(60, 160, 255)};
    for (int i = 0; i < n; ++i) c.Ellipse(x0 + (x1 - x0) * (i + 0.5f) / n, y, r, r, cols[i % 4]);
}

// Paints the kinds that PaintBlock has no case for. Cases listed together share a look and test id
// for their differences.
void Machine(ArtCanvas& c, NodeID id) {
    float w = c.w(), h = c.h();
    switch (id) {
        case NodeID::AirConditioner:
            WhiteBox(c, C(235, 238, 240));
            for (float y = 0.15f; y < h * 0.45f; y += 0.1f) c.Rect(0.15f, y, w - 0.15f, y + 0.04f, C(150, 155, 160));
            c.Rect(w - 0.7f, h - 0.4f, w - 0.15f, h - 0.15f, C(20, 40, 60));
            break;
        case NodeID::CentrifugalFurnace:
            Metal(c, 0, 0, w, h * 0.3f, MachineGrey());
            // The three nested ovals glow brighter towards the middle and sit left of centre,
            // which leaves room for the column on the right.
            c.Ellipse(w * 0.45f, h * 0.62f, w * 0.32f, h * 0.36f, C(120, 125, 135));
            c.Ellipse(w * 0.45f, h * 0.62f, w * 0.22f, h * 0.25f, C(255, 120, 30));
            c.Ellipse(w * 0.45f, h * 0.62f, w * 0.12f, h * 0.14f, C(255, 220, 120));
            c.Rect(w * 0.82f, h * 0.3f, w * 0.95f, h * 0.9f, MachineGrey());
            Lights(c, w * 0.8f, w * 0.97f, h * 0.2f, 2, 0.08f);
            break;
        case NodeID::ComputerTree:
            Metal(c, 0, 0, w, h, C(50, 55, 65), false);
            // The rows start at 30% of the height but are a fixed 0.35 apart: at a height of 2.5
            // they run from 0.75 to 2.15.
            for (int i = 0; i < 5; ++i) Lights(c, 0.3f, w - 0.3f, h * 0.3f + i * 0.35f, 5, 0.06f);
            c.Rect(w * 0.15f, 0.15f, w * 0.85f, h * 0.22f, C(60, 220, 120));
            break;
        case NodeID::ElectricChargeRemover:
            Metal(c, 0, 0, w, h * 0.7f, C(230, 190, 40));
            c.Stripes(0.1f, 0.1f, w - 0.1f, 0.4f, 0.3f, C(30, 30, 30), C(230, 190, 40));
            // The lightning bolt is a concave outline, which the even-odd test in Polygon fills
            // correctly.
            c.Polygon({{w * 0.55f, h * 0.65f}, {w * 0.35f, h * 0.38f}, {w * 0.5f, h * 0.38f}, {w * 0.42f, h * 0.15f}, {w * 0.65f, h * 0.45f}, {w * 0.5f, h * 0.45f}}, C(30, 30, 30));
            c.Rect(w * 0.3f, h * 0.7f, w * 0.36f, h, C(120, 120, 125));
            c.Rect(w * 0.64f, h * 0.7f, w * 0.7f, h, C(120, 120, 125));
            c.Ellipse(w / 2, h * 0.88f, 0.15f, 0.15f, C(255, 60, 60));
            break;
        case NodeID::ElectrictTower:
            c.Line({w * 0.2f, 0}, {w * 0.45f, h}, 0.1f, C(80, 85, 95));
            c.Line({w * 0.8f, 0}, {w * 0.55f, h}, 0.1f, C(80, 85, 95));
            // Each brace runs from the left leg down to the right one. The 0.06 per step follows
            // the lean of the legs: halfway up, the brace starts at 0.32 of the width and the leg
            // is at 0.325.
            for (int i = 1; i < 4; ++i) c.Line({w * (0.2f + 0.06f * i), h * 0.25f * i}, {w * (0.8f - 0.06f * i), h * 0.25f * (i - 1) + 0.1f}, 0.05f, C(80, 85, 95));
            c.Rect(w * 0.1f, h * 0.75f, w * 0.9f, h * 0.8f, C(80, 85, 95));
            Lights(c, w * 0.1f, w * 0.9f, h * 0.86f, 3, 0.09f);
            break;
        case NodeID::TechnocomCompute:
        case NodeID::Teleprompter:
            Metal(c, 0, 0, w, h, C(40, 44, 52), false);
            // The teleprompter's screen starts at 30% of the height, and the computer's at a fixed
            // 0.45, clear of the block below it that ends at 0.3.
            Screen(c, 0.15f, id == NodeID::Teleprompter ? h * 0.3f : 0.45f, w - 0.15f, h - 0.15f, C(80, 220, 255));
            c.Rect(w * 0.3f, 0.1f, w * 0.7f, 0.3f, C(70, 75, 85));
            break;
        case NodeID::TelevisionWall:
            c.Rect(0, 0, w, h, C(30, 32, 38));
            for (int i = 0; i < 2; ++i)
                for (int j = 0; j < 2; ++j)
                    Screen(c, 0.08f + i * w / 2, 0.08f + j * h / 2, (i + 1) * w / 2 - 0.08f, (j + 1) * h / 2 - 0.08f, j ? C(255, 160, 60) : C(80, 220, 255));
            break;
        case NodeID::TeslaEmit:
            Metal(c, w * 0.15f, 0, w * 0.85f, h * 0.15f, MachineGrey());
            c.Rect(w * 0.35f, h * 0.15f, w * 0.65f, h * 0.8f, C(160, 110, 60));
            // Windings repeat every 0.12 and stick out 2% of the width past the core on each side.
            for (float y = h * 0.17f; y < h * 0.78f; y += 0.12f) c.Rect(w * 0.33f, y, w * 0.67f, y + 0.05f, C(200, 120, 50));
            c.Ellipse(w / 2, h * 0.88f, w * 0.45f, h * 0.08f, C(190, 195, 205));
            c.Ellipse(w / 2, h * 0.88f, w * 0.2f, h * 0.04f, C(150, 200, 255));
            break;
        case NodeID::VilaEngine:
        case NodeID::MiniEngine:
        case NodeID::ElevatorMotor:
            Metal(c, 0, 0, w, h * 0.85f, id == NodeID::ElevatorMotor ? C(60, 110, 60) : MachineGrey());
            for (float x = 0.3f; x < w * 0.6f; x += 0.25f) c.Rect(x, h * 0.2f, x + 0.1f, h * 0.7f, C(55, 60, 68));
            // Both radii come from the height, so the flywheel is round on a wide engine.
            c.Ellipse(w * 0.78f, h * 0.45f, h * 0.3f, h * 0.3f, C(60, 65, 72));
            c.Ellipse(w * 0.78f, h * 0.45f, h * 0.12f, h * 0.12f, C(200, 200, 205));
            Lights(c, w * 0.1f, w * 0.4f, h * 0.92f, 2, 0.07f);
            // Comes after the shared parts: one of the three engines adds two status bars above
            // the housing.
            if (id == NodeID::VilaEngine) {
                c.Rect(0.3f, h * 0.88f, w * 0.45f, h * 0.95f, C(60, 230, 90));
                c.Rect(w * 0.5f, h * 0.88f, w * 0.7f, h * 0.95f, C(255, 200, 40));
            }
            break;
        case NodeID::WallDashboard:
            Metal(c, 0, 0, w, h, C(70, 75, 85));
            c.Rect(0.25f, 0.25f, w * 0.55f, h - 0.25f, C(20, 25, 30));
            c.Ellipse(w * 0.75f, h * 0.65f, 0.15f, 0.15f, C(255, 50, 50));
            c.Ellipse(w * 0.75f, h * 0.3f, 0.15f, 0.15f, C(50, 230, 80));
            break;
        case NodeID::Conveyor:
            c.RoundRect(0, h * 0.35f, w, h, h * 0.3f, C(40, 40, 44));
            // Rollers are 0.6 apart whatever the length, so a longer belt shows more of them.
            for (float x = h * 0.35f; x < w; x += 0.6f) Wheel(c, x, h * 0.67f, h * 0.25f);
            c.Rect(w * 0.1f, 0, w * 0.16f, h * 0.4f, MachineGrey());
            c.Rect(w * 0.84f, 0, w * 0.9f, h * 0.4f, MachineGrey());
            break;
        case NodeID::RocketEngine:
        case NodeID::RocketEngineV2:
            c.Polygon({{w * 0.3f, h * 0.35f}, {w * 0.7f, h * 0.35f}, {w * 0.95f, 0}, {w * 0.05f, 0}}, C(70, 70, 78));
            // Limited to the nozzle's height and run before the metal body is painted, so the body
            // gets its own sheen alone.
            c.HorizontalShade(0, 0, w, h * 0.35f, 0.7f, 1.2f);
            Metal(c, w * 0.2f, h * 0.35f, w * 0.8f, h, C(200, 205, 215));
            c.Stripes(w * 0.2f, h * 0.7f, w * 0.8f, h * 0.8f, 0.4f, C(230, 60, 40), C(240, 240, 240));
            break;
        case NodeID::FusionReactor:
            Metal(c, 0, 0, w, h * 0.35f, MachineGrey());
            c.Ellipse(w / 2, h * 0.62f, w * 0.3f, h * 0.35f, C(60, 65, 75));
            // Ovals shrink and brighten towards the centre, so the core seems to shine out of the
            // dark shell.
            c.Ellipse(w / 2, h * 0.62f, w * 0.18f, h * 0.22f, C(90, 220, 255));
            c.Ellipse(w / 2, h * 0.62f, w * 0.08f, h * 0.1f, C(230, 250, 255));
            break;
        case NodeID::TankWheel:
            Wheel(c, w / 2, h / 2, w / 2);
            for (int i = 0; i < 8; ++i) {
                // Eight bolts at 45 degree steps; i = 2 is straight up. At 30% of the width they
                // lie just outside the light hub, whose radius is 0.55 * 0.5 = 0.275 of it.
                float a = i * eng::kPi / 4;
                c.Ellipse(w / 2 + std::cos(a) * w * 0.3f, h / 2 + std::sin(a) * h * 0.3f, 0.05f, 0.05f, C(60, 60, 60));
            }
            break;
        case NodeID::SignalingDevice:
            Metal(c, 0, 0, w, h * 0.45f, C(70, 75, 85));
            // Nine lamps over four colours, so the first, fifth and ninth are red.
            Lights(c, 0.3f, w - 0.3f, h * 0.72f, 9, h * 0.2f);
            break;
        case NodeID::ActivationSwitch:
            Metal(c, 0, 0, w, h * 0.55f, C(230, 190, 40), false);
            c.Stripes(0.05f, 0.05f, w - 0.05f, 0.25f, 0.25f, C(30, 30, 30), C(230, 190, 40));
            c.Line({w / 2, h * 0.5f}, {w * 0.8f, h * 0.92f}, 0.08f, C(60, 60, 65));
            c.Ellipse(w * 0.8f, h * 0.92f, 0.1f, 0.1f, C(230, 40, 40));
            break;
        case NodeID::Propeller:
            c.Ellipse(w * 0.27f, h / 2, w * 0.24f, h * 0.28f, C(160, 165, 175));
            c.Ellipse(w * 0.73f, h / 2, w * 0.24f, h * 0.28f, C(160, 165, 175));
            // The blades reach 51% and 49% of the width, so they cross the middle and the hub
            // drawn over them hides the join.
            c.Ellipse(w / 2, h / 2, h * 0.45f, h * 0.45f, C(70, 75, 85));
            c.Ellipse(0.15f, h / 2, 0.1f, h * 0.2f, C(230, 60, 40));
            c.Ellipse(w - 0.15f, h / 2, 0.1f, h * 0.2f, C(230, 60, 40));
            break;
        case NodeID::BlackBox:
            c.RoundRect(0, 0, w, h, 0.08f, C(250, 110, 20));
            c.Stripes(0.05f, h * 0.3f, w - 0.05f, h * 0.5f, 0.2f, C(240, 240, 240), C(250, 110, 20));
            c.Rect(w * 0.7f, h * 0.65f, w * 0.85f, h * 0.85f, C(40, 40, 40));
            break;
        case NodeID::AntiAircraftGuns:
            Metal(c, 0, 0, w, h * 0.3f, C(90, 100, 70));
            c.Ellipse(w * 0.4f, h * 0.42f, w * 0.2f, h * 0.25f, C(100, 112, 78));
            c.Line({w * 0.45f, h * 0.5f}, {w * 0.98f, h * 0.95f}, 0.14f, C(60, 65, 50));
            c.Line({w * 0.45f, h * 0.4f}, {w * 0.98f, h * 0.8f}, 0.14f, C(60, 65, 50));
            // Wheels of radius 0.28 stand 0.02 above the lower edge, and being last they cover the
            // bottom of the base.
            for (float x : {0.5f, w * 0.35f, w * 0.65f, w - 0.5f}) Wheel(c, x, 0.3f, 0.28f);
            break;
        default:
            Metal(c, 0, 0, w, h, MachineGrey());
            break;
    }
}

}  // namespace

// Expects an empty canvas of the block's size and fills it from (0, 0) to (w, h). Cracks are added
// by the caller afterwards, so they run over the finished picture.
void PaintBlock(NodeID id, ArtCanvas& c) {
    float w = c.w(), h = c.h();
    switch (id) {
        case NodeID::BrickWall: Bricks(c, 0, 0, w, h, 0.32f, 0.2f, C(170, 62, 42), C(205, 195, 180)); break;
        case NodeID::BrickBlock: Bricks(c, 0, 0, w, h, 0.56f, 0.28f, C(176, 70, 45), C(205, 195, 180)); break;
        case NodeID::StoneWall: Stone(c, 0, 0, w, h); break;
        case NodeID::ConcretePillar: Concrete(c, 0, 0, w, h); break;
        case NodeID::WoodenPoles:
            c.Rect(0, 0, w, h, C(135, 90, 50));
            Planks(c, 0, 0, w, h, true, 1, C(135, 90, 50));
            // Shading after the grain makes the flat plank look like a round pole.
            c.HorizontalShade(0, 0, w, h, 0.7f, 1.1f);
            break;
        case NodeID::WoodenWall: Planks(c, 0, 0, w, h, true, 2, C(160, 110, 62)); break;
        case NodeID::RedIronPillar: Metal(c, 0, 0, w, h, C(165, 45, 40)); break;
        case NodeID::GrayIronPillar: Metal(c, 0, 0, w, h, C(125, 130, 138)); break;
        case NodeID::EliteRedIron:
            Metal(c, 0, 0, w, h, C(180, 40, 35));
            c.Rect(w * 0.3f, 0.1f, w * 0.7f, h - 0.1f, C(130, 28, 25));
            // A second shade inside the strip, over the sheen already there, sets the darker web
            // apart from the flanges.
            c.HorizontalShade(w * 0.3f, 0, w * 0.7f, h, 0.8f, 1.2f);
            break;
        case NodeID::SteelBlock:
            Metal(c, 0, 0, w, h, C(150, 158, 168));
            c.Line({0.2f, 0.2f}, {w - 0.2f, h - 0.2f}, 0.06f, C(110, 115, 125));
            c.Line({0.2f, h - 0.2f}, {w - 0.2f, 0.2f}, 0.06f, C(110, 115, 125));
            break;
        case NodeID::Glass: GlassPane(c, C(190, 225, 240, 0.45f), C(170, 180, 190, 0.95f)); break;
        case NodeID::TemperedGlass: GlassPane(c, C(90, 150, 220, 0.5f), C(60, 90, 140, 0.95f)); break;
        case NodeID::WoodenTable: Table(c); break;
        case NodeID::WoodenChairs: Chair(c); break;
        case NodeID::WoodenDoor: Door(c); break;
        case NodeID::WoodenBed: Bed(c); break;
        case NodeID::LEDLight: Lamp(c, true); break;
        case NodeID::Light: Lamp(c, false); break;
        case NodeID::Petro: Jerrycan(c); break;
        case NodeID::TV: TV(c); break;
        case NodeID::Can: Barrel(c); break;
        case NodeID::Sedan: Car(c, C(200, 40, 40), 0); break;
        case NodeID::TurquoiseSedan: Car(c, C(40, 190, 190), 0); break;
        case NodeID::YellowSedan: Car(c, C(240, 200, 30), 0); break;
        case NodeID::RedPickupTruck: Car(c, C(190, 35, 30), 1); break;
        case NodeID::GreenPickupTruck: Car(c, C(60, 150, 60), 1); break;
        case NodeID::YellowPickupTruck: Car(c, C(235, 190, 30), 1); break;
        case NodeID::PoliceCar: Car(c, C(30, 35, 50), 2); break;
        case NodeID::TurquoiseTruck: Truck(c, C(40, 180, 180)); break;
        case NodeID::GreenTruck: Truck(c, C(60, 150, 60)); break;
        case NodeID::RedTruck: Truck(c, C(190, 40, 35)); break;
        case NodeID::TurquoiseContainer: Container(c, C(40, 160, 165)); break;
        case NodeID::GreenContainer: Container(c, C(60, 130, 60)); break;
        case NodeID::PurpleContainer: Container(c, C(170, 45, 40)); break;  // shares the red one's look
        case NodeID::WoodenBox: Crate(c); break;
        case NodeID::WoodenStairShort: Stair(c, 3); break;
        case NodeID::WoodenStairNormal: Stair(c, 5); break;
        case NodeID::WoodenStairLong: Stair(c, 7); break;
        case NodeID::WoodenCabinet1: Cabinet(c, 0); break;
        case NodeID::WoodenCabinet2: Cabinet(c, 2); break;
        case NodeID::WoodenCabinet3: Cabinet(c, 1); break;
        case NodeID::WoodenCabinet4: Cabinet(c, 0); break;
        case NodeID::WoodenCabinet5: Cabinet(c, 2); break;
        case NodeID::WoodenCabinet6: Cabinet(c, 1); break;
        case NodeID::WoodenCabinet7: Cabinet(c, 0); break;
        case NodeID::Gas: GasCylinder(c); break;
        case NodeID::IndustrialGasCylinders: CylinderRack(c); break;
        case NodeID::WashingMachine: Washer(c); break;
        case NodeID::Oven: Oven(c); break;
        case NodeID::Refrigerator: Fridge(c); break;
        case NodeID::WallPaintings: Painting(c); break;
        case NodeID::FilingCabinet: FilingCabinet(c); break;
        case NodeID::CactusPots1: Cactus(c, 0); break;
        case NodeID::CactusPots2: Cactus(c, 1); break;
        case NodeID::CactusPots3: Cactus(c, 2); break;
        case NodeID::FlowerBasket: Basket(c, false); break;
        case NodeID::ClothesBasket: Basket(c, true); break;
        case NodeID::FlowerVase1: Vase(c, 0); break;
        case NodeID::FlowerVase2: Vase(c, 1); break;
        case NodeID::FlowerVase3: Vase(c, 2); break;
        case NodeID::FlowerVase4: Vase(c, 3); break;
        case NodeID::MagnifyingGlass: Magnifier(c); break;
        // Half the shorter side, so the tyre fits a block that isn't square.
        case NodeID::SedanTire: Wheel(c, w / 2, h / 2, std::min(w, h) / 2); break;
        case NodeID::YellowSedanFront: CarPanel(c, C(240, 200, 30), 0); break;
        case NodeID::YellowSedanBack: CarPanel(c, C(240, 200, 30), 1); break;
        case NodeID::YellowSedanFrontDoor:
        case NodeID::YellowSedanBackDoor: CarPanel(c, C(240, 200, 30), 2); break;
        case NodeID::YellowSedanFrame: CarPanel(c, C(240, 200, 30), 3); break;
        case NodeID::TruckEngine:
            Metal(c, 0, 0, w, h, C(60, 62, 68));
            // Dark bands of 0.12 repeat every 0.35 and stop 0.2 below the top.
            for (float y = 0.3f; y < h - 0.2f; y += 0.35f) c.Rect(0.08f, y, w - 0.08f, y + 0.12f, C(40, 40, 44));
            break;
        default:
            // Kinds numbered 26 to 34 become bottle styles 0 to 8. The range relies on the numeric
            // order of the enum, so a kind inserted before or among them shifts which ones are
            // painted as bottles.
            if (static_cast<int>(id) >= 26 && static_cast<int>(id) <= 34) {
                Bottle(c, static_cast<int>(id) - 26);
                break;
            }
            Machine(c, id);
            break;
    }
}
