#pragma once
// An on-screen stick. While a finger holds it, Direction() points from the stick's centre to
// the finger, scaled so the rim is 1 (and never longer than 1); when released it is exactly
// (0, 0). Tests and scripted runs can inject a direction instead of a finger.
#include <optional>

#include "engine/core/game_object.hpp"
#include "engine/ui/event_handlers.hpp"

namespace eng {

class RectTransform;

class Joystick : public Cloneable<Joystick>,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IDragHandler,
                 public IInitializePotentialDragHandler {
public:
    float handleRange = 1;  // how far the knob travels, in radii
    float deadZone = 0;     // directions shorter than this read as zero

    Vec2 Direction() const { return injected_ ? *injected_ : input_; }
    float Horizontal() const { return Direction().x; }
    float Vertical() const { return Direction().y; }
    bool isHeld() const { return held_ || injected_.has_value(); }

    RectTransform* handle() const { return handle_.get(); }
    void setHandle(RectTransform* h) { handle_ = h; }

    void InjectDirection(Vec2 d);
    void ClearInjectedDirection() { injected_.reset(); }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }
    void OnDisable() override;
    void OnCloned(const CloneMap& map) override { handle_ = map.MapHandle(handle_); }

private:
    void Release();
    Vec2 input_{};
    bool held_ = false;
    std::optional<Vec2> injected_;
    Handle<RectTransform> handle_;
};

}  // namespace eng
