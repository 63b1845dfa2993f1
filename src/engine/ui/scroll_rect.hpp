#pragma once
// A scroll view: dragging anywhere over it moves its content inside the viewport. With
// Clamped movement the content never leaves a gap at an edge; content smaller than the view
// rests at the side its pivot names (the top for a top-pivoted list).
#include "engine/core/game_object.hpp"
#include "engine/ui/event_handlers.hpp"
#include "engine/ui/ui_event.hpp"

namespace eng {

class RectTransform;

enum class MovementType { Unrestricted, Clamped };

class ScrollRect : public Cloneable<ScrollRect>,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Clamped;
    UIEvent<Vec2> onValueChanged;  // the normalized position after each move

    RectTransform* content() const { return content_.get(); }
    void setContent(RectTransform* c) { content_ = c; }
    // The visible area; this object when unset. Give it a RectMask2D to clip the content.
    RectTransform* viewport() const;
    void setViewport(RectTransform* v) { viewport_ = v; }

    // 0 = left/bottom edge shown, 1 = right/top edge shown.
    float horizontalNormalizedPosition() const;
    float verticalNormalizedPosition() const;
    void setHorizontalNormalizedPosition(float t);
    void setVerticalNormalizedPosition(float t);
    bool dragging() const { return dragging_; }

    // Moves the content back inside the limits (runs after each drag step and every frame).
    void Clamp();
    // Scrolls the least distance that shows all of `item` (a widget inside the content), so a
    // scripted press of a scrolled-away entry lands on it as a finger would after scrolling.
    void ScrollIntoView(RectTransform* item);

    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void LateUpdate() override;
    void OnDisable() override { dragging_ = false; }
    void OnCloned(const CloneMap& map) override;

    ScrollRect() = default;
    ScrollRect(const ScrollRect& o)
        : Cloneable<ScrollRect>(o), horizontal(o.horizontal), vertical(o.vertical),
          movementType(o.movementType), content_(o.content_), viewport_(o.viewport_) {}

private:
    struct Bounds {
        Vec2 min, max;
    };
    // Content bounds in the viewport's rect space, grown to the view's size when smaller.
    bool ContentBounds(Bounds& content, Bounds& view) const;
    void MoveContent(Vec2 deltaInView);
    float Normalized(int axis) const;
    void SetNormalized(int axis, float t);

    Handle<RectTransform> content_, viewport_;
    bool dragging_ = false;
    Vec2 pointerStart_{}, contentStart_{};
};

}  // namespace eng
