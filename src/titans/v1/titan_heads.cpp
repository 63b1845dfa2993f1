#include "titans/v1/titan_heads.hpp"

#include <cmath>

#include "engine/resources/resources.hpp"
#include "titans/titan_fly_base.hpp"
#include "world/art/art_canvas.hpp"

using namespace eng;

namespace {
Color C(int r, int g, int b) { return {r / 255.f, g / 255.f, b / 255.f, 1}; }
Color Shade(Color c, float k) { return {std::min(1.0f, c.r * k), std::min(1.0f, c.g * k), std::min(1.0f, c.b * k), c.a}; }
constexpr float kHalfTurn = 3.14159265f;

// A sprite painted once under its path.
void Paint(const std::string& path, Vec2 size, std::function<void(ArtCanvas&)> paint) {
    if (Resources::HasSprite(path)) return;
    Resources::RegisterSprite(path, [path, size, paint] {
        ArtCanvas c(size, ArtSeed(path));
        paint(c);
        return c.ToSprite("part", FilterMode::Bilinear);
    });
}
}  // namespace

void TitanHeads::PaintRadio(ArtCanvas& c, const TitanPalette& p) {
    const float w = c.w(), h = c.h();
    const Color casing = C(150, 62, 40), face = C(232, 214, 170);
    (void)face;
    // Casing with a dark rim, the handle's slot on top.
    c.RoundRect(0, 0, w, h * 0.86f, h * 0.14f, Shade(casing, 0.55f));
    c.RoundRect(w * 0.03f, h * 0.04f, w * 0.97f, h * 0.82f, h * 0.12f, casing);
    c.HorizontalShade(w * 0.03f, h * 0.04f, w * 0.97f, h * 0.82f, 0.85f, 1.1f);
    // Carry handle.
    c.Rect(w * 0.28f, h * 0.82f, w * 0.34f, h * 0.98f, p.dark);
    c.Rect(w * 0.66f, h * 0.82f, w * 0.72f, h * 0.98f, p.dark);
    c.Rect(w * 0.28f, h * 0.93f, w * 0.72f, h * 1.0f, p.dark);
    // Speaker grille at the back, cloth and bars.
    c.Ellipse(w * 0.3f, h * 0.42f, w * 0.22f, h * 0.3f, Shade(casing, 0.4f));
    c.Ellipse(w * 0.3f, h * 0.42f, w * 0.19f, h * 0.26f, C(70, 56, 48));
    for (int i = -3; i <= 3; ++i) {
        const float y = h * 0.42f + i * h * 0.07f;
        const float half = w * 0.19f * std::sqrt(std::max(0.0f, 1 - (i * 0.07f / 0.26f) * (i * 0.07f / 0.26f)));
        c.Line({w * 0.3f - half, y}, {w * 0.3f + half, y}, h * 0.025f, p.trim);
    }
    // Tuning dial toward the front: a lit scale with marks and a red needle.
    c.RoundRect(w * 0.56f, h * 0.46f, w * 0.93f, h * 0.72f, h * 0.04f, p.dark);
    c.RoundRect(w * 0.58f, h * 0.49f, w * 0.91f, h * 0.69f, h * 0.03f, C(246, 224, 150));
    for (int i = 0; i < 9; ++i) {
        const float x = w * (0.6f + i * 0.037f);
        c.Line({x, h * 0.52f}, {x, h * (i % 2 ? 0.57f : 0.6f)}, h * 0.012f, C(60, 40, 30));
    }
    c.Line({w * 0.77f, h * 0.5f}, {w * 0.73f, h * 0.68f}, h * 0.02f, C(200, 30, 30));
    // Two knobs below the dial, the front one bigger.
    c.Ellipse(w * 0.64f, h * 0.25f, h * 0.1f, h * 0.1f, p.dark);
    c.Ellipse(w * 0.64f, h * 0.25f, h * 0.07f, h * 0.07f, p.trim);
    c.Ellipse(w * 0.84f, h * 0.25f, h * 0.13f, h * 0.13f, p.dark);
    c.Ellipse(w * 0.84f, h * 0.25f, h * 0.095f, h * 0.095f, p.trim);
    c.Line({w * 0.84f, h * 0.25f}, {w * 0.88f, h * 0.33f}, h * 0.02f, p.dark);
}

void TitanHeads::PaintClock(ArtCanvas& c, const TitanPalette& p) {
    const float w = c.w(), h = c.h();
    const float cx = w * 0.5f, cy = h * 0.44f, r = std::min(w, h) * 0.42f;
    // Bells and the hammer between them.
    c.Ellipse(w * 0.22f, h * 0.86f, w * 0.17f, h * 0.12f, Shade(p.trim, 0.7f));
    c.Ellipse(w * 0.22f, h * 0.88f, w * 0.15f, h * 0.1f, p.trim);
    c.Ellipse(w * 0.78f, h * 0.86f, w * 0.17f, h * 0.12f, Shade(p.trim, 0.7f));
    c.Ellipse(w * 0.78f, h * 0.88f, w * 0.15f, h * 0.1f, p.trim);
    c.Rect(w * 0.47f, h * 0.84f, w * 0.53f, h * 0.98f, p.dark);
    c.Ellipse(w * 0.5f, h * 0.97f, w * 0.05f, w * 0.05f, p.dark);
    // Rim and dial.
    c.Ellipse(cx, cy, r, r, Shade(p.trim, 0.55f));
    c.Ellipse(cx, cy, r * 0.92f, r * 0.92f, p.trim);
    c.Ellipse(cx, cy, r * 0.8f, r * 0.8f, C(250, 246, 232));
    for (int i = 0; i < 12; ++i) {
        const float a = i * kHalfTurn / 6;
        const float in = i % 3 == 0 ? 0.6f : 0.68f;
        c.Line({cx + std::sin(a) * r * in, cy + std::cos(a) * r * in}, {cx + std::sin(a) * r * 0.76f, cy + std::cos(a) * r * 0.76f},
               r * (i % 3 == 0 ? 0.07f : 0.035f), C(40, 34, 30));
    }
    // Hands at ten past ten, and the centre cap.
    c.Line({cx, cy}, {cx + std::sin(-kHalfTurn / 3) * r * 0.42f, cy + std::cos(-kHalfTurn / 3) * r * 0.42f}, r * 0.07f, C(30, 26, 24));
    c.Line({cx, cy}, {cx + std::sin(kHalfTurn / 3) * r * 0.62f, cy + std::cos(kHalfTurn / 3) * r * 0.62f}, r * 0.045f, C(30, 26, 24));
    c.Line({cx, cy}, {cx + std::sin(kHalfTurn * 0.95f) * r * 0.66f, cy + std::cos(kHalfTurn * 0.95f) * r * 0.66f}, r * 0.02f, C(200, 30, 30));
    c.Ellipse(cx, cy, r * 0.07f, r * 0.07f, p.dark);
}

void TitanHeads::FinishRadio(TitanBuildContext& ctx) {
    GameObject* head = &ctx.root;
    // The telescopic antenna, raked back from the casing's top.
    const std::string antenna = "Texture/Titan/TitanRadio/Antenna";
    Paint(antenna, Vec2{1.6f, 2.6f} * ctx.scale, [](ArtCanvas& c) {
        c.Line({c.w() * 0.85f, 0}, {c.w() * 0.15f, c.h() * 0.9f}, c.w() * 0.07f, C(190, 196, 204));
        c.Ellipse(c.w() * 0.15f, c.h() * 0.9f, c.w() * 0.1f, c.w() * 0.1f, C(220, 60, 50));
    });
    ctx.Sprite("antenna", head, {-0.7f, 2.6f}, {1.6f, 2.6f}, antenna, 11);
    // The dial's lamp.
    ctx.Glow(head, {1.0f, 0.3f}, 0.35f, C(255, 200, 90));
    head->AddComponent<TitanFlyBase>();
}

void TitanHeads::FinishClock(TitanBuildContext& ctx) {
    ctx.Glow(&ctx.root, {0, -0.2f}, 0.3f, C(255, 230, 140));
    ctx.root.AddComponent<TitanBase>();
}
