#include "skills/skill_icon_art.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <tuple>

#include "engine/core/math.hpp"

using namespace eng;

namespace {

// Coverage of a shape whose signed distance (negative inside) is d, over one pixel.
float Soft(float d) { return Mathf::Clamp01(0.5f - d); }

float RoundedBoxDistance(float x, float y, float cx, float cy, float hw, float hh, float r) {
    const float qx = std::abs(x - cx) - (hw - r), qy = std::abs(y - cy) - (hh - r);
    const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::hypot(ox, oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

float CircleDistance(float x, float y, float cx, float cy, float r) { return std::hypot(x - cx, y - cy) - r; }

// Distance to a convex polygon given counter-clockwise; negative inside.
template <size_t N>
float PolygonDistance(float x, float y, const float (&pts)[N][2]) {
    float inside = -1e9f;
    for (size_t i = 0; i < N; ++i) {
        const float* a = pts[i];
        const float* b = pts[(i + 1) % N];
        const float ex = b[0] - a[0], ey = b[1] - a[1];
        const float len = std::hypot(ex, ey);
        // Outward normal of a counter-clockwise edge.
        const float nx = ey / len, ny = -ex / len;
        inside = std::max(inside, (x - a[0]) * nx + (y - a[1]) * ny);
    }
    return inside;
}

// Glyph coverage in a unit square (0..1, y up).
float GlyphCoverage(SkillIconArt::Glyph g, float u, float v, float px) {
    auto cov = [px](float d) { return Soft(d / px); };
    switch (g) {
        case SkillIconArt::Glyph::Bomb: {
            const float body = CircleDistance(u, v, 0.46f, 0.42f, 0.24f);
            const float neck = RoundedBoxDistance(u, v, 0.62f, 0.66f, 0.07f, 0.07f, 0.02f);
            const float spark = CircleDistance(u, v, 0.73f, 0.78f, 0.055f);
            return cov(std::min({body, neck, spark}));
        }
        case SkillIconArt::Glyph::Plane: {
            const float fuselage = RoundedBoxDistance(u, v, 0.5f, 0.5f, 0.07f, 0.33f, 0.07f);
            const float wings[3][2] = {{0.14f, 0.44f}, {0.86f, 0.44f}, {0.5f, 0.66f}};
            const float tail[3][2] = {{0.32f, 0.18f}, {0.68f, 0.18f}, {0.5f, 0.30f}};
            return cov(std::min({fuselage, PolygonDistance(u, v, wings), PolygonDistance(u, v, tail)}));
        }
        case SkillIconArt::Glyph::Vehicle: {
            const float hull = RoundedBoxDistance(u, v, 0.5f, 0.45f, 0.32f, 0.1f, 0.04f);
            const float turret = RoundedBoxDistance(u, v, 0.45f, 0.6f, 0.13f, 0.07f, 0.05f);
            const float barrel = RoundedBoxDistance(u, v, 0.68f, 0.63f, 0.16f, 0.025f, 0.02f);
            const float w1 = CircleDistance(u, v, 0.3f, 0.3f, 0.07f), w2 = CircleDistance(u, v, 0.5f, 0.3f, 0.07f),
                        w3 = CircleDistance(u, v, 0.7f, 0.3f, 0.07f);
            return cov(std::min({hull, turret, barrel, w1, w2, w3}));
        }
        case SkillIconArt::Glyph::Storm: {
            const float upper[4][2] = {{0.58f, 0.86f}, {0.34f, 0.48f}, {0.52f, 0.48f}, {0.72f, 0.86f}};
            const float lower[3][2] = {{0.46f, 0.54f}, {0.36f, 0.12f}, {0.68f, 0.54f}};
            return cov(std::min(PolygonDistance(u, v, upper), PolygonDistance(u, v, lower)));
        }
        case SkillIconArt::Glyph::Creature: {
            const float eye = std::max(CircleDistance(u, v, 0.5f, 0.5f, 0.3f), -CircleDistance(u, v, 0.5f, 0.5f, 0.2f));
            const float pupil = CircleDistance(u, v, 0.55f, 0.5f, 0.1f);
            return cov(std::min(eye, pupil));
        }
        case SkillIconArt::Glyph::Titan: {
            const float head = RoundedBoxDistance(u, v, 0.5f, 0.52f, 0.26f, 0.28f, 0.06f);
            const float eyes = std::min(CircleDistance(u, v, 0.4f, 0.58f, 0.055f), CircleDistance(u, v, 0.6f, 0.58f, 0.055f));
            const float mouth = RoundedBoxDistance(u, v, 0.5f, 0.38f, 0.12f, 0.03f, 0.02f);
            return cov(std::max(head, -std::min(eyes, mouth)));
        }
        case SkillIconArt::Glyph::Titanv2: {
            const float hex[6][2] = {{0.5f, 0.16f}, {0.8f, 0.33f}, {0.8f, 0.67f}, {0.5f, 0.84f}, {0.2f, 0.67f}, {0.2f, 0.33f}};
            const float ring = std::max(PolygonDistance(u, v, hex), -(CircleDistance(u, v, 0.5f, 0.5f, 0.14f)));
            return cov(ring);
        }
    }
    return 0;
}

Color32 Mix(Color a, Color b, float t, float alpha) {
    Color c{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, alpha};
    return Color32::From(c);
}

}  // namespace

SpritePtr SkillIconArt::Tile(Glyph glyph, Color color) {
    static std::map<std::tuple<int, int, int, int>, SpritePtr> cache;
    const auto key = std::make_tuple(static_cast<int>(glyph), static_cast<int>(color.r * 255),
                                     static_cast<int>(color.g * 255), static_cast<int>(color.b * 255));
    if (auto it = cache.find(key); it != cache.end()) return it->second;

    const int n = kTileSize;
    auto tex = std::make_shared<Texture>(n, n, "SkillTile");
    tex->filterMode = FilterMode::Bilinear;
    const Color dark{color.r * 0.55f, color.g * 0.55f, color.b * 0.55f, 1};
    const Color light{0.5f + color.r * 0.5f, 0.5f + color.g * 0.5f, 0.5f + color.b * 0.5f, 1};
    const float h = n * 0.5f;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const float fx = x + 0.5f, fy = y + 0.5f;
            const float tile = Soft(RoundedBoxDistance(fx, fy, h, h, h - 1, h - 1, n * 0.2f));
            // Lit from above: the tile darkens toward its foot.
            const float shade = fy / n;
            Color base{dark.r + (color.r - dark.r) * shade, dark.g + (color.g - dark.g) * shade,
                       dark.b + (color.b - dark.b) * shade, 1};
            const float g = GlyphCoverage(glyph, fx / n, fy / n, 1.0f / n) * 0.45f;
            tex->SetPixel32(x, y, Mix(base, light, g, tile));
        }
    tex->Apply();
    SpritePtr s = Sprite::Create(tex, {0, 0, static_cast<float>(n), static_cast<float>(n)}, {0.5f, 0.5f}, 100, "SkillTile");
    cache[key] = s;
    return s;
}

const SpritePtr& SkillIconArt::Frame() {
    static SpritePtr s = [] {
        const int n = kFrameSize;
        auto tex = std::make_shared<Texture>(n, n, "SkillFrame");
        tex->filterMode = FilterMode::Bilinear;
        const float h = n * 0.5f;
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                const float d = RoundedBoxDistance(x + 0.5f, y + 0.5f, h, h, h - 1, h - 1, n * 0.2f);
                const float a = Soft(d) * Soft(-d - kFrameThickness);
                tex->SetPixel32(x, y, Color32{255, 255, 255, static_cast<uint8_t>(std::lround(a * 255))});
            }
        tex->Apply();
        return Sprite::Create(tex, {0, 0, static_cast<float>(n), static_cast<float>(n)}, {0.5f, 0.5f}, 100, "SkillFrame");
    }();
    return s;
}

std::string SkillIconArt::Initials(std::string_view name) {
    std::string out;
    for (char c : name)
        if (std::isupper(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c))) out += c;
    if (out.size() < 2) {
        out.clear();
        for (char c : name)
            if (std::isalnum(static_cast<unsigned char>(c))) out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    if (out.size() > 3) out.resize(3);
    return out;
}
