#pragma once
// A whole texture (or part of it, by uvRect) drawn in the rect, for pictures made at run time.
#include "engine/render/texture.hpp"
#include "engine/ui/graphic.hpp"

namespace eng {

class RawImage : public Cloneable<RawImage, Graphic> {
public:
    const TexturePtr& texture() const { return texture_; }
    void setTexture(TexturePtr t) { texture_ = std::move(t); }
    Rect uvRect{0, 0, 1, 1};

    void PopulateMesh(UIMesh& mesh, float pixelScale) override;

private:
    TexturePtr texture_;
};

}  // namespace eng
