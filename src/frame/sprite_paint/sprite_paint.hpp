#pragma once
// Run-time edits of a sprite's pixels: a private copy of a sprite, a torn red wound, and a
// noise-edged colour stain. Both painters map a world-space disc into the sprite's pixels,
// edit only the disc's bounding box and upload once.
#include <optional>

#include "engine/core/math.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/texture.hpp"

class SpritePaint {
public:
    // The reach of the ragged rim beyond the radius.
    static constexpr float kReach = 1.15f;
    static constexpr float kEdgeCut = 0.3f;
    static constexpr float kEraseNoiseScale = 0.1f;
    static constexpr float kEraseNoiseWeight = 0.6f;
    static constexpr float kOverlayRadiusFactor = 1.55f * 0.65f;
    static constexpr float kOverlayNoiseScale = 0.05f;
    static constexpr float kOverlayNoiseWeight = 1.2f;
    static constexpr float kOverlayCore = 0.3f;
    static constexpr float kOverlayGain = 3.5f;
    static constexpr eng::Color kDefaultOverlay = eng::Color::FromBytes(132, 26, 26);

    // A point-filtered copy of the sprite's rectangle with the same pivot (as a fraction) and
    // pixels per unit. Null (with a log line) for a missing or empty sprite.
    static eng::SpritePtr CloneSprite(const eng::SpritePtr& sprite);
    static void ErasePixelsWithRedEdge(eng::SpriteRenderer* sr, eng::Vec2 worldCenter, float worldRadius);
    static void AddColorOverlayWithFalloff(eng::SpriteRenderer* sr, eng::Vec2 worldCenter, float worldRadius,
                                           std::optional<eng::Color> color = std::nullopt);

    // The pixel box a disc touches, clipped to the texture; empty when it misses it.
    struct Box {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // upper ends exclusive
        bool empty() const { return x1 <= x0 || y1 <= y0; }
    };
    static Box ClipBox(float cx, float cy, float reach, int width, int height);

private:
    enum class Mode { Erase, Overlay };
    static void Paint(eng::SpriteRenderer* sr, eng::Vec2 worldCenter, float worldRadius, Mode mode, eng::Color color);
};
