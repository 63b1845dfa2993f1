#pragma once
// The flyers' way to the pilot's panel (its two sticks, its controls and its close button),
// which a higher floor wires at start-up. Unwired, the sticks read (0, 0) and the calls do
// nothing, so a flyer in a bare scene just hovers. Tests wire their own sticks.
#include <functional>

#include "engine/core/math.hpp"
#include "engine/core/object.hpp"

struct PilotPanel {
    static inline std::function<void()> show;
    static inline std::function<void()> hide;
    // Move stick, attack stick, form button, special button, close button.
    static inline std::function<void(bool, bool, bool, bool, bool)> onOff;
    static inline std::function<eng::Vec2()> moveStick;
    static inline std::function<eng::Vec2()> attackStick;
    // Binds the owner's action to the close button in place of its earlier one.
    static inline std::function<void(const eng::Object*, std::function<void()>)> bindClose;
    static inline std::function<void(const eng::Object*)> unbind;

    // A flyer is only let out when the panel can send it away again.
    static bool CanClose() { return static_cast<bool>(bindClose); }
    static void Show() {
        if (show) show();
    }
    static void Hide() {
        if (hide) hide();
    }
    static void OnOff(bool move, bool attack, bool form, bool special, bool close) {
        if (onOff) onOff(move, attack, form, special, close);
    }
    static eng::Vec2 Move() { return moveStick ? moveStick() : eng::Vec2{}; }
    static eng::Vec2 Attack() { return attackStick ? attackStick() : eng::Vec2{}; }
    static void BindClose(const eng::Object* owner, std::function<void()> fn) {
        if (bindClose) bindClose(owner, std::move(fn));
    }
    static void Unbind(const eng::Object* owner) {
        if (unbind) unbind(owner);
    }
    static void Clear() {
        show = hide = nullptr;
        onOff = nullptr;
        moveStick = attackStick = nullptr;
        bindClose = nullptr;
        unbind = nullptr;
    }
};
