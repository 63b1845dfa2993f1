#pragma once
// Colour and fade tweens of a UI graphic (Image, Text...). They tween color(), not the tint a
// widget owns, so a button's pressed shade and a fade never fight.
#include "engine/tween/tween.hpp"
#include "engine/ui/graphic.hpp"

namespace eng {

Tween DOFade(Graphic* g, float alpha, float duration);
Tween DOColor(Graphic* g, Color end, float duration);

}  // namespace eng
