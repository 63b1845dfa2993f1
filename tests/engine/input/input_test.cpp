/*
 * Feeds SDL events and queued keys, pointers and wheel steps into the static Input, ticks a Scene
 * that holds an InputSystem, and checks the touches, buttons, keys and scroll that game code would
 * read. The tests repeat one cycle: hand over events, call Frame(), then read Input. Input, Time,
 * Log and the current scene are shared by the whole process, so the fixture puts them in a known
 * state before each test. SDL positions go in measured from the top left and come out measured
 * from the bottom left.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/input/input_system.hpp"
#include "engine/render/camera.hpp"

using namespace eng;

namespace {
constexpr int kW = 1280, kH = 720;

struct InputFixture : ::testing::Test {
    Scene scene;
    // Log::Clear lets a test demand an exact number of error lines, and the screen size must be
    // set for the y flip and for scaling finger positions.
    void SetUp() override {
        Scene::SetCurrent(&scene);
        Time::Reset();
        Input::Reset();
        Log::Clear();
        Camera::SetScreenSize(kW, kH);
        scene.AddSystem<InputSystem>();
    }
    void TearDown() override {
        scene.Clear();
        Input::Reset();
    }
    void Frame() { scene.Tick(1.0f / 60.0f); }
    // Keeps the order of Input::touches(), so one comparison checks the number of touches, their
    // order and their phases.
    static std::vector<TouchPhase> Phases() {
        std::vector<TouchPhase> out;
        for (const Touch& t : Input::touches()) out.push_back(t.phase);
        return out;
    }
    // yTop counts down from the top edge. The braces zero the rest of the event, so `which` stays
    // 0 and the event isn't taken for SDL's echo of a touch.
    static SDL_Event MouseButton(bool down, int x, int yTop, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = button;
        e.button.x = x;
        e.button.y = yTop;
        return e;
    }
    static SDL_Event MouseMotion(int x, int yTop) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = yTop;
        return e;
    }
};
using P = TouchPhase;
}  // namespace

TEST_F(InputFixture, MouseIsFingerZeroThroughEveryPhase) {
    // SDL row 720 - 50 = 670 comes back as 720 - 670 = 50 from the bottom.
    Input::HandleSdlEvent(MouseButton(true, 100, kH - 50));
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    Touch t = Input::GetTouch(0);
    EXPECT_EQ(t.fingerId, 0);
    EXPECT_EQ(t.phase, P::Began);
    EXPECT_EQ(t.position, Vec2(100, 50));  // flipped to a bottom-left origin
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));

    // With no new event the finger stays listed as Stationary, while the down edge is gone after
    // its single frame.
    Frame();
    EXPECT_EQ(Phases(), std::vector<P>{P::Stationary});
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));

    Input::HandleSdlEvent(MouseMotion(130, kH - 90));
    Frame();
    t = Input::GetTouch(0);
    EXPECT_EQ(t.phase, P::Moved);
    EXPECT_EQ(t.deltaPosition, Vec2(30, 40));
    EXPECT_NEAR(t.deltaTime, 1.0f / 60.0f, 1e-5f);
    EXPECT_EQ(Input::mousePosition(), Vec2(130, 90));

    Input::HandleSdlEvent(MouseButton(false, 130, kH - 90));
    Frame();
    EXPECT_EQ(Phases(), std::vector<P>{P::Ended});
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));

    // An Ended touch is listed for one frame, then dropped.
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    // Reading past the end is an error line, not a crash.
    EXPECT_EQ(Input::GetTouch(0).fingerId, -1);
    EXPECT_EQ(Log::Count(LogLevel::Error), 1);
}

// A tick that applied both events at once would hide the click from code that polls each frame, so
// the release is held back until the following frame, for buttons and keys alike.
TEST_F(InputFixture, PressAndReleaseInOneFrameAreSeenOverTwo) {
    Input::HandleSdlEvent(MouseButton(true, 10, 10));
    Input::HandleSdlEvent(MouseButton(false, 10, 10));
    Input::QueueKey(KeyCode::Space, true);
    Input::QueueKey(KeyCode::Space, false);
    Frame();
    EXPECT_EQ(Phases(), std::vector<P>{P::Began});
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    Frame();
    EXPECT_EQ(Phases(), std::vector<P>{P::Ended});
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputFixture, QuickTapsCountUpAtOnePlace) {
    // Reads tapCount in the frame where the finger lands. The last Frame() lets the Ended touch
    // leave the list, so index 0 is the new finger on the next call.
    auto tap = [&](int x) {
        Input::QueuePointer(3, PointerAction::Down, {static_cast<float>(x), 100});
        Frame();
        int count = Input::GetTouch(0).tapCount;
        Input::QueuePointer(3, PointerAction::Up, {static_cast<float>(x), 100});
        Frame();
        Frame();
        return count;
    };
    EXPECT_EQ(tap(100), 1);
    EXPECT_EQ(tap(105), 2);
    EXPECT_EQ(tap(400), 1);  // too far away
    // 40 frames of 1/60 s are about 0.67 s, long enough to break the run of taps.
    for (int i = 0; i < 40; ++i) Frame();
    EXPECT_EQ(tap(400), 1);  // too late
}

TEST_F(InputFixture, RealTouchesGetSmallFingerIdsAndFlippedPositions) {
    auto finger = [](Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    };
    // Finger positions are fractions of the window: 0.25 * 1280 = 320 across, and (1 - 0.25) * 720
    // = 540 up after the flip.
    Input::HandleSdlEvent(finger(SDL_FINGERDOWN, 9001, 0.25f, 0.25f));
    Input::HandleSdlEvent(finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f));
    // SDL's mouse echo of a touch must not add a third touch.
    SDL_Event echo = MouseButton(true, 320, 180);
    echo.button.which = SDL_TOUCH_MOUSEID;
    Input::HandleSdlEvent(echo);
    Frame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).position, Vec2(320, 540));
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_TRUE(Input::GetMouseButton(0));  // the first finger is the primary pointer
    Input::HandleSdlEvent(finger(SDL_FINGERMOTION, 77, 0.6f, 0.5f));
    Input::HandleSdlEvent(finger(SDL_FINGERUP, 9001, 0.25f, 0.25f));
    Frame();
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(Phases(), (std::vector<P>{P::Ended, P::Moved}));
    Frame();
    // The second finger moves to index 0 but keeps its id, so code must follow a finger by
    // fingerId and not by index.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
}

TEST_F(InputFixture, FocusLossCancelsTouchesAndReleasesKeys) {
    Input::HandleSdlEvent(MouseButton(true, 10, 10));
    Input::QueueKey(KeyCode::LeftShift, true);
    Frame();
    // The button and the shift key are still down here. Their release may never reach an unfocused
    // window, so the focus event itself has to end them, with Canceled in place of Ended.
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Input::HandleSdlEvent(e);
    Frame();
    EXPECT_EQ(Phases(), std::vector<P>{P::Canceled});
    EXPECT_FALSE(Input::GetKey(KeyCode::LeftShift));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::LeftShift));
    EXPECT_FALSE(Input::GetMouseButton(0));
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

namespace {
float Spread() {
    return Vec2::Distance(Input::GetTouch(0).position, Input::GetTouch(1).position);
}
// What pinch-zoom code computes: the distance now against the distance a frame ago.
float PreviousSpread() {
    Touch a = Input::GetTouch(0), b = Input::GetTouch(1);
    return Vec2::Distance(a.position - a.deltaPosition, b.position - b.deltaPosition);
}
}  // namespace

TEST_F(InputFixture, WheelIsATwoFingerPinchAroundThePointer) {
    Input::HandleSdlEvent(MouseMotion(640, 360));
    Input::QueueWheel({0, 2});
    Frame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Phases(), (std::vector<P>{P::Began, P::Began}));
    // The two fingers land at a fixed spread around the pointer, and the zoom begins with the next
    // frame's Moved.
    EXPECT_NEAR(Spread(), Input::kPinchStartSpread, 1e-3f);
    Vec2 mid = (Input::GetTouch(0).position + Input::GetTouch(1).position) * 0.5f;
    EXPECT_EQ(mid, Vec2(640, 360));
    EXPECT_EQ(Input::mouseScrollDelta(), Vec2(0, 2));

    Frame();
    EXPECT_EQ(Phases(), (std::vector<P>{P::Moved, P::Moved}));
    EXPECT_GT(Spread(), PreviousSpread());  // wheel up: fingers apart
    // Scroll delta lasts one frame, while the pinch it started is still moving.
    EXPECT_EQ(Input::mouseScrollDelta(), Vec2(0, 0));

    Input::QueueWheel({0, -3});
    Frame();
    EXPECT_LT(Spread(), PreviousSpread());
    bool ended = false;
    // The pinch ends by itself some frames after the last wheel step, so the loop polls for it, at
    // most 20 times. Testing touchCount first avoids reading a missing touch.
    for (int i = 0; i < 20 && !ended; ++i) {
        Frame();
        ended = Input::touchCount() == 2 && Input::GetTouch(0).phase == P::Ended;
    }
    EXPECT_TRUE(ended);
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputFixture, RightDragIsAPinchToo) {
    Input::HandleSdlEvent(MouseButton(true, 600, 400, SDL_BUTTON_RIGHT));
    Frame();
    EXPECT_EQ(Phases(), (std::vector<P>{P::Began, P::Began}));
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    Input::HandleSdlEvent(MouseMotion(600, 350));  // up on screen: apart
    Frame();
    EXPECT_GT(Spread(), PreviousSpread());
    Input::HandleSdlEvent(MouseMotion(600, 500));  // down: together
    Frame();
    EXPECT_LT(Spread(), PreviousSpread());
    // The 150 px drag from 350 to 500 closes the fingers, but the spread must keep to its lower
    // limit.
    EXPECT_GE(Spread(), Input::kPinchMinSpread);
    Input::HandleSdlEvent(MouseButton(false, 600, 500, SDL_BUTTON_RIGHT));
    Frame();
    EXPECT_EQ(Phases(), (std::vector<P>{P::Ended, P::Ended}));
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputFixture, KeysFromSdlIgnoreRepeats) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_ESCAPE;
    Input::HandleSdlEvent(e);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    // The same event marked as a key repeat must leave the key held without a second down edge.
    e.key.repeat = 1;
    Input::HandleSdlEvent(e);
    Frame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_EQ(KeyCodeFromSdl(SDLK_q), KeyCode::Q);
    EXPECT_EQ(KeyCodeFromSdl(SDLK_7), KeyCode::Alpha7);
    EXPECT_EQ(KeyCodeFromSdl(SDLK_F12), KeyCode::F12);
    EXPECT_EQ(KeyCodeName(KeyCode::LeftShift), "LeftShift");
    EXPECT_EQ(KeyCodeFromName("F3"), KeyCode::F3);
    EXPECT_FALSE(KeyCodeFromName("None").has_value());
}
