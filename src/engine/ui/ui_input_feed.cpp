/*
 * Translates each of the frame's touches into a pointer event for the UI system, in list order,
 * and then reports the mouse position as the hover point.
 */
#include "engine/ui/ui_input_feed.hpp"

#include "engine/input/input.hpp"
#include "engine/ui/ui_system.hpp"

namespace eng {

namespace {
PointerPhase ToPointerPhase(TouchPhase p) {
    switch (p) {
        case TouchPhase::Began: return PointerPhase::Began;
        case TouchPhase::Moved: return PointerPhase::Moved;
        case TouchPhase::Stationary: return PointerPhase::Stationary;
        case TouchPhase::Ended: return PointerPhase::Ended;
        case TouchPhase::Canceled: return PointerPhase::Canceled;
    }
    // Reached only by a value outside the enumerators; Canceled ends a press without a click.
    return PointerPhase::Canceled;
}
}  // namespace

void UIInputFeed::Feed(UISystem& ui) {
    // A copy: a click handler may queue input or otherwise touch the list.
    std::vector<Touch> touches = Input::touches();
    for (const Touch& t : touches) ui.ProcessPointer(t.fingerId, ToPointerPhase(t.phase), t.position);
    // Hover comes last, so its raycast sees the UI as the touch handlers left it.
    ui.ProcessMouseHover(Input::mousePosition());
}

}  // namespace eng
