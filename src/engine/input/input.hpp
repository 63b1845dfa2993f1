#pragma once
// Touches, mouse and keyboard for this frame. Events arrive from the window (HandleSdlEvent)
// or a scripted timeline (the Queue* calls) and turn into phases at BeginFrame, once a frame.
//
// On the desktop the left mouse button is finger 0, and the wheel or a right-button drag is a
// two-finger pinch around the pointer, so code written for real touches works with a mouse.
// A press and release inside one frame are seen over two frames (Began, then Ended), so no
// tap is ever lost.
#include <vector>

#include "engine/core/math.hpp"
#include "engine/input/key_code.hpp"
#include "engine/input/touch.hpp"

union SDL_Event;

namespace eng {

enum class PointerAction { Down, Move, Up, Cancel };

class Input {
public:
    // Pixels between the two emulated pinch fingers when a pinch starts.
    static constexpr float kPinchStartSpread = 200;
    static constexpr float kPinchMinSpread = 20;
    // Each wheel notch scales the spread by this factor (up spreads the fingers apart).
    static constexpr float kPinchWheelFactor = 1.15f;
    // A right-button drag widens the spread by this many pixels per pixel dragged upwards.
    static constexpr float kPinchDragGain = 2;
    // A wheel pinch lifts its fingers after this long without a notch.
    static constexpr float kPinchWheelIdle = 0.15f;
    // Taps closer than this in time and space add to tapCount.
    static constexpr float kMultiTapSeconds = 0.4f;
    static constexpr float kMultiTapPixels = 40;

    static int touchCount();
    // Touch i of this frame's list (in the order the fingers went down); an ended touch is
    // listed in the frame it ends and gone the next. Out of range gives a Canceled touch with
    // finger id -1.
    static Touch GetTouch(int i);
    static const std::vector<Touch>& touches();

    static Vec2 mousePosition();  // bottom-left origin
    static bool GetMouseButton(int button);      // 0 left, 1 right, 2 middle
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vec2 mouseScrollDelta();  // wheel notches this frame; y > 0 is away from the user

    static bool GetKey(KeyCode k);
    static bool GetKeyDown(KeyCode k);
    static bool GetKeyUp(KeyCode k);

    // Feeding events. Positions are screen pixels with the origin at the bottom-left.
    static void HandleSdlEvent(const SDL_Event& e);
    // Finger 0 is the mouse: it also drives the left button and the pointer position.
    static void QueuePointer(int fingerId, PointerAction action, Vec2 position);
    static void QueueMouseButton(int button, bool down, Vec2 position);
    static void QueueMouseMove(Vec2 position);
    static void QueueWheel(Vec2 notches);
    static void QueueKey(KeyCode k, bool down);
    // Lifts everything (focus lost): touches end as Canceled, buttons and keys are released.
    static void QueueCancelAll();

    // Turns the queued events into this frame's state. Called once at the frame start.
    static void BeginFrame();
    // Forgets every touch, button, key and queued event.
    static void Reset();
};

}  // namespace eng
