#pragma once
// Triangles a graphic builds in its own rect space (canvas units, pivot at the origin). The UI
// renderer moves them to screen pixels and clips them.
#include <cstdint>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/renderer.hpp"

namespace eng {

class Texture;

class UIMesh {
public:
    void Clear() {
        verts.clear();
        indices.clear();
    }
    // uv rectangle as (u0, v0, width, height).
    void AddQuad(const Rect& r, const Rect& uv, Color c);
    // A fan around vertex `first`, over the following count - 1 vertices.
    void AddFan(uint32_t first, uint32_t count);
    uint32_t AddVertex(Vec2 pos, Vec2 uv, Color c) {
        verts.push_back({pos, uv, c});
        return static_cast<uint32_t>(verts.size() - 1);
    }

    std::vector<Vertex> verts;
    std::vector<uint32_t> indices;
    const Texture* texture = nullptr;  // null = solid colour
};

}  // namespace eng
