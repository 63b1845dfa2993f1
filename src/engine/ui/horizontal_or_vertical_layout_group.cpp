/*
 * Lines children up along a main axis, sharing out free space there, and places each one on its
 * own across it. Both passes take their sizes from the same helper as the preferred size does, and
 * work on one list of children gathered per layout.
 */
#include "engine/ui/horizontal_or_vertical_layout_group.hpp"

#include <algorithm>

#include "engine/ui/layout_utility.hpp"
#include "engine/ui/rect_transform.hpp"

namespace eng {

float HorizontalOrVerticalLayoutGroup::ChildSize(const RectTransform* child, int axis) const {
    // A controlled child gets its preferred size but never less than its minimum; an uncontrolled
    // one counts at its current size.
    if (Controls(axis)) return std::max(LayoutUtility::GetMinSize(child, axis), LayoutUtility::GetPreferredSize(child, axis));
    return axis == 0 ? child->size().x : child->size().y;
}

Vec2 HorizontalOrVerticalLayoutGroup::preferredSize() const {
    std::vector<RectTransform*> kids = LayoutUtility::LayoutChildren(rectTransform());
    int main = vertical_ ? 1 : 0;
    float sum = 0, cross = 0;
    for (RectTransform* k : kids) {
        sum += ChildSize(k, main);
        cross = std::max(cross, ChildSize(k, 1 - main));
    }
    // There is one gap fewer than children. The empty check matters because size() is unsigned and
    // 0 - 1 would wrap to a huge number.
    if (!kids.empty()) sum += spacing * static_cast<float>(kids.size() - 1);
    Vec2 out = main == 0 ? Vec2{sum, cross} : Vec2{cross, sum};
    return {out.x + padding.horizontal(), out.y + padding.vertical()};
}

void HorizontalOrVerticalLayoutGroup::LayoutMainAxis(const std::vector<RectTransform*>& kids, int axis) {
    Rect r = rectTransform()->rect();
    float available = (axis == 0 ? r.width - padding.horizontal() : r.height - padding.vertical());
    std::vector<float> sizes;
    // Needs at least one child, for this subtraction and the division below; SetLayout returns
    // early on an empty list.
    float total = spacing * static_cast<float>(kids.size() - 1);
    for (RectTransform* k : kids) {
        sizes.push_back(ChildSize(k, axis));
        total += sizes.back();
    }
    // With 300 available and two children of 50 spaced by 10, the total is 110, the surplus 190
    // and each slot grows by 95 to 145. When the children don't fit, the surplus is 0 and they
    // overflow rather than shrink.
    float surplus = std::max(0.0f, available - total);
    float extraEach = Expands(axis) ? surplus / static_cast<float>(kids.size()) : 0;
    // Expanded slots use up any surplus, so they start at the padding; otherwise the whole row or
    // column is aligned as one block.
    float pos = Expands(axis) ? (axis == 0 ? padding.left : padding.top) : StartOffset(axis, total);
    float align = AlignmentOnAxis(axis);
    for (size_t i = 0; i < kids.size(); ++i) {
        float slot = sizes[i] + extraEach;
        if (Controls(axis)) {
            LayoutUtility::SetChildAlongAxis(kids[i], axis, pos, slot);
        } else {
            // A child that keeps its size sits inside its widened slot by the alignment.
            LayoutUtility::SetChildAlongAxis(kids[i], axis, pos + (slot - sizes[i]) * align, -1);
        }
        pos += slot + spacing;
    }
}

void HorizontalOrVerticalLayoutGroup::LayoutCrossAxis(const std::vector<RectTransform*>& kids, int axis) {
    Rect r = rectTransform()->rect();
    float available = (axis == 0 ? r.width - padding.horizontal() : r.height - padding.vertical());
    for (RectTransform* k : kids) {
        float size = ChildSize(k, axis);
        // Unlike on the main axis, a controlled child is cut down to the available space here.
        if (Controls(axis)) size = Expands(axis) ? available : std::min(size, available);
        float start = StartOffset(axis, size);
        LayoutUtility::SetChildAlongAxis(k, axis, start, Controls(axis) ? size : -1);
    }
}

void HorizontalOrVerticalLayoutGroup::SetLayout() {
    std::vector<RectTransform*> kids = LayoutUtility::LayoutChildren(rectTransform());
    if (kids.empty()) return;
    int main = vertical_ ? 1 : 0;
    LayoutMainAxis(kids, main);
    LayoutCrossAxis(kids, 1 - main);
}

}  // namespace eng
