/*
 * Builds the overlay by walking each active canvas, letting every visited graphic fill one scratch
 * mesh, moving that mesh to screen pixels and adding it to the draw list. A mesh that sticks out
 * of its mask goes through ClipTriangles into a second scratch mesh, which is drawn instead. Both
 * scratch meshes are members reused from graphic to graphic, so they must be cleared before each
 * use.
 */
#include "engine/ui/ui_renderer.hpp"

#include <array>

#include "engine/core/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"

namespace eng {

namespace {

// Blends position, uv and colour alike, so a cut edge keeps its texture mapping and gradient.
Vertex Lerp(const Vertex& a, const Vertex& b, float t) {
    return {Vec2::LerpUnclamped(a.pos, b.pos, t), Vec2::LerpUnclamped(a.uv, b.uv, t),
            Color{a.color.r + (b.color.r - a.color.r) * t, a.color.g + (b.color.g - a.color.g) * t,
                  a.color.b + (b.color.b - a.color.b) * t, a.color.a + (b.color.a - a.color.a) * t}};
}

// One edge of the clip rectangle: keeps points with sign * (coord - bound) >= 0.
template <size_t N>
size_t ClipEdge(const std::array<Vertex, N>& in, size_t n, std::array<Vertex, N>& out, int axis, float bound,
                float sign) {
    size_t m = 0;
    auto dist = [&](const Vertex& v) { return sign * ((axis == 0 ? v.pos.x : v.pos.y) - bound); };
    for (size_t i = 0; i < n; ++i) {
        const Vertex& a = in[i];
        // The modulo closes the polygon by pairing the last point with the first. With n at 0 the
        // loop never runs, so there is no division by zero.
        const Vertex& b = in[(i + 1) % n];
        float da = dist(a), db = dist(b);
        if (da >= 0) out[m++] = a;
        // The edge crosses the bound, so the signs differ and da - db cannot be 0. With da = 2 and
        // db = -6 the cut lies at 2 / 8 = 0.25 of the way from a to b.
        if ((da >= 0) != (db >= 0)) out[m++] = Lerp(a, b, da / (da - db));
    }
    return m;
}

}  // namespace

void UIRenderer::ClipTriangles(const UIMesh& src, const Rect& r, UIMesh& dst) {
    dst.texture = src.texture;
    for (size_t t = 0; t + 2 < src.indices.size(); t += 3) {
        // Each of the four cuts adds at most one corner to a convex polygon, so a triangle grows
        // to 7 points at most and 8 slots are enough.
        std::array<Vertex, 8> a, b;
        a[0] = src.verts[src.indices[t]];
        a[1] = src.verts[src.indices[t + 1]];
        a[2] = src.verts[src.indices[t + 2]];
        size_t n = 3;
        // The passes swap a and b as input and output; after four of them the result is back in a,
        // which the code below reads.
        n = ClipEdge(a, n, b, 0, r.xMin(), 1);
        n = ClipEdge(b, n, a, 0, r.xMax(), -1);
        n = ClipEdge(a, n, b, 1, r.yMin(), 1);
        n = ClipEdge(b, n, a, 1, r.yMax(), -1);
        if (n < 3) continue;
        // Taken before the push, as the fan's indices count from this triangle's first vertex in
        // dst.
        uint32_t first = static_cast<uint32_t>(dst.verts.size());
        for (size_t i = 0; i < n; ++i) dst.verts.push_back(a[i]);
        dst.AddFan(first, static_cast<uint32_t>(n));
    }
}

int64_t UIRenderer::Build(DrawList& out, int64_t key) {
    graphics_ = 0;
    for (Canvas* canvas : Canvas::ActiveSorted()) {
        float scale = canvas->scaleFactor();
        UITreeWalker::Walk(*canvas, [&](Graphic& g, const UIClip& clip) {
            mesh_.Clear();
            // Clear leaves the texture alone, so without this a graphic that sets none would be
            // drawn with the previous one's.
            mesh_.texture = nullptr;
            g.PopulateMesh(mesh_, scale);
            if (mesh_.indices.empty()) return;
            bool visible = false;
            // One vertex with some alpha is enough to draw, so a fade to transparent survives.
            for (const Vertex& v : mesh_.verts) visible |= v.color.a > 0;
            if (!visible) return;
            const Affine& m = g.transform()->localToWorld();
            bool inside = true;
            for (Vertex& v : mesh_.verts) {
                // Must precede the Contains test, because the clip rectangle is in screen pixels.
                v.pos = Vec2(m.MultiplyPoint(Vec3(v.pos)));
                inside &= clip.Contains(v.pos);
            }
            const UIMesh* draw = &mesh_;
            if (!inside) {
                clipped_.Clear();
                ClipTriangles(mesh_, clip.rect, clipped_);
                if (clipped_.indices.empty()) return;
                draw = &clipped_;
            }
            // The key rises only for graphics that are really drawn, so skipped ones leave no
            // gaps.
            out.AddTriangles(draw->texture, draw->verts.data(), draw->verts.size(), draw->indices.data(),
                             draw->indices.size(), key++);
            ++graphics_;
        });
    }
    return key;
}

}  // namespace eng
