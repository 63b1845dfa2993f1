// The generated rounded rectangles keep the exact pixels of the plain distance formula at the
// corners, along the edges and inside, whatever shortcut the painter takes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "frame/ui_art.hpp"

namespace {

uint8_t ReferenceAlpha(int px, int py, int w, int h, float r) {
    const float x = px + 0.5f, y = py + 0.5f;
    const float d = std::hypot(x - std::clamp(x, r, w - r), y - std::clamp(y, r, h - r)) - r;
    return static_cast<uint8_t>(std::lround(std::clamp(0.5f - d, 0.0f, 1.0f) * 255));
}

int WrongPixels(const eng::Texture& t, int w, int h, float r) {
    int wrong = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const eng::Color32 c = t.GetPixel32(x, y);
            if (c.a != ReferenceAlpha(x, y, w, h, r) || c.r != 255 || c.g != 255 || c.b != 255) ++wrong;
        }
    return wrong;
}

TEST(UiArtTest, RoundedRectanglesMatchTheDistanceFormulaEverywhere) {
    const struct {
        int w, h, r;
    } cases[] = {{300, 90, 24}, {37, 120, 18}, {40, 40, 20}, {41, 7, 3}, {25, 9, 0}, {2, 2, 1}, {1, 1, 0}};
    for (const auto& c : cases) {
        const eng::SpritePtr s = UiArt::RoundedRect(c.w, c.h, c.r);
        ASSERT_TRUE(s && s->texture());
        ASSERT_EQ(s->texture()->width(), c.w);
        ASSERT_EQ(s->texture()->height(), c.h);
        EXPECT_EQ(WrongPixels(*s->texture(), c.w, c.h, static_cast<float>(c.r)), 0) << c.w << "x" << c.h << " r" << c.r;
    }
    // The nine-sliced one keeps its border too.
    const eng::SpritePtr sliced = UiArt::RoundedRect();
    EXPECT_EQ(WrongPixels(*sliced->texture(), UiArt::kRoundedSize, UiArt::kRoundedSize, UiArt::kRoundedRadius), 0);
    EXPECT_EQ(sliced->border().left, static_cast<float>(UiArt::kRoundedRadius));
}

}  // namespace

namespace {
float Alpha(const eng::SpritePtr& s, float u, float v) {
    const eng::Texture& t = *s->texture();
    return t.GetPixel32(std::clamp(static_cast<int>(u * t.width()), 0, t.width() - 1),
                        std::clamp(static_cast<int>(v * t.height()), 0, t.height() - 1)).a / 255.0f;
}
}  // namespace

TEST(UiArtTest, TheAimArrowIsATailAShaftAndAPointedHead) {
    // Three different pictures, all lying along +x and centred on the middle row.
    const eng::SpritePtr& tail = UiArt::ArrowTail();
    const eng::SpritePtr& shaft = UiArt::ArrowShaft();
    const eng::SpritePtr& head = UiArt::ArrowHead();
    for (const eng::SpritePtr& s : {tail, shaft, head}) EXPECT_GT(Alpha(s, 0.6f, 0.5f), 0.9f);
    EXPECT_NE(tail->texture()->pixels(), shaft->texture()->pixels());
    EXPECT_NE(head->texture()->pixels(), shaft->texture()->pixels());
    // The shaft is an even bar: as thick at both ends, thin across.
    EXPECT_GT(Alpha(shaft, 0.05f, 0.5f), 0.9f);
    EXPECT_GT(Alpha(shaft, 0.95f, 0.5f), 0.9f);
    EXPECT_EQ(Alpha(shaft, 0.5f, 0.85f), 0.0f);
    // The head is wide at its back and narrows to its point.
    EXPECT_GT(Alpha(head, 0.15f, 0.85f), 0.9f);
    EXPECT_EQ(Alpha(head, 0.9f, 0.85f), 0.0f);
    EXPECT_GT(Alpha(head, 0.97f, 0.5f), 0.5f);
    // The tail carries feathers off the shaft toward its rear, none at its front.
    EXPECT_GT(Alpha(tail, 0.2f, 0.8f), 0.9f);
    EXPECT_EQ(Alpha(tail, 0.95f, 0.8f), 0.0f);
}

TEST(UiArtTest, TheHandPointsUpAtItsFingertipAndTheStarStandsOnTwoPoints) {
    // Texture rows run upwards: (u, v) with v = 1 at the top of the picture.
    const struct {
        const char* name;
        const eng::SpritePtr& art;
        float u, v;
        bool opaque;
    } cases[] = {
        {"hand at its fingertip (the pivot)", UiArt::Hand(), 0.2f, 0.84f, true},
        {"hand below its fingertip", UiArt::Hand(), 0.16f, 0.12f, false},
        {"star's top point", UiArt::Star(), 0.5f, 0.93f, true},
        {"under the star's middle", UiArt::Star(), 0.5f, 0.06f, false},
    };
    for (const auto& c : cases) EXPECT_EQ(Alpha(c.art, c.u, c.v) > 0.5f, c.opaque) << c.name;
}
