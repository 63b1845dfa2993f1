#pragma once
// A tween that changes nothing: its duration is a wait, its completion the call.
#include "engine/tween/tween_core.hpp"

namespace eng {

class DelayTweenCore final : public TweenCore {
protected:
    bool Setup() override { return true; }
    void Apply(float, int) override {}
};

}  // namespace eng
