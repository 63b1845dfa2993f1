/*
 * Binds the shared fade and colour templates to SpriteRenderer, passing the name their null
 * warning prints.
 */
#include "engine/tween/sprite_tweens.hpp"

#include "engine/tween/color_adapters.hpp"

namespace eng {

Tween DOFade(SpriteRenderer* sr, float alpha, float duration) { return FadeTween(sr, alpha, duration, "DOFade"); }
Tween DOColor(SpriteRenderer* sr, Color end, float duration) { return ColorTween(sr, end, duration, "DOColor"); }

}  // namespace eng
