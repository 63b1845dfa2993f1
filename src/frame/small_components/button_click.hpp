#pragma once
// A button wrapper whose click path a subclass can override: the button's click runs
// ButtonClicked, which runs the set action and then every onClick handler.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/ui_event.hpp"

class ButtonClick : public eng::Component {
public:
    std::string buttonName = "not set";
    eng::UIEvent<> onClick;
    std::function<void()> OnButtonClicked;

    eng::Button* button() const { return GetComponent<eng::Button>(); }

    void Start() override;
    virtual void Initialize();
    // A non-empty action replaces OnButtonClicked; the values are not used.
    virtual void SetupButton(std::function<void()> action, const std::vector<std::string>& values = {});
    virtual void ButtonClicked();

private:
    bool wired_ = false;
};
