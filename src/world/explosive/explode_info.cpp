/*
 * Gives a push that does not weaken with distance: force 10 towards (3, 4) yields (6, 8).
 */
#include "world/explosive/explode_info.hpp"

using namespace eng;

Vec2 ExplodeInfo::PushVelocity(Vec2 origin, Vec2 objectPos, float force) {
    Vec2 d = objectPos - origin;
    const float len = d.magnitude();
    if (len <= kMinPushDistance) return {};
    return d * (force / len);
}
