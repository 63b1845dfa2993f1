/*
 * Finds a graphic's rect through its game object and its canvas through its parents, and supplies
 * a default hit test that counts points on the edges as inside.
 */
#include "engine/ui/graphic.hpp"

#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"

namespace eng {

RectTransform* Graphic::rectTransform() const { return RectTransform::Of(gameObject()); }

Canvas* Graphic::canvas() const { return GetComponentInParent<Canvas>(); }

bool Graphic::HitsLocalPoint(Vec2 local) const {
    Rect r = rectTransform()->rect();
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

void Graphic::Awake() { RectTransform::Of(gameObject()); }

}  // namespace eng
