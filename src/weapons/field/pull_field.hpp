#pragma once
// A field that accelerates what its trigger colliders touch, scaled by each body's mass so a
// steel beam and a chair answer alike: toward (or, with a negative strength, away from) the
// object's position, or along one fixed world direction. The black hole, the magnet and the
// gravity weapon's lift and smash all pull through it; which layers it moves is its mask.
#include <functional>

#include "engine/physics/effector2d.hpp"

class PullField2D final : public eng::Effector2D {
public:
    enum class Mode { TowardCentre, Direction };

    Mode mode = Mode::TowardCentre;
    // Metres per second squared at the centre (or everywhere, in the direction mode).
    float acceleration = 20;
    // TowardCentre: the pull fades linearly to this fraction of itself at `range` from the centre.
    float range = 10;
    float edgeFraction = 0.3f;
    // Direction mode: world direction of the push (normalised when used).
    float dirX = 0, dirY = 1;
    // A share of each body's velocity taken off per second, so pulled things settle instead of
    // orbiting for ever.
    float drag = 0;
    // Colliders the field passes over for now (none when unset).
    std::function<bool(eng::Collider2D*)> leaveAlone;

protected:
    void Affect(eng::Collider2D* own, eng::Collider2D* other, b2Body* body) override;
};
