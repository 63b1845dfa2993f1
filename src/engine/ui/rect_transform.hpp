#pragma once
// The placement of a UI object inside its parent's rectangle. The object's Transform holds the
// pivot's position in the parent's local space (relative to the parent's pivot), in canvas
// units; the canvas root maps those units to screen pixels. So Transform::position() of any UI
// object is its pivot in screen pixels, and moving or tweening the Transform moves the widget.
//
// Anchors are fractions of the parent rectangle. When they coincide the object keeps a fixed
// size (sizeDelta); when they differ its edges follow the parent (sizeDelta is then what is
// added to the anchored span). anchoredPosition is the pivot's offset from the anchor reference
// point; it is kept when the parent resizes, like the engine the game was designed on.
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"

namespace eng {

enum class RectAxis { Horizontal = 0, Vertical = 1 };

class RectTransform final : public Cloneable<RectTransform> {
public:
    // A new UI object (GameObject + RectTransform) under parent.
    static RectTransform* Create(std::string name, Transform* parent = nullptr);
    // The RectTransform of an object, added when it has none.
    static RectTransform* Of(GameObject* go);

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    Vec2 anchoredPosition() const;
    void setAnchorMin(Vec2 a);
    void setAnchorMax(Vec2 a);
    void setAnchors(Vec2 min, Vec2 max);
    void setPivot(Vec2 p);
    void setSizeDelta(Vec2 s);
    void setAnchoredPosition(Vec2 p);
    // Edge offsets from the anchors, as the editor shows them for stretched rects.
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void setOffsetMin(Vec2 o);
    void setOffsetMax(Vec2 o);

    // Sets the width or height to exactly `size`, whatever the anchors.
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);
    // Fills the parent (anchors 0..1, no offsets).
    void Stretch();

    // The rectangle in this object's local space: the pivot is at (0, 0).
    Rect rect() const;
    Vec2 size() const;
    // The corners in screen pixels: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vec3 out[4]) const;
    // The axis-aligned bounds of the world corners, in screen pixels (bottom-left origin).
    Rect screenRect() const;

    RectTransform* parentRect() const;

    // Brings the Transform up to date with the parent's current rectangle (after a parent
    // resize or a re-parenting), then does the same for every descendant.
    void SyncTree();

    // Bumped whenever size, anchors or pivot change, for caches (text wrapping).
    uint32_t shapeVersion() const { return shapeVersion_; }

private:
    Vec2 ParentSize() const;
    Vec2 AnchorReference() const;  // in the parent's local space
    void Sync();
    void Bind();
    void ShapeChanged();
    void SetLocal2D(Vec2 p);
    template <class F> void KeepAnchored(F&& change);

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{100, 100};
    // What the current local position was computed against, to notice parent changes.
    bool bound_ = false;
    Vec2 refUsed_{};
    Vec2 localUsed_{};
    const Transform* parentUsed_ = nullptr;
    uint32_t shapeVersion_ = 1;
};

}  // namespace eng
