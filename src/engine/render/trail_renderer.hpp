#pragma once
// A ribbon behind a moving object: it records the object's world position as it moves and
// lets each point go `time` seconds after it was recorded, narrowing and fading along the way
// from the object (start) to the oldest point (end).
#include <vector>

#include "engine/render/bounds.hpp"
#include "engine/render/material.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/texture.hpp"

namespace eng {

class TrailRenderer : public Cloneable<TrailRenderer, Renderer> {
public:
    // Expired points are dropped from the front; the storage is compacted only once this many
    // have gone, so a steady trail does not shift its array every frame.
    static constexpr size_t kCompactAfter = 32;

    float time = 5;               // seconds a point lives
    float startWidth = 1;         // at the object
    float endWidth = 0;           // at the oldest point
    Color startColor = Color::white();
    Color endColor{1, 1, 1, 0};
    float minVertexDistance = 0.1f;
    // While false no points are added; the trail left behind still fades out.
    bool emitting = true;
    SpritePtr sprite;       // optional: stretched from the object to the tail
    MaterialPtr material;   // optional: tint and blend
    BlendMode blend = BlendMode::Alpha;

    // Removes every point (a pooled object moved to a new place calls this).
    void Clear();
    int positionCount() const { return static_cast<int>(points_.size() - first_); }
    // Oldest first.
    Vec3 GetPosition(int i) const;

    Bounds bounds() const;
    void Submit(DrawList& out, const Rect& view) override;
    // Records after everything has moved this frame.
    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Point {
        Vec2 pos;
        float time;
    };
    void DropExpired(float now);

    std::vector<Point> points_;
    size_t first_ = 0;  // points before this have expired
    Vec2 lastRecorded_;
    bool hasRecorded_ = false;
};

}  // namespace eng
