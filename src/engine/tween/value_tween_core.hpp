/*
 * Interpolates a value as start plus change times the eased progress, with overloads that let one
 * template serve floats, vectors and colours. Setup fixes start and change, so it must run before
 * Apply or SpeedBasedLength.
 */
#pragma once
// A tween of one value read and written through a getter and a setter: the building block of
// moves, scales, fades, colour changes and free value tweens.
#include <cmath>
#include <functional>

#include "engine/core/math.hpp"
#include "engine/tween/tween_core.hpp"

namespace eng {

namespace tween_math {
inline float Sub(float a, float b) { return a - b; }
inline Vec2 Sub(Vec2 a, Vec2 b) { return a - b; }
inline Vec3 Sub(Vec3 a, Vec3 b) { return a - b; }
inline Color Sub(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
inline float Add(float a, float b) { return a + b; }
inline Vec2 Add(Vec2 a, Vec2 b) { return a + b; }
inline Vec3 Add(Vec3 a, Vec3 b) { return a + b; }
inline Color Add(Color a, Color b) { return a + b; }
inline float Length(float v) { return std::fabs(v); }
inline float Length(Vec2 v) { return v.magnitude(); }
inline float Length(Vec3 v) { return v.magnitude(); }
inline float Length(Color c) {
    return std::sqrt(c.r * c.r + c.g * c.g + c.b * c.b + c.a * c.a);
}
}  // namespace tween_math

template <class T>
class ValueTweenCore final : public TweenCore {
public:
    ValueTweenCore(std::function<T()> getter, std::function<void(T)> setter, T end)
        : getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

    void MakeFrom(bool relativeFrom) override {
        if (TargetLost() || started()) return;
        const T current = getter_();
        // The current value becomes the end. With the value at 10 and end_ at 3, the tween runs
        // from 3 to 10, or from 13 to 10 when relativeFrom is set.
        from_ = relativeFrom ? tween_math::Add(current, end_) : end_;
        end_ = current;
        // end_ is now absolute; left relative, Setup would add the start to it again.
        relative = false;
        hasFrom_ = true;
        // Written at once, so the old value doesn't stay in place until the first Apply.
        setter_(from_);
    }

protected:
    bool Setup() override {
        if (!getter_ || !setter_) return false;
        start_ = hasFrom_ ? from_ : getter_();
        const T end = relative ? tween_math::Add(start_, end_) : end_;
        change_ = tween_math::Sub(end, start_);
        return true;
    }
    void Apply(float eased, int loop) override {
        // With start 4, change 3, eased 0.5 and an offset of 1 this sets 8.5; eased isn't clamped
        // here, so a curve may overshoot.
        setter_(tween_math::Add(start_, change_ * (eased + IncrementalOffset(loop))));
    }
    float SpeedBasedLength() const override { return tween_math::Length(change_); }

private:
    std::function<T()> getter_;
    std::function<void(T)> setter_;
    T end_{};
    T from_{};
    T start_{};
    T change_{};
    bool hasFrom_ = false;
};

}  // namespace eng
