#pragma once
// A polyline drawn as one triangle strip: widths and colours run from the start to the end of
// the line, corners are mitred (clamped so a sharp turn does not spike).
#include <vector>

#include "engine/render/bounds.hpp"
#include "engine/render/material.hpp"
#include "engine/render/particle_curves.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/texture.hpp"

namespace eng {

// One point of a strip in world space, with the strip's full width there, its colour and its
// texture coordinate along the strip (0..1).
struct StripPoint {
    Vec2 pos;
    float width = 1;
    Color color;
    float u = 0;
};

class LineRenderer : public Cloneable<LineRenderer, Renderer> {
public:
    // A mitred corner reaches at most this many half-widths from its point.
    static constexpr float kMiterLimit = 2.0f;

    bool useWorldSpace = true;  // else the positions are local to the object
    bool loop = false;          // joins the last point back to the first
    float startWidth = 1;
    float endWidth = 1;
    // When it has keys, it gives the width along the line (0..1 of its length) instead of
    // startWidth..endWidth.
    LinearCurve widthCurve;
    float widthMultiplier = 1;
    Color startColor = Color::white();
    Color endColor = Color::white();
    SpritePtr sprite;       // optional: stretched along the line; solid colour without it
    MaterialPtr material;   // optional: tint and blend
    BlendMode blend = BlendMode::Alpha;

    int positionCount() const { return static_cast<int>(positions_.size()); }
    void setPositionCount(int n) { positions_.resize(n > 0 ? static_cast<size_t>(n) : 0); }
    // Out-of-range indices are ignored (and read as zero).
    void SetPosition(int i, Vec3 p);
    Vec3 GetPosition(int i) const;
    void SetPositions(const std::vector<Vec3>& ps) { positions_ = ps; }
    const std::vector<Vec3>& positions() const { return positions_; }

    // World-space box around the line, widths included.
    Bounds bounds() const;
    void Submit(DrawList& out, const Rect& view) override;

    // Appends a strip through the points (two vertices per point, two triangles per
    // segment). Repeated points are skipped; fewer than two distinct points draw nothing.
    // Strip points reused by every line and trail Submit.
    static std::vector<StripPoint>& ScratchPoints();
    static void BuildStrip(const StripPoint* pts, size_t n, bool loop, Vec2 uv0, Vec2 uv1,
                           std::vector<Vertex>& verts, std::vector<uint32_t>& idx);

private:
    void WorldPoints(std::vector<StripPoint>& out) const;

    std::vector<Vec3> positions_;
};

}  // namespace eng
