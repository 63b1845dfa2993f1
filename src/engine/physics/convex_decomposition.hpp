#pragma once
// Splits a simple polygon into convex pieces Box2D can take: ear-clipping into triangles,
// then greedy merging of neighbours while the union stays convex and small enough.
#include <vector>

#include "engine/core/math.hpp"

namespace eng {

class ConvexDecomposition {
public:
    static constexpr int kMaxPieceVertices = 8;
    // Points closer than this are merged before splitting.
    static constexpr float kWeldDistance = 1e-4f;

    // Pieces are counter-clockwise. Returns false (and no pieces) for an outline with fewer
    // than three distinct corners, no area, or edges that cross.
    static bool Split(const std::vector<Vec2>& outline, std::vector<std::vector<Vec2>>& pieces,
                      int maxVertices = kMaxPieceVertices);
    static float SignedArea(const std::vector<Vec2>& pts);
    static bool IsConvex(const std::vector<Vec2>& ccw);
};

}  // namespace eng
