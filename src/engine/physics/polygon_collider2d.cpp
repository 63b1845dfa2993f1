/*
 * Stores outlines and turns them into convex Box2D polygons. The setters change paths_ and then
 * call ShapeChanged, while BuildShapes splits each outline and hands the pieces to AddPolygon.
 */
#include "engine/physics/polygon_collider2d.hpp"

#include "engine/core/log.hpp"
#include "engine/physics/convex_decomposition.hpp"

namespace eng {

void PolygonCollider2D::setPathCount(int n) {
    if (n < 0) n = 0;
    paths_.resize(static_cast<size_t>(n));
    ShapeChanged();
}

const std::vector<Vec2>& PolygonCollider2D::GetPath(int i) const {
    // Static because the method returns a reference, which must outlive the call.
    static const std::vector<Vec2> kEmpty;
    if (i < 0 || i >= pathCount()) return kEmpty;
    return paths_[static_cast<size_t>(i)];
}

void PolygonCollider2D::SetPath(int i, std::vector<Vec2> pts) {
    if (i < 0) return;
    // An index past the end grows the list; the slots skipped over stay empty and BuildShapes
    // passes over them.
    if (i >= pathCount()) paths_.resize(static_cast<size_t>(i) + 1);
    paths_[static_cast<size_t>(i)] = std::move(pts);
    ShapeChanged();
}

void PolygonCollider2D::SetPaths(std::vector<std::vector<Vec2>> paths) {
    paths_ = std::move(paths);
    ShapeChanged();
}

void PolygonCollider2D::BuildShapes() {
    pieces_ = 0;
    std::vector<std::vector<Vec2>> pieces;
    const Vec2 o = offset();
    for (size_t p = 0; p < paths_.size(); ++p) {
        if (paths_[p].empty()) continue;
        pieces.clear();
        if (!ConvexDecomposition::Split(paths_[p], pieces)) {
            Log::Warning(Log::Format("PolygonCollider2D on '{0}': outline {1} ({2} points) is degenerate or "
                                     "crosses itself and was left out",
                                     name(), p, paths_[p].size()));
            continue;
        }
        for (auto& piece : pieces) {
            // The offset goes onto the split pieces, never into paths_, so repeated builds do not
            // add it twice.
            for (Vec2& v : piece) v += o;
            AddPolygon(piece.data(), static_cast<int>(piece.size()));
            ++pieces_;
        }
    }
}

}  // namespace eng
