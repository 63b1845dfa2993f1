/*
 * Forwards press and release to two stored actions, testing each first because calling an empty
 * std::function throws.
 */
#include "frame/small_components/event_button_base.hpp"

void EventButtonBase::OnPointerDown(eng::PointerEventData& e) {
    (void)e;
    if (onPointDownAction) onPointDownAction();
}

void EventButtonBase::OnPointerUp(eng::PointerEventData& e) {
    (void)e;
    if (onPointUpAction) onPointUpAction();
}

void EventButtonBase::SetPointUpDownAction(std::function<void()> downAction, std::function<void()> upAction) {
    onPointDownAction = std::move(downAction);
    onPointUpAction = std::move(upAction);
}
