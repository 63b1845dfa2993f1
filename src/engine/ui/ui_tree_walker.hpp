#pragma once
// Visits the graphics of a canvas in drawing order (parents before children, earlier siblings
// first, so later ones are on top), with the clip rectangle each one is under.
#include <functional>

#include "engine/core/math.hpp"

namespace eng {

class Canvas;
class Graphic;
class Transform;

struct UIClip {
    bool active = false;
    Rect rect;  // screen pixels
    bool Contains(Vec2 p) const {
        return !active || (p.x >= rect.xMin() && p.x <= rect.xMax() && p.y >= rect.yMin() && p.y <= rect.yMax());
    }
    bool empty() const { return active && (rect.width <= 0 || rect.height <= 0); }
};

class UITreeWalker {
public:
    using Visit = std::function<void(Graphic&, const UIClip&)>;
    static void Walk(const Canvas& canvas, const Visit& visit);

private:
    static void WalkNode(const Transform& t, UIClip clip, const Visit& visit);
};

}  // namespace eng
