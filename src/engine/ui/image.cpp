/*
 * Builds the mesh for a sprite or plain colour in one of three ways, chosen by the image type.
 * PopulateMesh first settles the target rect, corrected for aspect if asked, and the sprite's part
 * of the texture, then passes both to the simple, sliced or filled path. Each path maps positions
 * and texture coordinates together so the picture stays aligned with the shape.
 */
#include "engine/ui/image.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ui/rect_transform.hpp"

namespace eng {

Rect Image::SpriteUV() const {
    if (!sprite_ || !sprite_->texture()) return {0, 0, 1, 1};
    const Texture& t = *sprite_->texture();
    Rect r = sprite_->rect();
    float w = static_cast<float>(t.width()), h = static_cast<float>(t.height());
    // Turns sprite pixels into texture fractions: a sprite 64 wide at x = 64 in a 256-wide texture
    // gets u = 0.25 and width 0.25.
    return {r.x / w, r.y / h, r.width / w, r.height / h};
}

Vec2 Image::preferredSize() const {
    if (!sprite_) return {-1, -1};
    // A sprite at 200 pixels per unit gives k = 0.5, so 64 pixels take 32 canvas units. The 0.01
    // floor keeps a zero multiplier from dividing by zero.
    float k = kReferencePixelsPerUnit / sprite_->pixelsPerUnit() / std::max(pixelsPerUnitMultiplier, 0.01f);
    return {sprite_->rect().width * k, sprite_->rect().height * k};
}

void Image::SetNativeSize() {
    Vec2 s = preferredSize();
    // A negative size means there is no sprite, and the rect is left as it is.
    if (s.x < 0) return;
    RectTransform* rt = rectTransform();
    rt->SetSizeWithCurrentAnchors(RectAxis::Horizontal, s.x);
    rt->SetSizeWithCurrentAnchors(RectAxis::Vertical, s.y);
}

Rect Image::DrawRect() const {
    Rect r = rectTransform()->rect();
    if (!preserveAspect || !sprite_ || sprite_->rect().height <= 0 || r.height <= 0) return r;
    float sa = sprite_->rect().width / sprite_->rect().height;
    float ra = r.width / r.height;
    Vec2 pv = rectTransform()->pivot();
    // A sprite wider in shape than the rect keeps the full width and loses height, and the pivot
    // shares out the spare space. A 2:1 sprite in a 100 by 100 rect becomes 50 high, moved up 25
    // when the pivot's y is 0.5.
    if (sa > ra) {
        float h = r.width / sa;
        r.y += (r.height - h) * pv.y;
        r.height = h;
    } else {
        float w = r.height * sa;
        r.x += (r.width - w) * pv.x;
        r.width = w;
    }
    return r;
}

void Image::PopulateMesh(UIMesh& mesh, float) {
    mesh.texture = sprite_ ? sprite_->texture().get() : nullptr;
    Rect r = DrawRect();
    if (r.width <= 0 || r.height <= 0) return;
    Rect uv = SpriteUV();
    Color c = drawColor();
    switch (type) {
        case ImageType::Simple: mesh.AddQuad(r, uv, c); break;
        case ImageType::Sliced: AddSliced(mesh, r, uv, c); break;
        case ImageType::Filled: AddFilled(mesh, r, uv, c); break;
    }
}

void Image::AddSliced(UIMesh& mesh, const Rect& r, const Rect& uv, Color c) const {
    if (!sprite_ || border.empty()) {
        mesh.AddQuad(r, uv, c);
        return;
    }
    Rect sr = sprite_->rect();
    // Borders are in sprite pixels, so they need the same conversion to canvas units as
    // preferredSize.
    float k = kReferencePixelsPerUnit / sprite_->pixelsPerUnit() / std::max(pixelsPerUnitMultiplier, 0.01f);
    float bl = border.left * k, br = border.right * k, bb = border.bottom * k, bt = border.top * k;
    // A rect smaller than its borders shrinks them in proportion rather than folding over.
    if (bl + br > r.width && bl + br > 0) {
        // Left and right borders of 30 in a rect 40 wide are scaled by 2/3 to 20 each, leaving no
        // middle.
        float f = r.width / (bl + br);
        bl *= f;
        br *= f;
    }
    if (bb + bt > r.height && bb + bt > 0) {
        float f = r.height / (bb + bt);
        bb *= f;
        bt *= f;
    }
    float xs[4] = {r.xMin(), r.xMin() + bl, r.xMax() - br, r.xMax()};
    float ys[4] = {r.yMin(), r.yMin() + bb, r.yMax() - bt, r.yMax()};
    // The texture cuts use the unscaled border widths, so a shrunken border still shows its whole
    // strip of the sprite.
    float us[4] = {uv.xMin(), uv.xMin() + uv.width * border.left / sr.width,
                   uv.xMax() - uv.width * border.right / sr.width, uv.xMax()};
    float vs[4] = {uv.yMin(), uv.yMin() + uv.height * border.bottom / sr.height,
                   uv.yMax() - uv.height * border.top / sr.height, uv.yMax()};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            // Skips strips with no area, such as a side without a border or a middle squeezed out
            // by shrunken borders.
            if (xs[x + 1] <= xs[x] || ys[y + 1] <= ys[y]) continue;
            mesh.AddQuad({xs[x], ys[y], xs[x + 1] - xs[x], ys[y + 1] - ys[y]},
                         {us[x], vs[y], us[x + 1] - us[x], vs[y + 1] - vs[y]}, c);
        }
}

void Image::AddFilled(UIMesh& mesh, const Rect& r, const Rect& uv, Color c) const {
    float f = fillAmount_;
    if (f <= 0) return;
    if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
        Rect pr = r, pu = uv;
        bool fromFar = fillOrigin == 1;
        if (fillMethod == FillMethod::Horizontal) {
            // Position and texture shrink by the same fraction, so the fill uncovers the picture
            // instead of squashing it.
            pr.width *= f;
            pu.width *= f;
            if (fromFar) {
                pr.x = r.xMax() - pr.width;
                pu.x = uv.xMax() - pu.width;
            }
        } else {
            pr.height *= f;
            pu.height *= f;
            if (fromFar) {
                pr.y = r.yMax() - pr.height;
                pu.y = uv.yMax() - pu.height;
            }
        }
        mesh.AddQuad(pr, pu, c);
        return;
    }
    // Radial: a fan from the centre to the rect's outline, swept from the origin side.
    static constexpr float kStart[4] = {-90, 0, 90, 180};
    Vec2 ctr = r.center();
    float hw = r.width / 2, hh = r.height / 2;
    auto toUV = [&](Vec2 p) {
        return Vec2{uv.x + (p.x - r.x) / r.width * uv.width, uv.y + (p.y - r.y) / r.height * uv.height};
    };
    auto outline = [&](float deg) {
        float a = deg * kDeg2Rad;
        Vec2 d{std::cos(a), std::sin(a)};
        // Distances along the ray to the side edges and to the top or bottom edge; the nearer one
        // is where it leaves the rect. A ray parallel to an edge gets infinity, so that edge is
        // ignored.
        float tx = std::fabs(d.x) > 1e-6f ? hw / std::fabs(d.x) : Mathf::Infinity;
        float ty = std::fabs(d.y) > 1e-6f ? hh / std::fabs(d.y) : Mathf::Infinity;
        return ctr + d * std::min(tx, ty);
    };
    float a0 = kStart[Mathf::Clamp(fillOrigin, 0, 3)];
    // Angles grow counterclockwise from the right, so a clockwise sweep is negative: half a fill
    // from the top runs from 90 to -90.
    float sweep = 360 * f * (fillClockwise ? -1.0f : 1.0f);
    float a1 = a0 + sweep;
    std::vector<float> angles{a0};
    float cornerBase = std::atan2(hh, hw) * kRad2Deg;
    float corners[4] = {cornerBase, 180 - cornerBase, 180 + cornerBase, 360 - cornerBase};
    // Corners crossed by the sweep, in sweep order, over two turns to cover any start.
    std::vector<float> crossed;
    for (int turn = -2; turn <= 2; ++turn)
        for (float cd : corners) {
            float a = cd + 360.0f * turn;
            // The corners must become vertices, or the fan would cut straight across them. In a
            // square, the sweep from 90 to -90 picks up 45 and -45.
            if ((sweep < 0 && a < a0 && a > a1) || (sweep > 0 && a > a0 && a < a1)) crossed.push_back(a);
        }
    std::sort(crossed.begin(), crossed.end());
    // Outline points must follow the sweep, which runs downwards when clockwise; in ascending
    // order the triangles would overlap.
    if (sweep < 0) std::reverse(crossed.begin(), crossed.end());
    angles.insert(angles.end(), crossed.begin(), crossed.end());
    angles.push_back(a1);
    uint32_t first = mesh.AddVertex(ctr, toUV(ctr), c);
    for (float a : angles) {
        Vec2 p = outline(a);
        mesh.AddVertex(p, toUV(p), c);
    }
    // The count includes the centre: angles 90, 45, -45 and -90 make 5 vertices.
    mesh.AddFan(first, static_cast<uint32_t>(angles.size() + 1));
}

}  // namespace eng
