#pragma once
// Base of the widgets a finger presses: interactable or not, and a tint on the target graphic
// for the normal, pressed and disabled states.
#include "engine/core/game_object.hpp"
#include "engine/ui/event_handlers.hpp"

namespace eng {

class Graphic;

struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
};

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool interactable() const { return interactable_; }
    void setInteractable(bool on);
    // The graphic shaded by state: the one on this object unless set.
    Graphic* targetGraphic() const;
    void setTargetGraphic(Graphic* g);
    ColorBlock colors;
    bool isPressed() const { return pressed_; }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCloned(const CloneMap& map) override;

protected:
    // Interactable and live: the state in which presses count.
    bool IsInteractable() const { return interactable_ && isActiveAndEnabled(); }
    void ApplyTint();

private:
    bool interactable_ = true;
    bool pressed_ = false;
    Handle<Graphic> target_;
};

}  // namespace eng
