#pragma once
// An axis-aligned box in world space, as renderers report where they draw.
#include "engine/core/math.hpp"

namespace eng {

struct Bounds {
    Vec3 center{};
    Vec3 extents{};  // half the size

    Bounds() = default;
    Bounds(Vec3 c, Vec3 size) : center(c), extents(size * 0.5f) {}
    static Bounds FromMinMax(Vec3 lo, Vec3 hi) { return Bounds((lo + hi) * 0.5f, hi - lo); }

    Vec3 size() const { return extents * 2.0f; }
    Vec3 min() const { return center - extents; }
    Vec3 max() const { return center + extents; }
    // Overlap on x and y only: everything here is drawn flat onto the xy plane.
    bool Intersects2D(const Rect& r) const {
        Vec3 lo = min(), hi = max();
        return hi.x >= r.xMin() && lo.x <= r.xMax() && hi.y >= r.yMin() && lo.y <= r.yMax();
    }
    bool Contains2D(Vec2 p) const {
        Vec3 lo = min(), hi = max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y;
    }
};

}  // namespace eng
