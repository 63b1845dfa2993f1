/*
 * Records where an object has been and draws the live points as a strip that ends at the object.
 * LateUpdate drops old points and adds new ones, while Submit only reads them and works out width
 * and colour from each point's age. Live points run from first_ to the end of points_, oldest
 * first, so reading starts at first_ and not at zero.
 */
#include "engine/render/trail_renderer.hpp"

#include <cmath>

#include "engine/core/time.hpp"
#include "engine/render/line_renderer.hpp"

namespace eng {

void TrailRenderer::Clear() {
    points_.clear();
    first_ = 0;
    hasRecorded_ = false;
}

Vec3 TrailRenderer::GetPosition(int i) const {
    if (i < 0 || i >= positionCount()) return {};
    return Vec3(points_[first_ + static_cast<size_t>(i)].pos);
}

void TrailRenderer::OnEnable() {
    Renderer::OnEnable();
    // A pooled object comes back somewhere else: a trail kept from its last life would draw a
    // streak across the map.
    Clear();
}

void TrailRenderer::OnDisable() {
    Clear();
    Renderer::OnDisable();
}

// Points are added in time order, so the scan can stop at the first one still alive.
void TrailRenderer::DropExpired(float now) {
    while (first_ < points_.size() && now - points_[first_].time >= time) ++first_;
    if (first_ == points_.size()) {
        points_.clear();
        first_ = 0;
    } else if (first_ >= kCompactAfter && first_ * 2 >= points_.size()) {
        // Erasing shifts the live points down, so it waits until at least half are dead: with 100
        // stored it happens at 50 dropped, with 40 at 32.
        points_.erase(points_.begin(), points_.begin() + static_cast<std::ptrdiff_t>(first_));
        first_ = 0;
    }
}

void TrailRenderer::LateUpdate() {
    const float now = Time::time();
    DropExpired(now);
    if (!emitting) return;
    const Vec2 p = transform()->position();
    // hasRecorded_ outlives the points: an object that rests longer than time loses its trail and
    // gets a new point only after moving minVertexDistance.
    if (hasRecorded_ && Vec2::Distance(p, lastRecorded_) < minVertexDistance) return;
    points_.push_back({p, now});
    lastRecorded_ = p;
    hasRecorded_ = true;
}

Bounds TrailRenderer::bounds() const {
    if (positionCount() == 0) return Bounds(transform()->position(), Vec3{});
    // Joints can reach past half the strip's width, so each point is padded by half the larger
    // width times the miter limit.
    const float e = std::max(std::fabs(startWidth), std::fabs(endWidth)) * 0.5f * LineRenderer::kMiterLimit;
    Vec2 lo{Mathf::Infinity, Mathf::Infinity}, hi{-Mathf::Infinity, -Mathf::Infinity};
    auto grow = [&](Vec2 q) {
        lo = {std::min(lo.x, q.x - e), std::min(lo.y, q.y - e)};
        hi = {std::max(hi.x, q.x + e), std::max(hi.y, q.y + e)};
    };
    for (size_t i = first_; i < points_.size(); ++i) grow(points_[i].pos);
    if (emitting) grow(transform()->position());
    return Bounds::FromMinMax(Vec3(lo), Vec3(hi));
}

void TrailRenderer::Submit(DrawList& out, const Rect& view) {
    // The age is divided by time below, so a time of zero or less must not get that far.
    if (positionCount() == 0 || time <= 0) return;
    if (!bounds().Intersects2D(view)) return;
    const float now = Time::time();
    Color tint = Color::white();
    if (material) tint = material->color();
    auto& pts = LineRenderer::ScratchPoints();
    pts.clear();
    auto add = [&](Vec2 pos, float age) {
        const float t = Mathf::Clamp01(age / time);
        StripPoint sp;
        sp.pos = pos;
        sp.width = Mathf::LerpUnclamped(startWidth, endWidth, t);
        sp.color = Color::Lerp(startColor, endColor, t) * tint;
        sp.u = t;
        pts.push_back(sp);
    };
    for (size_t i = first_; i < points_.size(); ++i) add(points_[i].pos, now - points_[i].time);
    // The ribbon reaches the object itself, not just the last recorded point.
    if (emitting) add(transform()->position(), 0);

    // These buffers are reused between draws, so they are emptied before the strip is built into
    // them.
    auto& verts = SubmitScratch::Get().verts;
    auto& idx = SubmitScratch::Get().indices;
    verts.clear();
    idx.clear();
    Vec2 uv0{0, 0}, uv1{1, 1};
    const Texture* tex = nullptr;
    if (sprite && sprite->texture()) {
        tex = sprite->texture().get();
        const Rect r = sprite->rect();
        // The texture runs from the object (u = 0) to the tail (u = 1).
        uv0 = {r.x / tex->width(), r.y / tex->height()};
        uv1 = {(r.x + r.width) / tex->width(), (r.y + r.height) / tex->height()};
    }
    LineRenderer::BuildStrip(pts.data(), pts.size(), false, uv0, uv1, verts, idx);
    out.AddTriangles(tex, verts.data(), verts.size(), idx.data(), idx.size(), sortKey(),
                     material ? material->blendMode() : blend);
}

}  // namespace eng
