#pragma once
// What the lightning skill and the lightning ball share: where a bolt goes (a magnet near the
// start wins, else the first of a few random rays that hits something) and what it does where
// it lands (damage and an outward throw of everything in reach).
#include <optional>

#include "engine/core/math.hpp"

namespace eng {
class Transform;
}

class LightningStrike {
public:
    static constexpr float kMagnetReach = 20;
    static constexpr float kMagnetScatter = 4;
    static constexpr int kProbeRays = 10;

    // What bolts hit and what draws them; -1 until SetHitLayer runs, then kept.
    static inline int hitLayer = -1;
    static inline int magneticLayer = -1;
    static void SetHitLayer();

    // The node of the first magnetic collider within kMagnetReach of p, or null.
    static eng::Transform* GetMagnetic(eng::Vec2 p);
    // Near a magnet, else the first probe ray's hit within distance; nothing when none hits.
    static std::optional<eng::Vec2> FindTarget(eng::Vec2 start, float distance);
    // Every object within radius takes damage in dameRange and is thrown away from at by a
    // speed in forceRange (zero for one sitting on it). Returns how many were hit.
    static int PhysicExplode(eng::Vec2 at, float radius, eng::Vec2 dameRange, eng::Vec2 forceRange);
};
