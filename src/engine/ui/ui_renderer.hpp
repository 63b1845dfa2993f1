#pragma once
// Turns every active canvas into overlay triangles in screen pixels (bottom-left origin), back
// to front: canvases by sorting order, then each canvas in hierarchy order. Graphics under a
// RectMask2D are clipped to it on the CPU, so the back end needs no scissor support.
#include <cstdint>

#include "engine/render/renderer.hpp"
#include "engine/ui/ui_mesh.hpp"
#include "engine/ui/ui_tree_walker.hpp"

namespace eng {

class UIRenderer {
public:
    // Appends to out; sort keys rise from firstKey in drawing order. Returns the next key.
    int64_t Build(DrawList& out, int64_t firstKey = 0);
    // Clips a triangle list against rect, appending the pieces to dst (exposed for tests).
    static void ClipTriangles(const UIMesh& src, const Rect& rect, UIMesh& dst);

    int lastGraphicCount() const { return graphics_; }

private:
    UIMesh mesh_;
    UIMesh clipped_;
    int graphics_ = 0;
};

}  // namespace eng
