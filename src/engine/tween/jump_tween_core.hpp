#pragma once
// A move to an end point with hops: the straight move follows the ease, and on top of it the
// y rises and falls jumpPower high, numJumps times.
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/tween/tween_core.hpp"

namespace eng {

class JumpTweenCore final : public TweenCore {
public:
    JumpTweenCore(Transform* t, bool local, Vec3 end, float jumpPower, int numJumps)
        : transform_(t), local_(local), end_(end), power_(jumpPower), jumps_(numJumps < 1 ? 1 : numJumps) {}

protected:
    bool Setup() override {
        if (!transform_) return false;
        start_ = local_ ? transform_->localPosition() : transform_->position();
        change_ = (relative ? start_ + end_ : end_) - start_;
        return true;
    }
    void Apply(float eased, int loop) override {
        Vec3 p = start_ + change_ * (eased + IncrementalOffset(loop));
        if (eased > 0 && eased < 1) {
            const float phase = eased * static_cast<float>(jumps_);
            const float u = phase - std::floor(phase);
            p.y += power_ * 4 * u * (1 - u);
        }
        if (local_) transform_->setLocalPosition(p);
        else transform_->setPosition(p);
    }
    float SpeedBasedLength() const override { return change_.magnitude(); }

private:
    Transform* transform_;
    bool local_;
    Vec3 end_;
    float power_;
    int jumps_;
    Vec3 start_{};
    Vec3 change_{};
};

}  // namespace eng
