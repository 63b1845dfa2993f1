#pragma once
// Turns a ground picture's alpha into collider outlines. The picture is read on a coarse grid
// of cells (solid when most of a cell is opaque); each column of cells gives its solid runs,
// neighbouring columns whose runs overlap are joined into one x-monotone outline whose top and
// bottom pass through the column centres, and straight stretches are thinned out. The result
// is simple (never self-crossing) polygons the physics layer splits into convex pieces.
#include <cstdint>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/texture.hpp"

class GroundOutline {
public:
    // Alpha at or above this counts as ground.
    static constexpr uint8_t kSolidAlpha = 128;
    // Points nearer than this to the line through their neighbours are dropped.
    static constexpr float kSimplifyTolerance = 0.04f;

    // Outlines of the texture in a space where pixel (0, 0)'s corner is at `origin` and one
    // pixel is 1 / pixelsPerUnit; cellPx pixels make one grid cell.
    static std::vector<std::vector<eng::Vec2>> Build(const eng::Texture& tex, int cellPx, float pixelsPerUnit,
                                                     eng::Vec2 origin);
    // Whether a cell is solid (exposed for tests).
    static bool CellSolid(const eng::Texture& tex, int cx, int cy, int cellPx);
};
