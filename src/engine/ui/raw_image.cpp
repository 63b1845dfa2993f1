/*
 * Emits one quad covering the rect; an empty rect still sets the mesh's texture but adds no quad.
 */
#include "engine/ui/raw_image.hpp"

#include "engine/ui/rect_transform.hpp"

namespace eng {

void RawImage::PopulateMesh(UIMesh& mesh, float) {
    mesh.texture = texture_.get();
    Rect r = rectTransform()->rect();
    if (r.width <= 0 || r.height <= 0) return;
    mesh.AddQuad(r, uvRect, drawColor());
}

}  // namespace eng
