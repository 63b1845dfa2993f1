#include "ui_fixture.hpp"

#include "engine/ui/rect_transform_utility.hpp"

using namespace uitest;

namespace {
struct Placement {
    const char* what;
    Vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    Rect at1280, at1920, at2560;  // expected screen rects at 1280x720, 1920x1080, 2560x1080
};

const Placement kPlacements[] = {
    {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {200, 100}, {0, 0},
     {0, 0, 133.333f, 66.667f}, {0, 0, 200, 100}, {0, 0, 200, 100}},
    {"top-right corner with margin", {1, 1}, {1, 1}, {1, 1}, {200, 100}, {-10, -10},
     {1140, 646.667f, 133.333f, 66.667f}, {1710, 970, 200, 100}, {2350, 970, 200, 100}},
    {"centre, offset right", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 300}, {100, 0},
     {606.667f, 260, 200, 200}, {910, 390, 300, 300}, {1230, 390, 300, 300}},
    {"stretched with 50 inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-100, -100}, {0, 0},
     {33.333f, 33.333f, 1213.333f, 653.333f}, {50, 50, 1820, 980}, {50, 50, 2460, 980}},
    {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 120}, {0, 0},
     {0, 640, 1280, 80}, {0, 960, 1920, 120}, {0, 960, 2560, 120}},
};
}  // namespace

TEST_F(UIFixture, AnchorsAndPivotsGiveScreenRectsAtEachResolution) {
    for (const Placement& p : kPlacements) {
        SCOPED_TRACE(p.what);
        RectTransform* rt = RectTransform::Create(p.what, canvas->transform());
        rt->setAnchors(p.anchorMin, p.anchorMax);
        rt->setPivot(p.pivot);
        rt->setSizeDelta(p.sizeDelta);
        rt->setAnchoredPosition(p.anchoredPosition);
        const std::pair<Vec2, Rect> screens[] = {
            {{1280, 720}, p.at1280}, {{1920, 1080}, p.at1920}, {{2560, 1080}, p.at2560}, {{1280, 720}, p.at1280}};
        for (auto& [size, want] : screens) {
            Camera::SetScreenSize(static_cast<int>(size.x), static_cast<int>(size.y));
            ui->UpdateLayout();
            ExpectRect(rt->screenRect(), want);
            // The placement the game set survives every resize.
            EXPECT_EQ(rt->anchoredPosition(), p.anchoredPosition);
        }
    }
}

TEST_F(UIFixture, ChildFollowsParentResizeAndMoves) {
    RectTransform* parent = Box("parent", {100, 100, 400, 200});
    RectTransform* child = RectTransform::Create("child", parent->transform());
    child->setAnchors({1, 1}, {1, 1});
    child->setPivot({1, 1});
    child->setSizeDelta({50, 50});
    child->setAnchoredPosition({0, 0});
    Rect before = child->screenRect();
    ExpectRect(before, {Px(450, 250).x, Px(450, 250).y, Px(50, 50).x, Px(50, 50).y});
    parent->setSizeDelta({600, 300});  // the top-right corner moves by (200, 100)
    ExpectRect(child->screenRect(), {Px(650, 350).x, Px(650, 350).y, Px(50, 50).x, Px(50, 50).y});
    // Moving the parent's Transform (as a tween would) carries the child.
    parent->transform()->setPosition(parent->transform()->position() + Vec3{10, 0, 0});
    EXPECT_NEAR(child->screenRect().x, Px(650, 0).x + 10, 0.05f);
}

TEST_F(UIFixture, ReparentingKeepsWorldPositionOrAnchoredPosition) {
    RectTransform* a = Box("a", {0, 0, 400, 400});
    RectTransform* b = Box("b", {1000, 500, 400, 400});
    RectTransform* item = Box("item", {10, 20, 50, 50}, a->transform());
    Vec3 world = item->transform()->position();
    item->transform()->SetParent(b->transform(), true);
    EXPECT_NEAR(item->transform()->position().x, world.x, 1e-3f);
    EXPECT_NEAR(item->transform()->position().y, world.y, 1e-3f);
    // A copy made under another parent keeps its anchored placement there.
    GameObject* copy = Instantiate(b->gameObject(), a->transform());
    ASSERT_NE(copy, nullptr);
    RectTransform* c = copy->GetComponent<RectTransform>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->anchoredPosition(), (Vec2{1000, 500}));
    ExpectRect(c->screenRect(), {Px(1000, 500).x, Px(1000, 500).y, Px(400, 400).x, Px(400, 400).y});
}

TEST_F(UIFixture, SizeWithCurrentAnchorsAndScreenPointConversions) {
    RectTransform* rt = RectTransform::Create("bar", canvas->transform());
    rt->setAnchors({0, 0}, {0.5f, 0});  // half the canvas wide plus sizeDelta
    rt->setPivot({0, 0});
    rt->SetSizeWithCurrentAnchors(RectAxis::Horizontal, 300);
    rt->SetSizeWithCurrentAnchors(RectAxis::Vertical, 80);
    EXPECT_NEAR(rt->rect().width, 300, 1e-3f);
    EXPECT_NEAR(rt->sizeDelta().x, 300 - 960, 1e-3f);
    Vec2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, Px(150, 40), local));
    EXPECT_NEAR(local.x, 150, 1e-2f);
    EXPECT_NEAR(local.y, 40, 1e-2f);
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(rt, Px(299, 79)));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(rt, Px(301, 40)));
    // A rect scaled to nothing cannot map points and contains none.
    rt->transform()->setLocalScale({0, 0, 1});
    EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, Px(10, 10), local));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(rt, Px(10, 10)));
}

TEST_F(UIFixture, UIAndWorldPointsConvertThroughTheMainCamera) {
    GameObject* camGo = scene.CreateGameObject("Main Camera");
    camGo->AddComponent<Camera>()->orthographicSize = 10;  // 20 units tall on 720 px
    RectTransform* marker = Box("marker", {0, 0, 10, 10});
    RectTransformUtility::SetWorldPosition(marker->transform(), {5, -2, 0});
    Vec3 ui = marker->transform()->position();
    EXPECT_NEAR(ui.x, 640 + 5 * 36, 0.01f);
    EXPECT_NEAR(ui.y, 360 - 2 * 36, 0.01f);
    Vec3 back = RectTransformUtility::GetWorldPosition(marker->transform());
    EXPECT_NEAR(back.x, 5, 1e-3f);
    EXPECT_NEAR(back.y, -2, 1e-3f);
}
