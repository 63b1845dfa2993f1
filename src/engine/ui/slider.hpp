#pragma once
// A left-to-right slider. Pressing the track jumps the value there; pressing the handle keeps
// the value until the finger moves. Drags follow the finger at once (no threshold).
#include "engine/ui/selectable.hpp"
#include "engine/ui/ui_event.hpp"

namespace eng {

class RectTransform;

class Slider : public Cloneable<Slider, Selectable>, public IDragHandler, public IInitializePotentialDragHandler {
public:
    UIEvent<float> onValueChanged;

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    void setMinValue(float v);
    void setMaxValue(float v);
    bool wholeNumbers() const { return whole_; }
    void setWholeNumbers(bool w);

    float value() const { return value_; }
    void setValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float normalizedValue() const;
    void setNormalizedValue(float t);

    // The fill grows from the left edge of its parent; the handle rides along its parent.
    RectTransform* fillRect() const { return fill_.get(); }
    RectTransform* handleRect() const { return handle_.get(); }
    void setFillRect(RectTransform* r);
    void setHandleRect(RectTransform* r);

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }
    void OnEnable() override;
    void OnCloned(const CloneMap& map) override;

    Slider() = default;
    Slider(const Slider& o);

private:
    void Set(float v, bool notify);
    float Clean(float v) const;
    void UpdateVisuals();
    RectTransform* ClickRect() const;
    void FollowPointer(const PointerEventData& e);

    float min_ = 0, max_ = 1, value_ = 0;
    bool whole_ = false;
    Handle<RectTransform> fill_, handle_;
    Vec2 grabOffset_{};  // where on the handle it was grabbed, in the click rect's units
};

}  // namespace eng
