/*
 * Keeps a value within two limits and mirrors it in the anchors of a fill and a handle. Setters
 * and pointer input meet in Set, which cleans the value, moves the visuals and then raises the
 * event. A press records grabOffset_, which FollowPointer subtracts on each later drag step.
 */
#include "engine/ui/slider.hpp"

#include <cmath>

#include "engine/ui/rect_transform.hpp"
#include "engine/ui/rect_transform_utility.hpp"

namespace eng {

Slider::Slider(const Slider& o)
    : Cloneable<Slider, Selectable>(o),
      min_(o.min_), max_(o.max_), value_(o.value_), whole_(o.whole_), fill_(o.fill_), handle_(o.handle_) {}

void Slider::OnCloned(const CloneMap& map) {
    Selectable::OnCloned(map);
    fill_ = map.MapHandle(fill_);
    handle_ = map.MapHandle(handle_);
}

float Slider::Clean(float v) const {
    float lo = std::min(min_, max_), hi = std::max(min_, max_);
    // NaN and infinity become the lower limit. The limits were sorted first, so a minimum above
    // the maximum still gives a valid range.
    v = Mathf::Clamp(Mathf::IsFinite(v) ? v : lo, lo, hi);
    if (whole_) v = std::round(v);
    return v;
}

void Slider::Set(float v, bool notify) {
    v = Clean(v);
    // The visuals are refreshed even when the value stays, because a limit may have moved: at
    // value 5, raising the maximum from 10 to 20 over a minimum of 0 shifts the handle from 0.5 to
    // 0.25.
    if (v == value_) {
        UpdateVisuals();
        return;
    }
    value_ = v;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

void Slider::setMinValue(float v) {
    min_ = whole_ ? std::round(v) : v;
    Set(value_, true);
}
void Slider::setMaxValue(float v) {
    max_ = whole_ ? std::round(v) : v;
    Set(value_, true);
}
void Slider::setWholeNumbers(bool w) {
    whole_ = w;
    Set(value_, true);
}

float Slider::normalizedValue() const {
    if (Mathf::Approximately(min_, max_)) return 0;
    return Mathf::InverseLerp(min_, max_, value_);
}

void Slider::setNormalizedValue(float t) { setValue(Mathf::Lerp(min_, max_, t)); }

void Slider::setFillRect(RectTransform* r) {
    fill_ = r;
    UpdateVisuals();
}
void Slider::setHandleRect(RectTransform* r) {
    handle_ = r;
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    float t = normalizedValue();
    if (RectTransform* f = fill_.get()) {
        Vec2 mn = f->anchorMin(), mx = f->anchorMax();
        f->setAnchors({0, mn.y}, {t, mx.y});
    }
    if (RectTransform* h = handle_.get()) {
        Vec2 mn = h->anchorMin(), mx = h->anchorMax();
        h->setAnchors({t, mn.y}, {t, mx.y});
    }
}

RectTransform* Slider::ClickRect() const {
    // The handle's anchors are fractions of its parent, so pointer positions are measured in that
    // same rect; the fill's parent and this object are fallbacks.
    if (RectTransform* h = handle_.get(); h && h->parentRect()) return h->parentRect();
    if (RectTransform* f = fill_.get(); f && f->parentRect()) return f->parentRect();
    return RectTransform::Of(gameObject());
}

void Slider::FollowPointer(const PointerEventData& e) {
    RectTransform* area = ClickRect();
    Vec2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(area, e.position, local)) return;
    Rect r = area->rect();
    if (r.width <= 0) return;
    // Example: on a 200 wide area with xMin -100, a pointer at 20 and a grab offset of 10 give (20
    // - 10 + 100) / 200 = 0.55.
    setNormalizedValue(Mathf::Clamp01((local.x - grabOffset_.x - r.xMin()) / r.width));
}

void Slider::OnPointerDown(PointerEventData& e) {
    if (!IsInteractable()) return;
    Selectable::OnPointerDown(e);
    grabOffset_ = {};
    RectTransform* h = handle_.get();
    if (h && RectTransformUtility::RectangleContainsScreenPoint(h, e.position)) {
        // Grabbing the handle off-centre must not make the value jump.
        RectTransform* area = ClickRect();
        Vec2 press, centre;
        if (RectTransformUtility::ScreenPointToLocalPointInRectangle(area, e.position, press) &&
            RectTransformUtility::ScreenPointToLocalPointInRectangle(area, Vec2(h->transform()->position()), centre))
            grabOffset_ = press - centre;
        return;
    }
    FollowPointer(e);
}

void Slider::OnDrag(PointerEventData& e) {
    if (!IsInteractable()) return;
    FollowPointer(e);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    value_ = Clean(value_);
    UpdateVisuals();
}

}  // namespace eng
