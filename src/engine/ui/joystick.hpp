#pragma once
// An on-screen stick. While a finger holds it, Direction() points from the stick's centre to
// the finger, scaled so the rim is 1 (and never longer than 1); when released it is exactly
// (0, 0). Tests and scripted runs can inject a direction instead of a finger, for good or for
// a time: a script's "stick" action holds a named stick in a direction for some seconds.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

    Joystick();
    Joystick(const Joystick& o);
    ~Joystick() override;

    Vec2 Direction() const { return injectedNow() ? *injected_ : input_; }
    float Horizontal() const { return Direction().x; }
    float Vertical() const { return Direction().y; }
    bool isHeld() const { return held_ || injectedNow(); }

    RectTransform* handle() const { return handle_.get(); }
    void setHandle(RectTransform* h);

    void InjectDirection(Vec2 d);
    // Holds the direction for `seconds` of unscaled time (a scripted run's clock), then lets go.
    void InjectDirection(Vec2 d, float seconds);
    void ClearInjectedDirection() {
        injected_.reset();
        injectedUntil_ = -1;
    }

    // The live stick whose object has this name, hidden or not; null when there is none.
    static Joystick* Find(std::string_view objectName);
    // Registers the script action {"stick": {"name": N, "dir": [x, y], "duration": s}} for
    // sticks of these names: a name not listed or a direction outside [-1, 1] on either axis is
    // an error when the script loads.
    static void RegisterScriptAction(std::vector<std::string> names);

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }
    void OnDisable() override;
    // Shows an injected direction on the knob, and lets the knob back when it ends.
    void LateUpdate() override;
    void OnCloned(const CloneMap& map) override;

private:
    bool injectedNow() const;
    void Release();
    Vec2 input_{};
    bool held_ = false;
    std::optional<Vec2> injected_;
    float injectedUntil_ = -1;
    bool knobShowsInjection_ = false;  // unscaled time the injection ends; below 0: for good
    Handle<RectTransform> handle_;
};

}  // namespace eng
