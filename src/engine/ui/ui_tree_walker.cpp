/*
 * Walks a canvas depth first and calls the visitor for each enabled graphic with the clip in force
 * there. The clip is passed by value, so a mask narrows it for its own subtree and leaves siblings
 * untouched.
 */
#include "engine/ui/ui_tree_walker.hpp"

#include <algorithm>

#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_mask_2d.hpp"
#include "engine/ui/rect_transform.hpp"

namespace eng {

void UITreeWalker::Walk(const Canvas& canvas, const Visit& visit) {
    WalkNode(*canvas.transform(), UIClip{}, visit);
}

void UITreeWalker::WalkNode(const Transform& t, UIClip clip, const Visit& visit) {
    GameObject* go = t.gameObject();
    // An inactive object hides its whole subtree.
    if (!go->activeInHierarchy()) return;
    auto* mask = go->GetComponent<RectMask2D>();
    if (mask && mask->isActiveAndEnabled()) {
        if (auto* rt = go->GetComponent<RectTransform>()) {
            Rect r = rt->screenRect();
            if (clip.active) {
                float x0 = std::max(r.xMin(), clip.rect.xMin()), y0 = std::max(r.yMin(), clip.rect.yMin());
                float x1 = std::min(r.xMax(), clip.rect.xMax()), y1 = std::min(r.yMax(), clip.rect.yMax());
                // Nested masks intersect. Spans 0..100 and 120..200 give x0 = 120 and x1 = 100;
                // the width is held at 0, which empty() recognises.
                r = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
            }
            // Set before the visits below, so a mask also clips graphics on its own object.
            clip = {true, r};
        }
    }
    if (clip.empty()) return;  // everything below is clipped away
    for (auto& c : go->components())
        if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->isActiveAndEnabled()) visit(*g, clip);
    for (Transform* ch : t.children()) WalkNode(*ch, clip, visit);
}

}  // namespace eng
