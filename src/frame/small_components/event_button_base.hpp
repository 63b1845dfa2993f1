#pragma once
// Runs an action when a press lands on this object and another when it ends.
#include <functional>

#include "engine/core/game_object.hpp"
#include "engine/ui/event_handlers.hpp"

class EventButtonBase : public eng::Component, public eng::IPointerDownHandler, public eng::IPointerUpHandler {
public:
    std::function<void()> onPointDownAction;
    std::function<void()> onPointUpAction;

    void OnPointerDown(eng::PointerEventData& e) override;
    void OnPointerUp(eng::PointerEventData& e) override;
    // Replaces both actions; an empty one clears it.
    void SetPointUpDownAction(std::function<void()> downAction, std::function<void()> upAction);
};
