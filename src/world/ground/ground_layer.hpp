#pragma once
// Sits on the ground's physics body: answers how high the ground is at an x, and its body holds
// the map blocks whose weld names no other block.
#include "engine/core/routine.hpp"
#include "frame/singleton.hpp"

namespace eng {
class Rigidbody2D;
}

class GroundLayer : public Singleton<GroundLayer> {
public:
    static constexpr float kRayStartAbove = 50.0f;
    static constexpr float kRayLength = 100.0f;
    // The surface of every built-in map's ground.
    static constexpr float kSurfaceY = -22.15f;

    static inline int groundLayer = -1;

    void InitOnAwakeFuction() override;
    void OnDestroy() override;
    // The ground's height at x: found by a ray straight down from 50 above this object; this
    // object's own y when the ray meets no ground-tagged object first.
    float GetGroundYpos(float x) const;
    eng::Rigidbody2D* body() const;
};
