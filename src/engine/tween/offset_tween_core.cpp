/*
 * Builds the offset lists of shakes and punches and plays them back on one transform channel.
 * Setup runs the generator and records where the channel stands; Apply then writes that origin
 * plus an interpolated offset, so errors do not build up from frame to frame. Both generators end
 * their list with a zero offset, which is what brings the transform back to its origin.
 */
#include "engine/tween/offset_tween_core.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/random.hpp"

namespace eng {
namespace {
// At least 2: one real swing and the closing zero. That also keeps the n - 1 divisors below from
// being 0. A vibrato of 10 over 0.55 seconds gives 5.
int SwingCount(float duration, int vibrato) {
    return std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
}
}  // namespace

std::vector<Vec3> OffsetTweenCore::ShakeOffsets(float duration, Vec3 strength, int vibrato, float randomness,
                                                bool fadeOut) {
    const int n = SwingCount(duration, vibrato);
    randomness = std::clamp(randomness, 0.0f, 180.0f);
    std::vector<Vec3> out;
    out.reserve(static_cast<size_t>(n));
    float angle = Random::Range(0.0f, 360.0f);
    for (int i = 0; i < n - 1; ++i) {
        // Half a turn plus a random deviation: 0 swings back and forth on one line, 180 allows any
        // direction.
        if (i > 0) angle += 180.0f + Random::Range(-randomness, randomness);
        // With n = 5 the four swings are scaled by 1, 0.75, 0.5 and 0.25.
        const float fade = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(n - 1) : 1.0f;
        const float c = std::cos(angle * kDeg2Rad), s = std::sin(angle * kDeg2Rad);
        // x and z share the cosine, so they swing together while y follows the sine.
        out.push_back(Vec3{strength.x * c, strength.y * s, strength.z * c} * fade);
    }
    out.push_back(Vec3{});
    return out;
}

std::vector<Vec3> OffsetTweenCore::PunchOffsets(float duration, Vec3 punch, int vibrato, float elasticity) {
    const int n = SwingCount(duration, vibrato);
    elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    std::vector<Vec3> out;
    out.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n - 1; ++i) {
        const float decay = 1.0f - static_cast<float>(i) / static_cast<float>(n - 1);
        // With n = 5 and elasticity 0.5 the punch is scaled by 1, -0.375, 0.5, -0.125 and finally
        // 0.
        out.push_back(punch * (i % 2 == 0 ? decay : -elasticity * decay));
    }
    out.push_back(Vec3{});
    return out;
}

bool OffsetTweenCore::Setup() {
    if (!transform_ || !gen_) return false;
    offsets_ = gen_();
    // Apply relies on at least one offset, since it computes m - 1 on an unsigned size.
    if (offsets_.empty()) return false;
    switch (channel_) {
        case OffsetChannel::LocalPosition: originVec_ = transform_->localPosition(); break;
        case OffsetChannel::LocalScale: originVec_ = transform_->localScale(); break;
        case OffsetChannel::LocalRotation: originRot_ = transform_->localRotation(); break;
    }
    return true;
}

void OffsetTweenCore::Apply(float eased, int) {
    // Eases that overshoot would index outside the list, so progress is held to [0, 1].
    const float e = std::clamp(eased, 0.0f, 1.0f);
    const size_t m = offsets_.size();
    const float s = e * static_cast<float>(m);
    // Example: 5 offsets at e = 0.5 give s = 2.5, so the result lies halfway between offsets 1 and
    // 2.
    const size_t i = std::min(static_cast<size_t>(s), m - 1);
    const Vec3 from = i == 0 ? Vec3{} : offsets_[i - 1];
    Vec3 off = e >= 1 ? offsets_.back() : Vec3::LerpUnclamped(from, offsets_[i], s - static_cast<float>(i));
    // The offset is rounded, not the final value, so an origin of 0.3 is still restored exactly.
    if (snapping_) off = {std::round(off.x), std::round(off.y), std::round(off.z)};
    switch (channel_) {
        case OffsetChannel::LocalPosition: transform_->setLocalPosition(originVec_ + off); break;
        case OffsetChannel::LocalScale: transform_->setLocalScale(originVec_ + off); break;
        case OffsetChannel::LocalRotation: transform_->setLocalRotation(originRot_ * Quat::Euler(off)); break;
    }
}

}  // namespace eng
