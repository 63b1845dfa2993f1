#include "engine/ui/joystick.hpp"

#include "engine/ui/rect_transform.hpp"
#include "engine/ui/rect_transform_utility.hpp"

namespace eng {

namespace {
Vec2 ClampToUnit(Vec2 d) {
    if (!Mathf::IsFinite(d)) return {};
    float m = d.magnitude();
    return m > 1 ? d / m : d;
}
}  // namespace

void Joystick::InjectDirection(Vec2 d) { injected_ = ClampToUnit(d); }

void Joystick::OnPointerDown(PointerEventData& e) {
    held_ = true;
    OnDrag(e);
}

void Joystick::OnDrag(PointerEventData& e) {
    if (!held_) return;
    RectTransform* rt = RectTransform::Of(gameObject());
    Vec2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, e.position, local)) return;
    Rect r = rt->rect();
    Vec2 radius{r.width / 2, r.height / 2};
    if (radius.x <= 0 || radius.y <= 0) return;
    Vec2 c = r.center();
    Vec2 d = ClampToUnit({(local.x - c.x) / radius.x, (local.y - c.y) / radius.y});
    if (d.magnitude() < deadZone) d = {};
    input_ = d;
    if (RectTransform* h = handle_.get()) h->setAnchoredPosition({d.x * radius.x * handleRange, d.y * radius.y * handleRange});
}

void Joystick::Release() {
    held_ = false;
    input_ = {};
    if (RectTransform* h = handle_.get()) h->setAnchoredPosition({0, 0});
}

void Joystick::OnPointerUp(PointerEventData&) { Release(); }

// A stick hidden while held must not keep steering.
void Joystick::OnDisable() { Release(); }

}  // namespace eng
