#pragma once
// The in-game display as the floors below the front end see it. They never include the front
// end: the skill managers find the widgets they drive by name under Root() ("attackCircle",
// "DirectionArrow", "warringShowInterPopup"), and the world's devices read whether every
// palette category is closed. The game floor points `root` at the display when it builds the
// scene; unset, or with no display in the scene, Root() is null. Orders to the display (show a
// skill's name, open the native ad) go on the event bus instead (frame/event_names.hpp).
#include <functional>

#include "engine/core/game_object.hpp"

struct InGameDisplay {
    static inline std::function<eng::Transform*()> root;
    static eng::Transform* Root() { return root ? root() : nullptr; }

    // No palette category is open (the palette keeps it; a tap on a device switches it only then).
    static inline bool isCloseAllTag = true;
};
