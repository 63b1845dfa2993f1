/*
 * Resizes the object's rect on each constrained axis to the minimum or preferred size
 * LayoutUtility reports.
 */
#include "engine/ui/content_size_fitter.hpp"

#include "engine/ui/layout_utility.hpp"
#include "engine/ui/rect_transform.hpp"

namespace eng {

void ContentSizeFitter::SetLayout() {
    RectTransform* rt = RectTransform::Of(gameObject());
    FitMode modes[2] = {horizontalFit, verticalFit};
    // Width goes first, so the height is measured with the new width already set.
    for (int a = 0; a < 2; ++a) {
        if (modes[a] == FitMode::Unconstrained) continue;
        float s = modes[a] == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, a) : LayoutUtility::GetPreferredSize(rt, a);
        float now = a == 0 ? rt->size().x : rt->size().y;
        if (s != now) rt->SetSizeWithCurrentAnchors(a == 0 ? RectAxis::Horizontal : RectAxis::Vertical, s);
    }
}

}  // namespace eng
