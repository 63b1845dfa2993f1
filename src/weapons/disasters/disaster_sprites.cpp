/*
 * Paints the disaster pictures in code instead of loading them. Each painter opens a canvas seeded
 * from its sprite's path, lays shapes from back to front with y growing upward from the ground,
 * and returns the result as a bilinear sprite under that same path. The painters share only the
 * constants of DisasterTemplates, so they can run in any order. The sizes here are tied to the
 * builders, which place the pictures and shape the colliders to fit them.
 */
#include "weapons/disasters/disaster_templates.hpp"

#include <cmath>
#include <vector>

#include "world/art/art_canvas.hpp"

using namespace eng;

SpritePtr DisasterTemplates::PaintVolcano() {
    // Painted at a quarter of its size and drawn four times larger: a mountain this big at full
    // density would take a whole frame to paint when the first volcano is called.
    const float k = 1.0f / kVolcanoArtScale;
    ArtCanvas c({44 * k, 30 * k}, ArtSeed(kVolcanoSprite));
    // Positions are written at full size and shrunk here: with a scale of 4, k is 0.25 and the 44
    // by 30 mountain becomes an 11 by 7.5 canvas. Radii and line widths do not pass through P, so
    // each one needs its own factor k.
    auto P = [k](float x, float y) { return Vec2{x * k, y * k}; };
    const float cx = 22;
    const Color rock{0.32f, 0.24f, 0.2f, 1}, dark{0.18f, 0.13f, 0.11f, 1};
    c.Polygon({P(cx - 22, 0), P(cx + 22, 0), P(cx + 4.2f, 29.4f), P(cx - 4.2f, 29.4f)}, rock);
    // Ridges, the crater's rim and the lava running down from it.
    for (int i = -3; i <= 3; ++i) c.Line(P(cx + i * 1.1f, 28.5f), P(cx + i * 6.0f, 0.5f), 0.5f * k, dark);
    // The rim goes down before the smaller pool of lava, which leaves a dark ring about 1 unit
    // wide at the sides (4.2 against 3.2).
    c.Ellipse(cx * k, 29.2f * k, 4.2f * k, 0.9f * k, dark);
    c.Ellipse(cx * k, 29.3f * k, 3.2f * k, 0.55f * k, DisasterTemplates::kLavaHot);
    const std::vector<std::vector<Vec2>> flows{{P(cx - 1.5f, 29), P(cx - 3, 22), P(cx - 6, 15), P(cx - 8.5f, 8)},
                                               {P(cx + 1, 29), P(cx + 2.5f, 23), P(cx + 2, 17), P(cx + 5, 10), P(cx + 6, 4)}};
    for (const auto& f : flows)
        for (size_t i = 0; i + 1 < f.size(); ++i) {
            // A flow thins on its way down: segment 0 is 0.9 wide, segment 3 is 0.54. From segment
            // 5 on (0.3) the hot edge would be narrower than the 0.35 core drawn over it.
            c.Line(f[i], f[i + 1], (0.9f - 0.12f * i) * k, DisasterTemplates::kLavaHot);
            c.Line(f[i], f[i + 1], 0.35f * k, DisasterTemplates::kLavaCore);
        }
    c.VerticalShade(0, 0, c.w(), c.h(), 0.6f, 1.2f);
    c.Noise(2 * k, 0.12f);
    return c.ToSprite(kVolcanoSprite, FilterMode::Bilinear);
}

SpritePtr DisasterTemplates::PaintLava() {
    ArtCanvas c({1.5f, 1.5f}, ArtSeed(kLavaSprite));
    const float m = c.w() / 2;
    c.Polygon({{m - 0.7f, m - 0.2f}, {m - 0.3f, m - 0.7f}, {m + 0.5f, m - 0.6f}, {m + 0.72f, m + 0.1f},
               {m + 0.3f, m + 0.7f}, {m - 0.45f, m + 0.55f}},
              {0.25f, 0.12f, 0.08f, 1});
    for (int i = 0; i < 4; ++i) {
        // Steps of 1.6 radians are slightly more than a quarter turn, so the four cracks form a
        // skewed cross.
        const float a = i * 1.6f;
        c.Line({m, m}, {m + 0.55f * std::cos(a), m + 0.55f * std::sin(a)}, 0.14f, DisasterTemplates::kLavaHot);
    }
    c.Ellipse(m, m, 0.22f, 0.22f, DisasterTemplates::kLavaCore);
    c.Noise(3, 0.1f);
    return c.ToSprite(kLavaSprite, FilterMode::Bilinear);
}

namespace {
// The foot is at y = 0 and the tip at h, close to the outlines BuildIceColumn gives the colliders;
// change the two together.
SpritePtr PaintSpike(const char* path, bool twin) {
    const float h = DisasterTemplates::kSpikeHeight;
    ArtCanvas c({1.5f, h}, ArtSeed(path));
    const float cx = c.w() / 2;
    const Color ice{0.7f, 0.92f, 1.0f, 0.92f}, deep{0.4f, 0.7f, 0.95f, 0.95f}, shine{1, 1, 1, 0.9f};
    if (twin) {
        // The right tip reaches h and the edge dips to 0.55 h; the darker left tip then rises to
        // 0.75 h, which makes the notch between them.
        c.Polygon({{cx - 0.7f, 0}, {cx + 0.7f, 0}, {cx + 0.2f, h}, {cx - 0.05f, h * 0.55f}}, ice);
        c.Polygon({{cx - 0.7f, 0}, {cx + 0.05f, 0}, {cx - 0.3f, h * 0.75f}}, deep);
    } else {
        c.Polygon({{cx - 0.6f, 0}, {cx + 0.6f, 0}, {cx + 0.04f, h}, {cx - 0.04f, h}}, ice);
        c.Polygon({{cx + 0.05f, 0}, {cx + 0.6f, 0}, {cx + 0.04f, h}}, deep);
    }
    c.Line({cx - 0.25f, 0.3f}, {cx - 0.02f, h * 0.85f}, 0.07f, shine);
    c.Noise(4, 0.05f);
    return c.ToSprite(path, FilterMode::Bilinear);
}
}  // namespace

SpritePtr DisasterTemplates::PaintIce() { return PaintSpike(kIceSprite, false); }
SpritePtr DisasterTemplates::PaintIceTwin() { return PaintSpike(kIceTwinSprite, true); }

SpritePtr DisasterTemplates::PaintBall() {
    ArtCanvas c({4.4f, 4.4f}, ArtSeed(kBallSprite));
    const float m = c.w() / 2;
    // The halo goes from large to small while the alpha rises, from radius 2.16 at 0.14 to radius
    // 0.36 at 0.29, so the glow thickens toward the middle.
    for (int i = 6; i >= 1; --i) c.Ellipse(m, m, 0.36f * i, 0.36f * i, {0.55f, 0.8f, 1.0f, 0.14f + 0.03f * (6 - i)});
    c.Ellipse(m, m, 0.85f, 0.85f, {0.85f, 0.95f, 1.0f, 1});
    c.Ellipse(m, m, 0.45f, 0.45f, Color::white());
    for (int i = 0; i < 5; ++i) {
        const float a = i * 1.2566f + 0.3f;
        // The middle of an arm is turned 0.3 radians further than its end, which gives each of the
        // five arms a kink.
        const Vec2 mid{m + 1.2f * std::cos(a + 0.3f), m + 1.2f * std::sin(a + 0.3f)};
        c.Line({m, m}, mid, 0.12f, Color::white());
        c.Line(mid, {m + 2.0f * std::cos(a), m + 2.0f * std::sin(a)}, 0.1f, {0.8f, 0.92f, 1.0f, 1});
    }
    return c.ToSprite(kBallSprite, FilterMode::Bilinear);
}

SpritePtr DisasterTemplates::PaintFunnel() {
    ArtCanvas c({14, 28}, ArtSeed(kFunnelSprite));
    const float cx = c.w() / 2;
    // A funnel narrowing to the ground, drawn as a stack of translucent swirl bands.
    for (int i = 0; i < 28; ++i) {
        const float y = i + 0.5f;
        // The half-width grows from about 0.82 at the ground to 6.65 at the top; the power of 1.4
        // keeps the lower part slim.
        const float half = 0.8f + 6.0f * std::pow(y / 28.0f, 1.4f);
        const float sway = 0.8f * std::sin(y * 0.45f);
        c.Ellipse(cx + sway, y, half, 0.75f, {0.62f, 0.6f, 0.56f, 0.3f});
        c.Line({cx + sway - half * 0.9f, y - 0.3f}, {cx + sway + half * 0.7f, y + 0.4f}, 0.12f,
               {0.85f, 0.83f, 0.8f, 0.55f});
    }
    return c.ToSprite(kFunnelSprite, FilterMode::Bilinear);
}

SpritePtr DisasterTemplates::PaintCloud() {
    ArtCanvas c({18, 5}, ArtSeed(kCloudSprite));
    const Color body{0.32f, 0.38f, 0.28f, 0.9f}, belly{0.22f, 0.28f, 0.18f, 0.95f};
    for (int i = 0; i < 9; ++i) {
        const float x = 1.6f + i * 1.85f;
        // Radius and height are drawn from the canvas's generator in turn, so an extra Rand call
        // before or between them changes the puffs that follow.
        const float r = 1.2f + c.Rand(0.0f, 1.1f);
        c.Ellipse(x, 2.6f + c.Rand(-0.3f, 0.5f), r, r * 0.85f, body);
    }
    c.Ellipse(c.w() / 2, 1.5f, 8.2f, 1.1f, belly);
    c.Noise(2, 0.08f);
    return c.ToSprite(kCloudSprite, FilterMode::Bilinear);
}

SpritePtr DisasterTemplates::PaintLongBolt() {
    // Five times wider than high: a particle of size s spans 5 s along its x.
    ArtCanvas c({10, 2}, ArtSeed(kLongBoltSprite));
    std::vector<Vec2> pts{{0, 1}};
    // Only the 13 inner points jitter. Both ends stay at mid-height, so the bolt meets the two
    // ends of the strike, and 0.75 of jitter plus half the glow's width stays inside the canvas.
    for (int i = 1; i < 14; ++i) pts.push_back({i * (10.0f / 14), 1 + c.Rand(-0.75f, 0.75f)});
    pts.push_back({10, 1});
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
        c.Line(pts[i], pts[i + 1], 0.28f, {0.6f, 0.85f, 1.0f, 0.35f});
        c.Line(pts[i], pts[i + 1], 0.09f, Color::white());
    }
    // One fork off the middle.
    c.Line(pts[6], {pts[6].x + 1.4f, pts[6].y - 0.8f}, 0.06f, Color::white());
    return c.ToSprite(kLongBoltSprite, FilterMode::Bilinear);
}

SpritePtr DisasterTemplates::PaintRain() {
    ArtCanvas c({0.12f, 1.0f}, ArtSeed(kRainSprite));
    c.Line({0.06f, 0.05f}, {0.06f, 0.95f}, 0.05f, Color::white());
    return c.ToSprite(kRainSprite, FilterMode::Bilinear);
}
