#pragma once
// Which UI graphic a screen point lands on: the top-most raycast-target graphic of the
// top-most canvas that has one (sorting order first, then hierarchy order inside a canvas).
#include <vector>

#include "engine/core/math.hpp"

namespace eng {

class Graphic;

class UIRaycaster {
public:
    static Graphic* Raycast(Vec2 screen);
    // Every graphic hit, top-most first.
    static std::vector<Graphic*> RaycastAll(Vec2 screen);
    // Whether a raycast-target graphic contains the screen point (ignoring what covers it).
    static bool Hits(const Graphic& g, Vec2 screen);
};

}  // namespace eng
