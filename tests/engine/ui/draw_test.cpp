/*
 * Builds the UI's draw list without a GPU and checks the commands, vertices and indices in it.
 * Rects are given in canvas units, and Px turns them into the screen pixels that the vertices use,
 * at 2/3 of a pixel per unit. CommandBounds turns a command back into the rectangle it covers, so
 * tests can check clipping, filling and alignment without knowing how the shape is split into
 * triangles.
 */
#include "ui_fixture.hpp"

#include "engine/ui/rect_mask_2d.hpp"
#include "engine/ui/text.hpp"

using namespace uitest;

namespace {
struct Bounds {
    // Starts inside out, so the first point replaces all four sides. A command with no indices
    // would leave it like this.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
};
// Goes through the index range, because the vertices are shared by the whole list and only the
// indices tell which belong to this command.
Bounds CommandBounds(const DrawList& l, const DrawCommand& c) {
    Bounds b;
    for (uint32_t i = c.firstIndex; i < c.firstIndex + c.indexCount; ++i) {
        Vec2 p = l.vertices()[l.indices()[i]].pos;
        b.x0 = std::min(b.x0, p.x);
        b.y0 = std::min(b.y0, p.y);
        b.x1 = std::max(b.x1, p.x);
        b.y1 = std::max(b.y1, p.y);
    }
    return b;
}
}  // namespace

TEST_F(UIFixture, DrawListIsInScreenPixelsBackToFront) {
    Image* back = Panel("back", {0, 0, 300, 300});
    back->setColor(Color::red());
    Image* front = Panel("front", {150, 150, 300, 300});
    front->setColor(Color::blue());
    Canvas* top = Canvas::Create("Top", 3);
    Image* over = Panel("over", {0, 0, 100, 100}, top->transform());
    (void)over;
    Canvas* bottom = Canvas::Create("Bottom", -2);
    Panel("under", {0, 0, 100, 100}, bottom->transform());
    Image* invisible = Panel("invisible", {0, 0, 100, 100});
    invisible->setAlpha(0);  // nothing to draw
    Image* hidden = Panel("hidden", {0, 0, 100, 100});
    hidden->gameObject()->SetActive(false);

    DrawList list;
    ui->BuildDrawList(list);
    list.Sort();
    // Four of the six panels draw: under (order -2), back, front, then over (order 3). The canvas
    // order outranks the order of creation, as under was made after over.
    ASSERT_EQ(list.commands().size(), 4u);
    const auto& cmds = list.commands();
    EXPECT_EQ(list.vertices()[list.indices()[cmds[1].firstIndex]].color, Color::red());
    EXPECT_EQ(list.vertices()[list.indices()[cmds[2].firstIndex]].color, Color::blue());
    Bounds b = CommandBounds(list, cmds[2]);
    EXPECT_NEAR(b.x0, 100, 0.01f);  // 150 canvas units at 2/3
    // The top edge is at 150 + 300 = 450 units, which is 300 pixels.
    EXPECT_NEAR(b.y1, 300, 0.01f);
    EXPECT_EQ(cmds[0].texture, nullptr);  // no sprite: solid colour
    EXPECT_EQ(ui->renderer().lastGraphicCount(), 4);
}

TEST_F(UIFixture, MaskClipsContentAndItsHits) {
    RectTransform* view = Box("viewport", {0, 0, 300, 300});
    view->gameObject()->AddComponent<RectMask2D>();
    Button* inside = MakeButton("item", {200, 200, 300, 300}, view->transform());  // sticks out
    int clicks = 0;
    inside->onClick.AddListener([&] { ++clicks; });
    Panel("gone", {400, 400, 50, 50}, view->transform());  // wholly outside

    DrawList list;
    ui->BuildDrawList(list);
    // The one command is the button's image: the viewport has no graphic of its own, and a graphic
    // wholly outside the mask adds no command.
    ASSERT_EQ(list.commands().size(), 1u);
    Bounds b = CommandBounds(list, list.commands()[0]);
    EXPECT_NEAR(b.x0, Px(200, 0).x, 0.01f);
    EXPECT_NEAR(b.x1, Px(300, 0).x, 0.01f);
    EXPECT_NEAR(b.y1, Px(0, 300).y, 0.01f);
    // The uv of the cut edge is interpolated: a third of the quad is visible.
    float maxU = 0;
    for (auto& v : list.vertices()) maxU = std::max(maxU, v.uv.x);
    // The item spans 200 to 500 and the mask ends at 300, so 100 of its 300 units remain. Without
    // cutting the uv as well, the whole image would be squeezed into that strip.
    EXPECT_NEAR(maxU, 1.0f / 3, 1e-4f);

    // Both taps lie within the button's own rect, 200 to 500, but only this one lies within the
    // mask as well.
    Tap(Px(250, 250));
    EXPECT_EQ(clicks, 1);
    Tap(Px(400, 400));  // over the button but clipped away
    EXPECT_EQ(clicks, 1);
}

TEST_F(UIFixture, FilledImagesDrawTheFilledPart) {
    Image* bar = Panel("bar", {0, 0, 300, 30});
    bar->type = ImageType::Filled;
    bar->fillMethod = FillMethod::Horizontal;
    bar->setFillAmount(0.25f);
    Image* clock = Panel("clock", {600, 0, 100, 100});
    clock->type = ImageType::Filled;
    clock->fillMethod = FillMethod::Radial360;
    clock->fillOrigin = 2;  // from the top
    clock->setFillAmount(0.5f);
    DrawList list;
    ui->BuildDrawList(list);
    ASSERT_EQ(list.commands().size(), 2u);
    Bounds b = CommandBounds(list, list.commands()[0]);
    // A quarter of 300 units is 75, or 50 pixels. Px can convert a width here because it scales
    // without an offset.
    EXPECT_NEAR(b.x1 - b.x0, Px(75, 0).x, 0.01f);
    // Half a clockwise sweep from the top covers the right half.
    Bounds r = CommandBounds(list, list.commands()[1]);
    // The clock spans 600 to 700, so its right half starts at 650. The height stays full because
    // the sweep runs from the top to the bottom.
    EXPECT_NEAR(r.x0, Px(650, 0).x, 0.01f);
    EXPECT_NEAR(r.x1, Px(700, 0).x, 0.01f);
    EXPECT_NEAR(r.y1 - r.y0, Px(0, 100).y, 0.01f);
}

TEST_F(UIFixture, TextDrawsItsTextureAlignedInTheRect) {
    RectTransform* rt = Box("label", {0, 0, 600, 300});
    Text* t = rt->gameObject()->AddComponent<Text>();
    t->setText("Loading...");
    t->fontSize = 48;
    t->alignment = TextAnchor::MiddleCenter;
    DrawList list;
    ui->BuildDrawList(list);
    ASSERT_EQ(list.commands().size(), 1u);
    EXPECT_EQ(list.commands()[0].texture, t->cachedTexture().get());
    Bounds b = CommandBounds(list, list.commands()[0]);
    EXPECT_NEAR((b.x0 + b.x1) / 2, Px(300, 0).x, 1.0f);
    EXPECT_NEAR((b.y0 + b.y1) / 2, Px(0, 150).y, 1.0f);
    // The quad is as wide in screen pixels as the texture, not in canvas units, so the 2/3 scale
    // does not shrink the text.
    EXPECT_NEAR(b.x1 - b.x0, t->cachedTexture()->width(), 0.01f);  // one texel per pixel
}
