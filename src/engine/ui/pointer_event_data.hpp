#pragma once
// What the UI knows about one finger (or the mouse) while it is down: where it is, where it
// pressed, what it pressed and what it drags.
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"

namespace eng {

class Canvas;

struct PointerEventData {
    int pointerId = 0;
    Vec2 position;        // screen pixels, bottom-left origin
    Vec2 delta;           // since the previous event of this pointer
    Vec2 pressPosition;
    Handle<GameObject> pointerEnter;     // the object hit at the latest event (any graphic)
    Handle<GameObject> rawPointerPress;  // the graphic the press landed on
    Handle<GameObject> pointerPress;     // the object receiving down/up/click
    Handle<GameObject> pointerDrag;      // the object receiving drags
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    bool down = false;
    int lastFrame = -1;  // frame of the latest event
    bool used = false;
};

}  // namespace eng
