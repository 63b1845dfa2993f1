#pragma once
// A sprite (or a plain colour when there is none) drawn in the rect: stretched, nine-sliced,
// or partly filled for progress bars and radial cooldowns.
#include "engine/render/texture.hpp"
#include "engine/ui/graphic.hpp"

namespace eng {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
// Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial360: 0 bottom, 1 right, 2 top, 3 left.
enum class FillOrigin { Origin0 = 0, Origin1 = 1, Origin2 = 2, Origin3 = 3 };

// Edge widths that do not stretch in a sliced image, in sprite pixels.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool empty() const { return left <= 0 && bottom <= 0 && right <= 0 && top <= 0; }
};

class Image : public Cloneable<Image, Graphic> {
public:
    // Canvas units per sprite pixel at a multiplier of 1 (a 100 ppu sprite pixel is one unit).
    static constexpr float kReferencePixelsPerUnit = 100;

    const SpritePtr& sprite() const { return sprite_; }
    void setSprite(SpritePtr s) { sprite_ = std::move(s); }

    ImageType type = ImageType::Simple;
    bool preserveAspect = false;
    SpriteBorder border;
    float pixelsPerUnitMultiplier = 1;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    bool fillClockwise = true;
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float f) { fillAmount_ = Mathf::Clamp01(f); }

    // Resizes the rect to the sprite's size in canvas units.
    void SetNativeSize();

    void PopulateMesh(UIMesh& mesh, float pixelScale) override;
    Vec2 preferredSize() const override;

private:
    Rect SpriteUV() const;
    Rect DrawRect() const;
    void AddSliced(UIMesh& mesh, const Rect& r, const Rect& uv, Color c) const;
    void AddFilled(UIMesh& mesh, const Rect& r, const Rect& uv, Color c) const;

    SpritePtr sprite_;
    float fillAmount_ = 1;
};

}  // namespace eng
