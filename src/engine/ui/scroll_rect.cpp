/*
 * Moves a content object inside a viewport by dragging, by normalized position or to reveal an
 * item. The geometry is done in the viewport's local space: ContentBounds measures both boxes
 * there, a caller works out a shift, and MoveContent turns it into a world move. Drags and reveals
 * end in Clamp, which also runs in LateUpdate and so catches content moved or resized by other
 * means. A drag keeps its starting points in members, which OnBeginDrag must set before OnDrag
 * does anything.
 */
#include "engine/ui/scroll_rect.hpp"

#include <algorithm>

#include "engine/ui/rect_transform.hpp"
#include "engine/ui/rect_transform_utility.hpp"

namespace eng {

namespace {
float& At(Vec2& v, int a) { return a == 0 ? v.x : v.y; }
float At(const Vec2& v, int a) { return a == 0 ? v.x : v.y; }
}  // namespace

void ScrollRect::OnCloned(const CloneMap& map) {
    content_ = map.MapHandle(content_);
    viewport_ = map.MapHandle(viewport_);
}

// Without a viewport the scroll object's own rect serves. Of adds a RectTransform when the object
// has none, so this const method can change the object.
RectTransform* ScrollRect::viewport() const {
    if (RectTransform* v = viewport_.get()) return v;
    return RectTransform::Of(gameObject());
}

bool ScrollRect::ContentBounds(Bounds& c, Bounds& v) const {
    RectTransform* content = content_.get();
    RectTransform* view = viewport();
    if (!content || !view) return false;
    Rect vr = view->rect();
    v = {{vr.xMin(), vr.yMin()}, {vr.xMax(), vr.yMax()}};
    Vec3 corners[4];
    content->GetWorldCorners(corners);
    c.min = c.max = Vec2(view->transform()->InverseTransformPoint(corners[0]));
    // Rotated content can have its extremes at any corner, so all four are folded into an
    // axis-aligned box.
    for (int i = 1; i < 4; ++i) {
        Vec2 p = Vec2(view->transform()->InverseTransformPoint(corners[i]));
        c.min = {std::min(c.min.x, p.x), std::min(c.min.y, p.y)};
        c.max = {std::max(c.max.x, p.x), std::max(c.max.y, p.y)};
    }
    for (int a = 0; a < 2; ++a) {
        float size = At(c.max, a) - At(c.min, a);
        float viewSize = At(v.max, a) - At(v.min, a);
        if (size < viewSize) {
            // Treat small content as view-sized, placed by its pivot: it then has nowhere to go.
            float excess = viewSize - size;
            // Content 60 high in a view of 100 grows by 40: downwards with pivot 1, which holds a
            // short list at the top, or upwards with pivot 0.
            float pv = At(content->pivot(), a);
            At(c.min, a) -= excess * pv;
            At(c.max, a) += excess * (1 - pv);
        }
    }
    return true;
}

void ScrollRect::MoveContent(Vec2 d) {
    RectTransform* content = content_.get();
    RectTransform* view = viewport();
    if (!content || !view || (d.x == 0 && d.y == 0)) return;
    Transform* t = content->transform();
    // Converted as a vector, so the viewport's scale and rotation apply but its position does not.
    Vec3 worldDelta = view->transform()->TransformVector(Vec3(d));
    t->setPosition(t->position() + worldDelta);
}

void ScrollRect::Clamp() {
    if (movementType != MovementType::Clamped) return;
    Bounds c, v;
    if (!ContentBounds(c, v)) return;
    Vec2 offset{};
    for (int a = 0; a < 2; ++a) {
        // ContentBounds makes the content at least view-sized, so a gap can open at one end only.
        // Content from 20 to 320 in a view from 0 to 100 shifts by -20.
        if (At(c.min, a) > At(v.min, a)) At(offset, a) = At(v.min, a) - At(c.min, a);
        else if (At(c.max, a) < At(v.max, a)) At(offset, a) = At(v.max, a) - At(c.max, a);
    }
    // Clamp runs each LateUpdate, so rounding noise must not keep nudging the content.
    if (std::fabs(offset.x) > 1e-4f || std::fabs(offset.y) > 1e-4f) MoveContent(offset);
}

void ScrollRect::ScrollIntoView(RectTransform* item) {
    RectTransform* view = viewport();
    if (!item || !view || !content_) return;
    Rect vr = view->rect();
    Vec3 corners[4];
    item->GetWorldCorners(corners);
    Vec2 lo = Vec2(view->transform()->InverseTransformPoint(corners[0])), hi = lo;
    for (int i = 1; i < 4; ++i) {
        Vec2 p = Vec2(view->transform()->InverseTransformPoint(corners[i]));
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    const Vec2 vmin{vr.xMin(), vr.yMin()}, vmax{vr.xMax(), vr.yMax()};
    Vec2 d{};
    for (int a = 0; a < 2; ++a) {
        if (a == 0 ? !horizontal : !vertical) continue;
        // An item larger than the view on both sides lines up by its left or bottom edge, as that
        // test comes first.
        if (At(lo, a) < At(vmin, a)) At(d, a) = At(vmin, a) - At(lo, a);
        else if (At(hi, a) > At(vmax, a)) At(d, a) = At(vmax, a) - At(hi, a);
    }
    MoveContent(d);
    Clamp();
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    RectTransform* content = content_.get();
    if (!content || !isActiveAndEnabled()) return;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewport(), e.position, pointerStart_)) return;
    // The start is taken at the press, so the threshold distance is not lost.
    Vec2 pressLocal;
    if (RectTransformUtility::ScreenPointToLocalPointInRectangle(viewport(), e.pressPosition, pressLocal))
        pointerStart_ = pressLocal;
    // Stored in viewport space like the pointer's start, so that the two can be combined in
    // OnDrag.
    contentStart_ = Vec2(viewport()->transform()->InverseTransformPoint(content->transform()->position()));
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    RectTransform* content = content_.get();
    if (!dragging_ || !content) return;
    Vec2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewport(), e.position, local)) return;
    // Measured from the start rather than step by step: after a pull 50 past a clamped end, the
    // content stays put until the pointer has come back those 50.
    Vec2 target = contentStart_ + (local - pointerStart_);
    Vec2 now = Vec2(viewport()->transform()->InverseTransformPoint(content->transform()->position()));
    if (!horizontal) target.x = now.x;
    if (!vertical) target.y = now.y;
    MoveContent(target - now);
    Clamp();
    // Invoked after clamping, so listeners get the final position; it fires even when the content
    // did not move.
    onValueChanged.Invoke({horizontalNormalizedPosition(), verticalNormalizedPosition()});
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::LateUpdate() { Clamp(); }

float ScrollRect::Normalized(int a) const {
    Bounds c, v;
    if (!ContentBounds(c, v)) return 0;
    float range = (At(c.max, a) - At(c.min, a)) - (At(v.max, a) - At(v.min, a));
    // Content no larger than the view has nothing to scroll, so the division is avoided and the
    // answer is one of the two ends.
    if (range <= 1e-4f) return At(v.min, a) > At(c.min, a) ? 1.0f : 0.0f;
    // 0 shows the left or bottom end, 1 the right or top. Content of 300 in a view of 100 has a
    // range of 200; starting 50 before the view gives 0.25.
    return (At(v.min, a) - At(c.min, a)) / range;
}

void ScrollRect::SetNormalized(int a, float t) {
    Bounds c, v;
    if (!ContentBounds(c, v)) return;
    float range = (At(c.max, a) - At(c.min, a)) - (At(v.max, a) - At(v.min, a));
    if (range <= 0) return;
    // The inverse of Normalized: t = 0.25 with a range of 200 puts the content's low edge 50
    // before the view's. The horizontal and vertical switches are not consulted, and
    // onValueChanged is not invoked.
    float wantMin = At(v.min, a) - Mathf::Clamp01(t) * range;
    Vec2 d{};
    At(d, a) = wantMin - At(c.min, a);
    MoveContent(d);
}

float ScrollRect::horizontalNormalizedPosition() const { return Normalized(0); }
float ScrollRect::verticalNormalizedPosition() const { return Normalized(1); }
void ScrollRect::setHorizontalNormalizedPosition(float t) { SetNormalized(0, t); }
void ScrollRect::setVerticalNormalizedPosition(float t) { SetNormalized(1, t); }

}  // namespace eng
