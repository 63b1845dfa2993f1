/*
 * Turns the attack stick into a limited weapon angle and eases nodes toward an angle, with
 * separate limits for each facing.
 */
#include "titans/v1/titan_aim_clamp.hpp"

#include <algorithm>
#include <cmath>

using namespace eng;

namespace titan_aim {

namespace {
float StickDegrees(Vec2 s) { return std::atan2(s.y, s.x) * kRad2Deg; }
}  // namespace

float HeadAxisAngle(Vec2 stick, bool facingLeft) {
    float a = StickDegrees(stick);
    if (!facingLeft) return std::clamp(a, -40.0f, 40.0f);
    a += 180;
    // A stick at (-1, 1) is 135 degrees, 315 after the shift, so it is held at 320; (-1, -1) gives
    // 45 and becomes 30.
    if (a > 180 && a < 320) return 320;
    if (a > 30 && a < 180) return 30;
    return a;
}

float ChestAngle(Vec2 stick, bool facingLeft) {
    const float a = StickDegrees(stick);
    if (!facingLeft) return std::clamp(a, -40.0f, 40.0f);
    if (a > -140 && a < 0) return -140;
    if (a > 0 && a < 140) return 140;
    return a;
}

void TurnToward(Transform* node, float deg, float t) {
    if (!node) return;
    // Clamped so that a long frame stops at deg instead of passing it.
    node->setRotation(Quat::Slerp(node->rotation(), Quat::Euler(0, 0, deg), Mathf::Clamp01(t)));
}

bool FacesLeft(const Transform* node) { return node && node->lossyScale().x < 0; }

}  // namespace titan_aim
