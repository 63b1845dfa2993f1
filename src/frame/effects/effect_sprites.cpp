#include "frame/effects/effect_sprites.hpp"

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/math.hpp"

using namespace eng;

namespace {
float Smooth(float v) {
    v = Mathf::Clamp01(v);
    return v * v * (3.0f - 2.0f * v);
}

// Paints every pixel with f(u, v) where u and v run over -1..1 across the texture's width
// and height, and wraps the result as a point-pivoted sprite.
SpritePtr Paint(const char* name, int w, int h, const std::function<Color(float, float)>& f) {
    auto tex = std::make_shared<Texture>(w, h, name);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float u = ((x + 0.5f) / w) * 2.0f - 1.0f;
            const float v = ((y + 0.5f) / h) * 2.0f - 1.0f;
            tex->SetPixel(x, y, f(u, v));
        }
    tex->Apply();
    return Sprite::Create(tex, Rect(0, 0, static_cast<float>(w), static_cast<float>(h)), {0.5f, 0.5f},
                          EffectSprites::kPixelsPerUnit, name);
}

Color White(float a) { return {1, 1, 1, Mathf::Clamp01(a)}; }

// Distance from p to the segment a-b.
float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a, ap = p - a;
    const float len2 = ab.x * ab.x + ab.y * ab.y;
    const float t = len2 > 0 ? Mathf::Clamp01((ap.x * ab.x + ap.y * ab.y) / len2) : 0.0f;
    const Vec2 d = ap - ab * t;
    return std::sqrt(d.x * d.x + d.y * d.y);
}

// Inside the triangle a, b, c (either winding).
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    auto side = [](Vec2 p1, Vec2 p2, Vec2 p3) { return (p1.x - p3.x) * (p2.y - p3.y) - (p2.x - p3.x) * (p1.y - p3.y); };
    const float d1 = side(p, a, b), d2 = side(p, b, c), d3 = side(p, c, a);
    const bool neg = d1 < 0 || d2 < 0 || d3 < 0, pos = d1 > 0 || d2 > 0 || d3 > 0;
    return !(neg && pos);
}
}  // namespace

const SpritePtr& EffectSprites::Puff() {
    static const SpritePtr s = Paint("FxPuff", kPuffSize, kPuffSize, [](float u, float v) {
        const float r = std::sqrt(u * u + v * v);
        // Lumps: the edge wanders with the angle, and the inside carries a little grain so
        // overlapping puffs do not melt into one flat blob.
        const float ang = std::atan2(v, u);
        const float edge = 0.86f + 0.12f * (Mathf::PerlinNoise(std::cos(ang) * 1.6f + 3.1f, std::sin(ang) * 1.6f + 7.3f) - 0.5f) * 2.0f;
        const float body = Smooth((edge - r) / 0.38f);
        const float grain = 0.8f + 0.4f * Mathf::PerlinNoise(u * 3.5f + 11.0f, v * 3.5f + 5.0f);
        const float shade = 0.82f + 0.18f * Mathf::Clamp01(0.6f - 0.5f * v + 0.2f * u);  // lit from above
        return Color(shade, shade, shade, body * Mathf::Clamp01(grain));
    });
    return s;
}

const SpritePtr& EffectSprites::Spark() {
    static const SpritePtr s = Paint("FxSpark", kSmallSize, kSmallSize, [](float u, float v) {
        const float r = std::sqrt(u * u + v * v);
        return White(Smooth((0.55f - r) / 0.2f) + 0.5f * Smooth(1.0f - r));
    });
    return s;
}

const SpritePtr& EffectSprites::Ring() {
    static const SpritePtr s = Paint("FxRing", kPuffSize, kPuffSize, [](float u, float v) {
        const float r = std::sqrt(u * u + v * v);
        const float band = std::fabs(r - 0.82f);
        return White(Smooth((0.12f - band) / 0.12f));
    });
    return s;
}

const SpritePtr& EffectSprites::FlatRing() {
    static const SpritePtr s = Paint("FxFlatRing", kPuffSize * 2, kPuffSize / 2, [](float u, float v) {
        const float r = std::sqrt(u * u + v * v);
        const float band = std::fabs(r - 0.8f);
        // The near half of the ring is brighter than the far half.
        const float nearSide = v < 0 ? 1.0f : 0.65f;
        return White(nearSide * Smooth((0.2f - band) / 0.2f));
    });
    return s;
}

const SpritePtr& EffectSprites::Shard() {
    static const SpritePtr s = Paint("FxShard", kSmallSize, kSmallSize, [](float u, float v) {
        const bool in = InTriangle({u, v}, {-0.8f, -0.7f}, {0.9f, -0.35f}, {-0.15f, 0.9f});
        const float shade = 0.75f + 0.25f * Mathf::Clamp01(0.5f + 0.5f * (v - u));
        return Color(shade, shade, shade, in ? 1.0f : 0.0f);
    });
    return s;
}

const SpritePtr& EffectSprites::Bolt() {
    static const SpritePtr s = Paint("FxBolt", kSmallSize * 2, kPuffSize, [](float u, float v) {
        // A fixed zig-zag from top to bottom with one fork.
        static const Vec2 pts[] = {{0.1f, 1.0f}, {-0.35f, 0.55f}, {0.3f, 0.2f}, {-0.25f, -0.25f}, {0.35f, -0.6f}, {0.0f, -1.0f}};
        float d = 10.0f;
        for (size_t i = 0; i + 1 < std::size(pts); ++i) d = std::min(d, SegmentDistance({u, v}, pts[i], pts[i + 1]));
        d = std::min(d, SegmentDistance({u, v}, {0.3f, 0.2f}, {0.8f, -0.15f}) * 1.4f);
        // Distances are in the -1..1 box, which is twice as tall as wide in pixels.
        const float core = Smooth((0.09f - d) / 0.05f);
        const float glow = 0.45f * Smooth((0.4f - d) / 0.4f);
        return White(core + glow);
    });
    return s;
}

const SpritePtr& EffectSprites::Leaf() {
    static const SpritePtr s = Paint("FxLeaf", kSmallSize, kSmallSize, [](float u, float v) {
        // A pointed ellipse along the diagonal with a darker vein.
        const float a = (u + v) * 0.7071f, b = (v - u) * 0.7071f;
        const float halfWidth = 0.42f * (1.0f - a * a);
        const bool in = std::fabs(a) < 0.95f && std::fabs(b) < halfWidth;
        const float shade = std::fabs(b) < 0.06f ? 0.7f : 1.0f;
        return Color(shade, shade, shade, in ? 1.0f : 0.0f);
    });
    return s;
}

const SpritePtr& EffectSprites::Spike() {
    static const SpritePtr s = Paint("FxSpike", kSmallSize, kPuffSize, [](float u, float v) {
        const float halfWidth = 0.85f * (1.0f - (v + 1.0f) * 0.5f);
        const bool in = std::fabs(u) < halfWidth;
        const float shade = u < 0 ? 0.75f : 1.0f;  // one lit flank
        return Color(shade, shade, shade, in ? 1.0f : 0.0f);
    });
    return s;
}

const SpritePtr& EffectSprites::Glyph() {
    static const SpritePtr s = Paint("FxGlyph", kPuffSize, kPuffSize, [](float u, float v) {
        const Color seal{0.78f, 0.08f, 0.06f, 1}, gold{1.0f, 0.82f, 0.3f, 1};
        const bool inSeal = std::fabs(u) < 0.86f && std::fabs(v) < 0.86f;
        if (!inSeal) return Color(0, 0, 0, 0);
        // A few bold strokes in the seal: a roof, a middle bar, a post and two feet.
        float d = 10.0f;
        d = std::min(d, SegmentDistance({u, v}, {-0.55f, 0.5f}, {0.55f, 0.5f}));
        d = std::min(d, SegmentDistance({u, v}, {-0.45f, 0.05f}, {0.45f, 0.05f}));
        d = std::min(d, SegmentDistance({u, v}, {0.0f, 0.65f}, {0.0f, -0.35f}));
        d = std::min(d, SegmentDistance({u, v}, {0.0f, -0.35f}, {-0.5f, -0.65f}));
        d = std::min(d, SegmentDistance({u, v}, {0.0f, -0.35f}, {0.5f, -0.65f}));
        const float border = std::max(std::fabs(u), std::fabs(v));
        if (d < 0.09f || (border > 0.74f && border < 0.8f)) return gold;
        return seal;
    });
    return s;
}
