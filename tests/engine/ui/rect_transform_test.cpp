/*
 * Checks that rects anchored inside a canvas land on the right screen pixels, and still do after
 * resizes, moves, reparenting, copying and hiding. The expected numbers rest on a canvas 1080
 * units tall, so one unit is two thirds of a pixel on a 720 px screen and a whole pixel at 1080.
 * The fixture tests use numbers worked out by hand, while the last test plays the same seeded
 * edits twice and needs only that both runs agree. Screen size is static state, so code that
 * changes it must put it back or rely on the fixture's SetUp.
 */
#include "ui_fixture.hpp"

#include <algorithm>
#include <cstring>
#include <random>

#include "engine/ui/rect_transform_utility.hpp"

using namespace uitest;

namespace {
struct Placement {
    const char* what;
    Vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    Rect at1280, at1920, at2560;  // expected screen rects at 1280x720, 1920x1080, 2560x1080
};

// At 1280x720 the centred row works out as 640 + 100 * 2/3 = 706.667 for the pivot, less half of
// the 200 px width, giving x = 606.667. At 2560x1080 the scale stays 1 and the canvas only gets
// wider, so the top-right box moves from x = 1710 to 2350 with its size unchanged.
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
    // The parent's pivot is its bottom-left, so growing pushes its top-right corner from (500,
    // 300) to (700, 400). The child hangs from that corner by its own top-right, which puts its
    // bottom-left 50 units in: (450, 250), then (650, 350).
    RectTransform* parent = Box("parent", {100, 100, 400, 200});
    RectTransform* child = RectTransform::Create("child", parent->transform());
    child->setAnchors({1, 1}, {1, 1});
    child->setPivot({1, 1});
    child->setSizeDelta({50, 50});
    child->setAnchoredPosition({0, 0});
    Rect before = child->screenRect();
    ExpectRect(before, {Px(450, 250).x, Px(450, 250).y, Px(50, 50).x, Px(50, 50).y});
    parent->setSizeDelta({600, 300});  // the top-right corner moves by (200, 100)
    // No layout pass runs between the resize and this read, so screenRect has to give current
    // values by itself.
    ExpectRect(child->screenRect(), {Px(650, 350).x, Px(650, 350).y, Px(50, 50).x, Px(50, 50).y});
    // Moving the parent's Transform (as a tween would) carries the child.
    parent->transform()->setPosition(parent->transform()->position() + Vec3{10, 0, 0});
    // World positions on the canvas are screen pixels, so the 10 added to the parent appears
    // unscaled here, not as 10 * 2/3.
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
    // The anchors span half of a 1920 unit canvas, 960, and width is that span plus sizeDelta.x,
    // so asking for 300 stores -660. Vertically the anchors coincide, and the 80 needs no such
    // correction.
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
    // The world origin is drawn at the screen centre (640, 360), and 720 px over 20 units is 36 px
    // per unit, so (5, -2) lands on (820, 288).
    EXPECT_NEAR(ui.x, 640 + 5 * 36, 0.01f);
    EXPECT_NEAR(ui.y, 360 - 2 * 36, 0.01f);
    Vec3 back = RectTransformUtility::GetWorldPosition(marker->transform());
    EXPECT_NEAR(back.x, 5, 1e-3f);
    EXPECT_NEAR(back.y, -2, 1e-3f);
}

// A layout pass that finds nothing changed since the last one leaves the trees alone; these
// make a change after a clean pass and check that the next pass takes it in.
TEST_F(UIFixture, ChangesMadeAfterACleanLayoutReachTheNextOne) {
    RectTransform* frame = Box("frame", {100, 100, 400, 200});
    RectTransform* fill = RectTransform::Create("fill", frame->transform());
    fill->setAnchors({0, 0}, {1, 1});
    fill->setSizeDelta({-20, -20});  // a 10 unit inset
    RectTransform* other = Box("other", {800, 100, 300, 300});
    RectTransform* badge = Box("badge", {10, 10, 40, 40}, frame->transform());
    RectTransform* corner = RectTransform::Create("corner", canvas->transform());
    corner->setAnchors({1, 1}, {1, 1});
    corner->setPivot({1, 1});
    corner->setSizeDelta({100, 50});
    // The first frame lays everything out and the second finds nothing changed, so the edits below
    // start from a clean pass.
    Frame();
    Frame();

    {
        SCOPED_TRACE("the parent grows");
        frame->setSizeDelta({600, 300});
        Frame();
        ExpectRect(fill->screenRect(), {Px(110, 110).x, Px(110, 110).y, Px(580, 280).x, Px(580, 280).y});
    }
    {
        SCOPED_TRACE("moved as a tween would, then handed to another parent keeping its local placement");
        other->setPivot({0.5f, 0.5f});  // so the two parents' rects start at different points
        Frame();
        // The badge's pivot and its frame's are both bottom-left, so its local position equals its
        // anchored (10, 10), and the move makes it (40, 15). Two frames follow: one takes the move
        // in, the next is clean before the handover.
        badge->transform()->setLocalPosition(badge->transform()->localPosition() + Vec3{30, 5, 0});
        Frame();
        Frame();
        // Passing false carries over the anchored placement, not the raw offset from the parent's
        // pivot. With other's pivot at its centre the two differ: the badge lands at (650 + 40,
        // -50 + 15) = (690, -35), not at (840, 115).
        badge->transform()->SetParent(other->transform(), false);
        Frame();
        EXPECT_EQ(badge->anchoredPosition(), (Vec2{40, 15}));
        // The pivot change kept other's pivot at (800, 100): its rect now starts 150 lower-left.
        ExpectRect(badge->screenRect(), {Px(690, -35).x, Px(690, -35).y, Px(40, 40).x, Px(40, 40).y});
    }
    {
        SCOPED_TRACE("the screen changes size");
        Camera::SetScreenSize(1920, 1080);
        Frame();
        ExpectRect(corner->screenRect(), {1820, 1030, 100, 50});
        Camera::SetScreenSize(1280, 720);
        Frame();
        ExpectRect(corner->screenRect(), {Px(1820, 0).x, Px(0, 1030).y, Px(100, 0).x, Px(0, 50).y});
    }
}

TEST_F(UIFixture, AHiddenPanelShownAfterItsParentResizedSitsAsIfBuiltAtTheNewSize) {
    // A panel pinned to its frame's top-right corner, with a stretched inset inside.
    auto build = [&](const char* name, Rect frameRect, Transform* under) {
        RectTransform* frame = Box(name, frameRect, under);
        RectTransform* panel = RectTransform::Create("panel", frame->transform());
        panel->setAnchors({1, 1}, {1, 1});
        panel->setPivot({1, 1});
        panel->setSizeDelta({100, 50});
        panel->setAnchoredPosition({-10, -10});
        RectTransform* inner = RectTransform::Create("inner", panel->transform());
        inner->Stretch();
        inner->setSizeDelta({-8, -8});
        return std::pair{frame, inner};
    };
    for (bool hideCanvas : {false, true}) {
        SCOPED_TRACE(hideCanvas ? "the whole canvas hidden" : "the panel hidden");
        Canvas* own = Canvas::Create("own");
        auto [frame, inner] = build("frame", {100, 100, 400, 300}, own->transform());
        Frame();
        GameObject* hidden = hideCanvas ? own->gameObject() : inner->parentRect()->gameObject();
        hidden->SetActive(false);
        Frame();
        // The resize comes while hidden, and two frames pass before showing, so a clean pass may
        // already have gone by when the panel returns. Its placement must still be brought up to
        // date then.
        frame->setSizeDelta({600, 500});
        Frame();
        Frame();
        hidden->SetActive(true);
        Frame();
        auto [freshFrame, freshInner] = build("fresh", {100, 100, 600, 500}, own->transform());
        Frame();
        EXPECT_EQ(inner->transform()->position(), freshInner->transform()->position());
        ExpectRect(inner->screenRect(), freshInner->screenRect(), 0);
        // The frame's corner is (700, 600), less the margin (690, 590), and the 100 by 50 panel
        // starts at (590, 540). The inner rect loses 8 units each way, 4 a side, so it starts at
        // (594, 544) and measures 92 by 42.
        ExpectRect(inner->screenRect(), {Px(594, 544).x, Px(594, 544).y, Px(92, 42).x, Px(92, 42).y});
        scene.DestroyImmediate(own->gameObject());
    }
}

namespace {
// One seeded run of random edits to a UI tree, a frame after each, giving the bits of every
// rect's local and world position after every frame. With `everyPass`, an unrelated object
// is made before each frame, so every layout pass has to walk every tree.
std::vector<uint32_t> EditRun(uint32_t seed, bool everyPass) {
    Scene scene;
    Scene::SetCurrent(&scene);
    Time::Reset();
    Camera::SetScreenSize(1280, 720);
    UISystem& ui = UISystem::Ensure(scene);
    ui.SetPointerFeed([](UISystem&) {});
    Canvas* canvas = Canvas::Create("Canvas");
    GameObject* plain = GameObject::Create("plain", canvas->transform());  // holds no rect
    // Both runs of a seed must draw the same numbers in the same order, so the everyPass branches
    // never touch the generator. An extra draw in one of them would change the edits after it.
    std::mt19937 rng(seed);
    auto uni = [&](float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); };
    auto pick = [&](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(rng); };
    // Braces fix the order of evaluation, x before y; plain function arguments would leave it
    // open, and the sequence could vary between compilers.
    auto v2 = [&](float a, float b) { return Vec2{uni(a, b), uni(a, b)}; };
    // Entry 0 is the canvas's own rect. It can be picked as a parent but not for an edit, because
    // the pick in the loop starts at 1.
    std::vector<RectTransform*> rects{canvas->rectTransform()};
    auto add = [&](Transform* parent) {
        RectTransform* rt = RectTransform::Create("r", parent);
        Vec2 a = v2(0, 1), b = v2(0, 1);
        rt->setAnchors({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)});
        rt->setPivot(v2(0, 1));
        rt->setSizeDelta(v2(-50, 300));
        rt->setAnchoredPosition(v2(-200, 200));
        rects.push_back(rt);
    };
    for (int i = 0; i < 14; ++i) add(rects[pick(rects.size())]->transform());
    const Vec2 screens[] = {{1280, 720}, {1920, 1080}, {1000, 1000}};
    std::vector<uint32_t> trace;
    for (int step = 0; step < 300; ++step) {
        // Destroying a rect high in the tree can take all the others with it, so one is added back
        // here. Otherwise pick would be called with 0, and its n - 1 would wrap round to the
        // largest size_t.
        if (rects.size() < 2) add(canvas->transform());
        RectTransform* rt = rects[1 + pick(rects.size() - 1)];
        Transform* t = rt->transform();
        switch (pick(15)) {
            case 0: rt->setSizeDelta(v2(-50, 300)); break;
            case 1: rt->setAnchors({0, 0}, v2(0, 1)); break;
            case 2: rt->setPivot(v2(0, 1)); break;
            case 3: rt->setAnchoredPosition(v2(-200, 200)); break;
            case 4: t->setLocalPosition(t->localPosition() + Vec3{uni(-20, 20), uni(-20, 20), 0}); break;
            case 5: t->setPosition({uni(0, 1280), uni(0, 720), 0}); break;
            case 6: {
                Transform* to = pick(6) == 0 ? plain->transformPtr() : rects[pick(rects.size())]->transform();
                // A rect may not go under itself or one of its descendants, or the tree would form
                // a loop.
                if (to != t && !to->IsChildOf(t)) t->SetParent(to, pick(2) == 0);
                break;
            }
            case 7: rt->gameObject()->SetActive(!rt->gameObject()->activeSelf()); break;
            case 8: {
                const Vec2 s = screens[pick(3)];
                Camera::SetScreenSize(static_cast<int>(s.x), static_cast<int>(s.y));
                break;
            }
            case 9:
                if (rects.size() < 30) add(t);
                break;
            case 10:
                if (rects.size() > 6) {
                    scene.Destroy(rt->gameObject());
                    // Rects below the destroyed object go with it, so they leave the list before
                    // the tick; the trace loop would otherwise read destroyed components.
                    rects.erase(std::remove_if(rects.begin(), rects.end(),
                                               [&](RectTransform* r) { return r->transform()->IsChildOf(t); }),
                                rects.end());
                }
                break;
            case 11:  // the rect alone goes; its object and children stay
                if (rects.size() > 6) {
                    scene.Destroy(rt);
                    rects.erase(std::find(rects.begin(), rects.end(), rt));
                }
                break;
            case 12:
            case 13: {
                // Moved as a tween would, a frame, then handed over keeping its local placement.
                const Vec3 d{uni(-20, 20), uni(-20, 20), 0};
                if (pick(2) == 0) t->setLocalPosition(t->localPosition() + d);
                else t->setPosition(t->position() + d);
                // This extra frame needs its own unrelated object, or the walking run would have a
                // pass it could skip. Its placements are not traced, but they feed the next ones.
                if (everyPass) GameObject::Create("unrelated");
                scene.Tick(1.0f / 60.0f);
                Transform* to = rects[pick(rects.size())]->transform();
                if (to != t && !to->IsChildOf(t)) t->SetParent(to, false);
                break;
            }
            default: break;  // a frame where nothing changes
        }
        if (everyPass) GameObject::Create("unrelated");
        scene.Tick(1.0f / 60.0f);
        for (RectTransform* r : rects) {
            const Vec3 l = r->transform()->localPosition(), w = r->transform()->position();
            for (float f : {l.x, l.y, w.x, w.y}) {
                uint32_t bits;
                // Comparing bits tells 0 from -0 and lets identical NaNs match, neither of which
                // float comparison does.
                std::memcpy(&bits, &f, sizeof bits);
                trace.push_back(bits);
            }
        }
    }
    scene.Clear();
    // The steps can leave another of the three screen sizes behind, and later tests would see it.
    Camera::SetScreenSize(1280, 720);
    return trace;
}
}  // namespace

TEST(RectLayout, SkippedPassesGiveTheSamePlacementsAsWalkingEveryTime) {
    for (uint32_t seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(seed);
        // The skipping run may leave trees alone in idle frames and the walking run may not, so a
        // change that layout failed to notice shows up as a differing value.
        const std::vector<uint32_t> skipping = EditRun(seed, false), walking = EditRun(seed, true);
        // The loop below indexes both traces by one counter, so unequal lengths have to stop the
        // test here.
        ASSERT_EQ(skipping.size(), walking.size());
        size_t firstDiff = 0;
        while (firstDiff < skipping.size() && skipping[firstDiff] == walking[firstDiff]) ++firstDiff;
        EXPECT_EQ(firstDiff, skipping.size()) << "placements differ from value " << firstDiff;
    }
}
