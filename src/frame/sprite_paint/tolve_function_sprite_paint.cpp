// The painting helpers of TolveFunction live with the painter they forward to.
#include "frame/sprite_paint/sprite_paint.hpp"
#include "frame/tolve_function.hpp"

using namespace eng;

SpritePtr TolveFunction::CloneSprite(const SpritePtr& sprite) { return SpritePaint::CloneSprite(sprite); }

// A null renderer needs no check here, because Paint returns early when the renderer, its sprite
// or the texture is missing.
void TolveFunction::ErasePixelsWithRedEdge(SpriteRenderer* sr, Vec2 worldCenter, float worldRadius) {
    SpritePaint::ErasePixelsWithRedEdge(sr, worldCenter, worldRadius);
}

// An absent colour is passed on as it is, so SpritePaint alone picks the default.
void TolveFunction::AddColorOverlayWithFalloff(SpriteRenderer* sr, Vec2 worldCenter, float worldRadius,
                                               std::optional<Color> color) {
    SpritePaint::AddColorOverlayWithFalloff(sr, worldCenter, worldRadius, color);
}
