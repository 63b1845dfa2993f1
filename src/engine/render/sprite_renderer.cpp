#include "engine/render/sprite_renderer.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace eng {

namespace {

struct Projector {
    const Affine& m;
    Vec2 operator()(float x, float y) const {
        Vec3 w = m.MultiplyPoint({x, y, 0});
        return {w.x, w.y};
    }
};

// One textured rectangle in local units, with the texture rectangle it shows (0..1 uvs).
void EmitQuad(DrawList& out, const Projector& P, const Texture* tex, float x0, float y0, float x1, float y1,
              float u0, float v0, float u1, float v1, Color c, int64_t key, BlendMode blend) {
    if (x0 == x1 || y0 == y1) return;
    const Vec2 corners[4] = {P(x0, y0), P(x1, y0), P(x1, y1), P(x0, y1)};
    const Vec2 uvs[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    out.AddQuad(tex, corners, uvs, c, key, blend);
}

}  // namespace

Vec2 SpriteRenderer::size() const {
    if (hasSize_) return size_;
    return sprite_ ? sprite_->size() : Vec2{};
}

void SpriteRenderer::LocalRect(Vec2& lo, Vec2& hi) const {
    if (!sprite_) {
        lo = hi = {};
        return;
    }
    if (drawMode == SpriteDrawMode::Simple) {
        lo = sprite_->boundsMin();
        hi = sprite_->boundsMax();
    } else {
        Vec2 s = size();
        Vec2 p = sprite_->pivotNormalized();
        lo = {-p.x * s.x, -p.y * s.y};
        hi = {(1 - p.x) * s.x, (1 - p.y) * s.y};
    }
}

Bounds SpriteRenderer::bounds() const {
    Transform* t = transform();
    if (!sprite_) return Bounds(t->position(), {});
    // Works the placement out when it moved, as reading the matrix would.
    const uint64_t stamp = t->worldVersion();
    // Simple mode draws the sprite's own rect, whatever size() says.
    const Vec2 sz = drawMode == SpriteDrawMode::Simple ? Vec2{} : size();
    if (stamp == boundsStamp_ && sprite_.get() == boundsSprite_ && drawMode == boundsMode_ && flipX == boundsFlipX_ &&
        flipY == boundsFlipY_ && std::memcmp(&sz, &boundsSize_, sizeof sz) == 0)
        return boundsCache_;
    Vec2 lo, hi;
    LocalRect(lo, hi);
    const Affine& m = t->localToWorld();
    Vec3 mn{Mathf::Infinity, Mathf::Infinity, Mathf::Infinity};
    Vec3 mx{-Mathf::Infinity, -Mathf::Infinity, -Mathf::Infinity};
    const float fx = flipX ? -1.0f : 1.0f, fy = flipY ? -1.0f : 1.0f;
    for (Vec2 c : {lo, Vec2{hi.x, lo.y}, hi, Vec2{lo.x, hi.y}}) {
        Vec3 w = m.MultiplyPoint({c.x * fx, c.y * fy, 0});
        mn = {std::min(mn.x, w.x), std::min(mn.y, w.y), std::min(mn.z, w.z)};
        mx = {std::max(mx.x, w.x), std::max(mx.y, w.y), std::max(mx.z, w.z)};
    }
    boundsCache_ = Bounds::FromMinMax(mn, mx);
    boundsStamp_ = stamp;
    boundsSprite_ = sprite_.get();
    boundsSize_ = sz;
    boundsMode_ = drawMode;
    boundsFlipX_ = flipX;
    boundsFlipY_ = flipY;
    return boundsCache_;
}

void SpriteRenderer::Submit(DrawList& out, const Rect& view) {
    if (!sprite_) return;
    Color c = color_;
    BlendMode blend = BlendMode::Alpha;
    if (material_) {
        c = c * material_->color();
        blend = material_->blendMode();
    }
    // Fully transparent draws nothing in either blend mode (additive scales by alpha too).
    if (c.a <= 0) return;
    if (!bounds().Intersects2D(view)) return;

    Vec2 lo, hi;
    LocalRect(lo, hi);
    const Affine& m = transform()->localToWorld();
    const Projector P{m};
    const Texture* tex = sprite_->texture().get();
    const int64_t key = sortKey();

    Rect r = sprite_->rect();
    float tw = tex ? static_cast<float>(tex->width()) : r.width;
    float th = tex ? static_cast<float>(tex->height()) : r.height;
    if (tw <= 0 || th <= 0) return;
    const float u0 = r.x / tw, u1 = (r.x + r.width) / tw;
    const float v0 = r.y / th, v1 = (r.y + r.height) / th;
    // Flips mirror about the local origin: negate the coordinates, keep the uvs with them.
    const float fx = flipX ? -1.0f : 1.0f, fy = flipY ? -1.0f : 1.0f;
    auto quad = [&](float x0, float y0, float x1, float y1, float qu0, float qv0, float qu1, float qv1) {
        EmitQuad(out, P, tex, x0 * fx, y0 * fy, x1 * fx, y1 * fy, qu0, qv0, qu1, qv1, c, key, blend);
    };

    switch (drawMode) {
        case SpriteDrawMode::Simple:
            quad(lo.x, lo.y, hi.x, hi.y, u0, v0, u1, v1);
            break;

        case SpriteDrawMode::Sliced: {
            const float ppu = sprite_->pixelsPerUnit();
            Sprite::Border b = sprite_->border();
            float L = b.left / ppu, R = b.right / ppu, B = b.bottom / ppu, T = b.top / ppu;
            // Borders wider than the draw size shrink together rather than overlap.
            float w = hi.x - lo.x, h = hi.y - lo.y;
            if (L + R > w && L + R > 0) {
                float k = w / (L + R);
                L *= k;
                R *= k;
            }
            if (B + T > h && B + T > 0) {
                float k = h / (B + T);
                B *= k;
                T *= k;
            }
            const float xs[4] = {lo.x, lo.x + L, hi.x - R, hi.x};
            const float ys[4] = {lo.y, lo.y + B, hi.y - T, hi.y};
            const float us[4] = {u0, (r.x + b.left) / tw, (r.x + r.width - b.right) / tw, u1};
            const float vs[4] = {v0, (r.y + b.bottom) / th, (r.y + r.height - b.top) / th, v1};
            for (int j = 0; j < 3; ++j)
                for (int i = 0; i < 3; ++i) quad(xs[i], ys[j], xs[i + 1], ys[j + 1], us[i], vs[j], us[i + 1], vs[j + 1]);
            break;
        }

        case SpriteDrawMode::Tiled: {
            Vec2 tile = sprite_->size();
            if (tile.x <= 0 || tile.y <= 0) return;
            float w = hi.x - lo.x, h = hi.y - lo.y;
            const double nx = std::ceil(double(w) / tile.x - 1e-4), ny = std::ceil(double(h) / tile.y - 1e-4);
            if (!(nx > 0) || !(ny > 0)) return;
            // Only the tiles that reach the view are emitted: the view's corners taken back
            // into the sprite's own (unflipped) space bound the rows and columns to draw. An
            // area far larger than the screen then costs what the screen shows, never a
            // vertex buffer the size of the area.
            Vec2 vlo{Mathf::Infinity, Mathf::Infinity}, vhi{-Mathf::Infinity, -Mathf::Infinity};
            const Affine inv = m.Inverse();
            for (Vec2 cv : {Vec2{view.xMin(), view.yMin()}, Vec2{view.xMax(), view.yMin()},
                            Vec2{view.xMax(), view.yMax()}, Vec2{view.xMin(), view.yMax()}}) {
                const Vec3 l = inv.MultiplyPoint({cv.x, cv.y, 0});
                const Vec2 q{l.x * fx, l.y * fy};
                vlo = {std::min(vlo.x, q.x), std::min(vlo.y, q.y)};
                vhi = {std::max(vhi.x, q.x), std::max(vhi.y, q.y)};
            }
            auto range = [](double from, double to, double start, double step, double count, double& first,
                            double& last) {
                first = std::max(0.0, std::floor((from - start) / step));
                last = std::min(count, std::ceil((to - start) / step));
                return first < last;
            };
            double i0, i1, j0, j1;
            if (!(range(vlo.x, vhi.x, lo.x, tile.x, nx, i0, i1) && range(vlo.y, vhi.y, lo.y, tile.y, ny, j0, j1))) return;
            if ((i1 - i0) * (j1 - j0) > kMaxTiles) {
                // Too many repeats on screen even so (tiny tiles seen from far): stretch one
                // copy over the part in view instead.
                quad(std::max(lo.x, vlo.x), std::max(lo.y, vlo.y), std::min(hi.x, vhi.x), std::min(hi.y, vhi.y), u0, v0,
                     u1, v1);
                break;
            }
            for (int j = int(j0); j < int(j1); ++j) {
                float y0 = lo.y + j * tile.y, y1 = std::min(hi.y, y0 + tile.y);
                float tv1 = v0 + (v1 - v0) * ((y1 - y0) / tile.y);
                for (int i = int(i0); i < int(i1); ++i) {
                    float x0 = lo.x + i * tile.x, x1 = std::min(hi.x, x0 + tile.x);
                    float tu1 = u0 + (u1 - u0) * ((x1 - x0) / tile.x);
                    quad(x0, y0, x1, y1, u0, v0, tu1, tv1);
                }
            }
            break;
        }
    }
}

}  // namespace eng
