#include "weapons/disasters/tornado.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/time.hpp"
#include "engine/tween/tweens.hpp"
#include "world/ground/ground_layer.hpp"

using namespace eng;

void Tornado::OnEnable() {
    lastTimeUpdatePos = std::numeric_limits<float>::lowest();
    moveToYPos = transform()->position().y;
}

void Tornado::OnDisable() {
    // Back in its pool (a map reset): its route must not drive it on, nor end a later one.
    Tweens::Kill(transform());
    ++routeId_;
}

void Tornado::Update() {
    const Vec3 p = transform()->position();
    const float now = Time::time();
    if (now - lastTimeUpdatePos > kSampleInterval) {
        lastTimeUpdatePos = now;
        if (GroundLayer* ground = GroundLayer::instance()) {
            const float y = ground->GetGroundYpos(p.x);
            if (std::fabs(y - moveToYPos) > kMinHeightChange) moveToYPos = y;
        }
    }
    const float k = std::clamp(Time::deltaTime() * kFollowRate, 0.0f, 1.0f);
    transform()->setPosition({p.x, p.y + (moveToYPos - p.y) * k, 0});
}
