/*
 * Raises the button's events on top of the Selectable behaviour, with down and click only while
 * interactable.
 */
#include "engine/ui/button.hpp"

namespace eng {

void Button::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (IsInteractable()) onPointerDown.Invoke(e);
}

void Button::OnPointerUp(PointerEventData& e) {
    // Read first, since the base call may clear the pressed state.
    bool wasPressed = isPressed();
    Selectable::OnPointerUp(e);
    if (wasPressed) onPointerUp.Invoke(e);
}

void Button::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace eng
