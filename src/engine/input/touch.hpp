#pragma once
// One finger on the screen as the game sees it this frame.
#include "engine/core/math.hpp"

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = -1;
    TouchPhase phase = TouchPhase::Canceled;
    Vec2 position;       // screen pixels, origin at the bottom-left
    Vec2 deltaPosition;  // since the previous frame; zero when it began
    float deltaTime = 0;  // unscaled seconds since the previous frame it was listed in
    int tapCount = 1;     // quick taps at one place count up
};

}  // namespace eng
