#pragma once
// The second generation's one door to the control panel and the camera: the sticks it reads,
// the controls it shows, the buttons it binds, the announcements it makes to the floors above.
// One object at a time is the pilot (a titan, a car, or a rig while a form change plays): only
// it reads the sticks, and only it hands the screen back when it goes. Every binding names its
// owner, so a form that no longer exists is never called.
#include <functional>
#include <optional>

#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"

class Titanv2Controls {
    static inline std::optional<eng::Vec2> heldMove_, heldAttack_;

public:
    // The owner becomes the one steered.
    static void TakeControl(const eng::Object* owner);
    static bool HasControl(const eng::Object* owner);
    // Unbinds the owner and, when it is the one steered, hands the screen back: panel hidden,
    // in-game display and skill switch back, camera to dragging.
    static void ReleaseControl(const eng::Object* owner);

    // What the owner reads: exactly (0, 0) unless it is the one steered and the stick is held.
    static eng::Vec2 MoveStick(const eng::Object* owner);
    static eng::Vec2 AttackStick(const eng::Object* owner);
    // Sticks held by a script where there is no panel (unit tests); read by any owner.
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

    // Calls fn (on the owner) when the map is cleared: reset, home or another map.
    static void OnMapCleared(const eng::Object* owner, std::function<void()> fn);
};
