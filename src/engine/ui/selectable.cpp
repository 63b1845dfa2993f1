/*
 * Keeps the pressed and interactable flags and turns them into a tint on the target graphic. The
 * methods that change a flag end in ApplyTint, where disabled wins over pressed and pressed over
 * normal.
 */
#include "engine/ui/selectable.hpp"

#include "engine/ui/graphic.hpp"

namespace eng {

Graphic* Selectable::targetGraphic() const {
    if (Graphic* g = target_.get()) return g;
    return GetComponent<Graphic>();
}

void Selectable::setTargetGraphic(Graphic* g) {
    // The old graphic goes back to white, or it would keep the tint of the last state after losing
    // its link to this widget.
    if (Graphic* old = targetGraphic(); old && old != g) old->setTint(Color::white());
    target_ = g;
    ApplyTint();
}

void Selectable::setInteractable(bool on) {
    interactable_ = on;
    if (!on) pressed_ = false;
    ApplyTint();
}

void Selectable::ApplyTint() {
    Graphic* g = targetGraphic();
    if (!g) return;
    if (!interactable_) g->setTint(colors.disabledColor);
    else if (pressed_) g->setTint(colors.pressedColor);
    else g->setTint(colors.normalColor);
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    ApplyTint();
}

void Selectable::OnPointerUp(PointerEventData&) {
    pressed_ = false;
    ApplyTint();
}

void Selectable::OnEnable() { ApplyTint(); }

void Selectable::OnDisable() {
    pressed_ = false;
    ApplyTint();
}

void Selectable::OnCloned(const CloneMap& map) { target_ = map.MapHandle(target_); }

}  // namespace eng
