/*
 * Feeds presses, moves and releases to the UI and checks which object gets them. A press goes to
 * the topmost graphic that accepts raycasts, and from there up to a parent that handles it; a
 * click also needs the release over the same button. Counters run on through a test, so each
 * expected number includes the clicks before it. Positions are given in canvas units and turned
 * into pixels by Px.
 */
#include "ui_fixture.hpp"

#include "engine/ui/event_system.hpp"
#include "engine/ui/scroll_rect.hpp"

using namespace uitest;

TEST_F(UIFixture, ButtonClicksOnlyWhenPressAndReleaseAreBothOverIt) {
    Button* b = MakeButton("ok", {100, 100, 200, 100});
    int clicks = 0, downs = 0, ups = 0;
    b->onClick.AddListener([&] { ++clicks; });
    b->onPointerDown.AddListener([&](PointerEventData&) { ++downs; });
    b->onPointerUp.AddListener([&](PointerEventData&) { ++ups; });
    Vec2 inside = Px(150, 150), outside = Px(500, 500);

    Down(inside);
    EXPECT_EQ(clicks, 0);  // nothing on the press itself
    EXPECT_TRUE(b->isPressed());
    Up(inside);
    EXPECT_EQ(clicks, 1);

    Down(inside);
    Move(outside);
    Up(outside);  // released elsewhere
    EXPECT_EQ(clicks, 1);

    Down(outside);
    Move(inside);
    Up(inside);  // the press began elsewhere
    EXPECT_EQ(clicks, 1);
    // Two presses began on the button. Each got its release, also the one let go outside, so a
    // button that saw a down can rely on an up. The third press gave it neither.
    EXPECT_EQ(downs, 2);
    EXPECT_EQ(ups, 2);

    b->setInteractable(false);
    Tap(inside);
    EXPECT_EQ(clicks, 1);
    b->setInteractable(true);
    // Invoke calls the listeners directly, with no pointer and no hit test.
    b->onClick.Invoke();  // programmatic click
    EXPECT_EQ(clicks, 2);
}

// The pressed look is kept in a tint apart from the image's colour, so showing it never overwrites
// a colour set by the game.
TEST_F(UIFixture, PressedTintShowsWhileHeld) {
    Button* b = MakeButton("ok", {0, 0, 100, 100});
    Image* img = b->GetComponent<Image>();
    Down(Px(50, 50));
    EXPECT_EQ(img->tint(), b->colors.pressedColor);
    EXPECT_EQ(img->color(), Color::white());  // the game's colour is untouched
    Up(Px(50, 50));
    EXPECT_EQ(img->tint(), b->colors.normalColor);
}

TEST_F(UIFixture, TopGraphicTakesThePointerUnlessItLetsItThrough) {
    Button* b = MakeButton("under", {0, 0, 300, 300});
    int clicks = 0;
    b->onClick.AddListener([&] { ++clicks; });
    Image* cover = Panel("cover", {0, 0, 300, 300});  // a later sibling is on top
    Tap(Px(100, 100));
    EXPECT_EQ(clicks, 0);

    cover->raycastTarget = false;
    Tap(Px(100, 100));
    EXPECT_EQ(clicks, 1);

    // A label inside the button passes its press on to the button.
    cover->gameObject()->SetActive(false);
    Image* icon = Panel("icon", {10, 10, 50, 50}, b->transform());
    (void)icon;
    // The icon is the topmost graphic here but handles no click itself, so the press climbs to its
    // parent.
    Tap(Px(20, 20));
    EXPECT_EQ(clicks, 2);

    // Bringing the cover back and to the front blocks again; sending the button to the front
    // lets it win.
    cover->raycastTarget = true;
    cover->gameObject()->SetActive(true);
    Tap(Px(100, 100));
    EXPECT_EQ(clicks, 2);
    b->transform()->SetAsLastSibling();
    Tap(Px(100, 100));
    EXPECT_EQ(clicks, 3);
}

TEST_F(UIFixture, HigherCanvasSortingOrderIsOnTop) {
    Button* b = MakeButton("low", {0, 0, 300, 300});
    int clicks = 0;
    b->onClick.AddListener([&] { ++clicks; });
    Canvas* top = Canvas::Create("Top", 5);
    RectTransform* blocker = Box("blocker", {0, 0, 300, 300}, top->transform());
    blocker->gameObject()->AddComponent<Image>();
    Tap(Px(10, 10));
    EXPECT_EQ(clicks, 0);
    // The order is looked up at the tap, so changing it on a live canvas takes effect on the next
    // one.
    top->sortingOrder = -1;
    Tap(Px(10, 10));
    EXPECT_EQ(clicks, 1);
    top->gameObject()->SetActive(false);
    // The order is high again, but an inactive canvas must not block whatever its order is.
    top->sortingOrder = 5;
    Tap(Px(10, 10));
    EXPECT_EQ(clicks, 2);
}

TEST_F(UIFixture, IsPointerOverGameObjectFollowsEachFinger) {
    Panel("menu", {0, 0, 300, 300});
    Image* hint = Panel("hint", {600, 0, 300, 300});
    hint->raycastTarget = false;
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject(0));  // no touch at all
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject());

    Down(Px(10, 10), 0);
    Down(Px(700, 10), 1);  // over a graphic that does not block
    Down(Px(1500, 10), 2);
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject(0));
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject(1));
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject(2));
    // A finger that never touched the screen counts as not over anything.
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject(7));
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject());  // no mouse fed: finger 0

    Move(Px(1500, 10), 0);
    // The answer follows where the finger is now, not where it was pressed.
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject(0));
    Move(Px(10, 10), 0);
    Up(Px(10, 10), 0);
    // World code that handles the end of a touch in the same frame can still ask whether it was
    // over the UI. The next frame forgets the finger.
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject(0));  // still in the frame it ended
    Frame();
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject(0));

    // Once a mouse position has been fed, the call without an id answers for the mouse.
    ui->ProcessMouseHover(Px(1500, 10));
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject());
    ui->ProcessMouseHover(Px(100, 100));
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject());
}

TEST_F(UIFixture, ListenersOfDestroyedOwnersAreSkipped) {
    Button* b = MakeButton("ok", {0, 0, 100, 100});
    GameObject* owner = scene.CreateGameObject("panel");
    std::vector<std::string> calls;
    b->onClick.AddListener(owner, [&] { calls.push_back("panel"); });
    // The owner may be a component as well as a game object.
    b->onClick.AddListener(b, [&] { calls.push_back("self"); });
    // A listener may destroy the next owner mid-dispatch; the snapshot must not call it.
    GameObject* doomed = scene.CreateGameObject("doomed");
    // The handle gives null once the object is destroyed, so the killer does nothing on the second
    // tap. A plain pointer would then be dangling.
    Handle<GameObject> doomedRef(doomed);
    b->onClick.AddListener([&] {
        calls.push_back("killer");
        if (GameObject* d = doomedRef.get()) scene.DestroyImmediate(d);
    });
    b->onClick.AddListener(doomed, [&] { calls.push_back("doomed"); });
    Tap(Px(50, 50));
    EXPECT_EQ(calls, (std::vector<std::string>{"panel", "self", "killer"}));

    calls.clear();
    // Unlike DestroyImmediate above, this takes effect with the frame, hence the Frame before the
    // tap.
    Destroy(owner);
    Frame();
    Tap(Px(50, 50));
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "killer"}));
    // Entries with dead owners, panel and doomed, are no longer counted. Self and killer remain.
    EXPECT_EQ(b->onClick.listenerCount(), 2);
    b->onClick.RemoveAllListeners();
    Tap(Px(50, 50));
    // Still the two calls from the tap before, as calls was not cleared.
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(UIFixture, CopiedButtonDoesNotCarryRuntimeListeners) {
    Button* b = MakeButton("real", {0, 0, 100, 100});
    int real = 0;
    b->onClick.AddListener([&] { ++real; });
    GameObject* copy = Instantiate(b->gameObject(), canvas->transform());
    Button* cb = copy->GetComponent<Button>();
    ASSERT_NE(cb, nullptr);
    EXPECT_EQ(cb->onClick.listenerCount(), 0);
    // References inside the copied object point to the copy's own parts. Otherwise pressing the
    // copy would tint the original.
    EXPECT_EQ(cb->targetGraphic(), copy->GetComponent<Image>());
    Tap(Px(50, 50));  // the copy is on top and takes the tap
    EXPECT_EQ(real, 0);
}

TEST_F(UIFixture, DragInsideScrollViewCancelsTheButtonClick) {
    RectTransform* view = Box("view", {0, 0, 400, 400});
    view->gameObject()->AddComponent<Image>();
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    RectTransform* content = RectTransform::Create("content", view->transform());
    // Stretched across the view's width and hung from its top edge, so scrolling down the list
    // means a growing y.
    content->setAnchors({0, 1}, {1, 1});
    content->setPivot({0.5f, 1});
    content->setSizeDelta({0, 1000});
    scroll->setContent(content);
    scroll->horizontal = false;
    Button* item = MakeButton("item", {0, -100, 400, 100}, content->transform());
    int clicks = 0;
    item->onClick.AddListener([&] { ++clicks; });
    // The item is anchored to the content's bottom-left; put it at the top instead.
    item->GetComponent<RectTransform>()->setAnchors({0, 1}, {0, 1});
    // The item now fills the top 100 units of the content, 300 to 400 in the view, which is where
    // the taps go.
    item->GetComponent<RectTransform>()->setAnchoredPosition({0, -100});

    Tap(Px(100, 350));
    EXPECT_EQ(clicks, 1);
    Down(Px(100, 350));
    Move(Px(100, 370));
    Move(Px(100, 390));
    Up(Px(100, 390));
    // The item moves up with the content to 340 to 440, so the release at 390 is still over it.
    // The click is lost because of the drag, not because the finger left the button.
    EXPECT_EQ(clicks, 1);
    // The content follows the whole way from 350 to 390, with nothing taken off for the start of
    // the drag. It is 600 taller than the view, so 40 is well within its range.
    EXPECT_NEAR(content->anchoredPosition().y, 40, 0.01f);
}
