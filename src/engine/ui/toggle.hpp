#pragma once
// An on/off switch: each click flips it. The check graphic shows while on.
#include "engine/ui/selectable.hpp"
#include "engine/ui/ui_event.hpp"

namespace eng {

class Toggle : public Cloneable<Toggle, Selectable>, public IPointerClickHandler {
public:
    UIEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void setIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    // The check mark shown while on.
    Graphic* graphic() const { return graphic_.get(); }
    void setGraphic(Graphic* g);

    void OnPointerClick(PointerEventData& e) override;
    void OnEnable() override;
    void OnCloned(const CloneMap& map) override;

    Toggle() = default;
    Toggle(const Toggle& o) : Cloneable<Toggle, Selectable>(o), isOn_(o.isOn_), graphic_(o.graphic_) {}

private:
    void ShowCheck();
    bool isOn_ = true;
    Handle<Graphic> graphic_;
};

}  // namespace eng
