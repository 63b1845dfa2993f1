#pragma once
// The second generation's one door to the control panel and the camera: the sticks it reads,
// the controls it shows, the buttons it binds, the announcements it makes to the floors above.
// Every binding names its owner, so a form or titan that no longer exists is never called.
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"

class Titanv2Controls {
    static inline std::optional<eng::Vec2> heldMove_, heldAttack_;

public:
    // Exactly (0, 0) while a stick is not held (or there is no panel).
    static eng::Vec2 MoveStick();
    static eng::Vec2 AttackStick();
    // Sticks held by a script where there is no panel (tests, benchmarks); cleared by Clear.
    static void HoldSticks(eng::Vec2 move, eng::Vec2 attack);
    static void ReleaseSticks();

    static void ShowPanel();
    static void HidePanel();
    static void OnOffControlButtons(bool move, bool attack, bool form, bool special, bool close);
    static void HideAllControlButton();

    // The buttons: fn takes the place of what this owner bound there before; a binding whose
    // owner is gone is never called.
    static void BindClose(const eng::Object* owner, std::function<void()> fn);
    static void BindForm(const eng::Object* owner, std::function<void()> fn);
    static void BindSpecial(const eng::Object* owner, std::function<void()> fn);
    // Every binding of this owner goes (when it leaves or is destroyed).
    static void Unbind(const eng::Object* owner);

    static void CameraFollow(eng::Transform* target);
    static void CameraDrag();

    // To the floors above: the in-game display, the skill switch, the palette.
    static void SetMainUIInGame(bool show);
    static void SetSkillsToggleActive(bool active);
    static void CloseSelectingSkill();
};
