/*
 * Runs a touch through the whole path: it is queued in Input, taken up by InputSystem on the next
 * Tick, handed to the UI, and then seen by a component's Update. The test sets up and clears its
 * own scene and input state, and it feeds raw screen pixels.
 */
#include "ui_fixture.hpp"

#include "engine/input/input.hpp"
#include "engine/input/input_system.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/ui_input_feed.hpp"

using namespace uitest;

// The app's order: input first, then the UI, so the UI sees each touch before world code.
TEST(UIInputFeed, TouchesFromInputReachButtonsBeforeWorldCode) {
    Scene scene;
    Scene::SetCurrent(&scene);
    Time::Reset();
    Input::Reset();
    Camera::SetScreenSize(1280, 720);
    scene.AddSystem<InputSystem>();
    UISystem::Ensure(scene);
    Canvas* canvas = Canvas::Create("Canvas");
    RectTransform* rt = RectTransform::Create("button", canvas->transform());
    rt->setSizeDelta({300, 300});  // centred on the screen
    rt->gameObject()->AddComponent<Image>();
    auto* b = rt->gameObject()->AddComponent<Button>();
    int clicks = 0;
    b->onClick.AddListener([&] { ++clicks; });

    bool overAtBegan = false;
    // A local struct cannot use the test's variables, so the result goes out through a pointer. It
    // is written only on Began, so it keeps the answer from the latest press.
    struct WorldProbe : Component {
        bool* seen = nullptr;
        void Update() override {
            for (const Touch& t : Input::touches())
                if (t.phase == TouchPhase::Began) *seen = EventSystem::IsPointerOverGameObject(t.fingerId);
        }
    };
    scene.CreateGameObject("world")->AddComponent<WorldProbe>()->seen = &overAtBegan;

    // Down and Up are queued before separate ticks, so each gets a frame of its own.
    Input::QueuePointer(0, PointerAction::Down, {640, 360});
    scene.Tick(1.0f / 60);
    EXPECT_TRUE(overAtBegan);
    Input::QueuePointer(0, PointerAction::Up, {640, 360});
    scene.Tick(1.0f / 60);
    EXPECT_EQ(clicks, 1);

    // The button is centred on 640, 360, so this corner is well outside it. The probe must now
    // overwrite the earlier true.
    Input::QueuePointer(0, PointerAction::Down, {10, 10});
    scene.Tick(1.0f / 60);
    EXPECT_FALSE(overAtBegan);
    Input::QueuePointer(0, PointerAction::Up, {10, 10});
    scene.Tick(1.0f / 60);
    EXPECT_EQ(clicks, 1);
    scene.Clear();
    Input::Reset();
}
