#pragma once
// Draws one sprite at its object's transform. The full 3D transform is applied and then
// flattened onto the xy plane, so an object spun about x or y draws foreshortened and a
// negative scale mirrors it.
#include "engine/render/bounds.hpp"
#include "engine/render/material.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/texture.hpp"

namespace eng {

enum class SpriteDrawMode : uint8_t {
    Simple,  // the sprite at its own size
    Sliced,  // stretched to size(), the sprite's borders kept at their own size
    Tiled,   // repeated at its own size to fill size(), from the bottom-left corner
};

class SpriteRenderer : public Cloneable<SpriteRenderer, Renderer> {
public:
    // A tiled sprite far smaller than its area would flood the frame with quads.
    static constexpr int kMaxTiles = 4096;

    const SpritePtr& sprite() const { return sprite_; }
    void setSprite(SpritePtr s) { sprite_ = std::move(s); }
    // Multiplied into the texture, alpha included.
    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }
    const MaterialPtr& material() const { return material_; }
    void setMaterial(MaterialPtr m) { material_ = std::move(m); }

    // Mirror about the object's origin, like a negative scale but without touching physics.
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;

    // Draw size in world units for the sliced and tiled modes (before the transform). Until
    // set, it is the sprite's own size. Simple mode always draws the sprite's own size.
    Vec2 size() const;
    void setSize(Vec2 s) {
        size_ = s;
        hasSize_ = true;
    }

    // World-space box around what is drawn (zero size at the object when there is no sprite).
    Bounds bounds() const;

    void Submit(DrawList& out, const Rect& view) override;

private:
    // The drawn rectangle in local units, before flips.
    void LocalRect(Vec2& lo, Vec2& hi) const;

    SpritePtr sprite_;
    Color color_ = Color::white();
    MaterialPtr material_;
    Vec2 size_{};
    bool hasSize_ = false;

    // The last bounds and what they were worked out from: a still city asks the same thing of
    // thousands of sprites every frame, most of them to cull them. A new placement of the
    // transform has a new stamp, so a copy or a reused sprite never matches a stale entry.
    mutable Bounds boundsCache_{};
    mutable uint64_t boundsStamp_ = 0;
    mutable const Sprite* boundsSprite_ = nullptr;
    mutable Vec2 boundsSize_{};
    mutable SpriteDrawMode boundsMode_ = SpriteDrawMode::Simple;
    mutable bool boundsFlipX_ = false;
    mutable bool boundsFlipY_ = false;
};

}  // namespace eng
