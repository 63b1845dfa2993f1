#include "ui_fixture.hpp"

#include "engine/input/script_timeline.hpp"
#include "engine/ui/joystick.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/toggle.hpp"

using namespace uitest;

namespace {
// A slider 1000 units wide at (100, 100): track, fill area with fill, handle area with a
// 40-unit handle, as the menus build them.
struct SliderParts {
    Slider* slider;
    RectTransform* fill;
    RectTransform* handle;
};

SliderParts MakeSlider(UIFixture& f) {
    RectTransform* root = f.Box("Slider", {100, 100, 1000, 40});
    root->gameObject()->AddComponent<Image>();
    RectTransform* fillArea = RectTransform::Create("Fill Area", root->transform());
    fillArea->Stretch();
    RectTransform* fill = RectTransform::Create("Fill", fillArea->transform());
    fill->Stretch();
    fill->gameObject()->AddComponent<Image>()->raycastTarget = false;
    RectTransform* area = RectTransform::Create("Handle Slide Area", root->transform());
    area->Stretch();
    RectTransform* handle = RectTransform::Create("Handle", area->transform());
    handle->setAnchors({0, 0}, {0, 1});
    handle->setSizeDelta({40, 0});
    handle->gameObject()->AddComponent<Image>();
    Slider* s = root->gameObject()->AddComponent<Slider>();
    s->setFillRect(fill);
    s->setHandleRect(handle);
    return {s, fill, handle};
}
}  // namespace

TEST_F(UIFixture, SliderFollowsDragsAndTrackPresses) {
    SliderParts p = MakeSlider(*this);
    Slider* s = p.slider;
    s->setMinValue(0);
    s->setMaxValue(10);
    s->setWholeNumbers(true);
    std::vector<float> seen;
    s->onValueChanged.AddListener([&](float v) { seen.push_back(v); });

    Down(Px(100 + 320, 120));  // a press on the track jumps there: 3.2 -> 3
    EXPECT_EQ(s->value(), 3);
    Move(Px(100 + 740, 120));  // 7.4 -> 7, no drag threshold for sliders
    EXPECT_EQ(s->value(), 7);
    Move(Px(2000, 120));  // past the end clamps
    EXPECT_EQ(s->value(), 10);
    Up(Px(2000, 120));
    EXPECT_EQ(seen, (std::vector<float>{3, 7, 10}));
    EXPECT_NEAR(p.fill->anchorMax().x, 1, 1e-5f);
    EXPECT_NEAR(p.handle->anchorMin().x, 1, 1e-5f);

    // Grabbing the handle off-centre keeps the value until the finger moves.
    s->setValue(5);
    Rect h = p.handle->screenRect();
    Down({h.x + h.width * 0.9f, h.center().y});
    EXPECT_EQ(s->value(), 5);
    Move({h.x + h.width * 0.9f + Px(200, 0).x, h.center().y});
    EXPECT_EQ(s->value(), 7);
    Up({0, 0});

    s->setValue(-4);  // values from code are cleaned too
    EXPECT_EQ(s->value(), 0);
    EXPECT_NEAR(s->normalizedValue(), 0, 1e-6f);
}

TEST_F(UIFixture, ToggleFlipsOnClickAndHidesItsCheck) {
    RectTransform* root = Box("Toggle", {0, 0, 100, 100});
    root->gameObject()->AddComponent<Image>();
    Image* check = Panel("Checkmark", {10, 10, 80, 80}, root->transform());
    check->raycastTarget = false;
    Toggle* t = root->gameObject()->AddComponent<Toggle>();
    t->setGraphic(check);
    std::vector<bool> seen;
    t->onValueChanged.AddListener([&](bool on) { seen.push_back(on); });
    EXPECT_TRUE(t->isOn());
    Tap(Px(50, 50));
    EXPECT_FALSE(t->isOn());
    EXPECT_EQ(check->tint().a, 0);
    Tap(Px(50, 50));
    EXPECT_TRUE(t->isOn());
    EXPECT_EQ(check->tint().a, 1);
    t->SetIsOnWithoutNotify(false);
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

TEST_F(UIFixture, ScrollRectClampsContentToTheViewport) {
    RectTransform* view = Box("view", {0, 0, 400, 400});
    view->gameObject()->AddComponent<Image>();
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    RectTransform* content = RectTransform::Create("content", view->transform());
    content->setAnchors({0, 1}, {1, 1});
    content->setPivot({0.5f, 1});
    content->setSizeDelta({0, 1000});
    scroll->setContent(content);
    scroll->horizontal = false;
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4f);  // top shown

    // Dragging down at the top would open a gap: it stays put.
    Down(Px(200, 300));
    Move(Px(200, 100));
    EXPECT_NEAR(content->anchoredPosition().y, 0, 0.01f);
    // Dragging up far past the end stops with the bottom edge at the bottom of the view.
    Move(Px(200, 2000));
    Up(Px(200, 2000));
    EXPECT_NEAR(content->anchoredPosition().y, 600, 0.01f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-4f);
    EXPECT_NEAR(content->anchoredPosition().x, 0, 0.01f);  // horizontal is off

    scroll->setVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(content->anchoredPosition().y, 300, 0.01f);

    // Content shrunk below the view is pulled back to the top on the next frame.
    content->setSizeDelta({0, 200});
    Frame();
    EXPECT_NEAR(content->anchoredPosition().y, 0, 0.01f);
}

TEST_F(UIFixture, JoystickDirectionIsUnitBoundedAndZeroWhenReleased) {
    RectTransform* base = Box("moveJoystick", {100, 100, 200, 200});
    base->gameObject()->AddComponent<Image>();
    RectTransform* knob = RectTransform::Create("knob", base->transform());
    knob->setSizeDelta({60, 60});
    auto* stick = base->gameObject()->AddComponent<Joystick>();
    stick->setHandle(knob);
    EXPECT_EQ(stick->Direction(), Vec2::zero());

    Down(Px(250, 200));  // half way to the right rim
    EXPECT_NEAR(stick->Direction().x, 0.5f, 1e-4f);
    EXPECT_NEAR(stick->Direction().y, 0, 1e-4f);
    EXPECT_NEAR(knob->anchoredPosition().x, 50, 1e-3f);
    Move(Px(2000, 2000));  // far outside: clamped to the unit circle
    EXPECT_NEAR(stick->Direction().magnitude(), 1, 1e-4f);
    Up(Px(2000, 2000));
    EXPECT_EQ(stick->Direction(), Vec2::zero());
    EXPECT_EQ(knob->anchoredPosition(), Vec2::zero());

    Down(Px(150, 150));
    base->gameObject()->SetActive(false);  // hidden while held
    EXPECT_EQ(stick->Direction(), Vec2::zero());

    stick->InjectDirection({3, 4});
    EXPECT_NEAR(stick->Direction().x, 0.6f, 1e-5f);
    stick->ClearInjectedDirection();
    EXPECT_EQ(stick->Direction(), Vec2::zero());
}

// A script holds a named stick in a direction for a time, then lets go; a name the game did not
// declare or a direction off [-1, 1] stops the script at load.
TEST_F(UIFixture, AScriptHoldsANamedStickForItsDurationAndRefusesBadHolds) {
    RectTransform* base = Box("moveJoystick", {100, 100, 200, 200});
    base->gameObject()->AddComponent<Image>();
    RectTransform* knob = RectTransform::Create("knob", base->transform());
    auto* stick = base->gameObject()->AddComponent<Joystick>();
    stick->setHandle(knob);
    Joystick::RegisterScriptAction({"moveJoystick", "attackJoystick"});
    EXPECT_EQ(Joystick::Find("moveJoystick"), stick);
    EXPECT_EQ(Joystick::Find("attackJoystick"), nullptr);

    struct Bad {
        const char* event;
        const char* why;
    };
    for (Bad b : {Bad{R"({"name": "jumpJoystick", "dir": [1, 0], "duration": 1})", "names no stick"},
                  Bad{R"({"name": "moveJoystick", "dir": [1.5, 0], "duration": 1})", "from -1 to 1"},
                  Bad{R"({"name": "moveJoystick", "dir": [1], "duration": 1})", "from -1 to 1"},
                  Bad{R"({"name": "moveJoystick", "dir": [0, 1], "duration": -1})", "duration"},
                  Bad{R"({"dir": [0, 1], "duration": 1})", "name"}}) {
        ScriptTimeline bad;
        std::string error;
        EXPECT_FALSE(bad.Load(std::string(R"([{"t": 0, "stick": )") + b.event + "}]", error)) << b.event;
        EXPECT_NE(error.find(b.why), std::string::npos) << error;
    }

    ScriptTimeline script;
    std::string error;
    ASSERT_TRUE(script.Load(R"([{"t": 0.1, "stick": {"name": "moveJoystick", "dir": [0.6, -0.8], "duration": 0.5}}])", error))
        << error;
    float t = 0;
    auto run = [&](float seconds) {
        for (int n = static_cast<int>(seconds * 60 + 0.5f); n > 0; --n) {
            t += 1.0f / 60;
            script.Update(t);
            Frame();
        }
    };
    run(0.05f);
    EXPECT_EQ(stick->Direction(), Vec2::zero());
    run(0.1f);
    EXPECT_NEAR(stick->Direction().x, 0.6f, 1e-5f);
    EXPECT_NEAR(stick->Direction().y, -0.8f, 1e-5f);
    EXPECT_TRUE(stick->isHeld());
    EXPECT_NEAR(knob->anchoredPosition().x, 60, 0.5f) << "the knob shows the held direction";
    run(0.5f);
    EXPECT_EQ(stick->Direction(), Vec2::zero()) << "exactly zero once the hold ends";
    EXPECT_FALSE(stick->isHeld());
    EXPECT_EQ(knob->anchoredPosition(), Vec2::zero());
}
