#pragma once
// Sizes its own rect to what it holds: the preferred size of its layout group or graphic.
#include "engine/core/game_object.hpp"

namespace eng {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

class ContentSizeFitter final : public Cloneable<ContentSizeFitter> {
public:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
    void SetLayout();
};

}  // namespace eng
