#pragma once
// A warning with a confirm and a close button: confirm runs the caller's action once and hides
// the popup; close only hides it.
#include <functional>
#include <string>

#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "frame/singleton.hpp"

class WarringShowInterPopup : public Singleton<WarringShowInterPopup> {
public:
    void InitOnAwakeFuction() override;
    void ShowWarringInterPopup(std::function<void()> action, const std::string& text);
    void OnButtonClose();

    eng::Handle<eng::Button> confirmChangerItemButton;
    eng::Handle<eng::Button> closeWarringButton;
    eng::Handle<eng::Text> warringText;
};
