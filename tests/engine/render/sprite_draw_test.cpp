#include "render_fixture.hpp"

#include <functional>

using namespace render_test;

namespace {

struct LayerCase {
    const char* label;
    const char* layerA;
    int orderA;
    const char* layerB;
    int orderB;
    bool aOnTop;
};

class SortingTest : public RenderFixture, public ::testing::WithParamInterface<LayerCase> {};

TEST_P(SortingTest, TheHigherLayerOrOrderDrawsOnTop) {
    const LayerCase& c = GetParam();
    // A is enabled first, so with equal keys B (submitted later) must win.
    SpriteRenderer* a = AddSprite(UnitSprite(SolidTexture(kRed)), {0, 0, 0}, "a");
    SpriteRenderer* b = AddSprite(UnitSprite(SolidTexture(kBlue)), {0.3f, 0, 0}, "b");
    a->setSortingLayerName(c.layerA);
    a->setSortingOrder(c.orderA);
    b->setSortingLayerName(c.layerB);
    b->setSortingOrder(c.orderB);
    Frame();
    EXPECT_EQ(At({0.1f, 0}), c.aOnTop ? kRed : kBlue) << c.label;
    // Where they do not overlap each shows regardless.
    EXPECT_EQ(At({-0.4f, 0}), kRed);
    EXPECT_EQ(At({0.7f, 0}), kBlue);
}

INSTANTIATE_TEST_SUITE_P(
    Layers, SortingTest,
    ::testing::Values(LayerCase{"later layer wins over order", "Ground", -100, "Building", 100, true},
                      LayerCase{"earlier layer loses", "Default", 50, "Human", 0, false},
                      LayerCase{"same layer, higher order", "Human", 3, "Human", 2, true},
                      LayerCase{"same layer, negative orders", "Human", -5, "Human", -2, false},
                      LayerCase{"equal keys keep submission order", "Weapond", 1, "Weapond", 1, false},
                      LayerCase{"unknown layer is Default", "NoSuchLayer", 0, "Building", 0, false}),
    [](const auto& info) { return std::to_string(info.index); });

// A texture red on its left half and green on its right, green on its bottom row... one
// texture shows both axes: columns 0-1 red, 2-3 green; the bottom row blue.
TexturePtr QuadrantTexture() {
    auto t = SolidTexture(RenderFixture::kRed);
    for (int y = 0; y < 4; ++y)
        for (int x = 2; x < 4; ++x) t->SetPixel32(x, y, RenderFixture::kGreen);
    for (int x = 0; x < 4; ++x) t->SetPixel32(x, 0, RenderFixture::kBlue);
    return t;
}

TEST_F(RenderFixture, MirroringByNegativeScaleOrFlip) {
    struct Case {
        const char* label;
        Vec3 scale;
        bool flipX, flipY;
        Color32 leftMid, bottomLeft;
    } cases[] = {
        {"plain", {1, 1, 1}, false, false, kRed, kBlue},
        {"scale -x", {-1, 1, 1}, false, false, kGreen, kBlue},
        {"flipX", {1, 1, 1}, true, false, kGreen, kBlue},
        {"flipX and scale -x cancel", {-1, 1, 1}, true, false, kRed, kBlue},
        {"flipY", {1, 1, 1}, false, true, kRed, kRed},
        {"scale -y", {1, -1, 1}, false, false, kRed, kRed},
    };
    SpriteRenderer* r = AddSprite(UnitSprite(QuadrantTexture()));
    for (const Case& c : cases) {
        r->transform()->setLocalScale(c.scale);
        r->flipX = c.flipX;
        r->flipY = c.flipY;
        Frame();
        EXPECT_EQ(At({-0.3f, 0.1f}), c.leftMid) << c.label;
        EXPECT_EQ(At({-0.3f, -0.45f}), c.bottomLeft) << c.label;
    }
}

TEST_F(RenderFixture, SpinAboutYForeshortensAndMovesWithTransform) {
    SpriteRenderer* r = AddSprite(UnitSprite(SolidTexture(kWhite)), {1, 1, 0});
    r->transform()->setEulerAngles({0, 60, 0});
    Frame();
    // cos 60 = 0.5: the unit square is half as wide, full height.
    EXPECT_EQ(At({1.2f, 1.4f}), kWhite);
    EXPECT_EQ(At({1.35f, 1}), kBlack);
    EXPECT_EQ(At({0.65f, 1}), kBlack);
    Bounds b = r->bounds();
    EXPECT_NEAR(b.size().x, 0.5f, 1e-4f);
    EXPECT_NEAR(b.size().y, 1.0f, 1e-4f);
    EXPECT_NEAR(b.center.x, 1.0f, 1e-4f);

    // A parent's rotation and scale compose: 90 degrees about z turns a 2x1 into a 1x2.
    GameObject* parent = scene.CreateGameObject("parent");
    parent->transform().setEulerAngles({0, 0, 90});
    parent->transform().setLocalScale({2, 1, 1});
    r->transform()->SetParent(&parent->transform(), false);
    r->transform()->setLocalPosition({});
    r->transform()->setLocalRotation(Quat::identity());
    b = r->bounds();
    EXPECT_NEAR(b.size().x, 1.0f, 1e-4f);
    EXPECT_NEAR(b.size().y, 2.0f, 1e-4f);
}

TEST_F(RenderFixture, ColourTintMaterialAndBlending) {
    cam->backgroundColor = Color::blue();
    SpriteRenderer* r = AddSprite(UnitSprite(SolidTexture(kWhite)));

    r->setColor({1, 1, 0, 1});
    Frame();
    EXPECT_TRUE(Near(At({0, 0}), {255, 255, 0, 255}));

    // Half alpha over the blue background.
    r->setColor({1, 0, 0, 0.5f});
    Frame();
    EXPECT_TRUE(Near(At({0, 0}), {128, 0, 127, 255})) << int(At({0, 0}).r) << "," << int(At({0, 0}).b);

    // The material tint multiplies in, alpha too.
    auto mat = Material::Create("Materials/Test", {0.5f, 1, 1, 1});
    r->setColor({1, 1, 1, 1});
    r->setMaterial(mat);
    Frame();
    EXPECT_TRUE(Near(At({0, 0}), {128, 255, 255, 255}));

    // Additive glow adds onto the background instead of covering it.
    mat->setColor({1, 0, 0, 1});
    mat->setBlendMode(BlendMode::Additive);
    Frame();
    EXPECT_TRUE(Near(At({0, 0}), {255, 0, 255, 255}));

    // Fully transparent draws nothing at all.
    r->setMaterial(nullptr);
    r->setColor({1, 1, 1, 0});
    Frame();
    EXPECT_EQ(At({0, 0}), kBlue);
    EXPECT_EQ(rs->stats().triangles, 0);
}

TEST_F(RenderFixture, TiledRepeatsAndCropsTheLastTile) {
    // 1 x 1 unit tile: red left half, green right half.
    SpriteRenderer* r = AddSprite(UnitSprite(QuadrantTexture()));
    r->drawMode = SpriteDrawMode::Tiled;
    r->setSize({2.5f, 1});
    Frame();
    // Pivot at the centre: the area spans x -1.25..1.25, tiles start at its left edge.
    EXPECT_EQ(At({-1.1f, 0.2f}), kRed);
    EXPECT_EQ(At({-0.4f, 0.2f}), kGreen);
    EXPECT_EQ(At({-0.1f, 0.2f}), kRed);
    EXPECT_EQ(At({0.6f, 0.2f}), kGreen);
    EXPECT_EQ(At({1.1f, 0.2f}), kRed);   // the cropped third tile shows its left part only
    EXPECT_EQ(At({1.4f, 0.2f}), kBlack);
    EXPECT_EQ(rs->stats().triangles, 6);

    // A huge area draws only the tiles in view, and they still repeat: the view is 12.8 x 7.2
    // units, so some 14 x 9 tiles, not a million.
    r->setSize({1000, 1000});
    Frame();
    EXPECT_GT(rs->stats().triangles, 2);
    EXPECT_LE(rs->stats().triangles, 2 * 15 * 10);
    for (float x : {-3.8f, -0.8f, 0.2f, 2.2f}) {
        EXPECT_EQ(At({x, 0.6f}), kRed) << x;
        EXPECT_EQ(At({x + 0.5f, 0.6f}), kGreen) << x;
    }

    // Tiny tiles seen from far would still flood the frame: one stretched copy over the view.
    SpriteRenderer* tiny = AddSprite(Sprite::Create(QuadrantTexture(), Rect(0, 0, 2, 2), {0.5f, 0.5f}, 400), {}, "tiny");
    tiny->drawMode = SpriteDrawMode::Tiled;
    tiny->setSize({1000, 1000});
    r->gameObject()->SetActive(false);
    Frame();
    EXPECT_EQ(rs->stats().triangles, 2);
}

TEST_F(RenderFixture, SlicedKeepsBordersAndStretchesTheMiddle) {
    // 3x3 texture: a red one-pixel frame around a blue centre; 3 px per unit.
    auto t = SolidTexture(kRed, 3, 3);
    t->SetPixel32(1, 1, kBlue);
    auto s = Sprite::Create(t, Rect(0, 0, 3, 3), {0.5f, 0.5f}, 3);
    s->setBorder({1, 1, 1, 1});
    SpriteRenderer* r = AddSprite(s);
    r->drawMode = SpriteDrawMode::Sliced;
    r->setSize({3, 2});
    Frame();
    // Borders stay a third of a unit: x -1.5..-1.17 red, the middle up to 1.17 blue.
    EXPECT_EQ(At({-1.4f, 0}), kRed);
    EXPECT_EQ(At({-1.0f, 0}), kBlue);
    EXPECT_EQ(At({1.0f, 0.5f}), kBlue);
    EXPECT_EQ(At({1.4f, 0}), kRed);
    EXPECT_EQ(At({0, 0.9f}), kRed);
    EXPECT_EQ(At({0, 1.1f}), kBlack);
    Bounds b = r->bounds();
    EXPECT_NEAR(b.size().x, 3, 1e-4f);
    EXPECT_NEAR(b.size().y, 2, 1e-4f);
}

// Sprites keep the bounds they were culled by until something they depend on changes; each
// change here brings a sprite just right of the view into it after a frame that culled it.
TEST_F(RenderFixture, CullingFollowsEveryChangeToWhatASpriteCovers) {
    const TexturePtr tex = SolidTexture(kGreen);
    const SpritePtr unit = UnitSprite(tex);
    const SpritePtr leftPivot = Sprite::Create(tex, Rect(0, 0, 4, 4), {0, 0.5f}, 4);
    const SpritePtr wide = Sprite::Create(SolidTexture(kGreen, 12, 4), Rect(0, 0, 12, 4), {0.5f, 0.5f}, 4);
    struct Case {
        const char* what;
        SpritePtr sprite;
        float x;  // where it starts, off screen (the view ends at x = 6.4)
        std::function<void(SpriteRenderer*)> change;
    };
    const Case cases[] = {
        {"its parent moves", unit, 7.2f, [](SpriteRenderer* r) { r->transform()->parent()->setPosition({-1.2f, 0, 0}); }},
        {"scaled", unit, 7.2f, [](SpriteRenderer* r) { r->transform()->setLocalScale({3, 1, 1}); }},
        {"flipped about its left edge", leftPivot, 6.5f, [](SpriteRenderer* r) { r->flipX = true; }},
        {"given a wider sprite", unit, 7.2f, [&](SpriteRenderer* r) { r->setSprite(wide); }},
        {"sliced to a larger size", unit, 7.2f,
         [](SpriteRenderer* r) {
             r->drawMode = SpriteDrawMode::Sliced;
             r->setSize({3, 1});
         }},
        {"switched off, moved and switched on again", unit, 7.2f,
         [](SpriteRenderer* r) {
             r->gameObject()->SetActive(false);
             r->transform()->setPosition({6, 0, 0});
             r->gameObject()->SetActive(true);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* parent = scene.CreateGameObject("parent");
        SpriteRenderer* r = AddSprite(c.sprite, {c.x, 0, 0});
        r->transform()->SetParent(&parent->transform());
        Frame();
        Frame();
        ASSERT_EQ(At({6.0f, 0}), kBlack);
        c.change(r);
        Frame();
        EXPECT_EQ(At({6.0f, 0}), kGreen);
        scene.DestroyImmediate(parent);
    }
}

TEST_F(RenderFixture, CopiedSpriteKeepsItsLook) {
    auto sprite = UnitSprite(SolidTexture(kGreen));
    SpriteRenderer* r = AddSprite(sprite, {-2, 0, 0});
    r->setColor({1, 1, 1, 0.25f});
    r->setSortingLayerName("Human");
    r->setSortingOrder(7);
    r->flipX = true;
    GameObject* copy = scene.Instantiate(r->gameObject());
    auto* c = copy->GetComponent<SpriteRenderer>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->sprite(), sprite);
    EXPECT_EQ(c->color(), r->color());
    EXPECT_EQ(c->sortingLayerName(), "Human");
    EXPECT_EQ(c->sortingOrder(), 7);
    EXPECT_TRUE(c->flipX);
    copy->transform().setPosition({2, 0, 0});
    c->setColor(Color::white());
    Frame();
    EXPECT_EQ(At({2, 0}), kGreen);
    EXPECT_EQ(rs->stats().renderers, 2);
}

}  // namespace

namespace {

// A turned sprite cut from a large sheet, zoomed in until it covers the screen many times
// over: the software rasteriser's texture arithmetic overflows on it uncut and shows garbage.
TEST_F(RenderFixture, HugeTurnedSpriteDrawsItsOwnTexels) {
    auto tex = SolidTexture(kGreen, 2048, 2048);
    auto s = Sprite::Create(tex, Rect(1024, 1024, 1024, 1024), {0.5f, 0.5f}, 4);  // 256 units
    SpriteRenderer* r = AddSprite(s);
    int wrong = 0;
    for (int angle = 5; angle < 360; angle += 40) {
        r->transform()->setEulerAngles({0, 0, float(angle)});
        Frame();
        for (Vec2 p : {Vec2{0, 0}, Vec2{-5, 3}, Vec2{5, -3}, Vec2{6, 3.5f}}) wrong += At(p) != kGreen;
    }
    EXPECT_EQ(wrong, 0);
}

}  // namespace
