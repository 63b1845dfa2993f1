/*
 * Turns linear progress into eased progress with one switch over the curve kinds. Evaluate cuts
 * off both ends first, so the formulas see only t strictly between 0 and 1; it then computes a
 * formula in place or calls the bounce, elastic or flash helpers. overshoot and period mean
 * something different in each family that reads them, and NaN in either selects that family's
 * default. No state is kept, and the Back and Elastic curves may leave [0, 1] on the way.
 */
#include "engine/tween/easing.hpp"

#include <cmath>

#include "engine/core/math.hpp"

namespace eng {
namespace {

constexpr float kHalfPi = kPi * 0.5f;

// Four parabolas that touch 1 where they meet. k is d squared, so the first arc reaches k * (1 /
// d)^2 = 1 at t = 1 / d. Each later arc is shifted to its own middle and lifted to its low point:
// the second bottoms at 0.75 for t = 1.5 / d and is back at 0.75 + 0.25 = 1 at both edges.
// Changing k or d alone breaks the joins.
float OutBounce(float t) {
    constexpr float k = 7.5625f, d = 2.75f;
    if (t < 1 / d) return k * t * t;
    if (t < 2 / d) { t -= 1.5f / d; return k * t * t + 0.75f; }
    if (t < 2.5f / d) { t -= 2.25f / d; return k * t * t + 0.9375f; }
    t -= 2.625f / d;
    return k * t * t + 0.984375f;
}

// The phase shift that makes an elastic swing start at rest for the given amplitude.
float ElasticShift(float& amplitude, float period) {
    // asin(1 / amplitude) needs an amplitude of at least 1, so smaller ones are raised in the
    // caller's variable too. A quarter period is what the general formula gives for exactly 1.
    if (amplitude < 1) {
        amplitude = 1;
        return period / 4;
    }
    return period / (2 * kPi) * std::asin(1 / amplitude);
}

// a is changed by ElasticShift, so the shift must be computed before a is used. With that shift
// the sine at t = 1 is -1 / a, which makes the result exactly a * (1 / a) = 1 for whatever
// amplitude.
float InElastic(float t, float a, float p) {
    const float s = ElasticShift(a, p);
    const float u = t - 1;
    return -(a * std::pow(2.0f, 10 * u) * std::sin((u - s) * 2 * kPi / p));
}

// The mirror case: at t = 0 the swing is -1 and cancels the added 1. At t = 1 a residue of up to a
// * 2^-10 could remain, which Evaluate hides by returning 1 itself.
float OutElastic(float t, float a, float p) {
    const float s = ElasticShift(a, p);
    return a * std::pow(2.0f, -10 * t) * std::sin((t - s) * 2 * kPi / p) + 1;
}

// Eases one step of a flash, u running from 0 to 1 within that step; plain Flash takes the default
// and stays linear.
float Shape(Ease e, float u) {
    switch (e) {
        case Ease::InFlash: return u * u;
        case Ease::OutFlash: return 1 - (1 - u) * (1 - u);
        case Ease::InOutFlash: return u < 0.5f ? 2 * u * u : 1 - 2 * (1 - u) * (1 - u);
        default: return u;
    }
}

// Odd steps rise to the end value, even steps fall back to a trough; the count is kept odd so
// the last step always rises and the curve ends on 1.
float FlashCurve(Ease e, float t, float count, float period) {
    // The default count of 1.70158 rounds to 2 and becomes 3: rise, fall, rise. Zero or negative
    // counts give a single rise.
    int n = static_cast<int>(std::lround(count));
    if (n < 1) n = 1;
    if (n % 2 == 0) ++n;
    const float p = Mathf::Clamp01(period);
    const float s = t * static_cast<float>(n);
    int k = static_cast<int>(std::floor(s));
    // For t just below 1 the product can round up to n, which would select a step past the last;
    // held at n - 1, the step progress becomes 1 and the curve ends on 1.
    if (k > n - 1) k = n - 1;
    const float g = Shape(e, s - static_cast<float>(k));
    // The low point after a falling step climbs with the step index. With n = 5 and p = 0.6 the
    // falls end at 0.6 * 2 / 6 = 0.2 and 0.6 * 4 / 6 = 0.4.
    auto trough = [&](int fallStep) { return p * static_cast<float>(fallStep + 1) / static_cast<float>(n + 1); };
    if (k % 2 == 0) {
        // A rise starts from the trough the previous fall ended in, so the steps join without a
        // jump; the very first one starts from 0.
        const float low = k == 0 ? 0.0f : trough(k - 1);
        return low + (1 - low) * g;
    }
    return 1 - (1 - trough(k)) * g;
}

}  // namespace

// NaN marks both parameters as not given, because any ordinary number, 0 included, could be a real
// setting.
float Easing::Evaluate(Ease ease, float t) { return Evaluate(ease, t, NAN, NAN); }

float Easing::Evaluate(Ease ease, float t, float overshoot, float period) {
    if (!(t > 0)) return 0;  // also catches NaN
    // Several formulas only come close to their ends: OutExpo would stop at 1 - 2^-10, about
    // 0.999. Returning here makes the landing exact, and it keeps the square roots of the Circ
    // curves off negative arguments.
    if (t >= 1) return 1;
    const bool defOver = std::isnan(overshoot);
    const bool defPeriod = std::isnan(period);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * kHalfPi);
        case Ease::OutSine: return std::sin(t * kHalfPi);
        case Ease::InOutSine: return -0.5f * (std::cos(kPi * t) - 1);
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return -t * (t - 2);
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: { const float u = t - 1; return u * u * u + 1; }
        // The InOut curves run the In shape at double speed and half height, then the Out shape
        // likewise. Here both halves give 0.5 at t = 0.5: 4 * 0.125, and 0.5 * (-1) + 1.
        case Ease::InOutCubic: {
            if (t < 0.5f) return 4 * t * t * t;
            const float u = 2 * t - 2;
            return 0.5f * u * u * u + 1;
        }
        case Ease::InQuart: return t * t * t * t;
        case Ease::OutQuart: { const float u = t - 1; return 1 - u * u * u * u; }
        case Ease::InOutQuart: {
            if (t < 0.5f) return 8 * t * t * t * t;
            const float u = t - 1;
            return 1 - 8 * u * u * u * u;
        }
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::OutQuint: { const float u = t - 1; return u * u * u * u * u + 1; }
        case Ease::InOutQuint: {
            if (t < 0.5f) return 16 * t * t * t * t * t;
            const float u = 2 * t - 2;
            return 0.5f * u * u * u * u * u + 1;
        }
        case Ease::InExpo: return std::pow(2.0f, 10 * (t - 1));
        case Ease::OutExpo: return 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            if (t < 0.5f) return 0.5f * std::pow(2.0f, 20 * t - 10);
            return 1 - 0.5f * std::pow(2.0f, -20 * t + 10);
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc: { const float u = t - 1; return std::sqrt(1 - u * u); }
        case Ease::InOutCirc: {
            if (t < 0.5f) return 0.5f * (1 - std::sqrt(1 - 4 * t * t));
            const float u = 2 * t - 2;
            return 0.5f * (std::sqrt(1 - u * u) + 1);
        }
        // Dips below 0 before rising: with the default overshoot, t = 0.5 gives 0.25 * (1.35079 -
        // 1.70158), about -0.088.
        case Ease::InBack: {
            const float s = defOver ? kDefaultOvershoot : overshoot;
            return t * t * ((s + 1) * t - s);
        }
        case Ease::OutBack: {
            const float s = defOver ? kDefaultOvershoot : overshoot;
            const float u = t - 1;
            return u * u * ((s + 1) * u + s) + 1;
        }
        case Ease::InOutBack: {
            // Each half is scaled by 0.5, which would halve the dip as well, so the overshoot is
            // raised first. The default becomes about 2.595, whose 20% dip is halved back to about
            // 10%.
            const float s = (defOver ? kDefaultOvershoot : overshoot) * 1.525f;
            if (t < 0.5f) {
                const float u = 2 * t;
                return 0.5f * u * u * ((s + 1) * u - s);
            }
            const float u = 2 * t - 2;
            return 0.5f * (u * u * ((s + 1) * u + s) + 2);
        }
        case Ease::InElastic:
            return InElastic(t, defOver ? kDefaultAmplitude : overshoot, defPeriod ? kDefaultElasticPeriod : period);
        case Ease::OutElastic:
            return OutElastic(t, defOver ? kDefaultAmplitude : overshoot, defPeriod ? kDefaultElasticPeriod : period);
        case Ease::InOutElastic: {
            const float a = defOver ? kDefaultAmplitude : overshoot;
            // Only the default period is stretched, to 0.45; a given one is used as it is. Either
            // counts in the doubled time of a half, so 0.45 there spans 0.225 of the whole tween.
            const float p = defPeriod ? kDefaultElasticPeriod * 1.5f : period;
            if (t < 0.5f) return 0.5f * InElastic(2 * t, a, p);
            return 0.5f + 0.5f * OutElastic(2 * t - 1, a, p);
        }
        // The In bounce is the Out bounce mirrored in both time and value.
        case Ease::InBounce: return 1 - OutBounce(1 - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce:
            if (t < 0.5f) return 0.5f * (1 - OutBounce(1 - 2 * t));
            return 0.5f * OutBounce(2 * t - 1) + 0.5f;
        case Ease::Flash:
        case Ease::InFlash:
        case Ease::OutFlash:
        case Ease::InOutFlash:
            // For this family overshoot is the number of swings, not a distance.
            return FlashCurve(ease, t, defOver ? kDefaultOvershoot : overshoot,
                              defPeriod ? kDefaultFlashPeriod : period);
    }
    return t;
}

// Returns string literals, so the caller owns nothing. A new Ease needs a case here and in
// Evaluate; without one it is named "?" and runs linearly.
const char* Easing::Name(Ease ease) {
    switch (ease) {
        case Ease::Linear: return "Linear";
        case Ease::InSine: return "InSine";
        case Ease::OutSine: return "OutSine";
        case Ease::InOutSine: return "InOutSine";
        case Ease::InQuad: return "InQuad";
        case Ease::OutQuad: return "OutQuad";
        case Ease::InOutQuad: return "InOutQuad";
        case Ease::InCubic: return "InCubic";
        case Ease::OutCubic: return "OutCubic";
        case Ease::InOutCubic: return "InOutCubic";
        case Ease::InQuart: return "InQuart";
        case Ease::OutQuart: return "OutQuart";
        case Ease::InOutQuart: return "InOutQuart";
        case Ease::InQuint: return "InQuint";
        case Ease::OutQuint: return "OutQuint";
        case Ease::InOutQuint: return "InOutQuint";
        case Ease::InExpo: return "InExpo";
        case Ease::OutExpo: return "OutExpo";
        case Ease::InOutExpo: return "InOutExpo";
        case Ease::InCirc: return "InCirc";
        case Ease::OutCirc: return "OutCirc";
        case Ease::InOutCirc: return "InOutCirc";
        case Ease::InBack: return "InBack";
        case Ease::OutBack: return "OutBack";
        case Ease::InOutBack: return "InOutBack";
        case Ease::InElastic: return "InElastic";
        case Ease::OutElastic: return "OutElastic";
        case Ease::InOutElastic: return "InOutElastic";
        case Ease::InBounce: return "InBounce";
        case Ease::OutBounce: return "OutBounce";
        case Ease::InOutBounce: return "InOutBounce";
        case Ease::Flash: return "Flash";
        case Ease::InFlash: return "InFlash";
        case Ease::OutFlash: return "OutFlash";
        case Ease::InOutFlash: return "InOutFlash";
    }
    return "?";
}

}  // namespace eng
