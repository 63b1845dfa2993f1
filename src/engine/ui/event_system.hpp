#pragma once
// The short form game code uses: EventSystem::IsPointerOverGameObject(fingerId). World input
// code asks this before acting on a touch, since the UI has already taken it.
#include "engine/ui/ui_system.hpp"

namespace eng {

class EventSystem {
public:
    static UISystem* current() { return UISystem::Current(); }
    static bool IsPointerOverGameObject(int pointerId = -1) {
        UISystem* s = current();
        return s && s->IsPointerOverGameObject(pointerId);
    }
};

}  // namespace eng
