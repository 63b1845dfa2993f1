#pragma once
#include <vector>

#include "engine/physics/collider2d.hpp"

namespace eng {

// One or more closed outlines (either winding, concave allowed). Each outline is split into
// convex pieces of at most eight corners for Box2D; a self-crossing or degenerate outline is
// skipped with a log line.
class PolygonCollider2D final : public Cloneable<PolygonCollider2D, Collider2D> {
public:
    int pathCount() const { return static_cast<int>(paths_.size()); }
    void setPathCount(int n);
    const std::vector<Vec2>& GetPath(int i) const;
    void SetPath(int i, std::vector<Vec2> pts);
    // Replaces every outline at once (one rebuild).
    void SetPaths(std::vector<std::vector<Vec2>> paths);
    // Convex pieces made at the last build, for tests and debug drawing.
    int pieceCount() const { return pieces_; }

protected:
    void BuildShapes() override;

private:
    std::vector<std::vector<Vec2>> paths_{{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}};
    int pieces_ = 0;
};

}  // namespace eng
