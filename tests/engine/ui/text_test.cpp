/*
 * Checks text as painted textures: their size in screen pixels, when they are painted again,
 * wrapping and best fit, rich text parsing and the case of a missing font. Rebuild is the centre
 * of it, giving the cached texture, a new one if text or style changed, or null when there is
 * nothing to draw. Font sizes and rects are set in canvas units, two thirds of a pixel at the
 * fixture's 1280x720, so pixel limits are scaled by 720 / 1080.
 */
#include "ui_fixture.hpp"

#include "engine/ui/font_library.hpp"
#include "engine/ui/rich_text.hpp"
#include "engine/ui/text.hpp"

using namespace uitest;

namespace {
// Columns with any visible pixel.
int InkColumns(const Texture& t) {
    int n = 0;
    for (int x = 0; x < t.width(); ++x)
        for (int y = 0; y < t.height(); ++y)
            if (t.GetPixel32(x, y).a > 0) {
                // One visible pixel is enough, and the break keeps the column from being counted
                // again.
                ++n;
                break;
            }
    return n;
}
}  // namespace

TEST_F(UIFixture, TextRendersATextureOfSensibleSizeAndCachesIt) {
    RectTransform* rt = Box("label", {0, 0, 800, 200});
    Text* t = rt->gameObject()->AddComponent<Text>();
    t->setText("GBU_57");
    t->fontSize = 60;
    const TexturePtr& tex = t->Rebuild();
    ASSERT_NE(tex, nullptr);
    // 60 canvas units at 720 px tall is a 40 px font: six glyphs are some 100-250 px wide.
    EXPECT_GT(tex->width(), 100);
    EXPECT_LT(tex->width(), 250);
    EXPECT_GE(tex->height(), 40);
    EXPECT_LT(tex->height(), 70);
    EXPECT_GT(InkColumns(*tex), tex->width() / 2);

    // Fades and moves do not re-paint; new text or a new size does.
    int made = t->rebuildCount();
    t->setAlpha(0.5f);
    rt->transform()->setPosition({300, 300, 0});
    t->Rebuild();
    EXPECT_EQ(t->rebuildCount(), made);
    t->setText("rpg");
    t->Rebuild();
    EXPECT_EQ(t->rebuildCount(), made + 1);
    int narrow = t->cachedTexture()->width();
    t->fontStyle = FontStyle::Bold;
    t->Rebuild();
    EXPECT_GE(t->cachedTexture()->width(), narrow);
    t->setText("");
    EXPECT_EQ(t->Rebuild(), nullptr);
}

TEST_F(UIFixture, TextWrapsAtTheRectWidthAndBestFitShrinks) {
    RectTransform* rt = Box("label", {0, 0, 300, 1000});
    Text* t = rt->gameObject()->AddComponent<Text>();
    t->fontSize = 40;
    t->setText("one two three four five six seven");
    t->wrap = true;
    int wrappedH = t->Rebuild()->height();
    // 300 units are 200 px, with one pixel of slack.
    EXPECT_LE(t->cachedTexture()->width(), 300 * 720 / 1080 + 1);
    t->wrap = false;
    int singleH = t->Rebuild()->height();
    EXPECT_GT(wrappedH, singleH * 2);

    t->wrap = true;
    rt->setSizeDelta({300, 60});
    t->resizeTextForBestFit = true;
    t->resizeTextMinSize = 8;
    t->resizeTextMaxSize = 40;
    t->Rebuild();
    // At size 40 the wrapped text was more than two lines high, too tall for 60 units, so best fit
    // has to go below its maximum.
    EXPECT_LT(t->renderedFontSize(), 40);
    EXPECT_GE(t->renderedFontSize(), 8);
    EXPECT_LE(t->cachedTexture()->height(), 60 * 720 / 1080 + 1);

    // One word wider than the rect has nowhere to wrap: best fit shrinks it into the width,
    // wrapping or not.
    t->setText("Detonate");
    t->fontSize = 48;
    t->resizeTextMaxSize = 48;
    rt->setSizeDelta({150, 150});
    for (bool wrap : {true, false}) {
        SCOPED_TRACE(wrap ? "wrapping" : "one line");
        t->wrap = wrap;
        t->Rebuild();
        EXPECT_LT(t->renderedFontSize(), 48);
        EXPECT_LE(t->cachedTexture()->width(), 150 * 720 / 1080 + 1);
        EXPECT_LE(t->cachedTexture()->height(), 150 * 720 / 1080 + 1);
    }
}

TEST(RichText, ParsesTheSupportedTagsAndLeavesTheRestAsText) {
    TextStyle base;
    base.size = 20;
    auto runs = RichText::Parse("a<b>b</b><color=#FF0000>c</color><size=40>d</size>", base, true);
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].text, "a");
    EXPECT_TRUE(runs[1].style.bold);
    EXPECT_EQ(runs[2].style.color, Color(1, 0, 0, 1));
    EXPECT_EQ(runs[3].style.size, 40);
    EXPECT_EQ(runs[3].text, "d");

    // Each input stays one run of literal text: an unsupported tag, a colour by name, a bare angle
    // bracket, a size that is no number, and a closing tag with nothing open.
    struct Case {
        const char* in;
        const char* out;
    };
    for (Case c : {Case{"<i>x</i>", "<i>x</i>"}, Case{"<color=red>x", "<color=red>x"}, Case{"a < b", "a < b"},
                   Case{"<size=abc>x", "<size=abc>x"}, Case{"</b>x", "</b>x"}}) {
        auto r = RichText::Parse(c.in, base, true);
        ASSERT_EQ(r.size(), 1u) << c.in;
        EXPECT_EQ(r[0].text, c.out);
    }
    EXPECT_EQ(RichText::Parse("<b>x</b>", base, false)[0].text, "<b>x</b>");
}

TEST_F(UIFixture, MissingFontWarnsOnceAndDrawsNothing) {
    FontLibrary::SetFontPaths("/nonexistent/font.ttf", "/nonexistent/bold.ttf");
    RectTransform* rt = Box("label", {0, 0, 300, 100});
    Text* t = rt->gameObject()->AddComponent<Text>();
    t->setText("hello");
    EXPECT_EQ(t->Rebuild(), nullptr);
    // New text and a new size call for a second attempt, which must fail without a second warning.
    // The count starts from 0 because SetUp clears the log.
    t->setText("again");
    t->fontSize = 30;
    EXPECT_EQ(t->Rebuild(), nullptr);
    DrawList list;
    ui->BuildDrawList(list);
    EXPECT_TRUE(list.commands().empty());
    EXPECT_EQ(Log::Count(LogLevel::Warning), 1);
    // The font paths are static, so the real ones are put back for later tests. The rebuild after
    // this shows that one failed load does not block text for good.
    FontLibrary::SetFontPaths(FontLibrary::kRegularPath, FontLibrary::kBoldPath);
    t->setText("back");
    EXPECT_NE(t->Rebuild(), nullptr);
}
