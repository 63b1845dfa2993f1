#pragma once
// What size a layout gives a child: a LayoutElement's preferred size, else the preferred size
// of its own layout group or graphic (a sprite's or a text's), else its current size.
#include <vector>

#include "engine/core/math.hpp"

namespace eng {

class RectTransform;

class LayoutUtility {
public:
    static float GetPreferredSize(const RectTransform* rt, int axis);
    static float GetMinSize(const RectTransform* rt, int axis);
    // Active children with a RectTransform that take part in layout, in sibling order.
    static std::vector<RectTransform*> LayoutChildren(const RectTransform* parent);
    // Places a child of a layout group: anchored to the parent's top-left, `pos` from the
    // left (axis 0) or top (axis 1) edge; a size below 0 keeps the child's size.
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size = -1);
};

}  // namespace eng
