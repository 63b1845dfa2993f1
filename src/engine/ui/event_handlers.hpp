#pragma once
// The pointer events a UI component can take. A component takes one by deriving from its
// interface; the event goes to the first object, from the hit graphic up through its parents,
// that has an active and enabled component taking it.
#include "engine/ui/pointer_event_data.hpp"

namespace eng {

struct IEventHandler {
    virtual ~IEventHandler() = default;
};
struct IPointerDownHandler : virtual IEventHandler {
    virtual void OnPointerDown(PointerEventData& e) = 0;  // a press landed on this object
};
struct IPointerUpHandler : virtual IEventHandler {
    virtual void OnPointerUp(PointerEventData& e) = 0;  // the press on this object ended
};
struct IPointerClickHandler : virtual IEventHandler {
    virtual void OnPointerClick(PointerEventData& e) = 0;  // pressed and released over it
};
struct IInitializePotentialDragHandler : virtual IEventHandler {
    // A press may become a drag of this object; set useDragThreshold = false to drag at once.
    virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
struct IBeginDragHandler : virtual IEventHandler {
    virtual void OnBeginDrag(PointerEventData& e) = 0;  // the pointer moved past the threshold
};
struct IDragHandler : virtual IEventHandler {
    virtual void OnDrag(PointerEventData& e) = 0;  // each move while dragging
};
struct IEndDragHandler : virtual IEventHandler {
    virtual void OnEndDrag(PointerEventData& e) = 0;  // the dragging pointer was released
};

}  // namespace eng
