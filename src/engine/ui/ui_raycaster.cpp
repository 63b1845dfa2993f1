/*
 * Finds the graphics under a screen point by walking the canvases from the last sorted to the
 * first. Inside a canvas the walker visits in drawing order, so the last hit is the top one:
 * Raycast keeps only that one, while RaycastAll collects the hits and reverses them. Both apply
 * the mask clip before the graphic's own test, which runs in its local space.
 */
#include "engine/ui/ui_raycaster.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/ui_tree_walker.hpp"

namespace eng {

namespace {
bool LocalPoint(const Graphic& g, Vec2 screen, Vec2& local) {
    const Affine& m = g.transform()->localToWorld();
    float det = m.m[0][0] * m.m[1][1] - m.m[0][1] * m.m[1][0];
    // A determinant near zero means the transform has no usable inverse, so the graphic counts as
    // missed.
    if (std::fabs(det) < 1e-12f) return false;  // scaled to nothing
    local = Vec2(g.transform()->InverseTransformPoint(Vec3(screen)));
    return Mathf::IsFinite(local);
}
}  // namespace

bool UIRaycaster::Hits(const Graphic& g, Vec2 screen) {
    if (!g.raycastTarget || !g.isActiveAndEnabled()) return false;
    Vec2 local;
    return LocalPoint(g, screen, local) && g.HitsLocalPoint(local);
}

std::vector<Graphic*> UIRaycaster::RaycastAll(Vec2 screen) {
    std::vector<Graphic*> out;
    std::vector<Canvas*> canvases = Canvas::ActiveSorted();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        std::vector<Graphic*> inCanvas;
        UITreeWalker::Walk(**it, [&](Graphic& g, const UIClip& clip) {
            if (clip.Contains(screen) && Hits(g, screen)) inCanvas.push_back(&g);
        });
        // Reversed per canvas, not over the whole list, because the canvases already come top-most
        // first.
        out.insert(out.end(), inCanvas.rbegin(), inCanvas.rend());
    }
    return out;
}

Graphic* UIRaycaster::Raycast(Vec2 screen) {
    std::vector<Canvas*> canvases = Canvas::ActiveSorted();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        Graphic* top = nullptr;
        UITreeWalker::Walk(**it, [&](Graphic& g, const UIClip& clip) {
            // Later visits overwrite earlier ones, as they are drawn on top.
            if (clip.Contains(screen) && Hits(g, screen)) top = &g;
        });
        if (top) return top;
    }
    return nullptr;
}

}  // namespace eng
