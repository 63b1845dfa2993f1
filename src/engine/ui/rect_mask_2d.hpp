#pragma once
// Clips every graphic below this object to its rectangle (on screen, axis-aligned), for scroll
// views. Clipped-away parts neither draw nor catch the pointer.
#include "engine/core/game_object.hpp"

namespace eng {

class RectMask2D final : public Cloneable<RectMask2D> {};

}  // namespace eng
