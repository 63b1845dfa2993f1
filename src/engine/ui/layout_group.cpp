/*
 * Finds where a block of children starts in the group's rect, by handing the leading side its
 * aligned share of the spare space.
 */
#include "engine/ui/layout_group.hpp"

#include "engine/ui/rect_transform.hpp"

namespace eng {

RectTransform* LayoutGroup::rectTransform() const { return RectTransform::Of(gameObject()); }

float LayoutGroup::AlignmentOnAxis(int axis) const {
    // Relies on anchors numbered row by row, three to a row: 5 gives 1 across (5 % 3 = 2) and 0.5
    // down (5 / 3 = 1).
    int i = static_cast<int>(childAlignment);
    return axis == 0 ? (i % 3) * 0.5f : (i / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float required) const {
    Rect r = rectTransform()->rect();
    float available = axis == 0 ? r.width : r.height;
    float padded = required + (axis == 0 ? padding.horizontal() : padding.vertical());
    float surplus = available - padded;
    return (axis == 0 ? padding.left : padding.top) + surplus * AlignmentOnAxis(axis);
}

}  // namespace eng
