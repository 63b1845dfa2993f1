/*
 * Looks the panel's controls up by child name once and then works through the stored handles, so
 * GetUIComponents has to run before the other methods have anything to act on. Showing and hiding
 * the panel switches the holder, while OnOffControlButtons switches the single controls. A binding
 * lives in two places, as a listener on the button and as a record in bindings_; Bind and Unbind
 * change both, because the id in the record is what takes the listener off again.
 */
#include "frame/control_titan_ui.hpp"

#include <algorithm>

#include "engine/ui/rect_transform.hpp"
#include "frame/tolve_function.hpp"

using namespace eng;

namespace {
// A missing child is logged and gives an empty handle, so a layout with a gap still loads and only
// that control stays dead.
template <class T>
Handle<T> ChildComponent(Transform* root, const char* name) {
    Transform* t = TolveFunction::FindFirstChildWithName(root, name);
    if (!t) {
        Log::Error(std::string("ControlTitanUI: the layout has no \"") + name + "\"");
        return {};
    }
    return Handle<T>(t->gameObject()->GetComponent<T>());
}
}  // namespace

void ControlTitanUI::GetUIComponents() {
    if (Transform* t = TolveFunction::FindFirstChildWithName(transform(), kButtonsHolder)) buttonsHolder = t->gameObject();
    else Log::Error(std::string("ControlTitanUI: the layout has no \"") + kButtonsHolder + "\"");
    attackJoystick = ChildComponent<Joystick>(transform(), kAttackJoystick);
    moveJoystick = ChildComponent<Joystick>(transform(), kMoveJoystick);
    ChangerFormButton = ChildComponent<Button>(transform(), kChangerFormButton);
    SpecialSkillButton = ChildComponent<Button>(transform(), kSpecialSkillButton);
    CloseControlTitanButton = ChildComponent<Button>(transform(), kCloseButton);
    // Comes after the holder lookup because hiding works through that handle; the panel then stays
    // hidden until it is shown.
    HideControlTitanUIPanel();
}

void ControlTitanUI::ShowControlTitanUIPanel() {
    if (buttonsHolder) buttonsHolder->SetActive(true);
}

void ControlTitanUI::HideControlTitanUIPanel() {
    if (buttonsHolder) buttonsHolder->SetActive(false);
}

bool ControlTitanUI::isPanelShown() const { return buttonsHolder && buttonsHolder->activeSelf(); }

void ControlTitanUI::OnOffControlButtons(bool move, bool attack, bool form, bool special, bool close) {
    auto set = [](Component* c, bool on) {
        if (c) c->gameObject()->SetActive(on);
    };
    set(moveJoystick.get(), move);
    set(attackJoystick.get(), attack);
    set(ChangerFormButton.get(), form);
    set(SpecialSkillButton.get(), special);
    set(CloseControlTitanButton.get(), close);
}

void ControlTitanUI::HideAllControlButton() { OnOffControlButtons(false, false, false, false, false); }

Vec2 ControlTitanUI::MoveDirection() const { return moveJoystick ? moveJoystick->Direction() : Vec2{}; }
Vec2 ControlTitanUI::AttackDirection() const { return attackJoystick ? attackJoystick->Direction() : Vec2{}; }

Button* ControlTitanUI::ButtonOf(PanelButton b) const {
    switch (b) {
        case PanelButton::Close: return CloseControlTitanButton.get();
        case PanelButton::ChangerForm: return ChangerFormButton.get();
        case PanelButton::Special: return SpecialSkillButton.get();
    }
    return nullptr;
}

// An owner has at most one binding per button: a second Bind on Close first takes off the old
// listener and its record. A null owner, an empty action or a missing button returns early and
// leaves the earlier binding in place.
void ControlTitanUI::Bind(PanelButton button, const Object* owner, std::function<void()> action) {
    Button* b = ButtonOf(button);
    if (!b || !owner || !action) return;
    for (auto it = bindings_.begin(); it != bindings_.end();) {
        if (it->button == button && it->owner.get() == owner) {
            b->onClick.RemoveListener(it->id);
            it = bindings_.erase(it);
        } else {
            ++it;
        }
    }
    const uint64_t id = b->onClick.AddListener(owner, std::move(action));
    bindings_.push_back({button, Handle<Object>(const_cast<Object*>(owner)), id});
}

// Passing null matches no live owner, so it just clears the records whose owners are gone.
void ControlTitanUI::Unbind(const Object* owner) {
    for (auto it = bindings_.begin(); it != bindings_.end();) {
        // A binding whose owner is gone is dropped too: its button skips it anyway.
        if (!it->owner || it->owner.get() == owner) {
            if (Button* b = ButtonOf(it->button)) b->onClick.RemoveListener(it->id);
            it = bindings_.erase(it);
        } else {
            ++it;
        }
    }
}

// Records of dead owners stay in the list until the next Unbind, so they are skipped here.
int ControlTitanUI::BindingCount(PanelButton button) const {
    int n = 0;
    for (const Binding& b : bindings_)
        if (b.button == button && b.owner) ++n;
    return n;
}
