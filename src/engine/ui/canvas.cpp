/*
 * Scales each UI root so that its layout units cover the screen, and keeps a registry of enabled
 * canvases in enable order. OnEnable and OnDisable maintain the registry, ActiveSorted turns it
 * into draw order, and ForceUpdateCanvases walks that order to fit and lay out each tree.
 */
#include "engine/ui/canvas.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/scene.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/layout_rebuilder.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_system.hpp"

namespace eng {

namespace {
std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> v;
    return v;
}
}  // namespace

Canvas* Canvas::Create(std::string name, int order) {
    Scene& scene = Scene::Current();
    scene.BeginBuild();
    RectTransform* rt = RectTransform::Create(std::move(name));
    Canvas* c = rt->gameObject()->AddComponent<Canvas>();
    c->sortingOrder = order;
    scene.EndBuild();
    c->FitToScreen();
    return c;
}

float Canvas::scaleFactor() const {
    float w = static_cast<float>(Camera::screenWidth());
    float h = static_cast<float>(Camera::screenHeight());
    float rw = referenceResolution.x > 0 ? referenceResolution.x : kReferenceWidth;
    float rh = referenceResolution.y > 0 ? referenceResolution.y : kReferenceHeight;
    float m = Mathf::Clamp01(matchWidthOrHeight);
    if (m >= 1) return h / rh;
    if (m <= 0) return w / rw;
    // Blending on a log scale keeps a 2x wider screen and a 2x taller one symmetric.
    float lw = std::log2(w / rw), lh = std::log2(h / rh);
    // A 3840x1080 screen against a 1920x1080 reference gives lw 1 and lh 0; with m at 0.5 the
    // factor is 2^0.5, about 1.41.
    return std::exp2(lw + (lh - lw) * m);
}

RectTransform* Canvas::rectTransform() const { return RectTransform::Of(gameObject()); }

void Canvas::FitToScreen() {
    RectTransform* rt = rectTransform();
    float s = scaleFactor();
    // A zero-sized screen gives a factor of 0, and the negated test also catches NaN; 1 keeps the
    // divisions below finite.
    if (!(s > 0) || !std::isfinite(s)) s = 1;
    float w = static_cast<float>(Camera::screenWidth());
    float h = static_cast<float>(Camera::screenHeight());
    Transform* t = transform();
    if (rt->anchorMin() != Vec2{0, 0} || rt->anchorMax() != Vec2{0, 0}) rt->setAnchors({0, 0}, {0, 0});
    if (rt->pivot() != Vec2{0.5f, 0.5f}) rt->setPivot({0.5f, 0.5f});
    // The rect is in canvas units: at 2560x1440 with a factor of 4/3 it is 1920x1080, and the
    // scale set below brings it back to the full screen.
    rt->setSizeDelta({w / s, h / s});
    // Only real changes: every UI transform below is recomputed after one.
    if (t->localPosition() != Vec3{w / 2, h / 2, 0}) t->setLocalPosition({w / 2, h / 2, 0});
    if (!(t->localRotation() == Quat::identity())) t->setLocalRotation(Quat::identity());
    if (t->localScale() != Vec3{s, s, 1}) t->setLocalScale({s, s, 1});
}

void Canvas::Awake() {
    RectTransform::Of(gameObject());
    if (Scene* s = gameObject()->scene()) UISystem::Ensure(*s);
}

void Canvas::OnEnable() {
    activeIndex_ = static_cast<int32_t>(Registry().size());
    Registry().push_back(this);
    FitToScreen();
}

void Canvas::OnDisable() {
    auto& v = Registry();
    // Erasing keeps the others in enable order, which the stable sort in ActiveSorted relies on
    // for ties.
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
    activeIndex_ = -1;
}

std::vector<Canvas*> Canvas::ActiveSorted() {
    std::vector<Canvas*> out;
    for (Canvas* c : Registry()) {
        // A canvas inside another canvas is drawn as part of it.
        Transform* p = c->transform()->parent();
        bool nested = false;
        for (; p; p = p->parent())
            if (p->gameObject()->GetComponent<Canvas>()) nested = true;
        if (!nested) out.push_back(c);
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

void Canvas::ForceUpdateCanvases() {
    // ActiveSorted returns its own vector, so a canvas enabled or disabled during layout doesn't
    // disturb this loop.
    for (Canvas* c : ActiveSorted()) {
        // Fitted before the rebuild, so that layout works from the root's current size.
        c->FitToScreen();
        LayoutRebuilder::RebuildTree(c->rectTransform());
    }
}

}  // namespace eng
