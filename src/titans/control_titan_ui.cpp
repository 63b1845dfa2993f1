/*
 * Finds the button holder once and hides it, then shows or hides it on request; without that child
 * the calls do nothing.
 */
#include "titans/control_titan_ui.hpp"

#include "frame/tolve_function.hpp"

void ControlTitanUI::GetUIComponents() {
    if (eng::Transform* t = TolveFunction::FindFirstChildWithName(transform(), "buttonHolder"))
        buttonHolder = t->gameObject();
    if (buttonHolder) buttonHolder->SetActive(false);
}

void ControlTitanUI::ShowControlTitanUIPanel() {
    if (buttonHolder) buttonHolder->SetActive(true);
}

void ControlTitanUI::HideControlTitanUIPanel() {
    if (buttonHolder) buttonHolder->SetActive(false);
}
