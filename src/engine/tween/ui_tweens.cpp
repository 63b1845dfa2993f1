/*
 * Forwards to the shared colour adapters; the last argument carries the public function's own
 * name.
 */
#include "engine/tween/ui_tweens.hpp"

#include "engine/tween/color_adapters.hpp"

namespace eng {

Tween DOFade(Graphic* g, float alpha, float duration) { return FadeTween(g, alpha, duration, "DOFade"); }
Tween DOColor(Graphic* g, Color end, float duration) { return ColorTween(g, end, duration, "DOColor"); }

}  // namespace eng
