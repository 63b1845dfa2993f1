/*
 * Flips a flag on each accepted click and shows it through the check graphic's alpha. Both setters
 * store the state and refresh the graphic; setIsOn then raises the event, but only on a real
 * change.
 */
#include "engine/ui/toggle.hpp"

#include "engine/ui/graphic.hpp"

namespace eng {

void Toggle::setGraphic(Graphic* g) {
    graphic_ = g;
    ShowCheck();
}

void Toggle::ShowCheck() {
    if (Graphic* g = graphic_.get()) {
        Color t = g->tint();
        // Only the alpha changes, so the check keeps its own colour.
        t.a = isOn_ ? 1.0f : 0.0f;
        g->setTint(t);
    }
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowCheck();
}

void Toggle::setIsOn(bool on) {
    if (on == isOn_) return;
    SetIsOnWithoutNotify(on);
    onValueChanged.Invoke(isOn_);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    setIsOn(!isOn_);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowCheck();
}

void Toggle::OnCloned(const CloneMap& map) {
    Selectable::OnCloned(map);
    graphic_ = map.MapHandle(graphic_);
}

}  // namespace eng
