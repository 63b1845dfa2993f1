/*
 * Syncs placements from a root down, then makes two separate walks: the first lets each fitter act
 * after its descendants, the second lets each group act before its descendants. An inactive object
 * is skipped together with everything below it.
 */
#include "engine/ui/layout_rebuilder.hpp"

#include "engine/ui/content_size_fitter.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/rect_transform.hpp"

namespace eng {

void LayoutRebuilder::RebuildTree(RectTransform* root) {
    if (!root || !root->gameObject()->activeInHierarchy()) return;
    // Local positions must catch up with the parents' rects before either walk starts.
    root->SyncTree();
    FitSizes(root->transform());
    PlaceChildren(root->transform());
}

void LayoutRebuilder::FitSizes(Transform* t) {
    if (!t->gameObject()->activeInHierarchy()) return;
    for (Transform* ch : t->children()) FitSizes(ch);
    if (auto* f = t->gameObject()->GetComponent<ContentSizeFitter>(); f && f->isActiveAndEnabled()) f->SetLayout();
}

void LayoutRebuilder::PlaceChildren(Transform* t) {
    if (!t->gameObject()->activeInHierarchy()) return;
    if (auto* g = t->gameObject()->GetComponent<LayoutGroup>(); g && g->isActiveAndEnabled()) g->SetLayout();
    for (Transform* ch : t->children()) PlaceChildren(ch);
}

}  // namespace eng
