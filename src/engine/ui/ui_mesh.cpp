/*
 * Appends indexed triangles to a mesh, numbering them from the vertices already there so that
 * several shapes can share one mesh.
 */
#include "engine/ui/ui_mesh.hpp"

namespace eng {

void UIMesh::AddQuad(const Rect& r, const Rect& uv, Color c) {
    uint32_t i = static_cast<uint32_t>(verts.size());
    verts.push_back({{r.xMin(), r.yMin()}, {uv.xMin(), uv.yMin()}, c});
    verts.push_back({{r.xMax(), r.yMin()}, {uv.xMax(), uv.yMin()}, c});
    verts.push_back({{r.xMax(), r.yMax()}, {uv.xMax(), uv.yMax()}, c});
    verts.push_back({{r.xMin(), r.yMax()}, {uv.xMin(), uv.yMax()}, c});
    indices.insert(indices.end(), {i, i + 1, i + 2, i, i + 2, i + 3});
}

void UIMesh::AddFan(uint32_t first, uint32_t count) {
    // With first 8 and count 5 this adds (8,9,10), (8,10,11), (8,11,12). Writing k + 1 < count
    // keeps counts of 0 to 2 from adding anything.
    for (uint32_t k = 1; k + 1 < count; ++k) indices.insert(indices.end(), {first, first + k, first + k + 1});
}

}  // namespace eng
