#pragma once
// The building mode's screen: a palette column on the right (two columns of block pictures,
// scrolling), a close button, and the palette button template the mode copies per entry.
#include "engine/core/game_object.hpp"

class SetBlockPanel {
public:
    static constexpr float kCell = 130, kSpacing = 14, kPadding = 16, kColumnWidth = 2 * kCell + kSpacing + 2 * kPadding;

    // "UIResources/selectBlockButton": a button with an "avatar" picture and a "blockActive"
    // frame.
    static void RegisterTemplates();
    // The mode's object (always active) with its hidden "SetBlockPanel" under the canvas.
    static eng::GameObject* Build(eng::Transform* canvas);
};
