/*
 * Start connects the button's click to the virtual ButtonClicked, at most once per component.
 */
#include "frame/small_components/button_click.hpp"

void ButtonClick::Start() {
    Initialize();
    buttonName = name();
}

void ButtonClick::Initialize() {
    eng::Button* b = button();
    // Without a button wired_ stays false, so a later Initialize can still connect.
    if (!b || wired_) return;
    wired_ = true;
    b->onClick.AddListener(this, [this] { ButtonClicked(); });
}

void ButtonClick::SetupButton(std::function<void()> action, const std::vector<std::string>& values) {
    (void)values;
    if (action) OnButtonClicked = std::move(action);
}

void ButtonClick::ButtonClicked() {
    if (OnButtonClicked) OnButtonClicked();
    onClick.Invoke();
}
