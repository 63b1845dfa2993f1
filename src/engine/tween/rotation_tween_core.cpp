/*
 * Interpolates Euler angles and writes the resulting quaternion. Setup fixes the start and the
 * signed turn per axis according to the mode, and Apply scales that turn. MakeFrom must come
 * before the start, as it swaps the end points Setup reads.
 */
#include "engine/tween/rotation_tween_core.hpp"

#include <cmath>

#include "engine/core/log.hpp"

namespace eng {
namespace {
// The same turn the short way: into [-180, 180].
float ShortWay(float d) {
    // fmod keeps the sign: 270 becomes -90 and -190 becomes 170.
    d = std::fmod(d, 360.0f);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return d;
}
}  // namespace

bool RotationTweenCore::Setup() {
    if (!getter_ || !setter_) return false;
    startRot_ = hasFrom_ ? Quat::Euler(fromEuler_) : getter_();
    // The given angles are kept unconverted, since a quaternion cannot tell 720 degrees from 0.
    startEuler_ = hasFrom_ ? fromEuler_ : startRot_.eulerAngles();
    if (mode_ == RotateMode::LocalAxisAdd || relative) {
        change_ = end_;
    } else if (mode_ == RotateMode::FastBeyond360) {
        // Not wrapped: from 0 to 720 makes two full turns.
        change_ = end_ - startEuler_;
    } else {
        const Vec3 d = end_ - startEuler_;
        // From 350 to 10 the difference of -340 becomes +20.
        change_ = {ShortWay(d.x), ShortWay(d.y), ShortWay(d.z)};
    }
    return true;
}

void RotationTweenCore::Apply(float eased, int loop) {
    const float m = eased + IncrementalOffset(loop);
    if (mode_ == RotateMode::LocalAxisAdd) {
        setter_(startRot_ * Quat::Euler(change_ * m));
    } else {
        setter_(Quat::Euler(startEuler_ + change_ * m));
    }
}

void RotationTweenCore::MakeFrom(bool relativeFrom) {
    if (TargetLost() || started()) return;
    if (mode_ == RotateMode::LocalAxisAdd) {
        Log::Warning("From() does not apply to a local-axis rotation");
        return;
    }
    const Vec3 current = getter_().eulerAngles();
    // With the object at 30 and an end of 90, a relative from starts at 120, an absolute one at
    // 90; both end at 30.
    fromEuler_ = relativeFrom ? current + end_ : end_;
    end_ = current;
    // end_ now holds an absolute angle, which Setup must not read as a turn.
    relative = false;
    hasFrom_ = true;
    setter_(Quat::Euler(fromEuler_));
}

}  // namespace eng
