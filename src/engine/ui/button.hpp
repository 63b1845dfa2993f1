#pragma once
// A button: clicks when a press that began on it is released over it. Listeners added at run
// time are not copied with the object (a copy is wired by whoever made it).
#include "engine/ui/selectable.hpp"
#include "engine/ui/ui_event.hpp"

namespace eng {

class Button : public Cloneable<Button, Selectable>, public IPointerClickHandler {
public:
    UIEvent<> onClick;
    UIEvent<PointerEventData&> onPointerDown;
    UIEvent<PointerEventData&> onPointerUp;

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerClick(PointerEventData& e) override;

    Button() = default;
    Button(const Button& o) : Cloneable<Button, Selectable>(o) {}
};

}  // namespace eng
