#pragma once
// Base of the components that place their children: padding, how the block of children sits
// in the rect, and the size the group would like to have.
#include "engine/core/game_object.hpp"
#include "engine/ui/text.hpp"

namespace eng {

class RectTransform;

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

class LayoutGroup : public Component {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Places the children now (the UI pass calls this every frame).
    virtual void SetLayout() = 0;
    // The size that holds every child with padding.
    virtual Vec2 preferredSize() const = 0;

    RectTransform* rectTransform() const;

protected:
    // Where a block of `required` size starts on an axis (from the left or top edge).
    float StartOffset(int axis, float required) const;
    // childAlignment as a fraction along an axis: 0 left/top, 0.5 middle, 1 right/bottom.
    float AlignmentOnAxis(int axis) const;
};

}  // namespace eng
