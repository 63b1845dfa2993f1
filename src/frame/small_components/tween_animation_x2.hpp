#pragma once
// A tween owner that cleans up after itself: when its object is hidden, the tweens aimed at
// it stop where they are.
#include "engine/core/game_object.hpp"

class TweenAnimationX2 : public eng::Component {
public:
    void OnDisable() override;
};
