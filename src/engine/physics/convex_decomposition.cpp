/*
 * Cuts an outline into convex pieces built from the outline's own corners. Split cleans the
 * points, rejects flat or crossing outlines, turns the rest counter-clockwise and returns a small
 * convex one whole. Anything else is ear-clipped into triangles of corner indices, which are
 * merged across shared edges through a map from directed edge to owning polygon. Ear clipping and
 * the convexity tests read a positive cross product as a left turn, so they need the reversal
 * first.
 */
#include "engine/physics/convex_decomposition.hpp"

#include <algorithm>
#include <cmath>
#include <map>

namespace eng {

namespace {
// Scaled by squared side length in Clean, but an absolute bound in the convexity tests.
constexpr float kCollinear = 1e-9f;

float Cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// The strict signs mean that edges which merely touch, or overlap along one line, do not count as
// crossing.
bool SegmentsCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    const float d1 = Cross(c, d, a), d2 = Cross(c, d, b), d3 = Cross(a, b, c), d4 = Cross(a, b, d);
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

// Strictly inside or on the edges of the counter-clockwise triangle abc.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

std::vector<Vec2> Clean(const std::vector<Vec2>& in) {
    std::vector<Vec2> pts;
    pts.reserve(in.size());
    const float w2 = ConvexDecomposition::kWeldDistance * ConvexDecomposition::kWeldDistance;
    for (Vec2 p : in) {
        if (!Mathf::IsFinite(p)) continue;
        if (!pts.empty() && (p - pts.back()).sqrMagnitude() < w2) continue;
        pts.push_back(p);
    }
    while (pts.size() > 1 && (pts.front() - pts.back()).sqrMagnitude() < w2) pts.pop_back();
    // Drop corners that lie on the line through their neighbours.
    bool changed = true;
    // Removing a corner changes the angles at its neighbours, so the scan restarts. From (0,0),
    // (1,0), (2,0), (2,2), (0,2) it drops (1,0) and keeps four corners.
    while (changed && pts.size() >= 3) {
        changed = false;
        for (size_t i = 0; i < pts.size() && pts.size() >= 3; ++i) {
            Vec2 a = pts[(i + pts.size() - 1) % pts.size()], b = pts[i], c = pts[(i + 1) % pts.size()];
            // The tolerance grows with the longer side squared, to suit large and small outlines.
            // A spike folding straight back also has a zero cross product and loses its tip.
            const float scale = std::max((a - b).sqrMagnitude(), (c - b).sqrMagnitude());
            if (std::fabs(Cross(a, b, c)) <= kCollinear * std::max(scale, 1e-12f)) {
                pts.erase(pts.begin() + static_cast<long>(i));
                changed = true;
                break;
            }
        }
    }
    return pts;
}

bool SelfCrossing(const std::vector<Vec2>& p) {
    const size_t n = p.size();
    for (size_t i = 0; i < n; ++i) {
        Vec2 a = p[i], b = p[(i + 1) % n];
        for (size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue;  // neighbours through the closing edge
            if (SegmentsCross(a, b, p[j], p[(j + 1) % n])) return true;
        }
    }
    return false;
}

// Ear clipping on a counter-clockwise simple polygon; triangles as corner indices.
bool Triangulate(const std::vector<Vec2>& p, std::vector<std::vector<int>>& tris) {
    std::vector<int> idx(p.size());
    for (size_t i = 0; i < p.size(); ++i) idx[i] = static_cast<int>(i);
    size_t guard = 0;
    while (idx.size() > 3) {
        if (++guard > p.size() * p.size() + 16) return false;
        bool clipped = false;
        const size_t n = idx.size();
        for (size_t i = 0; i < n; ++i) {
            int ia = idx[(i + n - 1) % n], ib = idx[i], ic = idx[(i + 1) % n];
            Vec2 a = p[ia], b = p[ib], c = p[ic];
            if (Cross(a, b, c) <= 0) continue;  // reflex corner
            bool blocked = false;
            for (size_t k = 0; k < n && !blocked; ++k) {
                int ik = idx[k];
                if (ik == ia || ik == ib || ik == ic) continue;
                Vec2 q = p[ik];
                // A different corner at the same position as one of the ear's would count as
                // inside, so an outline touching itself at a point could block valid ears.
                if (q == a || q == b || q == c) continue;
                blocked = InTriangle(q, a, b, c);
            }
            if (blocked) continue;
            tris.push_back({ia, ib, ic});
            idx.erase(idx.begin() + static_cast<long>(i));
            clipped = true;
            break;
        }
        // No ear was found, so Split returns false with pieces still empty.
        if (!clipped) return false;
    }
    // A flat last triangle is dropped without failing, as it covers no area.
    if (Cross(p[idx[0]], p[idx[1]], p[idx[2]]) > 0) tris.push_back({idx[0], idx[1], idx[2]});
    return true;
}

bool ConvexIdx(const std::vector<Vec2>& p, const std::vector<int>& poly) {
    const size_t n = poly.size();
    for (size_t i = 0; i < n; ++i)
        if (Cross(p[poly[(i + n - 1) % n]], p[poly[i]], p[poly[(i + 1) % n]]) < -kCollinear) return false;
    return true;
}
}  // namespace

// Positive for counter-clockwise order: (0,0), (2,0), (2,2), (0,2) sums to 8 and gives 4.
float ConvexDecomposition::SignedArea(const std::vector<Vec2>& pts) {
    float a = 0;
    for (size_t i = 0; i < pts.size(); ++i) a += Vec2::Cross(pts[i], pts[(i + 1) % pts.size()]);
    return 0.5f * a;
}

// A clockwise square gives false. Only the turns are checked, so a counter-clockwise pentagram
// passes; Split therefore tests for crossing edges first.
bool ConvexDecomposition::IsConvex(const std::vector<Vec2>& ccw) {
    const size_t n = ccw.size();
    if (n < 3) return false;
    for (size_t i = 0; i < n; ++i)
        if (Cross(ccw[(i + n - 1) % n], ccw[i], ccw[(i + 1) % n]) < -kCollinear) return false;
    return true;
}

bool ConvexDecomposition::Split(const std::vector<Vec2>& outline, std::vector<std::vector<Vec2>>& pieces,
                                int maxVertices) {
    pieces.clear();
    if (maxVertices < 3) maxVertices = 3;
    std::vector<Vec2> p = Clean(outline);
    if (p.size() < 3) return false;
    const float area = SignedArea(p);
    if (std::fabs(area) < 1e-9f) return false;
    if (area < 0) std::reverse(p.begin(), p.end());
    if (SelfCrossing(p)) return false;
    if (IsConvex(p) && static_cast<int>(p.size()) <= maxVertices) {
        pieces.push_back(p);
        return true;
    }
    std::vector<std::vector<int>> polys;
    if (!Triangulate(p, polys)) return false;

    // Merge neighbours across their shared diagonal while the union stays convex and small.
    std::map<std::pair<int, int>, int> owner;  // directed edge -> polygon
    // Neighbours run along a shared edge in opposite directions, so the polygon across u-v is the
    // owner of v-u. Outline edges have no reverse entry.
    for (size_t i = 0; i < polys.size(); ++i)
        for (size_t k = 0; k < polys[i].size(); ++k)
            owner[{polys[i][k], polys[i][(k + 1) % polys[i].size()]}] = static_cast<int>(i);
    std::vector<bool> alive(polys.size(), true);
    for (size_t i = 0; i < polys.size(); ++i) {
        bool merged = true;
        while (merged && alive[i]) {
            merged = false;
            auto& P = polys[i];
            for (size_t k = 0; k < P.size() && !merged; ++k) {
                const int u = P[k], v = P[(k + 1) % P.size()];
                auto it = owner.find({v, u});
                if (it == owner.end()) continue;
                const int j = it->second;
                if (j == static_cast<int>(i) || !alive[static_cast<size_t>(j)]) continue;
                auto& Q = polys[static_cast<size_t>(j)];
                // The two shared corners are counted in both polygons, so two triangles give 3 + 3
                // - 2 = 4.
                if (static_cast<int>(P.size() + Q.size()) - 2 > maxVertices) continue;
                // P from v round to u, then Q's corners strictly between u and v.
                std::vector<int> m;
                // For P = {3, 0, 1} and Q = {1, 2, 3}, u is 1 and v is 3: P contributes 3, 0, 1
                // and Q adds 2.
                for (size_t s = 0; s < P.size(); ++s) m.push_back(P[(k + 1 + s) % P.size()]);
                size_t qu = 0;
                while (Q[qu] != u) ++qu;
                for (size_t s = 1; s + 1 < Q.size(); ++s) m.push_back(Q[(qu + s) % Q.size()]);
                if (!ConvexIdx(p, m)) continue;
                owner.erase({u, v});
                owner.erase({v, u});
                // Q's remaining edges now belong to i; left on j, they would lead later lookups to
                // a dead polygon and stop further merges.
                for (size_t s = 0; s < Q.size(); ++s) {
                    auto e = owner.find({Q[s], Q[(s + 1) % Q.size()]});
                    if (e != owner.end() && e->second == j) e->second = static_cast<int>(i);
                }
                alive[static_cast<size_t>(j)] = false;
                Q.clear();
                P = std::move(m);
                merged = true;
            }
        }
    }
    for (size_t i = 0; i < polys.size(); ++i) {
        if (!alive[i]) continue;
        std::vector<Vec2> piece;
        piece.reserve(polys[i].size());
        for (int k : polys[i]) piece.push_back(p[static_cast<size_t>(k)]);
        pieces.push_back(std::move(piece));
    }
    return !pieces.empty();
}

}  // namespace eng
