#pragma once
// The laser sword's glowing slash. It is moved by its replay's path tween from outside; back in
// its pool it must stop there, and a replay that outlived its slash (a reset, going home) must
// not act on the same object's next life.
#include "engine/core/game_object.hpp"

class LaserSwordSlash : public eng::Component {
public:
    void OnEnable() override { ++life_; }
    void OnDisable() override;

    // Bumped by every take from the pool.
    int life() const { return life_; }

private:
    int life_ = 0;
};
