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
    // The one steered reads the sticks (a titan dropped later takes them over).
    static inline std::function<void(const eng::Object*)> setPilot;
    static inline std::function<void(const eng::Object*)> clearPilot;
    static inline std::function<bool(const eng::Object*)> isPilot;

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
    static eng::Vec2 Move(const eng::Object* who) { return moveStick && IsPilot(who) ? moveStick() : eng::Vec2{}; }
    static eng::Vec2 Attack(const eng::Object* who) { return attackStick && IsPilot(who) ? attackStick() : eng::Vec2{}; }
    static bool IsPilot(const eng::Object* who) { return !isPilot || isPilot(who); }
    static void SetPilot(const eng::Object* who) {
        if (setPilot) setPilot(who);
    }
    static void ClearPilot(const eng::Object* who) {
        if (clearPilot) clearPilot(who);
    }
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
        setPilot = clearPilot = nullptr;
        isPilot = nullptr;
    }
};
