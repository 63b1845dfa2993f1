#pragma once
// Overrides what a layout group reads for one child: its preferred size, or leaving it out.
#include "engine/core/game_object.hpp"

namespace eng {

class LayoutElement final : public Cloneable<LayoutElement> {
public:
    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;              // negative = not set
    float preferredWidth = -1, preferredHeight = -1;  // negative = not set
};

}  // namespace eng
