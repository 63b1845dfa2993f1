#pragma once
// Easing curves: each maps the linear progress of a tween (0..1) to the progress of its value.
// Every curve returns exactly 0 at 0 and exactly 1 at 1, so a tween always starts at its start
// value and lands on its end value whatever the curve does in between.
#include <cstdint>
#include <functional>

namespace eng {

enum class Ease : uint8_t {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
    // Flashing curves: the value swings between start and end a number of times and settles
    // on the end. The tween's overshoot is the number of swings, its period in [0, 1] how far
    // later swings fall back (0: all the way to the start, 1: they fade out).
    Flash, InFlash, OutFlash, InOutFlash,
};

class Easing {
public:
    // The overshoot of the Back curves (a 10% overshoot); also the default flash count,
    // which rounds to 2 and is raised to the next odd count, 3.
    static constexpr float kDefaultOvershoot = 1.70158f;
    // Elastic curves: amplitude 1 (no extra swing) and a period of 0.3 of the tween.
    static constexpr float kDefaultAmplitude = 1.0f;
    static constexpr float kDefaultElasticPeriod = 0.3f;
    static constexpr float kDefaultFlashPeriod = 0.0f;

    // t is clamped to [0, 1]. overshoot and period apply to the Back, Elastic and Flash
    // families; pass NaN (or leave them out) for each family's defaults.
    static float Evaluate(Ease ease, float t, float overshoot, float period);
    static float Evaluate(Ease ease, float t);
    static const char* Name(Ease ease);
};

}  // namespace eng
