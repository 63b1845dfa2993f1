#pragma once
// Colour and fade tweens of a sprite renderer (its target: Tweens::Kill(renderer) stops them).
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tween.hpp"

namespace eng {

Tween DOFade(SpriteRenderer* sr, float alpha, float duration);
Tween DOColor(SpriteRenderer* sr, Color end, float duration);

}  // namespace eng
