/*
 * Turns a list of positions into a textured triangle strip. Submit culls by bounds, has
 * WorldPoints resolve world position, width, colour and u for each point, lets BuildStrip make
 * vertices and indices, and passes them to the draw list. The scratch buffers are static and
 * shared, and bounds overwrites the points too, so this work must stay on one thread and points
 * must not be held across a bounds call.
 */
#include "engine/render/line_renderer.hpp"

#include <cmath>

namespace eng {

namespace {
constexpr float kSamePoint = 1e-6f;
}  // namespace

std::vector<StripPoint>& LineRenderer::ScratchPoints() {
    static std::vector<StripPoint> v;
    return v;
}

void LineRenderer::SetPosition(int i, Vec3 p) {
    if (i >= 0 && static_cast<size_t>(i) < positions_.size()) positions_[static_cast<size_t>(i)] = p;
}

Vec3 LineRenderer::GetPosition(int i) const {
    if (i < 0 || static_cast<size_t>(i) >= positions_.size()) return {};
    return positions_[static_cast<size_t>(i)];
}

void LineRenderer::WorldPoints(std::vector<StripPoint>& out) const {
    out.clear();
    if (positions_.empty()) return;
    const Affine* m = useWorldSpace ? nullptr : &transform()->localToWorld();
    float total = 0;
    for (size_t i = 0; i < positions_.size(); ++i) {
        StripPoint sp;
        sp.pos = m ? Vec2(m->MultiplyPoint(positions_[i])) : Vec2(positions_[i]);
        if (i > 0) total += Vec2::Distance(out.back().pos, sp.pos);
        sp.u = total;  // length so far; normalised below
        out.push_back(sp);
    }
    // The closing segment counts towards the length: the corners of a looped unit square get 0,
    // 0.25, 0.5 and 0.75, leaving the last quarter for the way back.
    if (loop && out.size() > 1) total += Vec2::Distance(out.back().pos, out.front().pos);
    Color tint = Color::white();
    if (material) tint = material->color();
    for (StripPoint& sp : out) {
        // Stays 0 when all points coincide, which avoids dividing by zero.
        const float t = total > 0 ? sp.u / total : 0;
        sp.u = t;
        const float w = widthCurve.keys.empty() ? Mathf::LerpUnclamped(startWidth, endWidth, t) : widthCurve.Evaluate(t);
        sp.width = w * widthMultiplier;
        sp.color = Color::Lerp(startColor, endColor, t) * tint;
    }
}

Bounds LineRenderer::bounds() const {
    auto& pts = ScratchPoints();
    WorldPoints(pts);
    if (pts.empty()) return Bounds(transform()->position(), Vec3{});
    Vec2 lo{Mathf::Infinity, Mathf::Infinity}, hi{-Mathf::Infinity, -Mathf::Infinity};
    for (const StripPoint& p : pts) {
        // Pads for the longest corner BuildStrip can make: width 1 gives 0.5 * 2 = 1 unit on each
        // side.
        const float e = std::fabs(p.width) * 0.5f * kMiterLimit;
        lo = {std::min(lo.x, p.pos.x - e), std::min(lo.y, p.pos.y - e)};
        hi = {std::max(hi.x, p.pos.x + e), std::max(hi.y, p.pos.y + e)};
    }
    return Bounds::FromMinMax(Vec3(lo), Vec3(hi));
}

void LineRenderer::Submit(DrawList& out, const Rect& view) {
    if (positions_.size() < 2) return;
    if (!bounds().Intersects2D(view)) return;
    auto& pts = ScratchPoints();
    WorldPoints(pts);
    auto& verts = SubmitScratch::Get().verts;
    auto& idx = SubmitScratch::Get().indices;
    verts.clear();
    idx.clear();
    Vec2 uv0{0, 0}, uv1{1, 1};
    const Texture* tex = nullptr;
    if (sprite && sprite->texture()) {
        tex = sprite->texture().get();
        const Rect r = sprite->rect();
        // Divides the pixel rect by the texture size, so a sprite cut from a larger texture
        // stretches only its own part along the line.
        uv0 = {r.x / tex->width(), r.y / tex->height()};
        uv1 = {(r.x + r.width) / tex->width(), (r.y + r.height) / tex->height()};
    }
    BuildStrip(pts.data(), pts.size(), loop, uv0, uv1, verts, idx);
    const BlendMode b = material ? material->blendMode() : blend;
    out.AddTriangles(tex, verts.data(), verts.size(), idx.data(), idx.size(), sortKey(), b);
}

void LineRenderer::BuildStrip(const StripPoint* in, size_t n, bool loop, Vec2 uv0, Vec2 uv1,
                              std::vector<Vertex>& verts, std::vector<uint32_t>& idx) {
    // Distinct points only: a zero-length segment has no direction to build a corner from.
    static std::vector<StripPoint> pts;
    pts.clear();
    for (size_t i = 0; i < n; ++i)
        if (pts.empty() || (in[i].pos - pts.back().pos).sqrMagnitude() > kSamePoint * kSamePoint) pts.push_back(in[i]);
    // A loop whose last point repeats the first would otherwise get a closing segment of zero
    // length.
    if (loop && pts.size() > 2 && (pts.back().pos - pts.front().pos).sqrMagnitude() <= kSamePoint * kSamePoint)
        pts.pop_back();
    const size_t m = pts.size();
    if (m < 2) return;
    // Two points enclose nothing, so a two-point loop is drawn as an open line.
    const bool closed = loop && m > 2;

    // Indices count from here, so a strip can be appended to vertices already in the list.
    const uint32_t base = static_cast<uint32_t>(verts.size());
    auto dirTo = [&](size_t a, size_t b) { return (pts[b].pos - pts[a].pos).normalized(); };
    // Adds a pair for each point, the plus side at the even offset and the minus side at the odd
    // one; the index loop relies on that order.
    auto emit = [&](const StripPoint& p, Vec2 offsetDir, float len, float u) {
        const float uu = uv0.x + (uv1.x - uv0.x) * u;
        verts.push_back({p.pos + offsetDir * len, {uu, uv1.y}, p.color});
        verts.push_back({p.pos - offsetDir * len, {uu, uv0.y}, p.color});
    };
    for (size_t i = 0; i < m; ++i) {
        const bool hasPrev = closed || i > 0;
        const bool hasNext = closed || i + 1 < m;
        // An open end borrows the direction of its only segment, which makes its miter the plain
        // normal.
        const Vec2 dIn = hasPrev ? dirTo(i == 0 ? m - 1 : i - 1, i) : dirTo(i, i + 1);
        const Vec2 dOut = hasNext ? dirTo(i, i + 1 == m ? 0 : i + 1) : dIn;
        const Vec2 nIn = Vec2::Perpendicular(dIn);
        Vec2 miter = Vec2::Perpendicular(dIn) + Vec2::Perpendicular(dOut);
        const float half = std::fabs(pts[i].width) * 0.5f;
        float len = half;
        if (miter.sqrMagnitude() < 1e-6f) {
            miter = nIn;  // the line doubles back on itself
        } else {
            miter = miter.normalized();
            const float cosHalf = Vec2::Dot(miter, nIn);
            // Dividing by the cosine of half the turn keeps the band's width constant through a
            // corner: a 90 degree turn gives half / 0.707, about 1.41 half-widths. Turns past 120
            // degrees would need more than 2 and are clamped.
            len = std::min(half / std::max(cosHalf, 1e-3f), half * kMiterLimit);
        }
        emit(pts[i], miter, len, pts[i].u);
    }
    if (closed) {
        // The seam repeats the first point so the texture runs 0..1 once round.
        Vertex a = verts[base], b = verts[base + 1];
        a.uv.x = b.uv.x = uv1.x;
        verts.push_back(a);
        verts.push_back(b);
    }
    // A closed strip's last segment ends on the seam pair: 3 points give 8 vertices and 3
    // segments.
    const size_t segments = closed ? m : m - 1;
    for (size_t s = 0; s < segments; ++s) {
        const uint32_t l0 = base + static_cast<uint32_t>(2 * s), r0 = l0 + 1, l1 = l0 + 2, r1 = l0 + 3;
        const uint32_t q[6] = {l0, r0, r1, l0, r1, l1};
        idx.insert(idx.end(), q, q + 6);
    }
}

}  // namespace eng

