#include "frame/ui_art.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

#include "engine/core/math.hpp"

using namespace eng;

namespace {
// Coverage of a shape whose signed distance (negative inside) is d, over one pixel.
float Soft(float d) { return Mathf::Clamp01(0.5f - d); }

float g_radius = UiArt::kRoundedRadius;

float RoundedCoverage(float x, float y, int w, int h) {
    const float r = g_radius;
    float cx = std::clamp(x, r, w - r);
    float cy = std::clamp(y, r, h - r);
    float d = std::hypot(x - cx, y - cy) - r;
    return Soft(d);
}

float DiscCoverage(float x, float y, int w, int h) {
    const float r = w * 0.5f - 1;
    return Soft(std::hypot(x - w * 0.5f, y - h * 0.5f) - r);
}

float GearCoverage(float x, float y, int w, int h) {
    const float dx = x - w * 0.5f, dy = y - h * 0.5f;
    const float dist = std::hypot(dx, dy);
    const float angle = std::atan2(dy, dx);
    const float outer = w * 0.46f, body = w * 0.36f, hole = w * 0.15f;
    // Teeth: a square wave round the body, eased so the flanks are not razor thin.
    const float wave = std::cos(angle * UiArt::kGearTeeth);
    const float rim = wave > 0.25f ? outer : body;
    const float outside = Soft(dist - rim);
    const float inside = Soft(hole - dist);
    return outside * inside;
}
// A ring whose opacity falls off round its turn, so a turning ring reads as a spinner.
float SpinnerCoverage(float x, float y, int w, int h) {
    const float dx = x - w * 0.5f, dy = y - h * 0.5f;
    const float dist = std::hypot(dx, dy);
    const float outer = w * 0.5f - 1, inner = w * 0.34f;
    const float ring = Soft(dist - outer) * Soft(inner - dist);
    const float turn = (std::atan2(dy, dx) + kPi) / (2 * kPi);
    return ring * (0.15f + 0.85f * turn);
}
float SegmentDistance(float x, float y, float ax, float ay, float bx, float by) {
    const float vx = bx - ax, vy = by - ay;
    const float t = std::clamp(((x - ax) * vx + (y - ay) * vy) / (vx * vx + vy * vy), 0.0f, 1.0f);
    return std::hypot(x - (ax + vx * t), y - (ay + vy * t));
}

// A hand pointing up and to the left, its fingertip near the top-left corner. Texture rows run
// upwards, so the shape is laid out with y measured down from the top.
float HandCoverage(float x, float yUp, int w, int h) {
    const float s = static_cast<float>(w);
    const float y = h - yUp;
    const float finger = SegmentDistance(x, y, 0.16f * s, 0.12f * s, 0.42f * s, 0.52f * s) - 0.085f * s;
    const float palm = SegmentDistance(x, y, 0.5f * s, 0.62f * s, 0.66f * s, 0.76f * s) - 0.2f * s;
    const float thumb = SegmentDistance(x, y, 0.33f * s, 0.72f * s, 0.5f * s, 0.66f * s) - 0.07f * s;
    return Soft(std::min({finger, palm, thumb}));
}
bool InsideStar(float x, float y, int w) {
    // Ten corners, alternating outer and inner radius, the first one straight up.
    const float c = w * 0.5f, outer = w * 0.48f, inner = w * 0.2f;
    bool inside = false;
    float px = 0, py = 0;
    for (int i = 0; i <= 10; ++i) {
        const float a = kPi / 2 + i * kPi / 5;
        const float r = i % 2 == 0 ? outer : inner;
        const float qx = c + r * std::cos(a), qy = c - r * std::sin(a);
        if (i > 0 && ((py > y) != (qy > y)) && x < px + (y - py) * (qx - px) / (qy - py)) inside = !inside;
        px = qx;
        py = qy;
    }
    return inside;
}

float StarCoverage(float x, float yUp, int w, int h) {
    // The corners are laid out downwards from the top; texture rows run upwards.
    const float y = h - yUp;
    float n = 0;
    for (float dy : {-0.25f, 0.25f})
        for (float dx : {-0.25f, 0.25f}) n += InsideStar(x + dx, y + dy, w) ? 0.25f : 0;
    return n;
}
// The aim arrow's three pieces, pointing along +x and symmetric about the middle row: the
// fletched tail, a length of shaft, the head.
float ArrowShaftDistance(float x, float y, int w, int h) {
    const float half = h * 0.16f;
    return std::max(std::abs(y - h * 0.5f) - half, std::max(-x, x - static_cast<float>(w)));
}
float ArrowTailCoverage(float x, float y, int w, int h) {
    const float shaft = std::max(std::abs(y - h * 0.5f) - h * 0.16f, std::max(w * 0.3f - x, x - static_cast<float>(w)));
    // Two feathers swept back from the shaft, a notch between them.
    const float dy = std::abs(y - h * 0.5f);
    const float feather = SegmentDistance(x, dy, w * 0.42f, h * 0.1f, w * 0.08f, h * 0.44f) - h * 0.08f;
    const float feather2 = SegmentDistance(x, dy, w * 0.7f, h * 0.1f, w * 0.36f, h * 0.44f) - h * 0.08f;
    return Soft(std::min({shaft, feather, feather2}));
}
float ArrowShaftCoverage(float x, float y, int w, int h) { return Soft(ArrowShaftDistance(x, y, w, h)); }
float ArrowHeadCoverage(float x, float y, int w, int h) {
    const float shaft = std::max(std::abs(y - h * 0.5f) - h * 0.16f, std::max(-x, x - w * 0.5f));
    // A barbed point: the tip at the right edge, the barbs swept back to the left edge.
    const float dy = std::abs(y - h * 0.5f);
    const float tipX = w - 1.0f, baseX = w * 0.08f, barb = h * 0.48f;
    // Inside the triangle (baseX, ±barb) - (tipX, 0): below the slanted edge and right of the base.
    const float len = std::hypot(tipX - baseX, barb);
    const float edge = ((x - baseX) * barb + dy * (tipX - baseX) - barb * (tipX - baseX)) / len;
    const float head = std::max(edge, baseX - x);
    return Soft(std::min(shaft, head));
}

// White, with this coverage as its opacity: widgets tint it.
Color32 White(float coverage) { return Color32{255, 255, 255, static_cast<uint8_t>(std::lround(coverage * 255))}; }

SpritePtr WhiteSprite(int w, int h, std::vector<Color32> px, float border, const char* name) {
    auto tex = std::make_shared<Texture>(w, h, std::move(px), name);
    tex->filterMode = FilterMode::Bilinear;
    tex->Apply();
    SpritePtr s = Sprite::Create(tex, {0, 0, static_cast<float>(w), static_cast<float>(h)}, {0.5f, 0.5f}, 100, name);
    if (border > 0) s->setBorder({border, border, border, border});
    return s;
}
}  // namespace

SpritePtr UiArt::Paint(int w, int h, float (*coverage)(float, float, int, int), float border, const char* name) {
    std::vector<Color32> px(static_cast<size_t>(std::max(w, 0)) * static_cast<size_t>(std::max(h, 0)));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) px[static_cast<size_t>(y) * w + x] = White(coverage(x + 0.5f, y + 0.5f, w, h));
    return WhiteSprite(w, h, std::move(px), border, name);
}

SpritePtr UiArt::PaintRounded(int w, int h, float border, const char* name) {
    // Along a row every pixel between the corner columns is as far from the edge as the next
    // (the corner's centre clamps to the pixel itself), so one coverage serves that whole run:
    // the front end's panels are painted at start-up, and pixel by pixel they were a fifth of it.
    const float r = g_radius;
    int first = 0, last = w - 1;
    while (first < w && first + 0.5f < r) ++first;
    while (last >= 0 && last + 0.5f > w - r) --last;
    std::vector<Color32> px(static_cast<size_t>(std::max(w, 0)) * static_cast<size_t>(std::max(h, 0)));
    for (int y = 0; y < h; ++y) {
        Color32* row = px.data() + static_cast<size_t>(y) * static_cast<size_t>(w);
        const float fy = y + 0.5f;
        auto at = [&](int x) { return White(RoundedCoverage(x + 0.5f, fy, w, h)); };
        if (first > last) {
            for (int x = 0; x < w; ++x) row[x] = at(x);
            continue;
        }
        for (int x = 0; x < first; ++x) row[x] = at(x);
        std::fill(row + first, row + last + 1, at(first));
        for (int x = last + 1; x < w; ++x) row[x] = at(x);
    }
    return WhiteSprite(w, h, std::move(px), border, name);
}

const SpritePtr& UiArt::RoundedRect() {
    static SpritePtr s = PaintRounded(kRoundedSize, kRoundedSize, static_cast<float>(kRoundedRadius), "UiRounded");
    return s;
}

SpritePtr UiArt::RoundedRect(int width, int height, int radius) {
    static std::map<std::tuple<int, int, int>, SpritePtr> cache;
    width = std::clamp(width, 1, 4096);
    height = std::clamp(height, 1, 4096);
    radius = std::clamp(radius, 0, std::min(width, height) / 2);
    auto key = std::make_tuple(width, height, radius);
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    g_radius = static_cast<float>(radius);
    SpritePtr s = PaintRounded(width, height, 0, "UiRoundedFit");
    g_radius = UiArt::kRoundedRadius;
    cache[key] = s;
    return s;
}

const SpritePtr& UiArt::Disc() {
    static SpritePtr s = Paint(kDiscSize, kDiscSize, DiscCoverage, 0, "UiDisc");
    return s;
}

const SpritePtr& UiArt::Gear() {
    static SpritePtr s = Paint(kGearSize, kGearSize, GearCoverage, 0, "UiGear");
    return s;
}

const SpritePtr& UiArt::Spinner() {
    static SpritePtr s = Paint(kDiscSize, kDiscSize, SpinnerCoverage, 0, "UiSpinner");
    return s;
}

const SpritePtr& UiArt::Hand() {
    static SpritePtr s = Paint(kDiscSize, kDiscSize, HandCoverage, 0, "UiHand");
    return s;
}

const SpritePtr& UiArt::ArrowTail() {
    static SpritePtr s = Paint(kArrowPieceW, kArrowPieceH, ArrowTailCoverage, 0, "UiArrowTail");
    return s;
}

const SpritePtr& UiArt::ArrowShaft() {
    static SpritePtr s = Paint(kArrowPieceW, kArrowPieceH, ArrowShaftCoverage, 0, "UiArrowShaft");
    return s;
}

const SpritePtr& UiArt::ArrowHead() {
    static SpritePtr s = Paint(kArrowPieceW, kArrowPieceH, ArrowHeadCoverage, 0, "UiArrowHead");
    return s;
}

const SpritePtr& UiArt::Star() {
    static SpritePtr s = Paint(kDiscSize, kDiscSize, StarCoverage, 0, "UiStar");
    return s;
}
