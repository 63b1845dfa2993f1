/*
 * Rasterises simple shapes, shading and cracks into one texture and hands it out as a sprite. The
 * constructor fixes the pixel density and clears the picture; shapes then turn world units into
 * pixels and go through Blend, while brightness passes go through Scale and skip pixels that
 * Opaque rejects. The order of calls matters, since later strokes cover earlier ones and a
 * brightness pass changes just what is already painted. Random draws share one generator state, so
 * an added or removed draw changes those after it.
 */
#include "world/art/art_canvas.hpp"

#include <algorithm>
#include <cmath>

namespace {
uint64_t SplitMix(uint64_t& s) {
    uint64_t z = (s += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
}  // namespace

// Xor and multiply run once per byte, so the order of the bytes counts. The unsigned char keeps
// bytes above 127 from being sign-extended. Changing either number reseeds the pictures.
uint64_t ArtSeed(const std::string& path) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : path) h = (h ^ c) * 1099511628211ull;
    return h;
}

ArtCanvas::ArtCanvas(eng::Vec2 size, uint64_t seed) : size_(size), rng_(seed) {
    float longest = std::max(size.x, size.y);
    float maxPpu = std::min(kMaxPpu, kMaxPixels / std::max(longest, 1e-3f));
    // A side over 20 units pulls the upper limit below kMinPpu, so the lower one follows it: 640 /
    // 40 = 16 for both.
    float minPpu = std::min(kMinPpu, maxPpu);
    // Whole pixels on both sides: pick the width in pixels whose density leaves the height
    // closest to a whole number of pixels.
    float best = 1e9f;
    int lo = std::max(1, int(std::ceil(size.x * minPpu))), hi = std::max(lo, int(std::floor(size.x * maxPpu)));
    for (int wpx = lo; wpx <= hi; ++wpx) {
        float p = wpx / size.x;
        float hpx = size.y * p;
        float err = std::fabs(hpx - std::round(hpx)) / p;
        // The margin keeps the first, lowest density among equals. For 0.3 by 1 units, widths of
        // 10 and 11 pixels miss a whole height, 12 gives 40 per unit and 40 rows, and 15, which
        // fits at 50 per unit, doesn't replace it.
        if (err < best - 1e-6f) {
            best = err;
            pw_ = wpx;
            ppu_ = p;
        }
    }
    ph_ = std::max(1, int(std::lround(size.y * ppu_)));
    tex_ = std::make_shared<eng::Texture>(pw_, ph_);
    tex_->Fill({0, 0, 0, 0});
}

// The top 24 bits over 2^24 give a fraction from 0 to just under 1, which a float holds exactly.
float ArtCanvas::Rand(float a, float b) {
    return a + (b - a) * float(SplitMix(rng_) >> 40) / float(1ull << 24);
}

// Source-over blending with colours not multiplied by alpha, hence the division by the new alpha.
// White at 0.5 over an empty pixel stays white at 0.5; over opaque black it gives 0.5 grey at full
// alpha.
void ArtCanvas::Blend(int px, int py, eng::Color c) {
    if (px < 0 || py < 0 || px >= pw_ || py >= ph_ || c.a <= 0) return;
    eng::Color d = tex_->GetPixel(px, py);
    float a = std::clamp(c.a, 0.0f, 1.0f);
    float oa = a + d.a * (1 - a);
    eng::Color o{0, 0, 0, 0};
    if (oa > 0) {
        o.r = (c.r * a + d.r * d.a * (1 - a)) / oa;
        o.g = (c.g * a + d.g * d.a * (1 - a)) / oa;
        o.b = (c.b * a + d.b * d.a * (1 - a)) / oa;
        o.a = oa;
    }
    tex_->SetPixel(px, py, o);
}

// Does no bounds check, so callers clip first. Alpha is kept, and channels pushed past 1 saturate.
void ArtCanvas::Scale(int px, int py, float k) {
    eng::Color d = tex_->GetPixel(px, py);
    d.r = std::clamp(d.r * k, 0.0f, 1.0f);
    d.g = std::clamp(d.g * k, 0.0f, 1.0f);
    d.b = std::clamp(d.b * k, 0.0f, 1.0f);
    tex_->SetPixel(px, py, d);
}

bool ArtCanvas::Opaque(int px, int py) const { return tex_->GetPixel32(px, py).a > 40; }

// Edges round to the nearest pixel, so rectangles that share an edge meet without a gap or a
// double blend. At 32 per unit 0.05 becomes 1.6, then 2; a strip thinner than a pixel can round to
// nothing.
void ArtCanvas::Rect(float x0, float y0, float x1, float y1, eng::Color c) {
    int a = std::max(0, int(std::lround(x0 * ppu_))), b = std::min(pw_, int(std::lround(x1 * ppu_)));
    int d = std::max(0, int(std::lround(y0 * ppu_))), e = std::min(ph_, int(std::lround(y1 * ppu_)));
    for (int y = d; y < e; ++y)
        for (int x = a; x < b; ++x) Blend(x, y, c);
}

void ArtCanvas::RoundRect(float x0, float y0, float x1, float y1, float r, eng::Color c) {
    // Half the shorter side is the limit, or the clamp bounds below would cross. At that limit the
    // short ends become half circles.
    r = std::min({r, (x1 - x0) / 2, (y1 - y0) / 2});
    for (int y = std::max(0, int(y0 * ppu_)); y < std::min(ph_, int(std::ceil(y1 * ppu_))); ++y)
        for (int x = std::max(0, int(x0 * ppu_)); x < std::min(pw_, int(std::ceil(x1 * ppu_))); ++x) {
            float u = (x + 0.5f) / ppu_, v = (y + 0.5f) / ppu_;
            if (u < x0 || u >= x1 || v < y0 || v >= y1) continue;
            float cx = std::clamp(u, x0 + r, x1 - r), cy = std::clamp(v, y0 + r, y1 - r);
            if ((u - cx) * (u - cx) + (v - cy) * (v - cy) <= r * r) Blend(x, y, c);
        }
}

void ArtCanvas::Ellipse(float cx, float cy, float rx, float ry, eng::Color c) {
    for (int y = std::max(0, int((cy - ry) * ppu_)); y < std::min(ph_, int(std::ceil((cy + ry) * ppu_))); ++y)
        for (int x = std::max(0, int((cx - rx) * ppu_)); x < std::min(pw_, int(std::ceil((cx + rx) * ppu_))); ++x) {
            float u = ((x + 0.5f) / ppu_ - cx) / rx, v = ((y + 0.5f) / ppu_ - cy) / ry;
            if (u * u + v * v <= 1) Blend(x, y, c);
        }
}

void ArtCanvas::Ring(float cx, float cy, float r, float thick, eng::Color c) {
    for (int y = std::max(0, int((cy - r) * ppu_)); y < std::min(ph_, int(std::ceil((cy + r) * ppu_))); ++y)
        for (int x = std::max(0, int((cx - r) * ppu_)); x < std::min(pw_, int(std::ceil((cx + r) * ppu_))); ++x) {
            float u = (x + 0.5f) / ppu_ - cx, v = (y + 0.5f) / ppu_ - cy;
            float d = std::sqrt(u * u + v * v);
            if (d <= r && d >= r - thick) Blend(x, y, c);
        }
}

void ArtCanvas::Line(eng::Vec2 a, eng::Vec2 b, float thick, eng::Color c) {
    // At least one pixel wide in total, so thin strokes don't break up: 0.02 at 32 per unit grows
    // to about 0.031.
    float half = std::max(thick / 2, 0.5f / ppu_);
    float minx = std::min(a.x, b.x) - half, maxx = std::max(a.x, b.x) + half;
    float miny = std::min(a.y, b.y) - half, maxy = std::max(a.y, b.y) + half;
    eng::Vec2 ab = b - a;
    float len2 = std::max(ab.sqrMagnitude(), 1e-8f);
    for (int y = std::max(0, int(miny * ppu_)); y < std::min(ph_, int(std::ceil(maxy * ppu_))); ++y)
        for (int x = std::max(0, int(minx * ppu_)); x < std::min(pw_, int(std::ceil(maxx * ppu_))); ++x) {
            eng::Vec2 p{(x + 0.5f) / ppu_, (y + 0.5f) / ppu_};
            // Clamping to the segment gives round ends. The floor on len2 lets a zero-length line
            // come out as a dot.
            float t = std::clamp(eng::Vec2::Dot(p - a, ab) / len2, 0.0f, 1.0f);
            if ((p - (a + ab * t)).magnitude() <= half) Blend(x, y, c);
        }
}

void ArtCanvas::Polygon(const std::vector<eng::Vec2>& pts, eng::Color c) {
    if (pts.size() < 3) return;
    for (int y = 0; y < ph_; ++y) {
        float v = (y + 0.5f) / ppu_;
        for (int x = 0; x < pw_; ++x) {
            float u = (x + 0.5f) / ppu_;
            bool in = false;
            for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
                const auto &pi = pts[i], &pj = pts[j];
                // Even-odd crossing test, so concave outlines work. Comparing both ends with the
                // same strict test counts a shared corner once and skips level edges, which would
                // divide by zero.
                if ((pi.y > v) != (pj.y > v) && u < (pj.x - pi.x) * (v - pi.y) / (pj.y - pi.y) + pi.x) in = !in;
            }
            if (in) Blend(x, y, c);
        }
    }
}

void ArtCanvas::Outline(float x0, float y0, float x1, float y1, float t, eng::Color c) {
    Rect(x0, y0, x1, y0 + t, c);
    Rect(x0, y1 - t, x1, y1, c);
    // The sides stop short of the top and bottom strips, so a translucent colour isn't blended
    // twice in the corners.
    Rect(x0, y0 + t, x0 + t, y1 - t, c);
    Rect(x1 - t, y0 + t, x1, y1 - t, c);
}

void ArtCanvas::Stripes(float x0, float y0, float x1, float y1, float period, eng::Color a, eng::Color b) {
    for (int y = std::max(0, int(y0 * ppu_)); y < std::min(ph_, int(std::ceil(y1 * ppu_))); ++y)
        for (int x = std::max(0, int(x0 * ppu_)); x < std::min(pw_, int(std::ceil(x1 * ppu_))); ++x) {
            float u = (x + 0.5f) / ppu_, v = (y + 0.5f) / ppu_;
            if (u < x0 || u >= x1 || v < y0 || v >= y1) continue;
            // u + v is constant along a diagonal. With a period of 0.3, a sum of 0.4 leaves 0.1
            // and takes the first colour; 0.5 leaves 0.2 and takes the second.
            float t = std::fmod(u + v, period);
            if (t < 0) t += period;
            Blend(x, y, t < period / 2 ? a : b);
        }
}

void ArtCanvas::Noise(float scale, float amount, float offset) {
    float ox = offset + Rand(0, 100), oy = Rand(0, 100);
    for (int y = 0; y < ph_; ++y)
        for (int x = 0; x < pw_; ++x) {
            if (!Opaque(x, y)) continue;
            // Sampled in world units, so the grain doesn't depend on density. A sample of 0.5
            // changes nothing; 0.75 with amount 0.1 gives a factor of 1.05.
            float n = eng::Mathf::PerlinNoise(ox + x / ppu_ * scale, oy + y / ppu_ * scale);
            Scale(x, y, 1 + (n - 0.5f) * 2 * amount);
        }
}

// The second draw happens just for pixels that pass the first, so how far the generator moves
// depends on the picture so far.
void ArtCanvas::Speckle(float density, float amount) {
    for (int y = 0; y < ph_; ++y)
        for (int x = 0; x < pw_; ++x)
            if (Opaque(x, y) && Rand(0, 1) < density) Scale(x, y, 1 + Rand(-amount, amount));
}

void ArtCanvas::VerticalShade(float x0, float y0, float x1, float y1, float bottom, float top) {
    for (int y = std::max(0, int(y0 * ppu_)); y < std::min(ph_, int(std::ceil(y1 * ppu_))); ++y) {
        float t = ((y + 0.5f) / ppu_ - y0) / std::max(y1 - y0, 1e-4f);
        for (int x = std::max(0, int(x0 * ppu_)); x < std::min(pw_, int(std::ceil(x1 * ppu_))); ++x)
            if (Opaque(x, y)) Scale(x, y, bottom + (top - bottom) * t);
    }
}

void ArtCanvas::HorizontalShade(float x0, float y0, float x1, float y1, float left, float right) {
    for (int x = std::max(0, int(x0 * ppu_)); x < std::min(pw_, int(std::ceil(x1 * ppu_))); ++x) {
        float t = ((x + 0.5f) / ppu_ - x0) / std::max(x1 - x0, 1e-4f);
        for (int y = std::max(0, int(y0 * ppu_)); y < std::min(ph_, int(std::ceil(y1 * ppu_))); ++y)
            if (Opaque(x, y)) Scale(x, y, left + (right - left) * t);
    }
}

void ArtCanvas::Cracks(int count, eng::Color c) {
    float unit = std::min(w(), h());
    float thick = std::clamp(unit * 0.05f, 1.5f / ppu_, 0.07f);
    // Walks six jittered steps of len / 6, sometimes starting a child of half the length. The
    // depth limit and the 0.02 cut-off end the recursion; the lambda takes itself as an argument
    // because it can't name itself.
    auto branch = [&](auto&& self, eng::Vec2 p, float angle, float len, int depth) -> void {
        for (int s = 0; s < 6 && len > 0.02f; ++s) {
            angle += Rand(-0.6f, 0.6f);
            eng::Vec2 q = p + eng::Vec2{std::cos(angle), std::sin(angle)} * (len / 6);
            int px = int(q.x * ppu_), py = int(q.y * ppu_);
            if (px < 0 || py < 0 || px >= pw_ || py >= ph_) break;
            // Cracks stay on the object: a stroke into empty background ends the branch.
            if (!Opaque(px, py)) break;
            Line(p, q, thick * (depth == 0 ? 1.0f : 0.7f), c);
            if (depth < 2 && Rand(0, 1) < 0.3f) self(self, q, angle + Rand(-1.2f, 1.2f), len * 0.5f, depth + 1);
            p = q;
        }
    };
    // Only starts on opaque pixels count, and the cap on tries ends the loop on a nearly empty
    // picture.
    for (int i = 0, tries = 0; i < count && tries < count * 20; ++tries) {
        eng::Vec2 p{Rand(0.1f, 0.9f) * w(), Rand(0.1f, 0.9f) * h()};
        if (!Opaque(int(p.x * ppu_), int(p.y * ppu_))) continue;
        float len = Rand(0.35f, 0.7f) * std::max(w(), h()) * (std::max(w(), h()) > 3 * unit ? 0.5f : 1.0f);
        float a = Rand(0, 2 * eng::kPi);
        branch(branch, p, a, len, 0);
        // A second, shorter arm runs the opposite way, so the crack passes through its starting
        // point.
        branch(branch, p, a + eng::kPi, len * 0.7f, 0);
        ++i;
    }
}

eng::SpritePtr ArtCanvas::ToSprite(const std::string& name, eng::FilterMode filter) const {
    tex_->filterMode = filter;
    tex_->setName(name);
    tex_->Apply();
    return eng::Sprite::Create(tex_, eng::Rect(0, 0, float(pw_), float(ph_)), {0.5f, 0.5f}, ppu_, name);
}
