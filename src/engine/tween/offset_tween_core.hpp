#pragma once
// Shakes and punches: the transform's position, scale or rotation is moved through a list of
// offsets from where it stood when the tween started, and is back there at the end.
#include <functional>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/tween/tween_core.hpp"

namespace eng {

enum class OffsetChannel : uint8_t { LocalPosition, LocalScale, LocalRotation };

class OffsetTweenCore final : public TweenCore {
public:
    // Offsets visited one after the other over equal shares of the duration, starting from no
    // offset; the last should be zero. Built when the tween starts (shakes draw them then).
    using Generator = std::function<std::vector<Vec3>()>;

    OffsetTweenCore(Transform* t, OffsetChannel channel, Generator gen, bool snapping)
        : transform_(t), channel_(channel), gen_(std::move(gen)), snapping_(snapping) {}

    // The offsets of a shake: vibrato swings per second, each roughly opposite to the last
    // (randomness in degrees of deviation), shrinking to nothing when fadeOut.
    static std::vector<Vec3> ShakeOffsets(float duration, Vec3 strength, int vibrato, float randomness,
                                          bool fadeOut);
    // The offsets of a punch: out along the punch, back past the start by elasticity, and so on,
    // each swing smaller than the one before.
    static std::vector<Vec3> PunchOffsets(float duration, Vec3 punch, int vibrato, float elasticity);

    const std::vector<Vec3>& offsets() const { return offsets_; }

protected:
    bool Setup() override;
    void Apply(float eased, int loop) override;

private:
    Transform* transform_;
    OffsetChannel channel_;
    Generator gen_;
    bool snapping_;
    std::vector<Vec3> offsets_;
    Vec3 originVec_{};
    Quat originRot_{};
};

}  // namespace eng
