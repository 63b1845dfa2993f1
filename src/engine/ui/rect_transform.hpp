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
    RectTransform() = default;
    // A copy lists no child rects of its own yet.
    RectTransform(const RectTransform& o);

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
    // The same sums given the parent's size or rect, for walks that work them out top-down.
    Vec2 SizeIn(Vec2 parentSize) const;
    Rect RectOfSize(Vec2 s) const;
    Vec2 AnchorReferenceIn(const Rect& parentRect) const;
    void Sync();
    void SyncTo(Vec2 ref);
    void SyncTreeNow();
    void SyncTreeIn(const Rect* parentRect);
    // The first rect of each child that has one, in child order, kept while no object gains or
    // loses a child or a component (looking them up was most of a layout pass).
    const std::vector<RectTransform*>& ChildRects();
    void ShapeChanged();
    void SetLocal2D(Vec2 p);
    // What a layout pass reads, as counters: the trees' make-up, any rect's own state, and the
    // local positions of the transforms rects place. While all three stand still, walking a
    // tree again would change nothing, so it is not walked.
    struct Inputs {
        uint64_t structure = 0, rects = 0, moves = 0;
        bool operator==(const Inputs& o) const { return structure == o.structure && rects == o.rects && moves == o.moves; }
    };
    static Inputs CurrentInputs();
    static void RectStateChanged() { ++rectVersion_; }
    static inline uint64_t rectVersion_ = 1;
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
    std::vector<RectTransform*> childRects_;
    uint64_t childRectsVersion_ = 0;  // GameObject::structureVersion() they were listed at
    Inputs syncedAt_{};               // at the end of the last walk of the tree from here
};

}  // namespace eng
