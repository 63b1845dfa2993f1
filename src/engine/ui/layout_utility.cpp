/*
 * Answers a layout's questions about its children and carries out its placements. Sizes come from
 * a chain of sources, where a negative number from an element or a graphic means no opinion and
 * passes the question on. Nothing is stored between calls; the results live in the child's
 * RectTransform.
 */
#include "engine/ui/layout_utility.hpp"

#include "engine/ui/graphic.hpp"
#include "engine/ui/layout_element.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/rect_transform.hpp"

namespace eng {

namespace {
float Axis(Vec2 v, int a) { return a == 0 ? v.x : v.y; }
}

float LayoutUtility::GetPreferredSize(const RectTransform* rt, int axis) {
    GameObject* go = rt->gameObject();
    if (auto* le = go->GetComponent<LayoutElement>(); le && le->isActiveAndEnabled()) {
        float p = axis == 0 ? le->preferredWidth : le->preferredHeight;
        if (p >= 0) return p;
    }
    // An enabled group's answer is final, so graphics on the same object are asked only when there
    // is no such group.
    if (auto* g = go->GetComponent<LayoutGroup>(); g && g->isActiveAndEnabled()) return Axis(g->preferredSize(), axis);
    for (Graphic* gr : go->GetComponents<Graphic>()) {
        if (!gr->isActiveAndEnabled()) continue;
        float p = Axis(gr->preferredSize(), axis);
        if (p >= 0) return p;
    }
    return Axis(rt->size(), axis);
}

float LayoutUtility::GetMinSize(const RectTransform* rt, int axis) {
    if (auto* le = rt->gameObject()->GetComponent<LayoutElement>(); le && le->isActiveAndEnabled()) {
        float m = axis == 0 ? le->minWidth : le->minHeight;
        if (m >= 0) return m;
    }
    return 0;
}

std::vector<RectTransform*> LayoutUtility::LayoutChildren(const RectTransform* parent) {
    std::vector<RectTransform*> out;
    for (Transform* ch : parent->transform()->children()) {
        GameObject* go = ch->gameObject();
        if (!go->activeInHierarchy()) continue;
        auto* rt = go->GetComponent<RectTransform>();
        if (!rt) continue;
        // ignoreLayout counts only while its element is enabled; disabling the element brings the
        // child back into the layout.
        if (auto* le = go->GetComponent<LayoutElement>(); le && le->isActiveAndEnabled() && le->ignoreLayout) continue;
        out.push_back(rt);
    }
    return out;
}

void LayoutUtility::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
    Vec2 mn = child->anchorMin(), mx = child->anchorMax();
    // Both anchors collapse to one point on this axis, so sizeDelta is the real size there. The
    // other axis keeps its anchors.
    Vec2 want = axis == 0 ? Vec2{0, mn.y} : Vec2{mn.x, 1};
    Vec2 wantMax = axis == 0 ? Vec2{0, mx.y} : Vec2{mx.x, 1};
    // Setters run only on a difference, because each one bumps the counters that let SyncTree skip
    // an unchanged tree.
    if (mn != want || mx != wantMax) child->setAnchors(want, wantMax);
    Vec2 sd = child->sizeDelta();
    if (size >= 0 && Axis(sd, axis) != size) {
        if (axis == 0) sd.x = size;
        else sd.y = size;
        child->setSizeDelta(sd);
    }
    float s = size >= 0 ? size : Axis(child->sizeDelta(), axis);
    Vec2 ap = child->anchoredPosition();
    // The pivot sits its share of the size in from the edge: pos 10, size 40 and pivot 0.5 give x
    // = 30, or y = -30 since y grows upwards.
    if (axis == 0) ap.x = pos + s * child->pivot().x;
    else ap.y = -pos - s * (1 - child->pivot().y);
    if (ap != child->anchoredPosition()) child->setAnchoredPosition(ap);
}

}  // namespace eng
