#pragma once
// A rotation tween in Euler angles, so a tween can turn past 360 degrees and about any axis.
#include <functional>

#include "engine/core/math.hpp"
#include "engine/tween/tween_core.hpp"

namespace eng {

class RotationTweenCore final : public TweenCore {
public:
    RotationTweenCore(std::function<Quat()> getter, std::function<void(Quat)> setter, Vec3 endEuler,
                      RotateMode mode)
        : getter_(std::move(getter)), setter_(std::move(setter)), end_(endEuler), mode_(mode) {}

    void MakeFrom(bool relativeFrom) override;

protected:
    bool Setup() override;
    void Apply(float eased, int loop) override;
    float SpeedBasedLength() const override { return change_.magnitude(); }

private:
    std::function<Quat()> getter_;
    std::function<void(Quat)> setter_;
    Vec3 end_;
    RotateMode mode_;
    Quat startRot_{};
    Vec3 startEuler_{};
    Vec3 change_{};
    bool hasFrom_ = false;
    Vec3 fromEuler_{};
};

}  // namespace eng
