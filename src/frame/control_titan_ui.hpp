#pragma once
// The pilot's panel: two on-screen sticks (move, attack) and three buttons (form change,
// special, close) under one holder whose visibility is the panel's. Titans and piloted
// creatures read the sticks each frame and bind their actions to the buttons with an owner: a
// binding dies with its owner, so a pilot that is gone is never called, and a pilot unbinds
// when it leaves. The panel itself binds nothing.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/joystick.hpp"
#include "frame/base_ui.hpp"

class ControlTitanUI : public BaseUI<ControlTitanUI> {
public:
    // The child names the layout must use.
    static constexpr const char* kButtonsHolder = "buttonsHolder";
    static constexpr const char* kAttackJoystick = "attackJoystick";
    static constexpr const char* kMoveJoystick = "moveJoystick";
    static constexpr const char* kChangerFormButton = "ChangerFormButton";
    static constexpr const char* kSpecialSkillButton = "SpecialSkillButton";
    static constexpr const char* kCloseButton = "CloseControlTitanUI";

    enum class PanelButton { Close, ChangerForm, Special };

    eng::Handle<eng::GameObject> buttonsHolder;
    eng::Handle<eng::Joystick> attackJoystick;
    eng::Handle<eng::Joystick> moveJoystick;
    eng::Handle<eng::Button> ChangerFormButton;
    eng::Handle<eng::Button> SpecialSkillButton;
    eng::Handle<eng::Button> CloseControlTitanButton;

    void GetUIComponents() override;

    void ShowControlTitanUIPanel();
    void HideControlTitanUIPanel();
    bool isPanelShown() const;
    // Shows (true) or hides each control; the panel's own visibility is left as it is.
    void OnOffControlButtons(bool moveJoystick, bool attackJoystick, bool changerFormButton, bool specialSkillButton,
                             bool closeControlTitanUI);
    void HideAllControlButton();

    // Where each stick points: in [-1, 1] on both axes, exactly (0, 0) while it is not held.
    eng::Vec2 MoveDirection() const;
    eng::Vec2 AttackDirection() const;

    // Binds the owner's action to a button, in place of what this owner bound there before.
    void Bind(PanelButton button, const eng::Object* owner, std::function<void()> action);
    // Removes every binding of this owner (call it when leaving and when destroyed).
    void Unbind(const eng::Object* owner);
    // Bindings on a button whose owner is still alive.
    int BindingCount(PanelButton button) const;

    // The one steered now (a titan or a piloted creature): a new pilot takes the sticks from the
    // last, which must then read them no more. ClearPilot only clears this owner.
    void SetPilot(const eng::Object* owner) { pilot_ = const_cast<eng::Object*>(owner); }
    bool IsPilot(const eng::Object* owner) const { return owner && pilot_.get() == owner; }
    void ClearPilot(const eng::Object* owner) {
        if (IsPilot(owner)) pilot_.Reset();
    }
    eng::Object* pilot() const { return pilot_.get(); }

    // The panel of the instance, or null when the scene has none (headless fixtures).
    static ControlTitanUI* Get() { return instance(); }

private:
    struct Binding {
        PanelButton button;
        eng::Handle<eng::Object> owner;
        uint64_t id;
    };
    eng::Button* ButtonOf(PanelButton b) const;
    std::vector<Binding> bindings_;
    eng::Handle<eng::Object> pilot_;
};
