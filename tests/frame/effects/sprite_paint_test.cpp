/*
 * Paints wounds and colour overlays onto small generated sprites and checks the resulting pixels.
 * Each case builds a renderer with its own texture, calls a paint function directly or through
 * TolveFunction, then reads the texture back through the renderer. The texture's version counter
 * tells an edit from a call that did nothing. The clip box and the sprite clone, which need no
 * renderer, are tested on their own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "engine/render/sprite_renderer.hpp"
#include "frame/sprite_paint/sprite_paint.hpp"
#include "frame/tolve_function.hpp"
#include "effects_fixture.hpp"

using namespace eng;

namespace {
// Channels are stored as bytes, so a colour read back can be off by a rounding step: 1/255 is
// about 0.0039, and the extra 1e-4 absorbs float error.
constexpr float kTol = 1.0f / 255.0f + 1e-4f;

struct SpritePaintTest : EffectsFixture {
    // A 20 x 20 sprite at 100 pixels per unit with its pivot in the middle, so the world point
    // at the object lands exactly on pixel (10, 10), where both noises read 0.5.
    SpriteRenderer* MakeRenderer(Color fill, Vec3 pos = {5, 3, 0}) {
        // A new texture per call keeps one renderer's paint out of the next one's result. At 100
        // pixels per unit the sprite is 0.2 world units wide, so a radius of 0.05 covers 5 pixels.
        auto tex = std::make_shared<Texture>(20, 20, "paint");
        tex->Fill(Color32::From(fill));
        GameObject* go = scene.CreateGameObject("painted");
        go->transform().setPosition(pos);
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->setSprite(Sprite::Create(tex, Rect(0, 0, 20, 20), {0.5f, 0.5f}, 100));
        return sr;
    }
    static Color At(SpriteRenderer* sr, int x, int y) { return sr->sprite()->texture()->GetPixel(x, y); }
    static void ExpectColor(Color got, Color want) {
        EXPECT_NEAR(got.r, want.r, kTol);
        EXPECT_NEAR(got.g, want.g, kTol);
        EXPECT_NEAR(got.b, want.b, kTol);
        EXPECT_NEAR(got.a, want.a, kTol);
    }
};
}  // namespace

TEST_F(SpritePaintTest, WoundCentreMovesHalfwayToTranslucentRed) {
    SpriteRenderer* sr = MakeRenderer(Color::white());
    // Read after the fill and just before the paint, so that a higher number later can only come
    // from the paint call.
    const uint64_t before = sr->sprite()->texture()->version();
    TolveFunction::ErasePixelsWithRedEdge(sr, {5, 3}, 0.05f);
    // Halfway from opaque white to red at alpha 0.5: green and blue go from 1 to 0.5, and alpha
    // becomes (1 + 0.5) / 2 = 0.75.
    ExpectColor(At(sr, 10, 10), Color(1, 0.5f, 0.5f, 0.75f));
    EXPECT_GT(sr->sprite()->texture()->version(), before);  // uploaded
    // Nothing beyond the ragged rim's reach (1.15 x 5 px) changes.
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            if (std::hypot(x - 10.0f, y - 10.0f) > 5.75f) ExpectColor(At(sr, x, y), Color::white());
}

TEST_F(SpritePaintTest, OverlayTintsTowardDarkRedByDefaultAndKeepsAlpha) {
    const Color start{1, 1, 1, 0.6f};
    SpriteRenderer* sr = MakeRenderer(start);
    // Taken as the stored byte, so the sweep over all pixels below can demand exact equality
    // instead of a tolerance.
    const uint8_t alphaByte = sr->sprite()->texture()->GetPixel32(10, 10).a;
    TolveFunction::AddColorOverlayWithFalloff(sr, {5, 3}, 0.06f);
    // At the centre the core boost saturates the strength; the noise mix gives q = 0.85.
    const Color dark = SpritePaint::kDefaultOverlay;
    const float q = 0.85f;
    ExpectColor(At(sr, 10, 10), Color(1 + (dark.r - 1) * q, 1 + (dark.g - 1) * q, 1 + (dark.b - 1) * q, 0.6f));
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) EXPECT_EQ(sr->sprite()->texture()->GetPixel32(x, y).a, alphaByte);

    // Same world position but a fresh white texture, so the first overlay does not show through.
    // Blue is already 1 and stays; red and green fall to 1 - 0.85 = 0.15.
    SpriteRenderer* blue = MakeRenderer(Color::white());
    SpritePaint::AddColorOverlayWithFalloff(blue, {5, 3}, 0.06f, Color(0, 0, 1, 0.1f));
    ExpectColor(At(blue, 10, 10), Color(1 - q, 1 - q, 1, 1));  // the colour's own alpha is ignored
}

TEST_F(SpritePaintTest, BadCentresAndRadiiEditNothingAndNeverOverflow) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        Vec2 centre;
        float radius;
    };
    // Finite centres can fail too: 3e38 times 100 pixels per unit passes the float limit of about
    // 3.4e38. The last case is an ordinary point 35 units to the side, whose disc never reaches
    // the sprite.
    for (Case c : {Case{{5, 3}, 0}, Case{{5, 3}, -1}, Case{{5, 3}, nan}, Case{{5, 3}, inf}, Case{{nan, 3}, 0.05f},
                   Case{{inf, -inf}, 0.05f}, Case{{3e38f, 3}, 0.05f}, Case{{-3e38f, -3e38f}, 0.05f},
                   Case{{5, 3}, 3e38f}, Case{{40, 3}, 0.05f}}) {
        SpriteRenderer* sr = MakeRenderer(Color::white());
        const uint64_t before = sr->sprite()->texture()->version();
        SpritePaint::ErasePixelsWithRedEdge(sr, c.centre, c.radius);
        SpritePaint::AddColorOverlayWithFalloff(sr, c.centre, c.radius);
        if (c.radius == 3e38f) continue;  // a huge disc is legal; it only must not crash
        EXPECT_EQ(sr->sprite()->texture()->version(), before) << c.centre.x << " r " << c.radius;
        // ASSERT leaves the test at the first wrong pixel, rather than reporting up to 400 of
        // them.
        for (const Color32& px : sr->sprite()->texture()->pixels()) ASSERT_EQ(px, Color32::From(Color::white()));
    }
    SpritePaint::ErasePixelsWithRedEdge(nullptr, {0, 0}, 1);  // no renderer: nothing
}

TEST_F(SpritePaintTest, ClipBoxKeepsToTheTexture) {
    struct Case {
        float cx, cy, reach;
        SpritePaint::Box want;
    };
    // The upper bounds are exclusive, so x0 == x1 means empty. In the first case 10 - 5.75 = 4.25
    // gives 4 and 10 + 5.75 = 15.75 gives 15; in the second, -3 + 5 = 2 is the right end.
    for (Case c : {Case{10, 10, 5.75f, {4, 4, 15, 15}},  // truncation toward zero at both ends
                   Case{-3, 1, 5, {0, 0, 2, 6}},         // off the left edge: clipped
                   Case{-10, 1, 5, {0, 0, 0, 6}},        // wholly off: empty
                   Case{30, 30, 1e9f, {0, 0, 20, 20}}}) {
        const SpritePaint::Box b = SpritePaint::ClipBox(c.cx, c.cy, c.reach, 20, 20);
        EXPECT_EQ(b.x0, c.want.x0);
        EXPECT_EQ(b.y0, c.want.y0);
        EXPECT_EQ(b.x1, c.want.x1);
        EXPECT_EQ(b.y1, c.want.y1);
    }
    EXPECT_TRUE(SpritePaint::ClipBox(-10, 1, 5, 20, 20).empty());
}

TEST_F(SpritePaintTest, CloneCopiesTheRectangleAndIsIndependent) {
    auto src = std::make_shared<Texture>(40, 30, "sheet");
    // Each texel holds its own coordinates in red and green, so a copy taken from the wrong offset
    // shows up in the values.
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            src->SetPixel32(x, y, Color32{static_cast<uint8_t>(x), static_cast<uint8_t>(y), 7, 255});
    // The fractional size must be cut, not rounded: 20.7 x 10.2 becomes 20 x 10. Clone texel (19,
    // 9) is then source texel (10 + 19, 5 + 9) = (29, 14).
    SpritePtr sprite = Sprite::Create(src, Rect(10, 5, 20.7f, 10.2f), {0.25f, 0.5f}, 50, "part");
    SpritePtr clone = TolveFunction::CloneSprite(sprite);
    ASSERT_NE(clone, nullptr);
    ASSERT_NE(clone->texture(), src);
    EXPECT_EQ(clone->texture()->width(), 20);
    EXPECT_EQ(clone->texture()->height(), 10);
    EXPECT_EQ(clone->texture()->filterMode, FilterMode::Point);
    EXPECT_FLOAT_EQ(clone->pivotNormalized().x, 0.25f);
    EXPECT_FLOAT_EQ(clone->pivotNormalized().y, 0.5f);
    EXPECT_FLOAT_EQ(clone->pixelsPerUnit(), 50);
    EXPECT_EQ(clone->texture()->GetPixel32(0, 0), (Color32{10, 5, 7, 255}));
    EXPECT_EQ(clone->texture()->GetPixel32(19, 9), (Color32{29, 14, 7, 255}));

    // Clone texel (0, 0) came from source texel (10, 5), so that is where shared storage would
    // show the write.
    clone->texture()->SetPixel32(0, 0, Color32{1, 2, 3, 4});
    EXPECT_EQ(src->GetPixel32(10, 5), (Color32{10, 5, 7, 255}));
    EXPECT_EQ(TolveFunction::CloneSprite(nullptr), nullptr);
}
