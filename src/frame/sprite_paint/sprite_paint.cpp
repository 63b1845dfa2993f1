/*
 * Copies sprites and paints round marks straight into their pixels. CloneSprite cuts a sprite's
 * rectangle out into a texture of its own. The two public painters only choose a mode and a
 * colour, and Paint does the work: it maps the world disc to pixels, clips it with ClipBox, then
 * blends each pixel by distance and noise. Paint changes the texture in place, so other sprites
 * drawn from that texture show the mark too, and repeated marks build up.
 */
#include "frame/sprite_paint/sprite_paint.hpp"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/log.hpp"

using namespace eng;

namespace {
float Smooth(float v) { return v * v * (3.0f - 2.0f * v); }

// The far side of a pixel index range, truncated toward zero like the painters' box, but
// computed on a value already clamped into the texture so no float outside int's range (or
// a NaN) is ever converted.
int TruncClamped(float v, int hi) { return static_cast<int>(Mathf::Clamp(v, 0.0f, static_cast<float>(hi))); }
}  // namespace

SpritePtr SpritePaint::CloneSprite(const SpritePtr& sprite) {
    if (!sprite || !sprite->texture()) {
        Log::Warning("CloneSprite: no sprite or texture to copy");
        return nullptr;
    }
    const Texture& src = *sprite->texture();
    const Rect r = sprite->rect();
    const int w = static_cast<int>(Mathf::Clamp(r.width, 0.0f, static_cast<float>(src.width())));
    const int h = static_cast<int>(Mathf::Clamp(r.height, 0.0f, static_cast<float>(src.height())));
    if (w < 1 || h < 1) {
        Log::Warning("CloneSprite: empty sprite rectangle in " + sprite->name());
        return nullptr;
    }
    // The size is clamped before the offset, so the upper limit here cannot go negative. A
    // rectangle that overhangs is shifted back inside, not cropped: x 60 and width 16 on a
    // 64-pixel texture copy columns 48 to 63.
    const int ox = static_cast<int>(Mathf::Clamp(r.x, 0.0f, static_cast<float>(src.width() - w)));
    const int oy = static_cast<int>(Mathf::Clamp(r.y, 0.0f, static_cast<float>(src.height() - h)));
    auto tex = std::make_shared<Texture>(w, h, src.name() + "(Clone)");
    tex->filterMode = FilterMode::Point;
    const auto& in = src.pixels();
    auto& out = tex->mutablePixels();
    // Copied row by row because the source rows are src.width() apart, while the new rows are only
    // w apart.
    for (int y = 0; y < h; ++y)
        std::copy_n(in.begin() + static_cast<size_t>(oy + y) * src.width() + ox, w,
                    out.begin() + static_cast<size_t>(y) * w);
    tex->Apply();
    return Sprite::Create(tex, Rect(0, 0, static_cast<float>(w), static_cast<float>(h)), sprite->pivotNormalized(),
                          sprite->pixelsPerUnit(), sprite->name());
}

// A centre of 10 with a reach of 4.6 on a width of 64 gives columns 5 up to, not including, 14.
// For a disc wholly off one side, both ends clamp to the same edge and the box counts as empty, as
// does the default box returned for bad input.
SpritePaint::Box SpritePaint::ClipBox(float cx, float cy, float reach, int width, int height) {
    Box b;
    if (!std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(reach) || reach <= 0) return b;
    b.x0 = TruncClamped(cx - reach, width);
    b.x1 = TruncClamped(cx + reach, width);
    b.y0 = TruncClamped(cy - reach, height);
    b.y1 = TruncClamped(cy + reach, height);
    return b;
}

void SpritePaint::ErasePixelsWithRedEdge(SpriteRenderer* sr, Vec2 worldCenter, float worldRadius) {
    Paint(sr, worldCenter, worldRadius, Mode::Erase, Color(1, 0, 0, 1));
}

void SpritePaint::AddColorOverlayWithFalloff(SpriteRenderer* sr, Vec2 worldCenter, float worldRadius,
                                             std::optional<Color> color) {
    Paint(sr, worldCenter, worldRadius, Mode::Overlay, color.value_or(kDefaultOverlay));
}

void SpritePaint::Paint(SpriteRenderer* sr, Vec2 worldCenter, float worldRadius, Mode mode, Color color) {
    if (!sr || !sr->sprite() || !sr->sprite()->texture()) return;
    const Sprite& sprite = *sr->sprite();
    Texture& tex = *sprite.texture();
    const float ppu = sprite.pixelsPerUnit();
    // The centre goes through the inverse transform, so a moved or turned object is marked where
    // the disc touches it. With 100 pixels per unit and a pivot at 32, a local x of 0.1 becomes
    // pixel 42.
    const Vec3 local = sr->transform()->InverseTransformPoint(Vec3(worldCenter.x, worldCenter.y, 0));
    const float cx = sprite.pivot().x + local.x * ppu;
    const float cy = sprite.pivot().y + local.y * ppu;
    const bool erase = mode == Mode::Erase;
    const float r = erase ? worldRadius * ppu : worldRadius * ppu * kOverlayRadiusFactor;
    // Zero has to be refused here, because every pixel's distance is divided by r below.
    if (!std::isfinite(r) || r <= 0) return;
    const Box box = ClipBox(cx, cy, kReach * r, tex.width(), tex.height());
    if (box.empty()) return;

    const float s = erase ? kEraseNoiseScale : kOverlayNoiseScale;
    const float k = erase ? kEraseNoiseWeight : kOverlayNoiseWeight;
    auto& px = tex.mutablePixels();
    const int w = tex.width();
    for (int y = box.y0; y < box.y1; ++y) {
        for (int x = box.x0; x < box.x1; ++x) {
            const float dx = x - cx, dy = y - cy;
            const float t = std::sqrt(dx * dx + dy * dy) / r;
            if (t > kReach) continue;
            const float fx = static_cast<float>(x), fy = static_cast<float>(y);
            const float p1 = Mathf::PerlinNoise((fx + 100) * 0.2f, (fy + 200) * 0.2f);
            const float p2 = Mathf::PerlinNoise((fx - fy) * s, (fx + fy) * s);
            // Noise moves the cut-off, which makes the rim ragged. In erase mode at t = 0.8,
            // neutral noise (0.5 each) gives 0.2 and the pixel is skipped, while p1 = 0.8 and p2 =
            // 0.6 give 0.44 and it is painted.
            float e = 1 - t + (p1 - 0.5f) * k + (p2 - 0.5f) * k;
            if (e < 0 || e <= kEdgeCut) continue;
            e = std::min(e, 1.0f);
            const float S = Smooth(e);
            const float A = Mathf::Clamp01(p1 * (0.75f + 0.25f * S));
            // Falls from 1 at the centre to 0 at kReach, so the blend fades out before the clipped
            // edge.
            const float U = Mathf::Clamp01(1 - Mathf::Clamp01(t / kReach));
            const float F = Smooth(U);
            Color32& out = px[static_cast<size_t>(y) * w + x];
            Color c = out.ToColor();
            if (erase) {
                // The value a is both the blend weight and the target alpha. An opaque pixel with
                // a = 0.5 turns half red and ends at alpha 0.75.
                const float a = F * A;
                const float q = Mathf::Clamp01(a);
                const Color target{1, 0, 0, a};
                c = {c.r + (target.r - c.r) * q, c.g + (target.g - c.g) * q, c.b + (target.b - c.b) * q,
                     c.a + (target.a - c.a) * q};
            } else {
                // Boosts the core: 10 at the centre, 5.5 at t = 0.15, and 1 from t = 0.3 outwards.
                // The clamp on g then flattens the middle to an even stain.
                const float b = 10 - 9 * Mathf::Clamp01(t / kOverlayCore);
                const float g = Mathf::Clamp01(kOverlayGain * b * F * A);
                const float m = p2 >= 0 ? 0.7f + 0.3f * std::min(p2, 1.0f) : 0.7f;
                const float q = Mathf::Clamp01(m * g);
                c = {c.r + (color.r - c.r) * q, c.g + (color.g - c.g) * q, c.b + (color.b - c.b) * q, c.a};
            }
            const uint8_t keepAlpha = out.a;
            out = Color32::From(c);
            // The overlay must leave alpha exactly as it was, not as a float round trip.
            if (!erase) out.a = keepAlpha;
        }
    }
    tex.Apply();
}
