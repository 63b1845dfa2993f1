#pragma once
// STAND-IN: the titan subsystem fills this overlay with the joystick and the titan's buttons.
// Here it is the hidden button holder that piloted creatures and titans show.
#include "frame/base_ui.hpp"

class ControlTitanUI : public BaseUI<ControlTitanUI> {
public:
    void GetUIComponents() override;
    // Shows the control panel (its button holder).
    void ShowControlTitanUIPanel();
    void HideControlTitanUIPanel();

    eng::Handle<eng::GameObject> buttonHolder;
};
