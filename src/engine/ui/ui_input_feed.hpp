#pragma once
// Hands the frame's touches and the mouse position from Input to the UI. It is the UI
// system's feed unless the app sets another; it must run after Input::BeginFrame, so the
// input system has to be added to the scene before the UI system.
namespace eng {

class UISystem;

class UIInputFeed {
public:
    static void Feed(UISystem& ui);
};

}  // namespace eng
